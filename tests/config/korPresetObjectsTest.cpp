// Presets in a real configuration database: the stored grammar, the samples, dependencies,
// and a template column in a real run.

#include "config/korPresetObjects.h"

#include <gtest/gtest.h>

#include "../filler/datawriters/korDatabaseWriterTestSupport.h"
#include "config/dUser.h"
#include "config/korFillProjectInfo.h"
#include "config/korSampleTemplates.h"
#include "foundation/korFolders.h"
#include "foundation/korFormat.h"
#include "korConfigTestSupport.h"

namespace kor {
namespace {

// Settings of one preset: the strings it must store and a change to make on a new preset.
struct TGrammarCase {
  // Used both as the preset alias and as the trace label.
  const char* name;
  TDataType dataType;
  TFillType fillType;
  // Applied to a new preset after its data type and fill type are set, to give it the settings
  // being checked.
  std::function<void(TCustomPreset&)> set;
  // Expected PRESET_VALUES texts, in PR_VAL_ID order.
  std::vector<std::string> values;
  std::string options;  // lines joined by "|"
};

// Joins the option lines with "|" in the order Lines gives them, for comparison with
// TGrammarCase::options. An empty list gives "".
std::string Joined(const TNameValueList& options) {
  std::string text;
  for (const std::string& line : options.Lines()) text += (text.empty() ? "" : "|") + line;
  return text;
}

class Presets : public ::testing::Test {
protected:
  // Reads a preset's value rows straight from SQL in PR_VAL_ID order, so the check sees the stored
  // text rather than the manager's parse of it.
  std::vector<std::string> StoredValues(const std::string& gid) {
    std::vector<std::string> values;
    config_.DB().ReadRows(
        "select PRE_VALUE from PRESET_VALUES where PRESETID = '" + gid + "' order by PR_VAL_ID", nullptr,
        [&](TZPL_Cursor& row) { values.push_back(row.FieldAsString(0)); });
    return values;
  }
  test::TConfigTestDatabase config_;
};

TEST_F(Presets, EveryClassAndFillTypeStoresItsGrammarAndReadsBackEqual) {
  // A leap day and a moment with a time part, for the date cases.
  const TDateTime day = EncodeDate(2024, 2, 29), moment = EncodeDateTime(2025, 12, 31, 23, 59, 58, 0);
  // Each case lists exactly the value rows and option lines its settings must be stored as.
  // Settings not listed are not stored; for example, the text list stores GETITEMSMODE=1 and
  // WRAP=1 but no lengths.
  const TGrammarCase cases[] = {
      {"text list", dtText, fltValuesFromList,
       [](TCustomPreset& p) {
         // The list items become one value row each, and the get mode and wrap flag go into the
         // options.
         p.SetValueList({"red", "green"});
         p.Set(&TFillPreset::ItemGetMode, igmSequential);
         p.Set(&TFillPreset::Wrap, true);
       },
       {"red", "green"}, "GETITEMSMODE=1|WRAP=1"},
      {"text fixed, lengths kept", dtText, fltFixedValue,
       [](TCustomPreset& p) {
         // A CR LF inside the fixed text stays inside a single value row.
         p.Set(&TFillPreset::FixedText, std::string("two\r\nlines"));
         p.Set(&TFillPreset::LengthFrom, std::int64_t{3});
         p.Set(&TFillPreset::LengthTo, std::int64_t{9});
       },
       {"two\r\nlines"}, "LENGTHFROM=3|LENGTHTO=9"},
      {"text macro", dtText, fltRandomValues,
       [](TCustomPreset& p) {
         p.Set(&TFillPreset::StringFillType, sftMacro);
         p.Set(&TFillPreset::FixedText, std::string("#R:5:0:99999;"));
       },
       {"#R:5:0:99999;"}, ""},
      {"text random words", dtText, fltRandomValues,
       [](TCustomPreset& p) {
         p.Set(&TFillPreset::StringFillType, sftRandom);
         p.Set(&TFillPreset::LengthTo, std::int64_t{12});
       },
       {}, "LENGTHTO=12"},
      {"text sequence", dtText, fltIncreasingValues,
       [](TCustomPreset& p) {
         // Start, step, digit count and the leading-zeros flag are packed in that order into one
         // value: "1,1,4,True".
         p.Set(&TFillPreset::IncStart, std::int64_t{1});
         p.Set(&TFillPreset::IncStep, std::int64_t{1});
         p.Set(&TFillPreset::Digits, std::int64_t{4});
         p.Set(&TFillPreset::LeadingZeros, true);
       },
       {"1,1,4,True"}, ""},
      {"integer fixed", dtInteger, fltFixedValue, [](TCustomPreset& p) { p.Set(&TFillPreset::IntValue1, std::int64_t{-7}); },
       {"-7"}, ""},
      {"integer sequence", dtInteger, fltIncreasingValues,
       [](TCustomPreset& p) {
         // An integer sequence packs start, step and rounding into one value: "1,1,1".
         p.Set(&TFillPreset::IntValue1, std::int64_t{1});
         p.Set(&TFillPreset::IntValue2, std::int64_t{1});
         p.Set(&TFillPreset::IntRoundTo, std::int64_t{1});
       },
       {"1,1,1"}, ""},
      {"integer list", dtInteger, fltValuesFromList, [](TCustomPreset& p) { p.SetValueList({"3", "5", "8"}); },
       {"3", "5", "8"}, "GETITEMSMODE=0"},
      {"integer list with weights", dtInteger, fltValuesFromList,
       [](TCustomPreset& p) {
         p.SetValueList({"3", "5"});
         // The weighted distribution is stored in the options as it was parsed, on a line before
         // GETITEMSMODE.
         p.Set(&TFillPreset::Distribution, TDistribution::Parse("weighted(3, 1)"));
       },
       {"3", "5"}, "DISTRIBUTION=weighted(3, 1)|GETITEMSMODE=0"},
      {"integer random, Zipf", dtInteger, fltRandomValues,
       [](TCustomPreset& p) {
         // Random integers pack both bounds and a third field, here 0, into one value, and the
         // Zipf shape goes to the options.
         p.Set(&TFillPreset::IntValue1, std::int64_t{1});
         p.Set(&TFillPreset::IntValue2, std::int64_t{100});
         p.Set(&TFillPreset::Distribution, TDistribution::Parse("zipf(1.1)"));
       },
       {"1,100,0"}, "DISTRIBUTION=zipf(1.1)"},
      {"float random", dtNumber, fltRandomValues,
       [](TCustomPreset& p) {
         // Float bounds, rounding and the Truncate flag become four separate value rows, with the
         // flag written as 1.
         p.Set(&TFillPreset::FloatValue1, 0.5L);
         p.Set(&TFillPreset::FloatValue2, 99.25L);
         p.Set(&TFillPreset::FloatRoundTo, 0.25L);
         p.Set(&TFillPreset::Truncate, true);
       },
       {"0.5", "99.25", "0.25", "1"}, ""},
      {"float increasing", dtNumber, fltIncreasingValues,
       [](TCustomPreset& p) {
         // 2.0 is written as "2", without trailing zeros.
         p.Set(&TFillPreset::FloatValue1, 1.5L);
         p.Set(&TFillPreset::FloatValue2, 2.0L);
       },
       {"1.5", "2"}, ""},
      {"date fixed", dtDateTime, fltFixedValue, [&](TCustomPreset& p) { p.Set(&TFillPreset::DateValue1, day); },
       {"02/29/2024"}, ""},
      {"date random", dtDateTime, fltRandomValues,
       [&](TCustomPreset& p) {
         p.Set(&TFillPreset::DateValue1, day);
         p.Set(&TFillPreset::DateValue2, moment);
         p.Set(&TFillPreset::TimeSeparate, true);
       },
       {"02/29/2024", "12/31/2025 23:59:58"}, "DT_RANDOM_SEPARATE_TIME_BOUNDARIES=1"},
      {"date increasing, absolute", dtDateTime, fltIncreasingValues,
       [&](TCustomPreset& p) {
         // The six steps are packed into one value after the start date, and ABSOLUTE records that
         // the run starts at that date.
         p.Set(&TFillPreset::DateValue1, day);
         p.Set(&TFillPreset::Steps, std::array<std::int64_t, 6>{0, 30, 0, 1, 0, 2});
       },
       {"02/29/2024", "0,30,0,1,0,2"}, "DT_INC_START_AT=ABSOLUTE"},
      {"date increasing, variable", dtDateTime, fltIncreasingValues,
       [](TCustomPreset& p) {
         // DateValue1 is not set here, and its row holds 12/30/1899. The start comes from the
         // options instead, with vdJan1stOfThisYear stored by its number, 2.
         p.Set(&TFillPreset::Steps, std::array<std::int64_t, 6>{0, 0, 0, 1, 0, 0});
         p.Set(&TFillPreset::IncStartAtVariable, true);
         p.Set(&TFillPreset::VariableValue, vdJan1stOfThisYear);
       },
       {"12/30/1899", "0,0,0,1,0,0"}, "DT_INC_START_AT=VARIABLE|DT_INC_START_VAR=2"},
      {"blob file", dtLargeBinary, fltFixedValue,
       [](TCustomPreset& p) { p.Set(&TFillPreset::FileName, std::string("/img/a.jpg")); }, {"/img/a.jpg"}, ""},
      {"blob folder", dtLargeBinary, fltFilesFromFolder,
       [](TCustomPreset& p) {
         // Folder and filter become two value rows, and MAXFILES=0 is stored although it was not
         // set.
         p.Set(&TFillPreset::Folder, std::string("/img/"));
         p.Set(&TFillPreset::FileFilter, std::string("*.jpg"));
       },
       {"/img/", "*.jpg"}, "MAXFILES=0"},
      {"text blob fixed", dtLargeText, fltFixedValue,
       [](TCustomPreset& p) { p.Set(&TFillPreset::FixedText, std::string("first\r\nsecond")); }, {}, "first|second"},
      {"text blob one paragraph", dtLargeText, fltRandomValues, [](TCustomPreset& p) {}, {}, "RANDOMTYPE=SINGLE"},
      {"text blob paragraphs", dtLargeText, fltRandomValues,
       [](TCustomPreset& p) {
         // RandomType 1 stores RANDOM with MINPARA and MAXPARA, and the prefix and suffix become
         // the value rows. In the case before, nothing was set and RANDOMTYPE=SINGLE is stored. A
         // fixed large text is stored as option lines, with no value rows.
         p.Set(&TFillPreset::RandomType, std::uint8_t{1});
         p.Set(&TFillPreset::ParagraphsFrom, 2);
         p.Set(&TFillPreset::ParagraphsTo, 5);
         p.Set(&TFillPreset::ParagraphPrefix, std::string("<p>"));
         p.Set(&TFillPreset::ParagraphSuffix, std::string("</p>"));
       },
       {"<p>", "</p>"}, "RANDOMTYPE=RANDOM|MINPARA=2|MAXPARA=5"},
  };
  TPresetManager manager(config_.DB());
  std::vector<TCustomPreset*> saved;
  for (const TGrammarCase& c : cases) {
    // CreatePreset picks the preset class from the data type.
    std::unique_ptr<TCustomPreset> preset = TPresetManager::CreatePreset(c.dataType);
    preset->Alias = c.name;
    preset->SetFillType(c.fillType);
    c.set(*preset);
    // SavePreset takes ownership and returns the manager's object, so the pointers in saved refer
    // to objects the manager holds.
    saved.push_back(&manager.SavePreset(std::move(preset)));
  }
  // Saving twice leaves one row and just the current values.
  manager.SavePreset(*saved.front());
  // Still one PRESETS row per case after the repeated save.
  EXPECT_EQ(config_.Count("select count(*) from PRESETS"), std::size(cases));

  TPresetManager reloaded(config_.DB());
  ASSERT_EQ(reloaded.Count(), static_cast<int>(std::size(cases)));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const TGrammarCase& c = cases[i];
    SCOPED_TRACE(c.name);
    // Values are compared as stored text, and options are compared after trimming, with "|" turned
    // back into the CR LF that separates stored lines.
    EXPECT_EQ(StoredValues(saved[i]->GID), c.values);
    EXPECT_EQ(Trim(config_.Scalar("select PR_OPTIONS from PRESETS where PRESETID = '" + saved[i]->GID + "'")),
              StringReplaceAll(c.options, "|", "\r\n"));
    TCustomPreset* back = reloaded.FindByGID(saved[i]->GID);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Alias, c.name);
    // Reloaded options keep the order in which they were stored.
    EXPECT_EQ(Joined(back->GetOptions()), c.options);
    EXPECT_TRUE(back->Settings() == saved[i]->Settings());
    // A copy holds the same settings.
    EXPECT_TRUE(TPresetManager::CopyPreset(*back)->Settings() == back->Settings());
  }
}

