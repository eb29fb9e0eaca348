/*
 * Tests how a prepared writer maps an item's fields to columns and how the row computer fills each
 * row. Every test builds one command item in the fixture's project, prepares the item, then lets
 * the writer map its fields before the computer reads that map. Each row is computed and handed to
 * the recording writer, which keeps both the values and the null flags. The tests then check
 * generated values, null decisions, copied and derived columns, redraws and how errors reach the
 * caller.
 */
#include "filler/project/korRowComputer.h"

#include <gtest/gtest.h>

#include "filler/generation/korFillFields.h"
#include "foundation/korRandom.h"
#include "korSpineTestSupport.h"

namespace kor::test {
namespace {

class DataWriterTest : public ::testing::Test, public TProjectFixture {
protected:
  // Prepares the item, the writer and the computer for it, as the run driver does.
  TRecordingWriter& PrepareFor(TkorFillable& item) {
    // One row is enough, because the tests drive rows themselves through WriteRow.
    item.Rows = 1;
    item.Prepare();
    return PrepareWriter(item);
  }
  TRecordingWriter& PrepareWriter(TkorFillable& item) {
    // The writer must map the fields before the computer is prepared, because the computer takes
    // its columns and generators from the writer's map.
    Writer().PrepareItem(item);
    Computer.Prepare(Writer());
    return Writer();
  }
  // The next row, computed and written.
  void WriteRow() {
    TRowReader row = Computer.ComputeRow();
    Writer().WriteRow(row);
  }
  // Reads the null flags of the last row the writer took, not the flags of the computed row.
  bool IsNull(std::size_t column) { return Writer().Row.IsNull[column] != 0; }
  // Throws std::bad_variant_access if the value is not a 64-bit integer, which also catches a null
  // or a double where an integer was expected.
  static std::int64_t Int(const TVariant& v) { return std::get<std::int64_t>(v); }

