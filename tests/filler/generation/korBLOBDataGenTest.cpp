/*
 * Tests the large-data generator for text and binary columns. Paragraph texts are built from a
 * list of paragraphs, wrapped in outer and per-paragraph affixes, and returned as UTF-16 bytes.
 * File fills pick stored files at random, with repetition, and expose the file drawn as
 * CurrentBLOB. Each test sets the public fields, then calls Prepare and Validate, then reseeds the
 * shared Rng() so that its GetBLOB draws repeat.
 */
#include "filler/generation/korBLOBDataGen.h"

#include <gtest/gtest.h>

#include <map>

#include "foundation/korEncoding.h"
#include "foundation/korRandom.h"
#include "korGenerationTestSupport.h"

namespace kor {
namespace {

using test::MessageOf;

// Builds a generator for column "DATA" in random item mode with no owner; the caller sets its
// fields and prepares it.
std::unique_ptr<TBLOBDataGenerator> BLOBs(TDataType type, TFillType fillType) {
  return std::make_unique<TBLOBDataGenerator>(type, fillType, igmRandom, "DATA", nullptr);
}

TEST(BLOBDataGenerator, ParagraphTextsAreUTF16WithTheirAffixes) {
  const std::vector<std::string> paragraphs = {"  First one.", "Second one.  ", "Third."};
  auto generator = BLOBs(dtLargeText, fltRandomValues);
  // The generator holds a pointer to this local list, so the list must stay alive for every later
  // GetBLOB call.
  generator->Paragraphs = &paragraphs;
  generator->MultipleParagraphs = true;
  // With both bounds at 2, every text holds exactly two paragraphs, so exactly one blank line
  // separates them.
  generator->ParagraphsFrom = generator->ParagraphsTo = 2;
  generator->Prefix = "<";
  generator->Suffix = ">";
  generator->ParagraphPrefix = "[";
  generator->ParagraphSuffix = "]";
  generator->Prepare();
  generator->Validate();
  Rng().SetSeed(6);
  for (int i = 0; i < 200; ++i) {
    std::string text = DecodeText(generator->GetBLOB(), encUnicode);
    ASSERT_TRUE(text.starts_with("<[") && text.ends_with("]>")) << text;
    std::size_t breaks = 0;
    for (std::size_t at = text.find("\r\n\r\n"); at != std::string::npos; at = text.find("\r\n\r\n", at + 1)) ++breaks;
    EXPECT_EQ(breaks, 1u) << text;  // two paragraphs, the last line end trimmed
  }
  // Paragraph texts come from no stored file, so no current BLOB is set after these draws.
  EXPECT_EQ(generator->CurrentBLOB, nullptr);

  // From 1 to 3 the count is 1 or 2: the upper bound is not reached.
  generator->ParagraphsFrom = 1;
  generator->ParagraphsTo = 3;
  std::map<std::size_t, int> counts;
  for (int i = 0; i < 300; ++i) {
    std::string text = DecodeText(generator->GetBLOB(), encUnicode);
    std::size_t paragraphs = 1;
    for (std::size_t at = text.find("\r\n\r\n"); at != std::string::npos; at = text.find("\r\n\r\n", at + 1)) ++paragraphs;
    ++counts[paragraphs];
  }
  EXPECT_EQ(counts.size(), 2u);
  EXPECT_TRUE(counts.contains(1) && counts.contains(2));

  // With single paragraphs, the paragraph affixes are left out and the item is trimmed. The loop
  // draws until the first list item comes up, and its bytes must equal the UTF-16 encoding of
  // "<First one.>".
  generator->MultipleParagraphs = false;
  EXPECT_EQ(EncodeText("<First one.>", encUnicode), [&] {
    for (;;) {
      std::string blob = generator->GetBLOB();
      if (DecodeText(blob, encUnicode).find("First") != std::string::npos) return blob;
    }
  }());
}

TEST(BLOBDataGenerator, FilesAreDrawnAtRandomWithRepetition) {
  TBLOBList files;
  // The three contents differ in length and first byte, so the first byte tells which file was
  // drawn.
  files.Add("/f/a.bin", "A");
  files.Add("/f/b.bin", "BB");
  files.Add("/f/c.bin", "CCC");
  auto generator = BLOBs(dtLargeBinary, fltFilesFromFolder);
  generator->SetBLOBs(files);
  generator->Prepare();
  generator->Validate();
  Rng().SetSeed(10);
  std::map<std::string, int> seen;
  std::string order;
  for (int i = 0; i < 300; ++i) {
    const std::string& bytes = generator->GetBLOB();
    // After each draw, CurrentBLOB points at the file drawn, and its Bytes and Size match what
    // GetBLOB returned.
    ASSERT_NE(generator->CurrentBLOB, nullptr);
    EXPECT_EQ(generator->CurrentBLOB->Bytes, bytes);
    EXPECT_EQ(generator->CurrentBLOB->Size, static_cast<std::int64_t>(bytes.size()));
    ++seen[generator->CurrentBLOB->Name];
    if (i < 6) order += bytes.substr(0, 1);
  }
  EXPECT_EQ(seen.size(), 3u);
  // Taking the list in plain order would give ABCABC over six draws; with seed 10 the random picks
  // must differ from that.
  EXPECT_NE(order, "ABCABC");

  // A file fill with no files set fails validation, and the message names the column.
  auto none = BLOBs(dtLargeBinary, fltFilesFromFolder);
  none->Prepare();
  EXPECT_EQ(MessageOf([&] { none->Validate(); }), "No BLOB values or strings available for column \"DATA\".");
}

}  // namespace
}  // namespace kor
