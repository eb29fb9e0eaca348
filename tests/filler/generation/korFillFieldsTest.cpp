/*
 * Tests the fill-field classes: the message each fill type's preparation raises for missing or
 * wrong settings, default settings and readiness, and the parameter field type each class and
 * column type gives. It also checks values generated from files, lists, references, lookups,
 * masters, presets and folders, and that BLOB sources that yield nothing turn the field to
 * fltNothing. A Fixture owns a stub item and the stub columns its fields point to. Each field is
 * added to that item, prepared with PrepareInsert then PrepareGenerator, and only then read
 * through GetGenerator()->GetValue(). UnprepareInsert empties the loaded values again.
 */
#include "filler/generation/korFillFields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "filler/generation/korDateTimeDataGen.h"
#include "filler/generation/korNumericDataGen.h"
#include "foundation/korEncoding.h"
#include "foundation/korRandom.h"
#include "foundation/korText.h"
#include "korGenerationTestSupport.h"
#include "korTestSupport.h"

namespace kor {
namespace {

using test::MessageOf;
using test::TStubColumn;
using test::TStubItem;
using test::Text;

// An item with a column field of the class; columns live as long as the fixture.
struct Fixture {
  TStubItem Item;
  // The columns are held by unique_ptr, so the raw column pointer handed to each field stays valid
  // as the vector grows.
  std::vector<std::unique_ptr<TStubColumn>> Columns;