// Rows are written straight in SQL with texts this program does not write itself. A rounding field
// may be missing, an extra field may follow ("42,junk" reads as 42), and numbers may not parse
// ("not a number" reads as 0.0).
TEST_F(Presets, StoredTextsOfOtherWritersAreReadAsDocumented) {
  const struct {
    int dataType, fillType;
    std::vector<std::string> values;
    std::function<void(const TFillPreset&)> check;
  } cases[] = {
      {2, 8, {"5,10"}, [](const TFillPreset& s) {
         // "5,10" has no rounding field, and rounding reads back as 1.
         EXPECT_EQ(s.IntValue1, 5);
         EXPECT_EQ(s.IntValue2, 10);
         EXPECT_EQ(s.IntRoundTo, 1);
       }},
      {2, 1, {"42,junk"}, [](const TFillPreset& s) { EXPECT_EQ(s.IntValue1, 42); }},
      {1, 8, {"x,2"}, [](const TFillPreset& s) {
         // An unparsable start reads as 0 while the valid step 2 is kept.
         EXPECT_EQ(s.IncStart, 0);
         EXPECT_EQ(s.IncStep, 2);
         EXPECT_FALSE(s.LeadingZeros);
       }},
      {3, 1, {"not a number"}, [](const TFillPreset& s) { EXPECT_EQ(s.FloatValue1, 0); }},
      {4, 8, {"01/02/2003 04:05:06", "1,2,3,4"}, [](const TFillPreset& s) {
         // Four step fields fill the first four of six and the rest read as 0.
         EXPECT_EQ(s.DateValue1, EncodeDateTime(2003, 1, 2, 4, 5, 6, 0));
         EXPECT_EQ(s.Steps, (std::array<std::int64_t, 6>{1, 2, 3, 4, 0, 0}));
         EXPECT_TRUE(s.IncStartAtVariable);  // no start mode stored
       }},
  };
  int n = 0;
  for (const auto& c : cases) {
    // The counter is zero-padded to twelve digits to make each case's GID, and the lookup below
    // rebuilds the same string from i + 1.
    std::string id = Format("{00000000-0000-4000-8000-%.12d}", ++n);
    config_.DB().ExecuteInOwnTransaction(Format("insert into PRESETS (PRESETID, PR_NAME, PR_DATATYPE, PR_TYPE, "
                                                "PR_FILLTYPE) values ('%s', 'P%d', %d, 0, %d)",
                                                id, n, c.dataType, c.fillType));
    int position = 0;
    for (const std::string& value : c.values)
      config_.DB().ExecuteInOwnTransaction(Format(
          "insert into PRESET_VALUES (PRESETID, PR_VAL_ID, PRE_VALUE) values ('%s', %d, '%s')", id, ++position, value));
  }
  TPresetManager manager(config_.DB());
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    TCustomPreset& preset = *manager.FindByGID(Format("{00000000-0000-4000-8000-%.12d}", i + 1));
    cases[i].check(preset.Settings());
    // The value rows are read into the typed fields, and ValueList stays empty in all five cases.
    EXPECT_TRUE(preset.Settings().ValueList.empty());
  }
}

