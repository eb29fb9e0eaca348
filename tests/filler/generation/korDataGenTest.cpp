/*
 * Tests the base data generator and the text generator. It covers item-get modes, lookup stepping
 * per row, validation texts, and the factory that picks a generator class by data type. It then
 * tests each text fill: random characters, names, e-mails and streets, lists, increasing numbers,
 * case conversion, macros, lookups, master columns, and the attributes of a file held in another
 * column. A generator is built with a column name and a fill type, then its fields are set,
 * Prepare is called and values are drawn with GetValue, while MasterHasAdvanced marks the start of
 * a new row. Tests that depend on chance reseed the shared Rng() so their draws repeat.
 */
#include "filler/generation/korDataGen.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "filler/generation/korBLOBDataGen.h"
#include "filler/generation/korDataLibrary.h"
#include "filler/generation/korDataLookup.h"
#include "filler/generation/korDateTimeDataGen.h"
#include "filler/generation/korNumericDataGen.h"
#include "foundation/korRandom.h"
#include "korGenerationTestSupport.h"

namespace kor {
namespace {

using test::MessageOf;
using test::Text;

// Table lookup with a given number of empty rows, enough for a generator to count its items. Clone
// gives null and Prepare does nothing, so it suits only tests that need neither.
class TLookupStub : public TCustomDataLookup {
public:
  explicit TLookupStub(int rows) : TCustomDataLookup(nullptr) { Rows.resize(static_cast<std::size_t>(rows)); }
  TLookupType GetLookupType() const override { return ltTable; }
  std::string GetName() const override { return "STUB"; }
  std::unique_ptr<TCustomDataLookup> Clone() const override { return nullptr; }
  void Prepare(const TLookupMessage&) override {}
};

// Only list-type fills keep the mode they were given. A fixed value reports random mode, both from
// the constructor and after SetItemGetMode.
TEST(DataGenerator, ItemGetModeIsKeptForItemFillTypesOnly) {
  TCustomDataGenerator list(dtText, fltValuesFromList, igmUnique, "C", nullptr);
  TCustomDataGenerator fixed(dtText, fltFixedValue, igmUnique, "C", nullptr);
  EXPECT_EQ(list.GetItemGetMode(), igmUnique);
  EXPECT_EQ(fixed.GetItemGetMode(), igmRandom);
  fixed.SetItemGetMode(igmSequential);
  EXPECT_EQ(fixed.GetItemGetMode(), igmRandom);
}

TEST(DataGenerator, SequentialLookupValuesMoveOncePerRow) {
  struct Case {
    bool wrap;
    std::vector<int> indexes;
  };
  // With three rows, each MasterHasAdvanced moves ItemIndex one step. Without Wrap it goes on to 3
  // and 4; with Wrap it returns to 0 after 2, giving 1, 2, 0, 1.
  const Case cases[] = {{false, {1, 2, 3, 4}}, {true, {1, 2, 0, 1}}};
  for (const Case& c : cases) {
    TLookupStub lookup(3);
    TCustomDataGenerator generator(dtText, fltValueFromLookup, igmSequential, "C", nullptr);
    generator.SetLookup(&lookup);
    // Prepare counts the stub's three rows into ItemCount; Wrap is set afterwards and still
    // governs the stepping.
    generator.Prepare();
    generator.Wrap = c.wrap;
    EXPECT_EQ(generator.ItemCount, 3);
    std::vector<int> indexes;
    for (int i = 0; i < 4; ++i) {
      generator.MasterHasAdvanced();
      indexes.push_back(generator.ItemIndex);
    }
    EXPECT_EQ(indexes, c.indexes);
  }
}

// Each generator is left without its required setting, so Validate reports that setting. The
// template fill is refused, the lookup column is never set, and the master column stays empty. The
// base class also throws from GetValue, as only subclasses produce values.
TEST(DataGenerator, ValidationMessages) {
  TCustomDataGenerator preset(dtText, fltTemplate, igmRandom, "NAME", nullptr);
  EXPECT_EQ(MessageOf([&] { preset.Validate(); }), "DataGenerator cannot have \"Template\" as filltype.");
  TCustomDataGenerator lookup(dtText, fltValueFromLookup, igmRandom, "NAME", nullptr);
  EXPECT_EQ(MessageOf([&] { lookup.Validate(); }), "LookupColumn for column \"NAME\" cannot be below 0.");
  TCustomDataGenerator master(dtText, fltValueFromMaster, igmRandom, "NAME", nullptr);
  EXPECT_EQ(MessageOf([&] { master.Validate(); }), "MasterColumn for column \"NAME\" cannot be empty.");
  EXPECT_EQ(MessageOf([&] { master.GetValue(); }), "No implemented for class TCustomDataGenerator");
  // Mode 7 is none of the known modes, so stepping to the next row throws rather than picking an
  // index.
  TCustomDataGenerator unknownMode(dtText, fltValueFromLookup, static_cast<TItemGetMode>(7), "NAME", nullptr);
  EXPECT_EQ(MessageOf([&] { unknownMode.MasterHasAdvanced(); }),
            "Unhandled GetItemMode in TCustomDataGenerator.MasterHasAdvanced");
}

// Exhaustion derives from the abort type, so a handler for aborts also stops generation when a
// list runs out.
TEST(DataGenerator, ExhaustionIsAnAbort) {
  try {
    throw EDataListExhausted();
  } catch (const EDataGeneratorAbort& e) {
    EXPECT_STREQ(e.what(), "No more values available, list exhausted.");
  }
}

// ---- text values

std::unique_ptr<TTextDataGenerator> TextGenerator(TFillType fillType, TItemGetMode mode = igmRandom,
                                                  IFillableItem* owner = nullptr) {
  return std::make_unique<TTextDataGenerator>(dtText, fillType, mode, "NAME", owner);
}

// Draws count values in turn and converts each to text, keeping their order.
std::vector<std::string> Draw(TCustomDataGenerator& generator, int count) {
  std::vector<std::string> values;
  for (int i = 0; i < count; ++i) values.push_back(Text(generator.GetValue()));
  return values;
}

TEST(TextDataGenerator, CreateDataGeneratorPicksTheClassByDataType) {
  const std::pair<TDataType, std::string> cases[] = {
      {dtText, "TTextDataGenerator"},         {dtGUID, "TTextDataGenerator"},
      {dtInteger, "TNumericDataGenerator"},   {dtNumber, "TNumericDataGenerator"},
      {dtBoolean, "TNumericDataGenerator"},   {dtDateTime, "TDateTimeDataGenerator"},
      {dtLargeBinary, "TBLOBDataGenerator"},  {dtLargeText, "TBLOBDataGenerator"},
  };
  // Text and GUID share the text class; integer, number and boolean share the numeric class; both
  // large types share the BLOB class.
  for (const auto& [type, name] : cases)
    EXPECT_EQ(CreateDataGenerator(type, fltFixedValue, igmRandom, "C", nullptr)->ClassName(), name);
  // An unsupported data type gives null, but a value outside the enumeration throws.
  EXPECT_EQ(CreateDataGenerator(dtUnsupported, fltFixedValue, igmRandom, "C", nullptr), nullptr);
  EXPECT_EQ(MessageOf([] { CreateDataGenerator(static_cast<TDataType>(9), fltFixedValue, igmRandom, "C", nullptr); }),
            "Unsupported filler type in CreateDataGenerator.");
}

TEST(TextDataGenerator, RandomCharactersCoverTheTableAtTheGivenLength) {
  Rng().SetSeed(1);
  auto generator = TextGenerator(fltRandomValues);
  generator->StringFillType = sftRandom;
  generator->LengthFrom = generator->LengthTo = 5;
  generator->Prepare();
  std::set<char> seen;
  for (const std::string& value : Draw(*generator, 400)) {
    ASSERT_EQ(value.size(), 5u);
    seen.insert(value.begin(), value.end());
  }
  // The 2000 characters drawn must cover exactly 89 distinct characters, including 'z' and '!'.
  // The backtick, '{' and '~' never appear among them.
  EXPECT_EQ(seen.size(), 89u);
  EXPECT_TRUE(seen.contains('z') && seen.contains('!'));
  EXPECT_FALSE(seen.contains('`') || seen.contains('{') || seen.contains('~'));

  // Both length bounds are reached; a range upside down gives the lower bound's length.
  generator->LengthFrom = 0;
  generator->LengthTo = 3;
  std::set<std::size_t> lengths;
  for (const std::string& value : Draw(*generator, 200)) lengths.insert(value.size());
  EXPECT_EQ(lengths, (std::set<std::size_t>{0, 1, 2, 3}));
  generator->LengthFrom = 4;
  generator->LengthTo = 2;
  EXPECT_EQ(Draw(*generator, 1)[0].size(), 4u);
}

TEST(TextDataGenerator, EveryDrawIsOneStepOfTheSharedGenerator) {
  // letter, last name, label, suffix: four draws per e-mail; a street is name and number.
  struct Case {
    TStringFillType kind;
    int draws;
  };
  for (const Case& c : {Case{sftEmail, 4}, Case{sftStreetAddresses, 2}, Case{sftFullNames, 2}, Case{sftURL, 2}}) {
    auto generator = TextGenerator(fltRandomValues);
    generator->StringFillType = c.kind;
    generator->SetValues({"Smith", "Jones"});
    generator->SetSecondValues({"Brown"});
    generator->Prepare();
    Rng().SetSeed(77);
    // A separate generator, seeded alike and stepped c.draws times, gives the expected state.
    // After one value, the shared generator must have reached the same seed, so each kind uses
    // exactly that many random draws per value.
    TRandomGenerator reference;
    reference.SetSeed(77);
    for (int i = 0; i < c.draws; ++i) reference.Random(2);
    generator->GetValue();
    EXPECT_EQ(Rng().Seed(), reference.Seed()) << int(c.kind);
  }
}

TEST(TextDataGenerator, SeededEmailsAndFullNamesRepeat) {
  // Recorded once from the installed data library; a change here changes every seeded run.
  auto emails = TextGenerator(fltRandomValues);
  emails->StringFillType = sftEmail;
  emails->SetValues(DataLibrary().GetList(4000));
  emails->Prepare();
  auto names = TextGenerator(fltRandomValues);
  names->StringFillType = sftFullNames;
  names->SetValues(DataLibrary().GetList(3000));
  names->SetSecondValues(DataLibrary().GetList(4000));
  names->Prepare();
  // The order matters: four e-mails and then four names, all from one seed. Changing the count or
  // order of draws changes every recorded value.
  Rng().SetSeed(20130101);
  std::vector<std::string> values = Draw(*emails, 4);
  for (const std::string& name : Draw(*names, 4)) values.push_back(name);
  const std::vector<std::string> recorded = {
      "J.Mota@courierly.com.br", "W.Nikolaus@inboxhaven.mn", "O.Verbeek@inkpost.in", "A.Almaraz@notebay.is",
      "Jodie Segura",            "Virgil Nitzsche",          "Evy Salazar",          "Maddison Crist"};
  EXPECT_EQ(values, recorded);
}

TEST(TextDataGenerator, EmailLocalPartsAreTheNameAsAddressesShowIt) {
  struct Case {
    const char* name;
    const char* local;  // after the initial and its dot
  } cases[] = {
      {"Smith-Jones", "Smith-Jones"},     {"van den Broek", "vandenBroek"}, {"O'Neil", "ONeil"},
      {"M\u00fcller", "Muller"},          {"\u00d8sterg\u00e5rd", "Ostergard"}, {"\u0141ukaszewicz", "Lukaszewicz"},
      {"Stra\u00dfe", "Strasse"},         {"\u015etef\u0103nescu", "Stefanescu"}, {"St. John", "StJohn"},
      {"\u00c6lfric \u0152uvre", "AElfricOEuvre"}, {"\u0418\u0432\u0430\u043d", ""},
  };
  for (const Case& c : cases) {
    auto generator = TextGenerator(fltRandomValues);
    generator->StringFillType = sftEmail;
    generator->SetValues({c.name});
    generator->Prepare();
    std::string address = Draw(*generator, 1)[0];
    // When nothing of the name survives conversion, there is no dot either, so the address holds
    // only the initial before '@'.
    std::string expected = std::string(c.local).empty() ? "" : std::string(".") + c.local;
    // Skips the initial at index 0 and takes everything before '@', including the dot that follows
    // the initial.
    EXPECT_EQ(address.substr(1, address.find('@') - 1), expected) << c.name << ": " << address;
  }
}

TEST(TextDataGenerator, StreetNumbersRunFrom1To500) {
  Rng().SetSeed(5);
  auto generator = TextGenerator(fltRandomValues);
  generator->StringFillType = sftStreetAddresses;
  generator->SetValues({"Main Street"});
  generator->Prepare();
  int lowest = 1000, highest = -1;
  for (const std::string& value : Draw(*generator, 5000)) {
    // "Main Street" and its following space take 12 characters, so the number starts at index 12.
    // Over 5000 draws it must reach both 1 and 500 and nothing outside them.
    lowest = std::min(lowest, std::stoi(value.substr(12)));
    highest = std::max(highest, std::stoi(value.substr(12)));
  }
  EXPECT_EQ(lowest, 1);
  EXPECT_EQ(highest, 500);
}

TEST(TextDataGenerator, ListModes) {
  const std::vector<std::string> list = {"a", "b", "c"};
  struct Case {
    TItemGetMode mode;
    bool wrap;
    std::vector<std::string> expected;  // "!" marks the exhaustion error
  };
  const Case cases[] = {
      {igmSequential, false, {"a", "b", "c", "!"}},
      {igmSequential, true, {"a", "b", "c", "a"}},
  };
  // Sequential mode without Wrap throws on the fourth value; with Wrap it starts over at "a".
  for (const Case& c : cases) {
    auto generator = TextGenerator(fltValuesFromList, c.mode);
    generator->SetValues(list);
    generator->Prepare();
    generator->Wrap = c.wrap;
    std::vector<std::string> values;
    for (int i = 0; i < 4; ++i) {
      try {
        values.push_back(Text(generator->GetValue()));
      } catch (const EDataListExhausted&) {
        values.push_back("!");
      }
    }
    EXPECT_EQ(values, c.expected) << c.wrap;
  }

  Rng().SetSeed(3);
  // Unique mode gives each of the three items once, in some order, and the fourth call throws the
  // exhaustion error.
  auto unique = TextGenerator(fltValuesFromList, igmUnique);
  unique->SetValues(list);
  unique->Prepare();
  std::vector<std::string> drawn = Draw(*unique, 3);
  EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()), std::set<std::string>(list.begin(), list.end()));
  EXPECT_EQ(MessageOf([&] { unique->GetValue(); }), "No more values available, list exhausted.");
}