  template <class Field>
  Field& Add(const std::string& name, TZPL_DataType type, std::string size = {}) {
    Columns.push_back(std::make_unique<TStubColumn>(name, type, std::move(size)));
    // The field gets the item and its column, and Item.Add returns the field now stored in the
    // item.
    return Item.Add(std::make_unique<Field>(&Item, Columns.back().get()));
  }
  // Prepares the field as the item does and answers the first error, or "(no error)".
  static std::string Prepare(TCustomFillField& field) {
    // PrepareGenerator is not reached when PrepareInsert throws, so only the first error is
    // reported.
    return MessageOf([&] {
      field.PrepareInsert();
      field.PrepareGenerator();
    });
  }
};

TEST(FillFields, SettingsMessages) {
  struct Case {
    std::string title;
    std::function<void(Fixture&, TCustomFillField&)> setUp;
    std::string message;
  };
  // Builds a set-up that adds a one-row CITIES lookup with a NAME column and points the field at
  // it. The cases vary only the lookup name and column.
  auto lookupSetUp = [](const std::string& name, const std::string& column) {
    return [name, column](Fixture& f, TCustomFillField& field) {
      f.Item.Lookups.push_back(std::make_unique<test::TStubLookup>(
          "CITIES", std::vector<TLookupDataRow>{{TVariant("Oslo")}}, std::vector<std::string>{"NAME=1"}));
      field.SetFillType(fltValueFromLookup);
      field.LookupName = name;
      field.LookupColumn = column;
    };
  };
  // A blank RefColumn counts as no column. Lookup names match regardless of case ("cities" finds
  // CITIES, so the column is what fails). The based-on column "c" does not find column "C".
  const Case cases[] = {
      {"copy", [](Fixture&, TCustomFillField& field) { field.SetFillType(fltCopyColumn); },
       "\"Value From Other Column\": no column selected for column/parameter \"C\""},
      {"master", [](Fixture&, TCustomFillField& field) {
         field.SetFillType(fltValueFromMaster);
         field.RefColumn = "  ";
       },
       "\"Value From Master\": no source column selected for column/parameter \"C\""},
      {"lookup name", lookupSetUp("", "NAME"),
       "\"Value From Lookup\": no lookup selected for column/parameter \"C\""},
      {"lookup column", lookupSetUp("CITIES", ""),
       "\"Value From Lookup\": no lookup column selected for column/parameter \"C\""},
      {"lookup missing", lookupSetUp("TOWNS", "NAME"),
       "\"Value From Lookup\": lookup \"TOWNS\" not defined for column/parameter \"C\""},
      {"lookup column missing", lookupSetUp("cities", "SIZE"),
       "\"Value From Lookup\": lookup column \"SIZE\" cannot be found in lookup \"cities\"."},
      {"based on other", [](Fixture&, TCustomFillField& field) { field.SetFillType(fltBasedOnColumn); },
       "\"Value Based On Other Column\": no column selected for column/parameter \"C\""},
      {"based on none", [](Fixture&, TCustomFillField& field) { field.SetFillType(fltBasedOnBinaryColumn); },
       "\"Value Based On Binary Column\": no column selected for column/parameter \"C\""},
      {"based on case", [](Fixture&, TCustomFillField& field) {
         field.SetFillType(fltBasedOnBinaryColumn);
         field.BasedOnColumn = "c";
       },
       "\"Value Based On Binary Column\": cannot find column/parameter \"c\""},
      {"referential none", [](Fixture&, TCustomFillField& field) {
         field.SetFillType(fltReferentialLink);
         field.RefTable = "T";
         field.RefColumn = "X";
       },
       "Error while fetching referential values for column/parameter \"ITEM.C\" from column \"T.X\": \r\n"
       "No referential values found."},
      {"referential error", [](Fixture&, TCustomFillField& field) {
         field.SetFillType(fltReferentialLink);
         field.RefTable = "FAIL";
         field.RefColumn = "X";
       },
       "Error while fetching referential values for column/parameter \"ITEM.C\" from column \"FAIL.X\": \r\n"
       "connection lost"},
      {"preset", [](Fixture&, TCustomFillField& field) {
         field.SetFillType(fltTemplate);
         field.PresetID = "{MISSING}";
       },
       "Preset \"{MISSING}\" for column \"ITEM.C\" not found."},
      {"data library", [](Fixture&, TCustomFillField& field) {
         field.SetFillType(fltRandomValues);
         static_cast<TTextFillField&>(field).StringFillType = sftDataLibrary;
       },
       "\"Data Library\": no library selected for column \"C\""},
      {"increasing text", [](Fixture&, TCustomFillField& field) { field.SetFillType(fltIncreasingValues); },
       "Column/parameter \"C\": cannot use increasing values without a \"step size\"."},
  };
  for (const Case& c : cases) {
    Fixture f;
    // Every case gets a fresh fixture and a VarChar(20) text field named C, which is the name each
    // message quotes.
    TTextFillField& field = f.Add<TTextFillField>("C", zdtVarChar, "20");
    c.setUp(f, field);
    EXPECT_EQ(Fixture::Prepare(field), c.message) << c.title;
  }

  Fixture f;
  // The remaining classes each raise their own refusal: a sequence link with no sequence, fill
  // types a BLOB or memo field does not support, and a float list with no values.
  auto& sequence = f.Add<TIntegerFillField>("ID", zdtInt32);
  sequence.SetFillType(fltLinkToSequence);
  EXPECT_EQ(Fixture::Prepare(sequence),
            "\"Link to sequence/generator\": Column/parameter \"ID\" has no selected sequence/generator.");
  auto& blob = f.Add<TBlobFillField>("DATA", zdtBLOB);
  blob.SetFillType(fltRandomValues);
  EXPECT_EQ(Fixture::Prepare(blob), "Fill type not supported in TBlobFillField, column/param DATA");
  auto& memo = f.Add<TTextBLOBFillField>("MEMO", zdtText);
  memo.SetFillType(fltCopyColumn);
  memo.CopyColumn = "DATA";
  EXPECT_EQ(Fixture::Prepare(memo), "Fill type not supported in TTextBLOBFillField");
  auto& list = f.Add<TFloatFillField>("PRICE", zdtDoublePrecision);
  list.SetFillType(fltValuesFromList);
  EXPECT_EQ(Fixture::Prepare(list), "No values available for \"from list\" or \"referential\" filling type.");
}

TEST(FillFields, TextSourcesFromFilesAndLists) {
  test::TempFolder folder;
  // The file has CRLF line ends, and the generated values hold none of them, only the names
  // upper-cased.
  test::WriteFile(folder.File("names.txt"), "Ann\r\nBob\r\n");
  Fixture f;
  f.Item.ExternalFolder = folder.Path().string();
  auto& fromFile = f.Add<TTextFillField>("NAME", zdtVarChar, "10");
  fromFile.SetFillType(fltFromFile);
  fromFile.ItemGetMode = igmSequential;
  fromFile.FileName = "names.txt";  // relative: from the external folder
  fromFile.CaseConversion = ccUpperCase;
  ASSERT_EQ(Fixture::Prepare(fromFile), "(no error)");
  EXPECT_EQ(Text(fromFile.GetGenerator()->GetValue()), "ANN");
  EXPECT_EQ(Text(fromFile.GetGenerator()->GetValue()), "BOB");
  // Unpreparing drops the values read from the file.
  fromFile.UnprepareInsert();
  EXPECT_TRUE(fromFile.Values.empty());

  // A file that cannot be found leaves no values, and preparation refuses.
  fromFile.FileName = "missing.txt";
  EXPECT_EQ(Fixture::Prepare(fromFile),
            "Column/parameter \"NAME\": Referential, FromFile or FromList: No text values available.");

  // An empty list is not refused. It generates a placeholder message as its one value, and that
  // value stays in Values after unpreparing.
  auto& emptyList = f.Add<TTextFillField>("CODE", zdtChar, "4");
  emptyList.SetFillType(fltValuesFromList);
  ASSERT_EQ(Fixture::Prepare(emptyList), "(no error)");
  EXPECT_EQ(Text(emptyList.GetGenerator()->GetValue()), "\"FromList\": list was empty");
  emptyList.UnprepareInsert();
  EXPECT_EQ(emptyList.Values, std::vector<std::string>{"\"FromList\": list was empty"});

  // Referential values arrive through the item.
  f.Item.Reference["CUSTOMERS.ID"] = {"17"};
  auto& reference = f.Add<TIntegerFillField>("CUSTOMER", zdtInt32);
  reference.SetFillType(fltReferentialLink);
  reference.RefTable = "CUSTOMERS";
  reference.RefColumn = "ID";
  ASSERT_EQ(Fixture::Prepare(reference), "(no error)");
  EXPECT_EQ(Text(reference.GetGenerator()->GetValue()), "17");
  reference.UnprepareInsert();
  EXPECT_TRUE(reference.Values.empty());
}

TEST(FillFields, DefaultsAndReadiness) {
  Fixture f;
  auto& text = f.Add<TTextFillField>("NAME", zdtVarChar, "30");
  // Both length bounds default to the column size "30".
  EXPECT_EQ(text.LengthFrom, 30);
  EXPECT_EQ(text.LengthTo, 30);
  EXPECT_EQ(text.FixedValue, "Fixed Value");
  EXPECT_EQ(text.Macro, "AAANNN[CONSTANT]");
  EXPECT_EQ(text.NullPercentage, 10);
  auto& memo = f.Add<TTextBLOBFillField>("MEMO", zdtText);
  EXPECT_EQ(memo.FileFilter, "*.txt");
  EXPECT_EQ(f.Add<TBlobFillField>("DATA", zdtBLOB).FileFilter, "*.*");

  struct Case {
    std::string title;
    std::function<TCustomFillField&(Fixture&)> make;
    bool ready;
  };
  // Random text of size 0 and integers between equal bounds are not ready, but e-mail text of size
  // 0 is. An increasing integer with step -1 is ready. A GUID whose fixed value is not a GUID is
  // not ready. A boolean list with no values is ready.
  const Case cases[] = {
      {"text random 0..0", [](Fixture& g) -> TCustomFillField& {
         auto& field = g.Add<TTextFillField>("T", zdtVarChar, "0");
         field.SetFillType(fltRandomValues);
         field.StringFillType = sftRandom;
         return field;
       }, false},
      {"text e-mail", [](Fixture& g) -> TCustomFillField& {
         auto& field = g.Add<TTextFillField>("T", zdtVarChar, "0");
         field.SetFillType(fltRandomValues);
         field.StringFillType = sftEmail;
         return field;
       }, true},
      {"integer random 5..5", [](Fixture& g) -> TCustomFillField& {
         auto& field = g.Add<TIntegerFillField>("I", zdtInt32);
         field.SetFillType(fltRandomValues);
         field.RandomFrom = field.RandomTo = 5;
         return field;
       }, false},
      {"integer increasing", [](Fixture& g) -> TCustomFillField& {
         auto& field = g.Add<TIntegerFillField>("I", zdtInt32);
         field.SetFillType(fltIncreasingValues);
         field.FixedValue = -1;
         return field;
       }, true},
      {"date based on", [](Fixture& g) -> TCustomFillField& {
         auto& field = g.Add<TDateFillField>("D", zdtDate);
         field.SetFillType(fltBasedOnColumn);
         field.BasedOnColumn = "X";
         field.IncMax[3] = 1;
         return field;
       }, true},
      {"guid fixed", [](Fixture& g) -> TCustomFillField& {
         auto& field = g.Add<TGUIDFillField>("G", zdtUniqueidentifier);
         field.SetFillType(fltFixedValue);
         field.FixedValue = "{not a guid}";
         return field;
       }, false},
      {"blob folder", [](Fixture& g) -> TCustomFillField& {
         auto& field = g.Add<TBlobFillField>("B", zdtBLOB);
         field.SetFillType(fltFilesFromFolder);
         field.Folder = "/pictures";
         return field;
       }, true},
      {"text blob paragraphs 0..3", [](Fixture& g) -> TCustomFillField& {
         auto& field = g.Add<TTextBLOBFillField>("M", zdtText);
         field.SetFillType(fltRandomValues);
         field.TextFillType = tbfMultipleParagraphs;
         field.ParagraphsTo = 3;
         return field;
       }, false},
      {"boolean list", [](Fixture& g) -> TCustomFillField& {
         auto& field = g.Add<TBooleanFillField>("F", zdtBoolean);
         field.SetFillType(fltValuesFromList);
         return field;
       }, true},
  };
  for (const Case& c : cases) {
    Fixture g;
    // Each case builds its field in a fresh fixture.
    EXPECT_EQ(c.make(g).GetReadForFilling(), c.ready) << c.title;
  }
}

TEST(FillFields, ParameterKindsByClassAndType) {
  Fixture f;
  struct Case {
    TCustomFillField* field;
    TFieldType kind;
  };
  // A Numeric column gives ftInteger for an integer field but ftFloat for a float field, so the
  // kind depends on the class as well as the column type.
  const Case cases[] = {
      {&f.Add<TTextFillField>("A", zdtChar, "1"), ftFixedChar},
      {&f.Add<TTextFillField>("B", zdtNVarChar, "1"), ftWideString},
      {&f.Add<TTextFillField>("C", zdtNChar, "1"), ftFixedWideChar},
      {&f.Add<TTextFillField>("D", zdtVarChar, "1"), ftString},
      {&f.Add<TIntegerFillField>("E", zdtInt64), ftLargeint},
      {&f.Add<TIntegerFillField>("F", zdtNumeric), ftInteger},
      {&f.Add<TFloatFillField>("G", zdtNumeric), ftFloat},
      {&f.Add<TDateFillField>("H", zdtDate), ftDateTime},
      {&f.Add<TBlobFillField>("I", zdtBLOB), ftBlob},
      {&f.Add<TTextBLOBFillField>("J", zdtText), ftMemo},
      {&f.Add<TGUIDFillField>("K", zdtUniqueidentifier), ftGuid},
      {&f.Add<TBooleanFillField>("L", zdtBoolean), ftBoolean},
      {&f.Add<TUnsupportedFillField>("M", zdtTimeStamp), ftUnknown},
  };
  for (const Case& c : cases) EXPECT_EQ(c.field->GetParamFieldType(), c.kind) << c.field->GetName();

  // Free SQL parameters get the class of their data type.
  const std::pair<TDataType, std::string> classes[] = {
      {dtUnsupported, "TUnsupportedFillField"}, {dtText, "TTextFillField"},   {dtInteger, "TIntegerFillField"},
      {dtNumber, "TFloatFillField"},            {dtDateTime, "TDateFillField"}, {dtLargeBinary, "TBlobFillField"},
      {dtGUID, "TGUIDFillField"},               {dtBoolean, "TBooleanFillField"}, {dtLargeText, "TTextBLOBFillField"}};
  // Classes are registered before fields are created by data type.
  RegisterFillFieldClasses();
  for (const auto& [type, name] : classes) {
    auto field = CreateFillFieldForSQLParameter(&f.Item, type, "P");
    EXPECT_EQ(field->ClassName(), name);
    EXPECT_EQ(field->GetName(), "P");
  }
  // A data type value with no class is refused with the message below.
  EXPECT_EQ(MessageOf([&] { CreateFillFieldForSQLParameter(&f.Item, static_cast<TDataType>(9), "P"); }),
            "Unhandled datatype in GetFillFieldClassForDatatype");
}

TEST(FillFields, NumbersDatesAndBooleansGetTheirSettings) {
  Fixture f;
  Rng().SetSeed(3);
  auto& integer = f.Add<TIntegerFillField>("I", zdtInt32);
  integer.SetFillType(fltIncreasingValues);
  // For increasing integers, RandomFrom is the start and FixedValue the step: 100, then 110.
  integer.RandomFrom = 100;
  integer.FixedValue = 10;
  ASSERT_EQ(Fixture::Prepare(integer), "(no error)");
  EXPECT_EQ(Text(integer.GetGenerator()->GetValue()), "100");
  EXPECT_EQ(Text(integer.GetGenerator()->GetValue()), "110");

  auto& number = f.Add<TFloatFillField>("F", zdtDoublePrecision);
  number.SetFillType(fltRandomValues);
  number.RandomFrom = 2;
  number.RandomTo = 4;
  number.Truncate = true;
  ASSERT_EQ(Fixture::Prepare(number), "(no error)");
  std::set<std::string> numbers;
  for (int i = 0; i < 200; ++i) numbers.insert(Text(number.GetGenerator()->GetValue()));
  EXPECT_EQ(numbers, (std::set<std::string>{"2", "3"}));  // truncating never reaches the upper bound

  auto& date = f.Add<TDateFillField>("D", zdtDate);
  date.SetFillType(fltFixedValue);
  // A Date column shows only the date part, even though a fixed time is also set.
  date.FixedDate = EncodeDate(2013, 1, 5);
  date.FixedTime = EncodeTime(8, 30, 0, 0);
  ASSERT_EQ(Fixture::Prepare(date), "(no error)");
  EXPECT_EQ(Text(date.GetGenerator()->GetValue()), "2013/01/05");
  auto& time = f.Add<TDateFillField>("T", zdtTime);
  time.SetFillType(fltFixedValue);
  time.FixedTime = EncodeTime(8, 30, 0, 0);
  ASSERT_EQ(Fixture::Prepare(time), "(no error)");
  EXPECT_EQ(Text(time.GetGenerator()->GetValue()), "08:30:00.000");

  auto& steps = f.Add<TDateFillField>("S", zdtDateTime);
  steps.SetFillType(fltIncreasingValues);
  // A step of 2^32 is refused with "Range check error" during preparation.
  steps.Inc[0] = std::int64_t{1} << 32;
  EXPECT_EQ(Fixture::Prepare(steps), "Range check error");

  auto& flag = f.Add<TBooleanFillField>("B", zdtBoolean);
  flag.SetFillType(fltFixedValue);
  flag.FixedValue = true;
  ASSERT_EQ(Fixture::Prepare(flag), "(no error)");
  EXPECT_EQ(Text(flag.GetGenerator()->GetValue()), "True");

  auto& guid = f.Add<TGUIDFillField>("G", zdtUniqueidentifier);
  guid.SetFillType(fltRandomValues);
  ASSERT_EQ(Fixture::Prepare(guid), "(no error)");
  std::string value = Text(guid.GetGenerator()->GetValue());
  // A braced GUID is 36 characters plus two braces, 38 in all.
  EXPECT_EQ(value.size(), 38u);
  EXPECT_EQ(value.front(), '{');
}

TEST(FillFields, LookupMasterRoutineAndBinaryAttribute) {
  Fixture f;
  f.Item.Lookups.push_back(std::make_unique<test::TStubLookup>(
      "CITIES", std::vector<TLookupDataRow>{{TVariant("Oslo"), TVariant("NO")}},
      std::vector<std::string>{"NAME=1", "COUNTRY=2"}));
  // RowPointer 0 makes the first row the current one the field reads.
  f.Item.Lookups.back()->RowPointer = 0;
  auto& lookup = f.Add<TTextFillField>("COUNTRY", zdtChar, "2");
  lookup.SetFillType(fltValueFromLookup);
  // Choosing the lookup fill type sets ItemGetMode to igmLookupDefined. The lookup name and column
  // below are then matched regardless of case.
  EXPECT_EQ(lookup.ItemGetMode, igmLookupDefined);
  lookup.LookupName = "cities";
  lookup.LookupColumn = "country";
  ASSERT_EQ(Fixture::Prepare(lookup), "(no error)");
  EXPECT_EQ(Text(lookup.GetGenerator()->GetValue()), "NO");

  // The master is the same lookup, and the spaces around " NAME " are trimmed when the column is
  // found.
  f.Item.MasterLookup = f.Item.Lookups.back().get();
  auto& master = f.Add<TTextFillField>("CITY", zdtVarChar, "20");
  master.SetFillType(fltValueFromMaster);
  master.RefColumn = " NAME ";
  ASSERT_EQ(Fixture::Prepare(master), "(no error)");
  EXPECT_EQ(Text(master.GetGenerator()->GetValue()), "Oslo");

  auto& size = f.Add<TIntegerFillField>("SIZE", zdtInt64);
  size.SetFillType(fltBasedOnBinaryColumn);
  size.BasedOnColumn = "COUNTRY";
  size.BLOBAttribute = baFileSize;
  ASSERT_EQ(Fixture::Prepare(size), "(no error)");
  // COUNTRY is the first field added to this fixture, so its index is 0.
  EXPECT_EQ(size.GetGenerator()->BasedOnIndex, 0);
  EXPECT_EQ(size.GetGenerator()->BLOBAttribute, baFileSize);
}

TEST(FillFields, PresetsActAsTheirFillType) {
  TFillPreset integers;
  integers.ID = "{INTS}";
  integers.DataType = dtInteger;
  // The preset's IntValue1..IntValue2 act as the random range, and both ends occur in 100 draws.
  integers.FillType = fltRandomValues;
  integers.IntValue1 = 1;
  integers.IntValue2 = 3;
  TFillPreset names;
  names.ID = "{NAMES}";
  names.DataType = dtText;
  names.FillType = fltValuesFromList;
  names.ValueList = {"x", "y"};
  names.ItemGetMode = igmSequential;
  names.Wrap = true;
  SetPresetFinder([&](const std::string& id) -> const TFillPreset* {
    return id == integers.ID ? &integers : id == names.ID ? &names : nullptr;
  });

  Fixture f;
  Rng().SetSeed(12);
  auto& number = f.Add<TIntegerFillField>("N", zdtInt32);
  number.SetFillType(fltTemplate);
  number.PresetID = "{INTS}";
  ASSERT_EQ(Fixture::Prepare(number), "(no error)");
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) seen.insert(Text(number.GetGenerator()->GetValue()));
  EXPECT_EQ(seen, (std::set<std::string>{"1", "2", "3"}));