  TRowComputer Computer;
};

TEST_F(DataWriterTest, OptionsIgnoreTheCaseOfKeys) {
  TRecordingWriter writer;
  EXPECT_EQ(writer.GetOptionValue("FILE_FOLDER"), "");
  EXPECT_FALSE(writer.HasOption("FILE_FOLDER"));
  // Keys are stored in upper case: the key set as "file_folder" is listed as "FILE_FOLDER".
  writer.SetOptionValue("file_folder", "/out/");
  EXPECT_TRUE(writer.HasOption("File_Folder"));
  EXPECT_EQ(writer.GetOptionValue("FILE_FOLDER"), "/out/");
  EXPECT_EQ(writer.WriterOptions.Entries().front().first, "FILE_FOLDER");
  // Setting an empty value removes the option instead of keeping an empty entry.
  writer.SetOptionValue("FILE_FOLDER", "");
  EXPECT_FALSE(writer.HasOption("FILE_FOLDER"));
}

TEST_F(DataWriterTest, ColumnsFollowTheFieldsWithAFillType) {
  auto& item = AddCommand("CMD", {{"A", dtInteger}, {"SKIPPED", dtText}, {"C", dtInteger}});
  Field(item, 0).SetFillType(fltIncreasingValues);
  Field(item, 2).SetFillType(fltFixedValue);
  Field(item, 2).FixedValue = std::int64_t{7};
  TRecordingWriter& writer = PrepareFor(item);

  // Field 1 has no fill type, so it maps to -1 and the later field moves down to column 1.
  EXPECT_EQ(writer.Columns.ColumnMap, (std::vector<int>{0, -1, 1}));
  EXPECT_EQ(writer.Columns.Generators[1], Field(item, 2).GetGenerator());
  EXPECT_EQ(writer.Columns.Generators[1]->Row, &Computer);

  WriteRow();
  WriteRow();
  // On the second row the increasing field gives 2 and the fixed field still gives 7.
  EXPECT_EQ(writer.WrittenRows.back(), (std::vector<TVariant>{std::int64_t{2}, std::int64_t{7}}));
  Computer.ComputeRow();
  // GetColumnValue takes field indexes, not column indexes, so field 2 is read as 2 although it is
  // written as column 1.
  EXPECT_EQ(Int(Computer.GetColumnValue(0)), 3);
  EXPECT_EQ(Int(Computer.GetColumnValue(2)), 7);
  // An unmapped field and an index past the fields both throw ERangeError.
  EXPECT_THROW(Computer.GetColumnValue(1), ERangeError);
  EXPECT_THROW(Computer.GetColumnValue(3), ERangeError);
}

TEST_F(DataWriterTest, AColumnWithoutGeneratorIsNull) {
  auto& item = AddCommand("CMD", {{"A", dtInteger}});
  Field(item, 0).SetFillType(fltRandomValues);
  item.Rows = 1;
  item.Prepare();
  Writer().PrepareItem(item);
  // The generator is cleared after the writer maps the field but before the computer copies the
  // map, so the computer sees a column without a generator.
  Writer().Columns.Generators[0] = nullptr;
  Computer.Prepare(Writer());
  WriteRow();
  EXPECT_TRUE(VarIsNull(Writer().WrittenRows.back()[0]));
  EXPECT_TRUE(IsNull(0));
}

TEST_F(DataWriterTest, NullPercentageDecidesPerRow) {
  struct Case {
    int percentage;
    int least;
    int most;
  };
  // Each case gives the bounds on nulls over 200 rows: none at 0%, every row at 100%, and 60 to
  // 140 at 50%, so a fair draw passes with room to spare.
  const Case cases[] = {{0, 0, 0}, {100, 200, 200}, {50, 60, 140}};
  // A fixed seed makes the random draws, and so the 50% count, repeat from run to run.
  Rng().SetSeed(99);
  for (const Case& c : cases) {
    auto& item = AddCommand("CMD", {{"A", dtInteger}});
    Field(item, 0).SetFillType(fltRandomValues);
    Field(item, 0).IncludeNulls = true;
    Field(item, 0).NullPercentage = c.percentage;
    TRecordingWriter& writer = PrepareFor(item);
    int nulls = 0;
    for (int row = 0; row < 200; ++row) {
      WriteRow();
      if (IsNull(0)) ++nulls;
      // The null flag and the written value must agree on every row.
      EXPECT_EQ(IsNull(0), VarIsNull(writer.WrittenRows.back()[0]));
    }
    EXPECT_GE(nulls, c.least) << c.percentage;
    EXPECT_LE(nulls, c.most) << c.percentage;
  }
}

TEST_F(DataWriterTest, CopiedColumnIsNullExactlyWhenItsSourceIs) {
  auto& item = AddCommand("CMD", {{"COPY", dtInteger}, {"SRC", dtInteger}});
  Field(item, 0).SetFillType(fltCopyColumn);
  Field(item, 0).CopyColumn = "SRC";
  Field(item, 1).SetFillType(fltIncreasingValues);
  Field(item, 1).IncludeNulls = true;
  Field(item, 1).NullPercentage = 50;
  TRecordingWriter& writer = PrepareFor(item);
  EXPECT_TRUE(writer.Columns.HasCopyColumns);
  // The copy in column 0 reads column 1, which comes later in field order, so the source has to be
  // computed first.
  EXPECT_EQ(writer.Columns.CopySources[0], 1);

  Rng().SetSeed(7);
  int nulls = 0;
  for (int row = 0; row < 100; ++row) {
    WriteRow();
    const std::vector<TVariant>& values = writer.WrittenRows.back();
    EXPECT_EQ(values[0], values[1]);
    EXPECT_EQ(IsNull(0), IsNull(1));
    if (IsNull(0)) ++nulls;
  }
  // Checking for at least one null and at least one value shows that the copy followed a source
  // that varied.
  EXPECT_GT(nulls, 0);
  EXPECT_LT(nulls, 100);
}

TEST_F(DataWriterTest, CopyOfAColumnWithoutValueFailsThePreparation) {
  auto& item = AddCommand("CMD", {{"COPY", dtInteger}, {"SRC", dtInteger}});
  Field(item, 0).SetFillType(fltCopyColumn);
  Field(item, 0).CopyColumn = "SRC";
  item.Rows = 1;
  // SRC gets no fill type, so it has no column; mapping the copy must then fail with the message
  // below.
  item.Prepare();
  try {
    Writer().PrepareItem(item);
    FAIL();
  } catch (const EKORProject& e) {
    EXPECT_STREQ(e.what(), "Column/parameter \"COPY\" copies \"SRC\", which has no value in this item.");
  }
}

TEST_F(DataWriterTest, BasedOnColumnReadsTheRowThroughTheComputer) {
  auto& item = AddCommand("CMD", {{"LATER", dtInteger}, {"BASE", dtInteger}});
  Field(item, 0).SetFillType(fltBasedOnColumn);
  Field(item, 0).BasedOnColumn = "BASE";
  Field(item, 1).SetFillType(fltIncreasingValues);
  TRecordingWriter& writer = PrepareFor(item);
  EXPECT_TRUE(writer.Columns.HasDeferredColumns);
  WriteRow();
  WriteRow();
  // On the second row BASE is 2, so LATER is 2 + 1000 = 1002.
  EXPECT_EQ(writer.WrittenRows.back(), (std::vector<TVariant>{std::int64_t{1002}, std::int64_t{2}}));

  Field(item, 1).IncludeNulls = true;
  Field(item, 1).NullPercentage = 100;
  // Preparing the writer again picks up the new null settings of BASE.
  PrepareWriter(item);
  WriteRow();
  // When its source is null, the based-on column is null as well.
  EXPECT_TRUE(IsNull(0));
  EXPECT_TRUE(VarIsNull(writer.WrittenRows.back()[0]));
}

TEST_F(DataWriterTest, NotSameColumnGetsAtMostFiveExtraDraws) {
  auto& item = AddCommand("CMD", {{"REF", dtInteger}, {"OTHER", dtInteger}});
  // Prepared as a list, so that no database is read; its generator then plays a referential one.
  Field(item, 0).SetFillType(fltValuesFromList);
  Field(item, 0).List = {std::int64_t{5}};
  Field(item, 0).RefNotSame = "OTHER";
  Field(item, 1).SetFillType(fltFixedValue);
  // The double 5.0 counts as equal to the integer 5, so every draw clashes with OTHER.
  Field(item, 1).FixedValue = 5.0;  // equal by number, not by kind
  item.Rows = 1;
  item.Prepare();
  // Switching the generator after Prepare makes it return 5 on every draw.
  Field(item, 0).TestGenerator()->SetFillType(fltReferentialLink);
  TRecordingWriter& writer = PrepareWriter(item);
  EXPECT_TRUE(writer.Columns.HasNotSameColumns);
  EXPECT_EQ(writer.Columns.NotSameColumns[0], 1);

  WriteRow();
  // One draw plus five redraws make 6; the last draw is kept and written even though it still
  // equals OTHER.
  EXPECT_EQ(Field(item, 0).TestGenerator()->Draws, 6);
  EXPECT_EQ(writer.WrittenRows.back()[0], TVariant(std::int64_t{5}));
}

TEST_F(DataWriterTest, RealFieldsMakeARowWithReadersOfTheRowLast) {
  RegisterFillFieldClasses();  // the item's fields are the real classes, not the stand-ins
  auto& item = AddCommand("CMD", {{"LABEL", dtText}, {"ID", dtInteger}, {"COPY", dtText}, {"DAY", dtDateTime}});
  TFillFieldList& fields = item.GetFields();
  auto& label = dynamic_cast<TTextFillField&>(*fields[0]);
  label.SetFillType(fltRandomValues);
  label.StringFillType = sftMacro;
  label.Macro = "[#]{C:2}";
  auto& id = dynamic_cast<TIntegerFillField&>(*fields[1]);
  id.SetFillType(fltIncreasingValues);
  id.RandomFrom = 1;
  id.FixedValue = 1;
  fields[2]->SetFillType(fltCopyColumn);
  fields[2]->CopyColumn = "LABEL";
  auto& day = dynamic_cast<TDateFillField&>(*fields[3]);
  day.SetFillType(fltIncreasingValues);
  day.DateFrom = EncodeDate(2013, 1, 31);
  day.TimeFrom = 0;
  // Starting on 31 January and adding one month per row gives 28 February on the second row,
  // because 2013 has no 29 February.
  day.Inc[4] = 1;  // one calendar month per row
  TRecordingWriter& writer = PrepareFor(item);
  EXPECT_TRUE(writer.Columns.HasDeferredColumns);
  WriteRow();
  WriteRow();
  // COPY repeats LABEL's value in the same row.
  EXPECT_EQ(writer.WrittenRows[0], (std::vector<TVariant>{"#1", std::int64_t{1}, "#1", "2013/01/31 00:00:00.000"}));
  EXPECT_EQ(writer.WrittenRows[1], (std::vector<TVariant>{"#2", std::int64_t{2}, "#2", "2013/02/28 00:00:00.000"}));
}

TEST(DataWriterFieldTypes, CanonicalFieldTypes) {
  struct Case {
    TFieldType given;
    TFieldType canonical;
  };
  const Case cases[] = {
      {ftString, ftString},     {ftFixedWideChar, ftString}, {ftSmallint, ftInteger}, {ftLargeint, ftInteger},
      {ftByte, ftInteger},      {ftBoolean, ftBoolean},      {ftCurrency, ftFloat},   {ftFMTBcd, ftFloat},
      {ftTime, ftDateTime},     {ftMemo, ftBlob},            {ftWideMemo, ftBlob},    {ftVarBytes, ftBlob},
      {ftGuid, ftGuid},         {ftTimeStamp, ftUnknown},    {ftBytes, ftUnknown},    {ftVariant, ftUnknown},
  };
  // The given type is printed when a case fails, so the failing enum value can be identified.
  for (const Case& c : cases) EXPECT_EQ(CanonicalFieldType(c.given), c.canonical) << int(c.given);
}

TEST_F(DataWriterTest, ColumnSettingsComeFromTheFields) {
  auto& item = AddCommand("CMD", {{"T", dtText}, {"D", dtDateTime}, {"B", dtLargeBinary}, {"G", dtGUID}});
  for (int i = 0; i < 4; ++i) Field(item, i).SetFillType(fltFixedValue);
  Field(item, 1).IncludeNulls = true;
  Field(item, 1).NullPercentage = 35;
  TRecordingWriter& writer = PrepareFor(item);
  EXPECT_EQ(writer.Columns.FieldTypes, (std::vector<TFieldType>{ftString, ftDateTime, ftBlob, ftGuid}));
  EXPECT_EQ(writer.Columns.IsBLOB, (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(writer.Columns.IncludeNulls, (std::vector<bool>{false, true, false, false}));
  // The percentage is taken from every field, including fields that leave nulls out; the untouched
  // fields report 10.
  EXPECT_EQ(writer.Columns.NullPercentage, (std::vector<int>{10, 35, 10, 10}));
}

// Rewords column errors the way the file writers do.
class TRewordingWriter : public TRecordingWriter {
public:
  // Step 3 gets its own wording with a "(pass 2)" suffix; every other step uses the plain wording.
  std::string StepErrorText(int step) const override {
    return step == 3 ? "Error while setting value for column (\"%s\"):%s%s (pass 2)"
                     : "Error while setting value for column (\"%s\"):%s%s";
  }
};

TEST_F(DataWriterTest, ColumnErrorsAreRewordedWithTheColumnName) {
  // Registering this writer for CSV files makes the project below build a rewording writer.
  RegisterDataWriter(tgtCSVFiles, [](TkorFillProject&) { return std::make_unique<TRewordingWriter>(); });
  TkorFillProject project;
  project.SetStructureEngine(&Engine);
  project.SetDataTarget(tgtCSVFiles);
  auto command = std::make_unique<TkorFillableSQLCommand>(project);
  command->SetParamCount(1);
  command->SetParam(0, {"AMOUNT", dtInteger});
  TkorFillable& item = project.AddItem(std::move(command));
  Field(item, 0).SetFillType(fltRandomValues);
  // The first row draws successfully and the second draw throws.
  Field(item, 0).FailAtDraw = 2;
  item.Prepare();
  auto& writer = static_cast<TRecordingWriter&>(project.GetDataWriter());
  writer.PrepareItem(item);
  Computer.Prepare(writer);
  Computer.ComputeRow();
  try {
    Computer.ComputeRow();
    FAIL();
  } catch (const Exception& e) {
    // The generator throws "  value failed  "; the message shows it with its padding removed after
    // a line break, under the column's name.
    EXPECT_EQ(e.Message(), "Error while setting value for column (\"AMOUNT\"):\r\nvalue failed");
  }
  // Restores the recording writer for CSV files, so that later tests do not get a rewording
  // writer.
  RegisterRecordingWriters();
}

TEST_F(DataWriterTest, ColumnErrorsKeepTheirKindUnlessTheWriterRewordsThem) {
  auto& item = AddCommand("CMD", {{"A", dtInteger}});
  Field(item, 0).SetFillType(fltValuesFromList);
  Field(item, 0).List = {std::int64_t{1}};
  PrepareFor(item);
  WriteRow();
  // Without rewording, running out of list values is still thrown as EDataListExhausted.
  EXPECT_THROW(WriteRow(), EDataListExhausted);
}

}  // namespace
}  // namespace kor::test