TEST_F(Presets, CreationSearchAndRefusedInput) {
  // These three types have no preset class, and CreatePreset throws instead of returning null.
  for (TDataType type : {dtUnsupported, dtGUID, dtBoolean}) {
    try {
      TPresetManager::CreatePreset(type);
      ADD_FAILURE() << "made a preset for type " << int(type);
    } catch (const EkorException& e) {
      EXPECT_STREQ(e.what(), "Unable to create a preset for this type.");
    }
  }
  TPresetManager manager(config_.DB());
  auto first = TPresetManager::CreatePreset(dtText);
  first->Alias = "Codes";
  TCustomPreset& codes = manager.SavePreset(std::move(first));
  auto number = TPresetManager::CreatePreset(dtInteger);
  number->Alias = "codes";
  TCustomPreset& numbers = manager.SavePreset(std::move(number));
  // FindPreset ignores case in the alias but must match the data type. So "Codes" and "codes"
  // exist side by side as text and integer, and no number preset is found.
  EXPECT_EQ(manager.FindPreset("CODES", dtText), &codes);
  EXPECT_EQ(manager.FindPreset("CODES", dtInteger), &numbers);
  EXPECT_EQ(manager.FindPreset("Codes", dtNumber), nullptr);
  std::vector<TCustomPreset*> texts{&codes};
  // codes is already in the list and is the only text preset, and the list is expected to hold it
  // just once afterwards.
  TPresetManager::AddPresetsOfType(texts, manager.Presets(), dtText);
  EXPECT_EQ(texts, std::vector<TCustomPreset*>{&codes});

  // A name longer than the column is refused with the limit, and nothing is stored.
  auto tooLong = TPresetManager::CreatePreset(dtText);
  // PresetNameLimit times 'x' plus one two-byte character is 251 characters. The limit counts
  // characters, not bytes: the case below stores 250 two-byte characters.
  tooLong->Alias = std::string(PresetNameLimit, 'x') + "\xC3\xA9";
  try {
    manager.SavePreset(std::move(tooLong));
    ADD_FAILURE() << "saved a name of 251 characters";
  } catch (const EkorException& e) {
    EXPECT_NE(std::string(e.what()).find("250 characters"), std::string::npos) << e.what();
  }
  // The refused preset is neither kept by the manager nor stored.
  EXPECT_EQ(manager.Count(), 2);
  EXPECT_EQ(config_.Count("select count(*) from PRESETS"), 2);
  // 250 characters of two bytes each fit.
  auto longest = TPresetManager::CreatePreset(dtText);
  std::string name;
  for (int i = 0; i < PresetNameLimit; ++i) name += "\xC3\xA9";
  longest->Alias = name;
  EXPECT_EQ(manager.SavePreset(std::move(longest)).Alias, name);
}

