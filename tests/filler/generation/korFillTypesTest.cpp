/*
 * Pins the numbers and display texts of the generation enumerations, the fill types each data type
 * offers, and the fixed character and domain tables used when generating strings. Every row of the
 * first table pairs an enumerator with the number it must keep and the text its ...Text or ...Key
 * function gives, so renumbering or rewording fails here. The other tests check that an
 * out-of-range fill type raises an Exception naming the value and the function, which fill types
 * take an item get mode, and the ordered offer lists with and without sequences.
 */
#include "filler/generation/korFillTypes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "filler/generation/korDataGenStrings.h"
#include "foundation/korException.h"

namespace kor {
namespace {

TEST(FillTypes, StoredNumbersAndDisplayTexts) {
  struct Case {
    unsigned value;
    unsigned storedNumber;
    std::string text;
    std::string expected;
  };
  // ltSQLStatement appears twice because LookupTypeKey answers an upper-case key separate from the
  // display text of LookupTypeText. The storedNumber column holds the enumerator's integer value,
  // not a position in this table.
  const Case cases[] = {
      {dtUnsupported, 0, DataTypeText(dtUnsupported), "<unsupported>"},
      {dtDateTime, 4, DataTypeText(dtDateTime), "Date/Time"},
      {dtLargeText, 8, DataTypeText(dtLargeText), "Large Text"},
      {fltNothing, 0, FillTypeText(fltNothing), "[nothing]"},
      {fltLinkToSequence, 7, FillTypeText(fltLinkToSequence), "Link to sequence/generator"},
      {fltValueFromMaster, 11, FillTypeText(fltValueFromMaster), "Column value from \"master\""},
      {fltStoredRoutine, 14, FillTypeText(fltStoredRoutine), "Value from Stored Routine"},
      {fltBasedOnBinaryColumn, 16, FillTypeText(fltBasedOnBinaryColumn), "Value based on binary column/parameter"},
      {sftStreetAddresses, 7, StringFillTypeText(sftStreetAddresses), "Street Addresses"},
      {sftFullNames, 8, StringFillTypeText(sftFullNames), "Full Names"},
      {tbfMultipleParagraphs, 1, TextBLOBFillTypeText(tbfMultipleParagraphs), "Multiple Paragraphs"},
      {vdLastFridayOfThisMonth, 7, VariableTypeText(vdLastFridayOfThisMonth), "Last Friday of this Month"},
      {baFileSize, 4, BLOBAttributeText(baFileSize), "File size"},
      {igmLookupDefined, 3, ItemGetModeText(igmLookupDefined), "Lookup Defined"},
      {ltSQLStatement, 3, LookupTypeText(ltSQLStatement), "SQL Statement"},
      {ltSQLStatement, 3, LookupTypeKey(ltSQLStatement), "SQLSTATEMENT"},
      {ltCSVFile, 1, LookupTypeKey(ltCSVFile), "CSV"},
      {tgtXMLDataPacketFiles, 3, DataTargetText(tgtXMLDataPacketFiles), "XML DataPacket Files"},
      {tgtYAMLFiles, 4, DataTargetText(tgtYAMLFiles), "YAML Files"},
      {emAfter, 1, EventMomentText(emAfter), "After"},
      {ccLowerCase, 2, CaseConversionText(ccLowerCase), "To Lowercase"},
  };
  for (const Case& c : cases) {
    // Streaming the expected text names the failing row, since two bare numbers would not say
    // which enumerator moved.
    EXPECT_EQ(c.value, c.storedNumber) << c.expected;
    EXPECT_EQ(c.text, c.expected);
  }
  // motLookup gets only a number check, because no text function for it is called here.
  EXPECT_EQ(static_cast<unsigned>(motLookup), 1u);
}

TEST(FillTypes, ValueOutsideTheEnumerationIsReported) {
  try {
    // 17 is one past fltBasedOnBinaryColumn, which is stored as 16, so it is the first value
    // outside the enumeration. FAIL runs only if no exception escapes.
    FillTypeText(static_cast<TFillType>(17));
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Unhandled value 17 in FillTypeText");
  }
}

TEST(FillTypes, OnlyListLikeFillTypesTakeAnItemGetMode) {
  std::set<int> itemTypes;
  // Walking every int from fltNothing to fltBasedOnBinaryColumn relies on the fill types being
  // numbered 0 to 16 without gaps.
  for (int f = fltNothing; f <= fltBasedOnBinaryColumn; ++f)
    if (IsItemFillType(static_cast<TFillType>(f))) itemTypes.insert(f);
  EXPECT_EQ(itemTypes, (std::set<int>{2, 4, 6, 12}));
}

TEST(FillTypes, OfferedPerDataTypeInEditorOrder) {
  struct Case {
    TDataType dataType;
    bool sequences;
    std::vector<int> expected;
  };
  // The expected lists are in editor order, not numeric order. Comparing rows shows the rules:
  // dtInteger with sequences offers 7 (fltLinkToSequence) after 8 and drops it without sequences,
  // dtNumber is dtInteger less 16, dtText has 2 where integers have 7, and dtUnsupported offers
  // nothing.
  const Case cases[] = {
      {dtText, true, {0, 9, 1, 5, 10, 8, 2, 4, 6, 12, 11, 14, 16}},
      {dtInteger, true, {0, 9, 1, 5, 10, 8, 7, 4, 6, 12, 11, 14, 16}},
      {dtInteger, false, {0, 9, 1, 5, 10, 8, 4, 6, 12, 11, 14, 16}},
      {dtNumber, true, {0, 9, 1, 5, 10, 8, 7, 4, 6, 12, 11, 14}},
      {dtNumber, false, {0, 9, 1, 5, 10, 8, 4, 6, 12, 11, 14}},
      {dtDateTime, true, {0, 9, 1, 5, 10, 15, 8, 4, 12, 13}},
      {dtLargeBinary, true, {0, 9, 1, 3, 4}},
      {dtLargeText, true, {0, 9, 1, 5, 3, 4}},
      {dtBoolean, true, {0, 1, 5, 4, 10, 12}},
      {dtGUID, true, {0, 1, 5, 10, 6, 12, 11}},
      {dtUnsupported, true, {}},
  };
  for (const Case& c : cases) {
    std::vector<int> offered;
    // Each TFillType is widened to int so the vector compares with the numeric table and prints
    // readably on failure.
    for (TFillType f : FillTypesOffered(c.dataType, c.sequences)) offered.push_back(f);
    EXPECT_EQ(offered, c.expected) << DataTypeText(c.dataType) << " sequences " << c.sequences;
  }
}

TEST(DataGenStrings, CharacterTables) {
  // 89 is the 90 character codes from '!' to 'z' less one. Because substr(62, 2) is "_a", the gap
  // sits right after '_', where the backtick would be, and the find below confirms the table holds
  // no backtick.
  EXPECT_EQ(RandomCharacters.size(), 89u);
  EXPECT_EQ(RandomCharacters.front(), '!');
  EXPECT_EQ(RandomCharacters.substr(62, 2), "_a");
  EXPECT_EQ(RandomCharacters.back(), 'z');
  EXPECT_EQ(RandomCharacters.find_first_of("`{|}~"), std::string_view::npos);
  // 52 matches two alphabets of 26 letters each.
  EXPECT_EQ(MixedCaseLetters.size(), 52u);
  EXPECT_EQ(HexDigits, "0123456789ABCDEF");
}

TEST(DataGenStrings, DomainTables) {
  EXPECT_EQ(DomainSuffixes.front(), "net");
  EXPECT_EQ(DomainSuffixes[10], "co.uk");
  EXPECT_EQ(DomainSuffixes.back(), "hu");
  std::set<std::string_view> distinct;
  int dotted = 0;
  for (std::string_view label : MailProviderLabels) {
    distinct.insert(label);
    if (label.find('.') != std::string_view::npos) ++dotted;
    // Labels may hold only lower-case letters and dots, and the streamed label names any offender.
    for (char c : label) EXPECT_TRUE((c >= 'a' && c <= 'z') || c == '.') << label;
  }
  EXPECT_EQ(distinct.size(), 46u);  // one label occurs twice
  // At least one label must have more than one dot-separated part.
  EXPECT_GT(dotted, 0);
}

}  // namespace
}  // namespace kor