TEST(TextDataGenerator, IncreasingValuesWithDigitsAndTheirResetPerMaster) {
  auto generator = TextGenerator(fltIncreasingValues);
  generator->IncStart = 1;
  generator->IncStep = 5;
  generator->IncDigits = 3;
  generator->Prepare();
  // Start 1, step 5 and three digits give 1, 6, 11, padded with zeros to 001, 006, 011.
  EXPECT_EQ(Draw(*generator, 3), (std::vector<std::string>{"001", "006", "011"}));
  // A new master row alone does not restart the count. Only with ResetForEachMaster set does the
  // next value go back to the start, 001.
  generator->MasterHasAdvanced();
  EXPECT_EQ(Draw(*generator, 1)[0], "016");
  generator->ResetForEachMaster = true;
  generator->MasterHasAdvanced();
  EXPECT_EQ(Draw(*generator, 1)[0], "001");
}

TEST(TextDataGenerator, CaseConversionCoversAccentedLetters) {
  // A fixed value is drawn here without Prepare.
  auto generator = TextGenerator(fltFixedValue);
  generator->FixedText = "Émile Müller-Łoś Straße";
  generator->CaseConversion = ccUpperCase;
  // Upper-casing also converts accented letters such as é and ł, while ß stays as it is.
  EXPECT_EQ(Text(generator->GetValue()), "ÉMILE MÜLLER-ŁOŚ STRAßE");
  generator->CaseConversion = ccLowerCase;
  EXPECT_EQ(Text(generator->GetValue()), "émile müller-łoś straße");
}