// Each level gets its own new database. No CONF row or level 0 adds all 14 samples, level 1 adds
// 5, and level 2 adds none. Each call leaves the level at 2, so calling again adds nothing.
TEST_F(Presets, SampleLevelsDecideWhatIsAdded) {
  const struct {
    const char* level;  // nullptr: no row
    int added;
  } cases[] = {{nullptr, 14}, {"0", 14}, {"1", 5}, {"2", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level ? c.level : "missing");
    test::TConfigTestDatabase config;
    if (c.level)
      config.DB().ExecuteInOwnTransaction(std::string("UPDATE OR INSERT INTO CONF (CONF_VALUE, CONF_NAME) VALUES ('") +
                                          c.level + "', 'SAMPLE_TEMPLATES') MATCHING (CONF_NAME)");
    AddSampleTemplates(config.DB());
    EXPECT_EQ(config.Count("select count(*) from PRESETS"), c.added);
    EXPECT_EQ(config.Scalar("select CONF_VALUE from CONF where CONF_NAME = 'SAMPLE_TEMPLATES'"), "2");
    AddSampleTemplates(config.DB());
    EXPECT_EQ(config.Count("select count(*) from PRESETS"), c.added);
    // Samples that are there stay as they are when the level is put back.
    config.DB().ExecuteInOwnTransaction("update CONF set CONF_VALUE = '0' where CONF_NAME = 'SAMPLE_TEMPLATES'");
    // Back at level 0, the missing samples are added next to those already present, giving 14
    // presets and 15 value rows in every case, with no duplicates.
    AddSampleTemplates(config.DB());
    EXPECT_EQ(config.Count("select count(*) from PRESETS"), 14);
    EXPECT_EQ(config.Count("select count(*) from PRESET_VALUES"), 15);
  }
  test::TConfigTestDatabase config;
  AddSampleTemplates(config.DB());
  TPresetManager manager(config.DB());
  const TFillPreset& images = manager.FindPreset("Product Images", dtLargeBinary)->Settings();
  // The image sample's folder is built from the sample-data folder when the samples are added.
  EXPECT_EQ(images.Folder, Folders().SampleDataFolder + "Product Images/");
  EXPECT_EQ(images.FileFilter, "*.jpg");
  EXPECT_EQ(images.MaxFiles, 0);
  const TFillPreset& phone = manager.FindPreset("Phonenr: NL", dtText)->Settings();
  EXPECT_EQ(phone.StringFillType, sftMacro);
  EXPECT_EQ(phone.FixedText, "[0]#R:3:100:800;[-]#R:6:100000:780000;");
}

