/*
 * Checks conversion between UTF-8 std::string text and byte encodings in both directions,
 * including replacement of what an encoding cannot hold. It also covers encoding names and the
 * choice list, guessing the encoding of unmarked system text, and byte order mark detection from
 * buffers and files. Further tests cover TTextReader reading code points through a small buffer,
 * file read and write failures, and UTF-8 to code point conversion. UTF-7 exists only as a name;
 * every conversion with it throws EEncodingError.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "foundation/korEncoding.h"
#include "korTestSupport.h"

namespace kor {
namespace {

using namespace std::string_literals;

TEST(Encoding, RoundTripsThroughEveryEncoding) {
  struct Case {
    std::string text;
    TTextEncoding encoding;
    // Expected bytes use the s suffix so that embedded NUL bytes stay in the std::string instead
    // of ending the literal.
    std::string bytes;
  } cases[] = {
      {"Aé€", encANSI, "A\xE9\x80"s},
      {"Š‰Ÿ", encANSI, "\x8A\x89\x9F"s},
      {"Aé€", encUnicode, "A\0\xE9\0\xAC\x20"s},
      {"Aé€", encBigEndianUnicode, "\0A\0\xE9\x20\xAC"s},
      {"A\U0001F600", encUnicode, "A\0\x3D\xD8\x00\xDE"s},
      {"A\U0001F600", encBigEndianUnicode, "\0A\xD8\x3D\xDE\x00"s},
      {"Aé\U0001F600", encUTF8, "Aé\U0001F600"},
      {"Ab~\x7F", encASCII, "Ab~\x7F"},
      {"", encUnicode, ""},
  };
  // Each case must hold both ways: the text encodes to exactly these bytes, and the bytes decode
  // back to the text. For encUTF8 the bytes equal the text, since the test strings are already
  // UTF-8.
  for (const Case& c : cases) {
    // SCOPED_TRACE tags any failure with the encoding name and the text.
    SCOPED_TRACE(EncodingName(c.encoding) + ": " + c.text);
    EXPECT_EQ(EncodeText(c.text, c.encoding), c.bytes);
    EXPECT_EQ(DecodeText(c.bytes, c.encoding), c.text);
  }
}

TEST(Encoding, EveryWindows1252ByteRoundTrips) {
  std::string all;
  // Builds every byte value from 0 to 255 once, in order.
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  std::string text = DecodeText(all, encANSI);
  // Getting the same 256 bytes back shows that ANSI decoding loses no byte.
  EXPECT_EQ(EncodeText(text, encANSI), all);
  // The bytes Windows leaves undefined become the C1 control of the same number.
  EXPECT_EQ(DecodeText("\x81", encANSI), "\u0081");
}

TEST(Encoding, WhatCannotBeHeldIsReplaced) {
  // Literals such as "a\xFF" "b" are split because a hex escape would otherwise take the following
  // b as another hex digit.
  struct Case {
    std::string input;
    TTextEncoding encoding;
    bool encode;
    std::string expected;
  } cases[] = {
      {"é\U0001F600", encASCII, true, "??"},
      {"\U0001F600ſ", encANSI, true, "??"},
      {"a\xE9", encASCII, false, "a?"},
      {"a\xFF" "b", encUTF8, false, "a\uFFFD" "b"},
      {"\xC3", encUTF8, false, "\uFFFD"},            // cut-off sequence
      {"\xC0\xAF", encUTF8, false, "\uFFFD\uFFFD"},  // overlong "/"
      {"\xED\xA0\x80", encUTF8, false, "\uFFFD\uFFFD\uFFFD"},  // surrogate written as UTF-8
      {"A\0\x3D\xD8"s, encUnicode, false, "A\uFFFD"},         // lone high surrogate at the end
      {"\xDE\0\0A"s, encBigEndianUnicode, false, "\uFFFDA"},  // lone low surrogate
      {"A\0B"s, encUnicode, false, "A\uFFFD"},                // odd byte count
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    // Encoding writes a question mark for each character the target cannot hold, and ASCII
    // decoding does the same. UTF-8 and UTF-16 decoding write U+FFFD instead: one per byte in the
    // overlong and surrogate cases, and one for a trailing odd byte.
    EXPECT_EQ(c.encode ? EncodeText(c.input, c.encoding) : DecodeText(c.input, c.encoding), c.expected);
  }
}

TEST(Encoding, NamesAndTheChoiceList) {
  for (TTextEncoding e : {encANSI, encASCII, encUnicode, encBigEndianUnicode, encUTF7, encUTF8})
    EXPECT_EQ(EncodingFromName(EncodingName(e)), e);
  EXPECT_EQ(EncodingName(encBigEndianUnicode), "Big Endian Unicode");
  EXPECT_EQ(EncodingFromName("utf-8"), std::nullopt);  // names compare exactly
  EXPECT_EQ(EncodingFromName(""), std::nullopt);

  // With autodetect on, the list gains a first entry that has no encoding, giving five entries.
  // Without it, the four below appear in this order, and neither ASCII nor UTF-7 is offered.
  auto list = FillEncodingList(true);
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list[0].Text, "[autodetect]");
  EXPECT_EQ(list[0].Encoding, std::nullopt);
  std::vector<std::string> texts;
  for (const auto& entry : FillEncodingList(false)) {
    ASSERT_TRUE(entry.Encoding);
    EXPECT_EQ(EncodingName(*entry.Encoding), entry.Text);
    texts.push_back(entry.Text);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"ANSI", "Unicode", "Big Endian Unicode", "UTF-8"}));
}

TEST(Encoding, SystemTextGuessesWithoutMark) {
  struct Case {
    std::string bytes;
    const char* text;
  } cases[] = {
      {"caf\xC3\xA9", "café"},             // valid UTF-8
      {"caf\xE9", "café"},                  // Windows-1252
      {"\xC3\xA9t\xE9", "Ã©té"},          // mixed: not UTF-8 as a whole
      {"\xED\xA0\x80", "í\xC2\xA0\xE2\x82\xAC"},  // an encoded surrogate is not UTF-8
      {"\xF0\x9F\x98", "ðŸ˜"},            // cut off
      {"\xEF\xBB\xBF\xE9", "\xEF\xBF\xBD"},  // a mark decides, even over bad bytes
      // Long ASCII runs before, between and after the other bytes.
      {"abcdefghij\xC3\xA9klmnopqrstuvwxyz", "abcdefghijéklmnopqrstuvwxyz"},
      {"abcdefghijklmnop\xE9", "abcdefghijklmnopé"},
      {"abcdefgh\xC3", "abcdefghÃ"},
  };
  // The guess is made over the whole buffer: it is read as UTF-8 only when every byte forms valid
  // UTF-8. One stray byte therefore makes even the valid sequences read as Windows-1252, and a
  // leading mark overrides the guess.
  for (const Case& c : cases) EXPECT_EQ(DecodeSystemText(c.bytes), c.text) << c.text;
}

TEST(Encoding, UTF7IsRefusedClearly) {
  EXPECT_THROW(DecodeText("abc", encUTF7), EEncodingError);
  EXPECT_THROW(EncodeText("abc", encUTF7), EEncodingError);
  // The reader's constructor refuses UTF-7 before any reading, even with detection off.
  EXPECT_THROW(TTextReader(std::make_unique<std::istringstream>("abc"), encUTF7, false), EEncodingError);
  try {
    // Checks the exact message text of the refusal.
    DecodeText("x", encUTF7);
  } catch (const EEncodingError& e) {
    EXPECT_STREQ(e.what(), "The text encoding UTF-7 is not supported.");
  }
}

TEST(Encoding, ByteOrderMarks) {
  struct Case {
    std::string bytes;
    // bom stays empty when no mark is present, including when the buffer is shorter than a mark.
    std::optional<TTextEncoding> bom;
    std::string decodedWithAnsiFallback;
  } cases[] = {
      {"\xEF\xBB\xBFé", encUTF8, "é"},
      {"\xFF\xFE\xE9\0"s, encUnicode, "é"},
      {"\xFE\xFF\0\xE9"s, encBigEndianUnicode, "é"},
      {"\xE9", std::nullopt, "é"},
      {"\xEF\xBB", std::nullopt, "ï»"},  // too short for a mark
      {"", std::nullopt, ""},
  };
  kor::test::TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.decodedWithAnsiFallback);
    EXPECT_EQ(DetectBOM(c.bytes), c.bom);
    // DecodeBufferByBOM uses the mark when one is present and the given fallback otherwise, so
    // marked buffers decode the same whatever the fallback.
    EXPECT_EQ(DecodeBufferByBOM(c.bytes, encANSI), c.decodedWithAnsiFallback);
    // The same file is overwritten for each case.
    std::string file = folder.File("bom.txt");
    kor::test::WriteFile(file, c.bytes);
    // Without a mark, DetectFileEncoding falls back to ANSI by default, or to the encoding passed
    // as the second argument.
    EXPECT_EQ(DetectFileEncoding(file), c.bom.value_or(encANSI));
    EXPECT_EQ(DetectFileEncoding(file, encUTF8), c.bom.value_or(encUTF8));
  }
  EXPECT_EQ(EncodingPreamble(encANSI), "");
  // Preambles are the marks written before text, and ANSI has none.
  EXPECT_EQ(EncodingPreamble(encBigEndianUnicode), "\xFE\xFF");
}

TEST(Encoding, ReaderDecodesAcrossBufferRefills) {
  // 40 three-byte characters through a 16-byte buffer: sequences straddle the refills.
  std::string text;
  for (int i = 0; i < 40; ++i) text += "€";
  kor::test::TempFolder folder;
  std::string file = folder.File("euro.txt");
  kor::test::WriteFile(file, "\xEF\xBB\xBF" + text);
  // The arguments are fallback encANSI, mark detection on and a 16-byte buffer, which is not a
  // multiple of three.
  TTextReader reader(file, encANSI, true, 16);
  // The UTF-8 mark overrides the given ANSI fallback.
  EXPECT_EQ(reader.CurrentEncoding(), encUTF8);
  std::u32string read;
  // ReadChar yields one code point per call and returns false at the end, which stops the loop.
  for (char32_t c; reader.ReadChar(c);) read += c;
  EXPECT_EQ(read, std::u32string(40, U'€'));
  EXPECT_TRUE(reader.EndOfStream());
}

TEST(Encoding, ReaderByteOrderMarkHandling) {
  // The literal is split so the hex escape stops before the a, and the s suffix keeps the final
  // NUL.
  const std::string utf16 = "\xFF\xFE" "a\0"s;
  struct Case {
    TTextEncoding given;
    bool detect;
    std::u32string expected;
  } cases[] = {
      {encANSI, true, U"a"},                // the mark decides
      {encUnicode, false, U"a"},            // a mark matching the given encoding is skipped
      {encANSI, false, U"ÿþa\0"s},  // otherwise the mark is text
  };
  for (const Case& c : cases) {
    // Reads the same UTF-16 bytes from memory under each setting. With detection off and a
    // different encoding, the two mark bytes and the two bytes after them each read as a single
    // ANSI character, four in all.
    TTextReader reader(std::make_unique<std::istringstream>(utf16), c.given, c.detect);
    std::u32string read;
    for (char32_t ch; reader.ReadChar(ch);) read += ch;
    // The enum is printed as its number so a failure shows which case ran.
    EXPECT_EQ(read, c.expected) << int(c.given) << c.detect;
  }
}

TEST(Encoding, FilesThatCannotBeReadOrWritten) {
  kor::test::TempFolder folder;
  std::string missing = folder.File("missing.txt");
  EXPECT_THROW(ReadFileBytes(missing), EFOpenError);
  EXPECT_THROW(DetectFileEncoding(missing), EFOpenError);
  EXPECT_THROW(TTextReader(missing, encUTF8, false), EFOpenError);
  // A folder path fails the same way a missing file does.
  EXPECT_THROW(ReadFileBytes(folder.Path().string()), EFOpenError);  // a folder is no file
  try {
    ReadFileBytes(missing);
  } catch (const EFOpenError& e) {
    // The open error names the file it could not open.
    EXPECT_NE(std::string(e.what()).find("missing.txt"), std::string::npos) << e.what();
  }
  // Writing into a folder that does not exist raises EFCreateError.
  EXPECT_THROW(WriteFileBytes(folder.File("no/such/folder.txt"), "x"), EFCreateError);

  std::string file = folder.File("data.txt");
  WriteFileBytes(file, "old");
  // A second write replaces the content of an existing file.
  WriteFileBytes(file, "new");
  EXPECT_EQ(ReadFileBytes(file), "new");
  // The folder holds exactly one entry, the replaced file, so neither a temp file nor the failed
  // folder was left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);  // no temp file left
}

TEST(Encoding, CodePoints) {
  // Both directions cover UTF-8 sequences of one to four bytes.
  EXPECT_EQ(UTF8ToCodePoints("aé€\U0001F600"), U"aé€\U0001F600");
  EXPECT_EQ(CodePointsToUTF8(U"aé€\U0001F600"), "aé€\U0001F600");
}

}  // namespace
}  // namespace kor