// Every ASCII character, at every position within a group of eight: only A-Z and a-z change,
// their neighbours ('@', '[', '`', '{') and all else stay; a text ending in a non-ASCII letter
// is converted whole.
TEST(TextDataGenerator, CaseConversionChangesLettersOnly) {
  std::string ascii;
  // Every character from 1 to 127; zero is left out.
  for (int c = 1; c < 0x80; ++c) ascii.push_back(static_cast<char>(c));
  // Builds the expected text by flipping bit 0x20 of ASCII letters only. For example, 'a' (0x61)
  // becomes 'A' (0x41), and '`' (0x60) is not in the range, so it stays.
  auto expected = [&](bool upper) {
    std::string text = ascii;
    for (char& c : text)
      if (upper ? c >= 'a' && c <= 'z' : c >= 'A' && c <= 'Z') c = static_cast<char>(c ^ 0x20);
    return text;
  };
  struct Case {
    TCaseConversion Conversion;
    std::string Text;
    std::string Expected;
  };
  const Case cases[] = {
      {ccUpperCase, ascii, expected(true)},
      {ccLowerCase, ascii, expected(false)},
      {ccNone, ascii, ascii},
      {ccUpperCase, "abcdefgh-ijklmnop.qrstuvwxyz@é", "ABCDEFGH-IJKLMNOP.QRSTUVWXYZ@É"},
      {ccLowerCase, "ABCDEFGH-IJKLMNOP.QRSTUVWXYZ@É", "abcdefgh-ijklmnop.qrstuvwxyz@é"},
  };
  auto generator = TextGenerator(fltFixedValue);
  TVariant value = std::string(300, 'x');  // a longer text before: the value is remade, not overlaid
  for (const Case& test : cases) {
    generator->FixedText = test.Text;
    generator->CaseConversion = test.Conversion;
    // GetValueInto writes into the same variant each time, reusing whatever the case before left
    // in it.
    generator->GetValueInto(value);
    EXPECT_EQ(Text(value), test.Expected) << CaseConversionText(test.Conversion);
  }
}