// A preset's shape goes with it into the column that takes it: every pick the first value.
TEST_F(Presets, ATemplateBringsItsDistribution) {
  TPresetManager presets(config_.DB());
  presets.Install();
  auto made = TPresetManager::CreatePreset(dtInteger);
  made->Alias = "Mostly seven";
  made->SetFillType(fltValuesFromList);
  made->SetValueList({"7", "8", "9"});
  // weighted(1, 0, 0) gives all the weight to 7, so each of the 20 rows should get 7.
  made->Set(&TFillPreset::Distribution, TDistribution::Parse("weighted(1, 0, 0)"));
  TCustomPreset& preset = presets.SavePreset(std::move(made));

  test::TDatabaseProject p({"create table ORDERS (ID integer not null primary key, QTY integer)"});
  TkorFillableRelation& orders = p.Table("ORDERS");
  orders.Rows = 20;
  auto& quantity = p.Field<TIntegerFillField>(orders, "QTY");
  // The column takes its values from the stored preset named by GID instead of its own settings.
  quantity.SetFillType(fltTemplate);
  quantity.PresetID = preset.GID;
  p.Increasing(orders, "ID");
  p.Run();
  // Exactly one group is expected, 7 with 20 rows, and the run's log is printed on failure.
  EXPECT_EQ(p.Database.Query("select QTY, count(*) from ORDERS group by QTY"),
            (std::vector<std::vector<std::string>>{{"7", "20"}}))
      << p.LogText();
}