  auto& text = f.Add<TTextFillField>("T", zdtVarChar, "5");
  text.SetFillType(fltTemplate);
  text.PresetID = "{NAMES}";
  ASSERT_EQ(Fixture::Prepare(text), "(no error)");
  std::vector<std::string> values;
  for (int i = 0; i < 3; ++i) values.push_back(Text(text.GetGenerator()->GetValue()));
  // Wrap restarts the sequential list after its last item.
  EXPECT_EQ(values, (std::vector<std::string>{"x", "y", "x"}));  // the preset's wrap
  // The finder is reset so later tests see no presets.
  SetPresetFinder(nullptr);
}

// A folder of three files, one of them hidden, and a subfolder.
struct BLOBFolder {
  test::TempFolder Root;
  // Root is declared first, so it exists when Folder is built from it.
  std::string Folder = Root.File("files");
  BLOBFolder() {
    std::filesystem::create_directories(Folder + "/sub");
    test::WriteFile(Folder + "/a.txt", "alpha");
    // This file starts with a UTF-8 byte order mark. It is not part of the "<bravo>" text read
    // below.
    test::WriteFile(Folder + "/B.TXT", "\xEF\xBB\xBF" "bravo");
    test::WriteFile(Folder + "/.hidden.bin", "hidden");
    // The nested file never appears in the loaded names, so subfolders are not searched.
    test::WriteFile(Folder + "/sub/c.txt", "nested");
  }
};

// The names are sorted, so checks do not depend on the order the folder lists its files.
std::vector<std::string> Names(const TBLOBList& blobs) {
  std::vector<std::string> names;
  for (int i = 0; i < blobs.Count(); ++i) names.push_back(ExtractFileName(blobs.Item(i).Name));
  std::sort(names.begin(), names.end());
  return names;
}

TEST(FillFields, BLOBsFromFoldersListsAndFiles) {
  BLOBFolder files;
  struct Case {
    std::string folder, filter;
    int maxFiles;
    std::vector<std::string> loaded;
  };
  // "*.txt" also picks B.TXT, so the filter ignores case, and hidden files are loaded. With
  // MaxFiles 2 only the count is checked.
  const Case cases[] = {
      {files.Folder, "*.*", 0, {".hidden.bin", "B.TXT", "a.txt"}},
      {files.Folder, "*.txt", 0, {"B.TXT", "a.txt"}},
      {files.Folder + "/", "*.*", 2, {}},  // two of the three, whichever the folder lists first
      {"files", "*.bin", 0, {".hidden.bin"}},  // relative to the external folder
  };
  for (const Case& c : cases) {
    Fixture f;
    f.Item.ExternalFolder = files.Root.Path().string();
    auto& field = f.Add<TBlobFillField>("DATA", zdtBLOB);
    field.SetFillType(fltFilesFromFolder);
    field.Folder = c.folder;
    field.FileFilter = c.filter;
    field.MaxFiles = c.maxFiles;
    ASSERT_EQ(Fixture::Prepare(field), "(no error)") << c.folder;
    if (c.maxFiles > 0) EXPECT_EQ(field.BLOBs.Count(), c.maxFiles);
    else EXPECT_EQ(Names(field.BLOBs), c.loaded) << c.filter;
    // Each stored name is the full path under the folder, joined with a single '/', whether the
    // folder was given with a trailing '/' or relative to the external folder.
    EXPECT_EQ(field.BLOBs.Item(0).Name.substr(0, files.Folder.size() + 1), files.Folder + "/");
    field.UnprepareInsert();
    EXPECT_EQ(field.BLOBs.Count(), 0);
  }

  // Text BLOBs read their files as text, between prefix and suffix, as UTF-16LE.
  Fixture f;
  auto& memo = f.Add<TTextBLOBFillField>("MEMO", zdtText);
  memo.SetFillType(fltValuesFromList);
  // The missing file is skipped, leaving one BLOB.
  memo.Values = {files.Folder + "/B.TXT", files.Folder + "/missing.txt"};
  memo.Prefix = "<";
  memo.Suffix = ">";
  ASSERT_EQ(Fixture::Prepare(memo), "(no error)");
  ASSERT_EQ(memo.BLOBs.Count(), 1);
  EXPECT_EQ(memo.BLOBs.Item(0).Bytes, EncodeText("<bravo>", encUnicode));
  // Preparing again with a fixed value rebuilds the list as one unnamed BLOB holding the wrapped
  // fixed text.
  memo.SetFillType(fltFixedValue);
  memo.FixedText = "fixed";
  ASSERT_EQ(Fixture::Prepare(memo), "(no error)");
  EXPECT_EQ(memo.BLOBs.Item(0).Name, "");
  EXPECT_EQ(memo.BLOBs.Item(0).Bytes, EncodeText("<fixed>", encUnicode));

  auto& file = f.Add<TBlobFillField>("FILE", zdtBLOB);
  file.SetFillType(fltFromFile);
  // Each line of the list file names a file to load.
  test::WriteFile(files.Root.File("list.txt"), files.Folder + "/a.txt\n" + files.Folder + "/.hidden.bin\n");
  file.FileName = files.Root.File("list.txt");
  ASSERT_EQ(Fixture::Prepare(file), "(no error)");
  EXPECT_EQ(Names(file.BLOBs), (std::vector<std::string>{".hidden.bin", "a.txt"}));
}

TEST(FillFields, BLOBSourcesThatYieldNothingTurnTheFieldToNothing) {
  BLOBFolder files;
  struct Case {
    std::string title;
    std::function<void(TBlobFillField&)> setUp;
  };
  const Case cases[] = {
      {"missing folder", [&](TBlobFillField& field) {
         field.SetFillType(fltFilesFromFolder);
         field.Folder = files.Folder + "/none";
       }},
      {"empty match", [&](TBlobFillField& field) {
         field.SetFillType(fltFilesFromFolder);
         field.Folder = files.Folder;
         field.FileFilter = "*.pdf";
       }},
      {"missing file", [&](TBlobFillField& field) {
         field.SetFillType(fltFixedValue);
         field.FileName = files.Folder + "/none.bin";
       }},
      {"list of missing files", [&](TBlobFillField& field) {
         field.SetFillType(fltValuesFromList);
         field.Values = {"none1", "none2"};
       }},
  };
  for (const Case& c : cases) {
    Fixture f;
    auto& field = f.Add<TBlobFillField>("DATA", zdtBLOB);
    c.setUp(field);
    EXPECT_EQ(Fixture::Prepare(field), "No BLOB values or strings available for column \"DATA\".") << c.title;
    // Every case gives the same message, and all but the empty match also turn the field to
    // fltNothing. The empty match keeps fltFilesFromFolder.
    EXPECT_EQ(field.GetFillType(), c.title == "empty match" ? fltFilesFromFolder : fltNothing) << c.title;
  }
}

}  // namespace
}  // namespace kor