TEST(TextDataGenerator, MacrosReadTheRow) {
  Rng().SetSeed(9);
  auto generator = TextGenerator(fltRandomValues);
  generator->StringFillType = sftMacro;
  // The value must show three letters, three digits, a literal dash, and then the row's second
  // value, 42, read through {C:2}.
  generator->FixedText = "AAANNN[-]{C:2}";
  generator->Prepare();
  // The macro reads another column of the row, so the generator reports a column reference.
  EXPECT_TRUE(generator->HasColumnReference());
  test::TStubRow row;
  row.Values = {TVariant(), TVariant(std::int64_t{42})};
  // The row must be attached before GetValue, as the macro reads from it.
  generator->Row = &row;
  std::string value = Text(generator->GetValue());
  ASSERT_EQ(value.size(), 9u);
  EXPECT_TRUE(std::isupper(value[0]) && std::isupper(value[2]) && std::isdigit(value[3]) && std::isdigit(value[5]));
  EXPECT_EQ(value.substr(6), "-42");
}

TEST(TextDataGenerator, ValidationMessages) {
  struct Case {
    TFillType fillType;
    TStringFillType kind;
    std::string message;
  };
  const Case cases[] = {
      {fltValuesFromList, sftNothing,
       "Column/parameter \"NAME\": Referential, FromFile or FromList: No text values available."},
      {fltRandomValues, sftEmail, "Column/parameter \"NAME\": Data, Street Addres, Email: No text values available."},
      {fltIncreasingValues, sftNothing,
       "Column/parameter \"NAME\": cannot use increasing values without a \"step size\"."},
  };
  for (const Case& c : cases) {
    // Each generator is prepared but lacks values or a step, so Validate throws that case's
    // message.
    auto generator = TextGenerator(c.fillType);
    generator->StringFillType = c.kind;
    generator->Prepare();
    EXPECT_EQ(MessageOf([&] { generator->Validate(); }), c.message);
  }
  auto other = TextGenerator(fltFilesFromFolder);
  // A fill type the text generator does not handle throws on GetValue.
  EXPECT_EQ(MessageOf([&] { other->GetValue(); }), "Fill type not supported in TTextDataGenerator");
}