// A stored project with a template column: the run takes the stored preset, saving records it,
// and the preset cannot go while the project uses it unless forced.
TEST_F(Presets, ATemplateColumnRunsFromTheStoreAndHoldsItsPreset) {
  // The samples supply the four-digit sequence preset used as the column's template.
  AddSampleTemplates(config_.DB());
  TPresetManager presets(config_.DB());
  presets.Install();
  TCustomPreset& sequence = *presets.FindPreset("Sequence, 4 digits, leading zeros", dtText);

  test::TDatabaseProject p({"create table ORDERS (ID integer not null primary key, CODE varchar(10))"});
  TkorFillableRelation& orders = p.Table("ORDERS");
  orders.Rows = 3;
  auto& code = p.Field<TTextFillField>(orders, "CODE");
  code.SetFillType(fltTemplate);
  code.PresetID = sequence.GID;
  p.Increasing(orders, "ID");
  p.Run();
  // Three rows get 0001 to 0003 from the sequence preset.
  EXPECT_EQ(p.Database.Query("select CODE from ORDERS order by ID"),
            (std::vector<std::vector<std::string>>{{"0001"}, {"0002"}, {"0003"}}))
      << p.LogText();

  TkorFillProjectManager projects(config_.DB());
  TkorFillProjectInfo& header = projects.Add(projects.NewHeader());
  header.Alias = "Orders";
  // Saving the project stores the template column's preset as a dependency row.
  header.SaveProject(p.Project);
  EXPECT_EQ(config_.Scalar("select PRESETID from PRESET_PROJECT_DEPENDENCY"), sequence.GID);

  try {
    // Without force, the dependency row's foreign key blocks the delete. The error names the key,
    // no write transaction is left open, and the manager still holds the preset.
    presets.DeletePreset(sequence, false);
    ADD_FAILURE() << "deleted a preset in use";
  } catch (const Exception& e) {
    EXPECT_NE(std::string(e.what()).find("FK_PRESET_FOR_FILLPROJECT"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(config_.DB().InWrite());
  EXPECT_EQ(presets.FindByGID(sequence.GID), &sequence);
  // The GID is copied first, because the forced delete removes the object that sequence refers to.
  std::string gid = sequence.GID;
  // Forced, the delete removes the dependency row along with the preset, and the manager drops its
  // object.
  presets.DeletePreset(sequence, true);
  EXPECT_EQ(presets.FindByGID(gid), nullptr);
  EXPECT_EQ(config_.Count("select count(*) from PRESET_PROJECT_DEPENDENCY"), 0);
  EXPECT_EQ(config_.Count("select count(*) from PRESETS where PRESETID = '" + gid + "'"), 0);

  // Gone from the store: the run reports it, and so does the next save.
  p.Run();
  // The project still names the deleted GID, and the run reports it as a kind-1 message for the
  // column.
  EXPECT_FALSE(p.Messages(1, Format("Preset \"%s\" for column \"ORDERS.CODE\" not found.", gid)).empty())
      << p.LogText();
  try {
    // The next save fails as well, and its message names the data type instead of the column.
    header.SaveProject(p.Project);
    ADD_FAILURE() << "saved a project with a missing preset";
  } catch (const Exception& e) {
    EXPECT_EQ(std::string(e.what()), Format("Preset \"%s\" for datatype \"Text\" not found.", gid));
  }
}

}  // namespace
}  // namespace kor
