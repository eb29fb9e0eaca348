/*
 * Tests CSV reading in two stages. TCSVStreamReader splits a byte stream into records; it keeps
 * quoted line breaks inside a record, skips empty lines, decodes the given or detected encoding
 * and caps record length. TCSVStrings splits one record into fields by delimiter and quote
 * character. TlxCSVTools::GetSampleData feeds reader records into a vector of TCSVStrings for
 * previews, from a stream or from a file.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "foundation/korFormat.h"
#include "foundation/lxCSVTools.h"
#include "korTestSupport.h"

namespace kor {
namespace {

using namespace std::string_literals;
using Strings = std::vector<std::string>;

// The reader owns its stream through the unique_ptr, so the bytes are moved into the string stream
// it reads from.
TCSVStreamReader ReaderOver(std::string bytes, TTextEncoding encoding = encUTF8, bool detectBOM = false) {
  return TCSVStreamReader(std::make_unique<std::istringstream>(std::move(bytes)), encoding, detectBOM);
}

Strings ReadAll(TCSVStreamReader& reader) {
  Strings records;
  while (!reader.EndOfStream()) records.push_back(reader.ReadRecord());
  return records;
}

TEST(CSVStreamReader, Records) {
  struct Case {
    const char* label;
    std::string text;
    Strings records;
  } cases[] = {
      {"plain lines", "a,b\r\nc,d", {"a,b", "c,d"}},
      {"line break inside quotes", "1,\"x\r\ny\",2\r\n3\r\n", {"1,\"x\r\ny\",2", "3"}},
      {"doubled quotes", "\"he said \"\"hi\"\"\"\n'x", {"\"he said \"\"hi\"\"\"", "'x"}},
      {"empty lines", "a\r\n\r\n\r\n\r\nb\n", {"a", "b"}},
      {"empty lines first", "\r\n\n\ra", {"a"}},
      {"only empty lines", "\n\r\n", {}},
      {"one-character last record", "a\nb", {"a", "b"}},
      {"carriage returns only", "a\rb\r", {"a", "b"}},
      {"nothing", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TCSVStreamReader reader = ReaderOver(c.text);
    EXPECT_EQ(ReadAll(reader), c.records);
    // LineNumber counts records returned, not physical lines. Empty lines and line breaks inside
    // quotes do not add to it.
    EXPECT_EQ(reader.LineNumber(), std::int64_t(c.records.size()));
  }
}

TEST(CSVStreamReader, ReadAheadCharacter) {
  TCSVStreamReader reader = ReaderOver("ab\r\ncd");
  EXPECT_EQ(reader.ReadRecord(), "ab");
  // After a record, the reader has already consumed the line break and holds the next character,
  // here c, for the next call. At the end nothing is pending.
  EXPECT_EQ(reader.PendingChar(), U'c');
  EXPECT_EQ(reader.LineNumber(), 1);
  EXPECT_EQ(reader.ReadRecord(), "cd");
  EXPECT_EQ(reader.PendingChar(), std::nullopt);
  EXPECT_TRUE(reader.EndOfStream());
}

TEST(CSVStreamReader, RecordLengthLimitCountsCharacters) {
  auto repeat = [](std::string_view s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
  };
  // é is two bytes in UTF-8, so 8192 of them make 16384 bytes. Accepting this record shows the
  // 8192 limit counts characters.
  TCSVStreamReader fits = ReaderOver("x\n" + repeat("é", 8192) + "\nlast");
  EXPECT_EQ(ReadAll(fits), (Strings{"x", repeat("é", 8192), "last"}));

  TCSVStreamReader tooLong = ReaderOver("x\n" + repeat("é", 8193) + "\n");
  tooLong.ReadRecord();
  try {
    tooLong.ReadRecord();
    ADD_FAILURE() << "record of 8193 characters accepted";
  } catch (const ECSVDataError& e) {
    EXPECT_EQ(e.Message(), "Data fault: cannot determine line ending for line 2 starting with \"" + repeat("é", 265) +
                               "\".\r\nLine exceeds maximum allowed line length of 8192 bytes.");
  }
}

TEST(CSVStreamReader, Encodings) {
  struct Case {
    const char* label;
    std::string bytes;
    TTextEncoding encoding;
    bool detectBOM;
  } cases[] = {
      {"UTF-16LE with mark, detected", "\xFF\xFE" + EncodeText("café,€\r\nü", encUnicode), encUTF8, true},
      {"UTF-16LE with mark, given", "\xFF\xFE" + EncodeText("café,€\r\nü", encUnicode), encUnicode, false},
      {"UTF-16BE with mark, detected", "\xFE\xFF" + EncodeText("café,€\r\nü", encBigEndianUnicode), encANSI, true},
      {"Windows-1252", "caf\xE9,\x80\r\n\xFC", encANSI, false},
      {"UTF-8 with mark, given", "\xEF\xBB\xBF" "café,€\r\nü", encUTF8, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TCSVStreamReader reader = ReaderOver(c.bytes, c.encoding, c.detectBOM);
    // Each encoding, whether given directly or detected from the byte order mark, must decode to
    // the same two records.
    EXPECT_EQ(ReadAll(reader), (Strings{"café,€", "ü"}));
  }
}

TEST(CSVStrings, SetCSVText) {
  struct Case {
    std::string text;
    char32_t delimiter;
    char32_t quote;
    Strings fields;
  } cases[] = {
      {"", U',', U'"', {}},
      {"a,,b", U',', U'"', {"a", "", "b"}},
      {"a,", U',', U'"', {"a", ""}},
      {",a", U',', U'"', {"", "a"}},
      {" a , b ", U',', U'"', {" a ", " b "}},
      {"\ta,\tb\t", U',', U'"', {"a", "b"}},
      {"1,\"x\r\ny\",2", U',', U'"', {"1", "x\r\ny", "2"}},
      {"\"he said \"\"hi\"\" and \"\"bye\"\"\",z", U',', U'"', {"he said \"hi\" and \"bye\"", "z"}},
      {"\"a,b\"c", U',', U'"', {"a,b", "c"}},
      {"x\"y\"", U',', U'"', {"x", "y"}},
      {"\"open", U',', U'"', {"open"}},
      {"a;b,c", U';', U'"', {"a", "b,c"}},
      {"a\t\tb", U'\t', U'"', {"a", "", "b"}},
      {"'a,b',c", U',', U'\'', {"a,b", "c"}},
      {"é§ü§", U'§', U'"', {"é", "ü", ""}},
  };
  // Outside quotes, spaces are kept but tabs at field edges are dropped. Text after a closing
  // quote joins that field, an unclosed quote runs to the end, and a trailing delimiter adds an
  // empty field.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TCSVStrings strings;
    strings.Delimiter = c.delimiter;
    strings.QuoteChar = c.quote;
    // Loading stale content first checks that SetCSVText replaces every field rather than
    // appending.
    strings.SetCSVText("stale,content");
    strings.SetCSVText(c.text);
    EXPECT_EQ(strings.Strings(), c.fields);
  }
}

TEST(CSVTools, GetSampleData) {
  TCSVStreamReader reader = ReaderOver("a;'b;c'\n\n1;2\nlast;one\n");
  std::vector<TCSVStrings> into(4);
  into[3].SetCSVText("old,entry");
  // Only two preview records are read, and the empty line is skipped. The vector keeps its four
  // entries and the unused ones are cleared. The reader keeps the delimiter it was given.
  EXPECT_EQ(TlxCSVTools::GetSampleData(reader, &into, U';', U'\'', 2), 2);
  ASSERT_EQ(into.size(), 4u);
  EXPECT_EQ(into[0].Strings(), (Strings{"a", "b;c"}));
  EXPECT_EQ(into[1].Strings(), (Strings{"1", "2"}));
  EXPECT_EQ(into[3].Count(), 0u);
  EXPECT_EQ(reader.Delimiter, U';');

  std::vector<TCSVStrings> grown;
  // The second call continues where the reader stopped and finds one record left. It still grows
  // the vector to the five entries asked for.
  EXPECT_EQ(TlxCSVTools::GetSampleData(reader, &grown, U';', U'\'', 5), 1);
  EXPECT_EQ(grown.size(), 5u);
  EXPECT_EQ(grown[0].Strings(), (Strings{"last", "one"}));

  EXPECT_THROW(TlxCSVTools::GetSampleData(reader, nullptr, U',', U'"', 1), EAssertionFailed);
  try {
    TlxCSVTools::GetSampleData(reader, &grown, U',', U'"', 0);
    ADD_FAILURE() << "no preview lines accepted";
  } catch (const EAssertionFailed& e) {
    EXPECT_TRUE(std::string(e.what()).starts_with("MaxPreviewLines has to be larger than 0.")) << e.what();
  }
}

TEST(CSVTools, GetSampleDataFromFile) {
  kor::test::TempFolder folder;
  const std::string file = folder.File("sample.csv");
  kor::test::WriteFile(file, "\xFF\xFE" + EncodeText("Name,Stadt\r\n\"Müller, A.\",Köln\r\n", encUnicode));
  std::vector<TCSVStrings> into;
  // The file is read as UTF-16 and its mark is skipped; the quoted comma stays inside its field.
  EXPECT_EQ(TlxCSVTools::GetSampleDataFromFile(file, encUnicode, U',', U'"', 10, &into), 2);
  EXPECT_EQ(into[0].Strings(), (Strings{"Name", "Stadt"}));
  EXPECT_EQ(into[1].Strings(), (Strings{"Müller, A.", "Köln"}));
  EXPECT_THROW(TlxCSVTools::GetSampleDataFromFile(folder.File("missing.csv"), encUTF8, U',', U'"', 1, &into),
               EFOpenError);
}

}  // namespace
}  // namespace kor