TEST(TextDataGenerator, LookupAndMasterValues) {
  // Two rows of two columns, with fields X and Y.
  test::TStubLookup lookup("L", {{TVariant("x0"), TVariant("y0")}, {TVariant("x1"), TVariant("y1")}},
                           {"X=1", "Y=2"});
  auto sequential = TextGenerator(fltValueFromLookup, igmSequential);
  sequential->SetLookup(&lookup);
  sequential->LookupColumn = 1;
  sequential->Prepare();
  EXPECT_EQ(Text(sequential->GetValue()), "y0");
  EXPECT_EQ(Text(sequential->GetValue()), "y0");  // moves only between rows
  sequential->MasterHasAdvanced();
  EXPECT_EQ(Text(sequential->GetValue()), "y1");
  sequential->MasterHasAdvanced();
  // Past the second row, without Wrap, the next value throws the exhaustion error.
  EXPECT_EQ(MessageOf([&] { sequential->GetValue(); }), "No more values available, list exhausted.");

  // LookupDefined mode reads whichever row the lookup points at, here row 1, so column 0 gives
  // "x1".
  lookup.RowPointer = 1;
  auto defined = TextGenerator(fltValueFromLookup, igmLookupDefined);
  defined->SetLookup(&lookup);
  defined->LookupColumn = 0;
  defined->Prepare();
  EXPECT_EQ(Text(defined->GetValue()), "x1");
  auto unique = TextGenerator(fltValueFromLookup, igmUnique);
  unique->SetLookup(&lookup);
  // Unique mode is not supported with lookups, and the message gives the mode's number, 2.
  EXPECT_EQ(MessageOf([&] { unique->GetValue(); }), "Used ItemGetMode not implemented (2).");

  auto master = TextGenerator(fltValueFromMaster);
  master->MasterColumn = "y";
  // GetValue fails until a master lookup is attached. Once one is, "y" matches field Y, and the
  // value comes from the current row 1.
  EXPECT_EQ(MessageOf([&] { master->GetValue(); }), "No master data source attached for \"NAME\"");
  master->SetMasterLookup(&lookup);
  master->Prepare();
  EXPECT_EQ(Text(master->GetValue()), "y1");
  test::TStubLookup numbers("M", {{TVariant(std::int64_t{7})}}, {"ID=1"});
  numbers.RowPointer = 0;
  master->SetMasterLookup(&numbers);
  master->MasterColumn = "ID";
  master->Prepare();
  EXPECT_EQ(master->GetValue(), TVariant("7"));  // master values of a text column are text
}

TEST(TextDataGenerator, AttributesOfTheFileInAnotherColumn) {
  TBLOBList blobs;
  const TBLOBItem& file = blobs.Add("/data/pictures/photo.large.jpg", "12345");
  const TBLOBItem& fixed = blobs.Add("", "ab");
  test::TStubRow row;
  // Column 0 of the row has no BLOB, column 1 has the file, and column 2 has the nameless item;
  // BasedOnIndex picks which one is read.
  row.BLOBs = {nullptr, &file, &fixed};
  const std::pair<TBLOBAttribute, std::string> cases[] = {
      {baFileName, "photo.large.jpg"}, {baFileExtension, "jpg"}, {baFilePath, "/data/pictures/"},
      {baFullFileName, "/data/pictures/photo.large.jpg"}, {baFileSize, "5"}};
  for (const auto& [attribute, expected] : cases) {
    auto generator = TextGenerator(fltBasedOnBinaryColumn);
    generator->Row = &row;
    generator->BLOBAttribute = attribute;
    generator->BasedOnIndex = 1;
    EXPECT_EQ(Text(generator->GetValue()), expected);
    generator->BasedOnIndex = 2;
    // An item without a file name has no name attributes; only its size, 2 bytes, is known.
    EXPECT_EQ(Text(generator->GetValue()), attribute == baFileSize ? "2" : "");
    generator->BasedOnIndex = 0;
    // A column without a BLOB gives the text NULL.
    EXPECT_EQ(Text(generator->GetValue()), "NULL");
  }
}

}  // namespace
}  // namespace kor
