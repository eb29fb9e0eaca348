/*
 * Tests how fill projects are written to document text and read back: round trips through
 * ProjectDocumentText and LoadProjectFromText, documents in other writers' forms, exact error
 * messages for bad documents, and projects the writer refuses. DocumentProject builds a small
 * schema with tables T and U and builds items for them. Most tests are table-driven, with a fresh
 * fixture per case under SCOPED_TRACE. ProjectDocumentOnSchema instead opens a sample database
 * once per suite and builds a connection, schema and structure engine per test. FillEverything
 * sets many field classes, fill types, lookups and fill modes, so a save, load and save can be
 * compared as text.
 */
#include "filler/project/korFillProjectDocument.h"

#include <gtest/gtest.h>

#include <functional>

#include "../../interbase/korSchemaTestDatabase.h"
#include "filler/generation/korDataLookup.h"
#include "filler/generation/korFillFields.h"
#include "foundation/korEncoding.h"
#include "foundation/korFormat.h"
#include "foundation/korGUID.h"
#include "interbase/uIBSDatabase.h"
#include "korSpineTestSupport.h"
#include "schema/korDBSchemaFactory.h"

namespace kor::test {
namespace {

// ---- helpers

std::vector<std::string> ItemNames(const TkorFillProject& project) {
  std::vector<std::string> names;
  // Follows the project's item order, which several tests check after loading and sorting.
  for (const auto& item : project.Items()) names.push_back(item->Name);
  return names;
}

// Returns the first field with exactly this name, cast to T. A match of another class throws and
// names that class rather than going on to a later field; no match throws and names the item. With
// the default T the common base is returned.
template <class T = TCustomFillField>
T& FieldOf(TkorFillable& item, std::string_view name) {
  for (const auto& field : item.GetFields())
    if (field->GetName() == name) {
      auto* typed = dynamic_cast<T*>(field.get());
      if (!typed) throw Exception(Format("Field \"%s\" is a %s", name, field->ClassName()));
      return *typed;
    }
  throw Exception(Format("No field \"%s\" in \"%s\"", name, item.Name));
}

// Exact, case-sensitive match on the item name; the first match wins, and no match throws.
TkorFillable& ItemOf(const TkorFillProject& project, std::string_view name) {
  for (const auto& item : project.Items())
    if (item->Name == name) return *item;
  throw Exception(Format("No item \"%s\"", name));
}

// Everything a failed load must leave alone.
std::string Snapshot(TkorFillProject& project) {
  // Joins the written document with what the text does not show (sequence, fill flag and lookup
  // count per item) and with the description, external folder and data target. Two snapshots
  // therefore differ if a failed load changed any of these.
  std::string state = ProjectDocumentText(project) + "\n";
  for (const auto& item : project.Items())
    state += Format("%s seq=%d fill=%s lookups=%d\n", item->Name, item->Sequence, item->Fill,
                    static_cast<int>(item->Lookups().size()));
  return state + project.Description + "|" + project.ExternalFolder + "|" + IntToStr(project.GetDataTarget());
}

// A document over the spine's test schema: an item entry with the required attributes.
std::string Entry(const std::string& name, int sequence, const std::string& attributes = "",
                  const std::string& children = "") {
  // Example: Entry("T", 1) gives <TABLE_PROJECT NAME="T" SEQUENCE="1" ROWS="5" ...> and an empty
  // body. Extra attributes go right before the closing '>', so they must start with a space;
  // children go inside the element.
  return Format("<TABLE_PROJECT NAME=\"%s\" SEQUENCE=\"%d\" ROWS=\"5\" PER_TRANSACTION=\"10\" DISABLE_INDICES=\"0\" "
                "DISABLE_TRIGGERS=\"0\" EMPTY_TABLE=\"0\"%s>\r\n%s</TABLE_PROJECT>\r\n",
                name, sequence, attributes, children);
}

// The default root attribute marks the document as a fill project; passing "" gives a root without
// FILETYPE. more is placed after TABLE_PROJECTS, where OPTIONS, DESC or SQL_PROJECTS go.
std::string Document(const std::string& entries, const std::string& rootAttributes = " FILETYPE=\"FILLPROJECT\"",
                     const std::string& more = "") {
  return "<TEST_DATA_GENERATOR" + rootAttributes + ">\r\n<TABLE_PROJECTS>\r\n" + entries + "</TABLE_PROJECTS>\r\n" +
         more + "</TEST_DATA_GENERATOR>\r\n";
}

// One column A with FILL_TYPE 8, which the first compatibility case reads back as
// fltIncreasingValues.
const std::string IncreasingColumn = "<COLUMNS>\r\n<COLUMN NAME=\"A\" FILL_TYPE=\"8\">\r\n</COLUMN>\r\n</COLUMNS>\r\n";

class DocumentProject : public TProjectFixture {
public:
  DocumentProject() {
    // Both tables exist before BuildItems, so T and U are items, in name order, before any load.
    Schema.AddTable("T").Column("A", dtInteger).Column("B", dtText);
    Schema.AddTable("U").Column("A", dtInteger);
    Project.BuildItems();
  }
  // Answers the document's entries the database has no item for.
  std::vector<std::string> Load(const std::string& text, bool merge = false) {
    // Returns the names of entries that matched no item; merge keeps the current field settings
    // and adds lookups (see the merge case).
    return LoadProjectFromText(Project, text, merge);
  }
};

// ---- the cases that decide whether documents travel between versions

TEST(ProjectDocument, CompatibilityEdgeCases) {
  struct Case {
    const char* label;
    std::function<void(DocumentProject&)> run;
  };
  // Each case gets its own fresh DocumentProject in the loop below, so no state carries from one
  // case to the next.
  const Case cases[] = {
      {"a root without FILETYPE loads",
       [](DocumentProject& p) {
         // The second argument "" leaves FILETYPE off the root.
         p.Load(Document(Entry("T", 1, "", IncreasingColumn), ""));
         EXPECT_EQ(p.Field(p.Project.Item(0), 0).GetFillType(), fltIncreasingValues);
       }},
      {"an entry for a table the database no longer has is skipped",
       [](DocumentProject& p) {
         // GONE matches no item, so it is returned and skipped while U still loads with sequence
         // 2.
         EXPECT_EQ(p.Load(Document(Entry("GONE", 1, "", IncreasingColumn) + Entry("U", 2, "", IncreasingColumn))),
                   (std::vector<std::string>{"GONE"}));
         // The loaded item U leads; T, which the document does not name, keeps Sequence -1 and
         // follows it.
         EXPECT_EQ(ItemNames(p.Project), (std::vector<std::string>{"U", "T"}));
         EXPECT_EQ(ItemOf(p.Project, "U").Sequence, 2);
         EXPECT_EQ(ItemOf(p.Project, "T").Sequence, -1);
       }},
      {"an entry for T fits the item OWNER.T when no item is named T",
       [](DocumentProject& p) {
         // After the rename no item is named T, so the lower-case entry "t" is matched to OWNER.T.
         p.Project.Item(0).Name = "OWNER.T";
         p.Load(Document(Entry("t", 1, " ROWS_TO=\"7\"", IncreasingColumn)));
         EXPECT_EQ(ItemOf(p.Project, "OWNER.T").Sequence, 1);
         EXPECT_EQ(p.Field(ItemOf(p.Project, "OWNER.T"), 0).GetFillType(), fltIncreasingValues);
       }},
      {"saved items are numbered from 1 and lead after loading; the rest follow by name",
       [](DocumentProject& p) {
         // Eight more tables, added out of order; BuildItems then lists all ten items sorted by
         // name, as the ASSERT checks.
         for (const char* name : {"G", "C", "H", "A", "E", "I", "B", "F"}) p.Schema.AddTable(name).Column("A", dtInteger);
         p.Project.BuildItems();
         // Items 3 and 5 of ten, C and F; F is moved before C.
         ASSERT_EQ(ItemNames(p.Project), (std::vector<std::string>{"A", "B", "C", "E", "F", "G", "H", "I", "T", "U"}));
         // Item 4 is F and item 2 is C; only these two get a fill type.
         p.Field(p.Project.Item(4), 0).SetFillType(fltRandomValues);
         p.Field(p.Project.Item(2), 0).SetFillType(fltRandomValues);
         // MoveItemUp(4) turns A, B, C, E, F into A, B, C, F, E; MoveItemUp(3) then gives A, B, F,
         // C, E, so F is now ahead of C.
         p.Project.MoveItemUp(4);
         p.Project.MoveItemUp(3);
         std::string text = ProjectDocumentText(p.Project);
         // Sequences follow project order among the written items: F is 1 and C is 2.
         EXPECT_NE(text.find("NAME=\"F\" SEQUENCE=\"1\""), std::string::npos);
         EXPECT_NE(text.find("NAME=\"C\" SEQUENCE=\"2\""), std::string::npos);

         // A fresh project with the same tables loads the text; F and C lead by sequence and the
         // others follow by name.
         DocumentProject fresh;
         for (const char* name : {"G", "C", "H", "A", "E", "I", "B", "F"})
           fresh.Schema.AddTable(name).Column("A", dtInteger);
         fresh.Project.BuildItems();
         fresh.Load(text);
         EXPECT_EQ(ItemNames(fresh.Project),
                   (std::vector<std::string>{"F", "C", "A", "B", "E", "G", "H", "I", "T", "U"}));
       }},
      {"ROWS above 2^31-1 is written but reads as 0; ROWS_TO keeps 64 bits",
       [](DocumentProject& p) {
         TkorFillable& item = p.Project.Item(0);
         p.Field(item, 0).SetFillType(fltRandomValues);
         item.SetFillMode(fmRandomRows);
         // 3000000000 and 2147483648 are both above 2^31-1 (2147483647). ROWS and PER_TRANSACTION
         // are written in full but read back as 0, while ROWS_TO keeps its 64-bit value.
         item.Rows = 3000000000;
         item.RowsTo = 5000000000;
         item.RowsPerTransaction = 2147483648;
         std::string text = ProjectDocumentText(p.Project);
         EXPECT_NE(text.find("ROWS=\"3000000000\" ROWS_TO=\"5000000000\" PER_TRANSACTION=\"2147483648\""),
                   std::string::npos);
         DocumentProject fresh;
         fresh.Load(text);
         EXPECT_EQ(fresh.Project.Item(0).Rows, 0);
         EXPECT_EQ(fresh.Project.Item(0).RowsTo, 5000000000);
         EXPECT_EQ(fresh.Project.Item(0).RowsPerTransaction, 0);
       }},
      {"ROWS_DISTRIBUTION is written only when set and read back; without it the rows spread evenly",
       [](DocumentProject& p) {
         // A shape from before goes when the document names none.
         ItemOf(p.Project, "U").RowsDistribution = TDistribution::Parse("zipf(1.2)");
         // U had zipf(1.2) before the load; its entry names no distribution, so U ends up uniform.
         p.Load(Document(
             Entry("T", 1, " FILLMODE=\"1\" ROWS_TO=\"9\" ROWS_DISTRIBUTION=\"poisson(3)\"", IncreasingColumn) +
             Entry("U", 2, " FILLMODE=\"1\" ROWS_TO=\"9\"", IncreasingColumn)));
         EXPECT_EQ(ItemOf(p.Project, "T").RowsDistribution.Text(), "poisson(3)");
         EXPECT_TRUE(ItemOf(p.Project, "U").RowsDistribution.IsUniform());
         std::string text = ProjectDocumentText(p.Project);
         EXPECT_NE(text.find("ROWS_TO=\"9\" ROWS_DISTRIBUTION=\"poisson(3)\""), std::string::npos);
         // find equals rfind, so the attribute occurs once, and only for T.
         EXPECT_EQ(text.find("ROWS_DISTRIBUTION"), text.rfind("ROWS_DISTRIBUTION"));
         DocumentProject fresh;
         fresh.Load(text);
         EXPECT_EQ(ItemOf(fresh.Project, "T").RowsDistribution.Text(), "poisson(3)");
         // Fixed rows have no range to spread.
         ItemOf(p.Project, "T").SetFillMode(fmFixedRows);
         // Once T uses fixed rows, no item writes ROWS_DISTRIBUTION.
         EXPECT_EQ(ProjectDocumentText(p.Project).find("ROWS_DISTRIBUTION"), std::string::npos);
       }},
      {"DONT_FILL is written only for items not to fill; without it an item is filled",
       [](DocumentProject& p) {
         // Both items get a fill type. T keeps Fill false and is written with default rows,
         // per-transaction count and DONT_FILL="1". U has Fill true and is written with no
         // DONT_FILL at all.
         p.Field(p.Project.Item(0), 0).SetFillType(fltRandomValues);
         p.Field(p.Project.Item(1), 0).SetFillType(fltRandomValues);
         p.Project.Item(1).Fill = true;
         std::string text = ProjectDocumentText(p.Project);
         EXPECT_NE(text.find("NAME=\"T\" SEQUENCE=\"1\" FILLMODE=\"0\" ROWS=\"10000\" PER_TRANSACTION=\"1000\" "
                             "DONT_FILL=\"1\""),
                   std::string::npos);
         EXPECT_EQ(text.find("DONT_FILL=\"0\""), std::string::npos);
         // DONT_FILL="0" and a missing attribute both give Fill true.
         p.Load(Document(Entry("T", 1, " DONT_FILL=\"0\"") + Entry("U", 2)));
         EXPECT_TRUE(p.Project.Item(0).Fill);
         EXPECT_TRUE(p.Project.Item(1).Fill);
         // The text "true" is accepted as a flag and marks T not to fill.
         p.Load(Document(Entry("T", 1, " DONT_FILL=\"true\"")));
         EXPECT_FALSE(p.Project.Item(0).Fill);
       }},
      {"an empty option value removes the option; none is ever written empty",
       [](DocumentProject& p) {
         // No entries and no root attributes, only OPTIONS. The empty CSV_TEXT_DELIM removes that
         // option, and EXTERNAL_FOLDER sets both ExternalFolder and LoadedExternalFolder.
         p.Load(Document("", "", "<OPTIONS CSV_TEXT_DELIM=\"\" FILE_FILENAME=\"out\" EXTERNAL_FOLDER=\"/data/\">\r\n"
                                 "</OPTIONS>\r\n"));
         EXPECT_FALSE(p.Project.Options.HasOption(CSV_TEXT_DELIM));
         EXPECT_EQ(p.Project.Options.GetText(FILE_FILENAME), "out");
         EXPECT_EQ(p.Project.ExternalFolder, "/data/");
         EXPECT_EQ(p.Project.LoadedExternalFolder, "/data/");
         // With ExternalFolder cleared, saving also drops EXTERNAL_FOLDER from the options. The
         // expected OPTIONS line has the remaining options and FILE_FILENAME, and no empty value.
         p.Project.ExternalFolder.clear();
         std::string text = ProjectDocumentText(p.Project);
         EXPECT_FALSE(p.Project.Options.HasOption(EXTERNAL_FOLDER));
         EXPECT_NE(text.find("<OPTIONS DB_EMPTY_TABLES_REVERSE_ORDER=\"True\" SCRIPT_INSERT_COMMIT=\"True\" "
                             "CSV_COLUMN_DELIM=\",\" CSV_INCLUDE_HEADER=\"True\" FILE_FILENAME=\"out\">"),
                   std::string::npos);
       }},
      {"texts fit their columns only when the document says so, and the setting survives a save and a load",
       [](DocumentProject& p) {
         // Without TEXT_FIT_COLUMN in OPTIONS, item T does not fit texts to its columns.
         p.Load(Document(Entry("T", 1)));
         EXPECT_FALSE(p.Project.Item(0).GetTextsFitColumns());
         p.Load(Document(Entry("T", 1), " FILETYPE=\"FILLPROJECT\"", "<OPTIONS TEXT_FIT_COLUMN=\"True\">\r\n</OPTIONS>\r\n"));
         EXPECT_TRUE(p.Project.Item(0).GetTextsFitColumns());
         std::string text = ProjectDocumentText(p.Project);
         EXPECT_NE(text.find(" TEXT_FIT_COLUMN=\"True\""), std::string::npos);
         // The option is turned off only in memory; loading the saved text turns it back on,
         // because the text carries it.
         p.Project.Options.SetBoolean(TEXT_FIT_COLUMN, false);
         p.Load(text);
         EXPECT_TRUE(p.Project.Options.GetBoolean(TEXT_FIT_COLUMN));
       }},
      {"loading twice in merge mode doubles the lookups; set columns keep their settings",
       [](DocumentProject& p) {
         // Item T gets one table lookup on U, and field A takes its values from that lookup.
         TkorFillable& item = p.Project.Item(0);
         auto lookup = CreateDataLookup(ltTable, &item);
         static_cast<TTableDataLookup&>(*lookup).RelationName = "U";
         lookup->Columns.Add("A=1");
         item.AddLookup(std::move(lookup));
         p.Field(item, 0).SetFillType(fltValueFromLookup);
         p.Field(item, 0).LookupName = "U";
         std::string text = ProjectDocumentText(p.Project);
         // Changed after saving, so the loads show whether merging overwrites the field's
         // settings.
         p.Field(item, 0).LookupName = "mine";
         // Each merge load adds the document's lookup once more (1 + 1 + 1 = 3), and the field
         // keeps "mine".
         p.Load(text, true);
         p.Load(text, true);
         EXPECT_EQ(item.Lookups().size(), 3u);
         EXPECT_EQ(p.Field(item, 0).LookupName, "mine");
         // ClearSettings followed by a load without merge replaces everything: one lookup, and
         // LookupName back to U.
         p.Project.ClearSettings();
         p.Load(text, false);
         EXPECT_EQ(item.Lookups().size(), 1u);
         EXPECT_EQ(p.Field(item, 0).LookupName, "U");
       }},
      {"BLOB list files below the external folder are stored relative to it and read back whole",
       [](DocumentProject& p) {
         RegisterFillFieldClasses();
         TkorFillableSQLCommand& command = p.AddCommand("blobs", {{"PIC", dtLargeBinary}});
         // FieldOf throws if PIC was not created as a TBlobFillField.
         auto& pictures = FieldOf<TBlobFillField>(command, "PIC");
         pictures.SetFillType(fltValuesFromList);
         // With the folder set below to C:\proj\, the first path lies below it and is written as
         // files\a.png, the second stays absolute, and the bare c.png is written as it is. Each
         // value ends in CR LF, written as character references.
         pictures.Values = {"C:\\proj\\files\\a.png", "D:\\other\\b.png", "c.png"};
         p.Project.ExternalFolder = "C:\\proj\\";
         std::string text = ProjectDocumentText(p.Project);
         EXPECT_NE(text.find("LIST_VALUES=\"files\\a.png&#013;&#010;D:\\other\\b.png&#013;&#010;c.png&#013;&#010;\""),
                   std::string::npos);
         DocumentProject fresh;
         RegisterFillFieldClasses();
         // On reading, relative values are joined to the external folder, so the bare c.png comes
         // back as C:\proj\c.png, not as it was set.
         fresh.Load(text);
         EXPECT_EQ(FieldOf(ItemOf(fresh.Project, "blobs"), "PIC").Values,
                   (std::vector<std::string>{"C:\\proj\\files\\a.png", "D:\\other\\b.png", "C:\\proj\\c.png"}));
       }},
  };
  for (const Case& c : cases) {
    // SCOPED_TRACE adds the label to any failure, so the failing case can be found in the table.
    SCOPED_TRACE(c.label);
    DocumentProject project;
    c.run(project);
  }
}

// ---- bad documents

TEST(ProjectDocument, BadDocumentsFailNamingWhatIsWrongAndChangeNothing) {
  // An SQL command at sequence 3 with parameters D and N; Format fills in the command name and the
  // COLUMNS body.
  const std::string sqlEntry =
      "<SQL_PROJECTS>\r\n"
      "<SQL_PROJECT NAME=\"%s\" SEQUENCE=\"3\" ROWS=\"1\" PER_TRANSACTION=\"1\" SQL_STATEMENT=\"x\">\r\n"
      "<PARAMS>\r\n<PARAM NAME=\"D\" DATATYPE=\"4\">\r\n</PARAM>\r\n<PARAM NAME=\"N\" DATATYPE=\"3\">\r\n</PARAM>\r\n"
      "</PARAMS>\r\n<COLUMNS>\r\n%s</COLUMNS>\r\n</SQL_PROJECT>\r\n</SQL_PROJECTS>\r\n";
  // S exists in the project, so only a new command reads its parameters.
  auto withSQLColumn = [&](const std::string& column, const std::string& name = "S") {
    return Document(Entry("T", 1, "", IncreasingColumn), " FILETYPE=\"FILLPROJECT\"", Format(sqlEntry, name, column));
  };
  struct Case {
    std::string document;
    std::string message;
  };
  // Each case names the exact message. Empty text and a wrong root give a bare "Error in file",
  // and a wrong FILETYPE gives its own message. Errors inside the structure add the line of the
  // node at fault.
  const Case cases[] = {
      {"<PROJECT>\r\n</PROJECT>", "Error in file"},
      {"", "Error in file"},
      {Document("", " FILETYPE=\"CONFIG_EXPORT\""), "Not a valid Project File."},
      {"<TEST_DATA_GENERATOR>\r\n</TEST_DATA_GENERATOR>",
       "Element \"TABLE_PROJECTS\" not found in node \"TEST_DATA_GENERATOR\". (line 1)"},
      {"<TEST_DATA_GENERATOR>\r\n<TABLE_PROJECTS>\r\n<TABLE_PROJECT NAME=\"T\">\r\n",
       "Element \"TABLE_PROJECT\" is not closed. (line 3)"},
      {Document(Entry("U", 1) + "<TABLE_PROJECT NAME=\"T\" ROWS=\"1\">\r\n</TABLE_PROJECT>\r\n"),
       "Attribute \"SEQUENCE\" not found in node \"TABLE_PROJECT\". (line 5)"},
      {Document(Entry("T", 1, "", "<LOOKUPS>\r\n<LOOKUP NAME=\"X\" TYPE=\"graph\">\r\n</LOOKUP>\r\n</LOOKUPS>\r\n")),
       "Unknown lookup type (\"graph\") in project, cannot load this type. (line 5)"},
      {Document(Entry("T", 1, "", "<LOOKUPS>\r\n<LOOKUP TYPE=\"table\" TABLE=\"U\">\r\n</LOOKUP>\r\n</LOOKUPS>\r\n")),
       "Element \"COLUMNS\" not found in node \"LOOKUP\". (line 5)"},
      {Document(Entry("T", 1,
                      "", "<LOOKUPS>\r\n<LOOKUP TYPE=\"VIEW\" TABLE=\"U\" DBGID=\"{1234}\">\r\n<COLUMNS>\r\n</COLUMNS>\r\n"
                          "</LOOKUP>\r\n</LOOKUPS>\r\n")),
       "Attribute \"DBGID\" of node \"LOOKUP\" is not a valid GUID: \"{1234}\" (line 5)"},
      {Document(Entry("T", 1, " FILLMODE=\"7\"")),
       "Attribute \"FILLMODE\" of node \"TABLE_PROJECT\" is not a value from 0 to 3: \"7\" (line 3)"},
      {Document(Entry("T", 1, " FILLMODE=\"2\" ROWS_DISTRIBUTION=\"normal(1)\"")),
       "Attribute \"ROWS_DISTRIBUTION\" of node \"TABLE_PROJECT\": \"normal(1)\": normal takes a mean and a standard "
       "deviation, e.g. normal(50, 10). (line 3)"},
      {Document(Entry("T", 1).replace(Entry("T", 1).find("ROWS=\"5\""), 8, "ROWS=\"5x\"")),
       "Attribute \"ROWS\" of node \"TABLE_PROJECT\" is not a valid integer: \"5x\" (line 3)"},
      {Document(Entry("T", 1, "", "<COLUMNS>\r\n<COLUMN NAME=\"A\" FILL_TYPE=\"5\" INCLUDE_NULLS=\"1\">\r\n</COLUMN>\r\n"
                                  "</COLUMNS>\r\n")),
       "Attribute \"NULL_PERC\" not found in node \"COLUMN\". (line 5)"},
      {withSQLColumn("<COLUMN NAME=\"D\" FILL_TYPE=\"1\" STATIC_VALUE=\"1.2.2024\">\r\n</COLUMN>\r\n"),
       "Attribute \"STATIC_VALUE\" of node \"COLUMN\" is not a valid number: \"1.2.2024\" (line 19)"},
      {withSQLColumn("<COLUMN NAME=\"N\" FILL_TYPE=\"5\" RAN_TO=\"1e\">\r\n</COLUMN>\r\n"),
       "Attribute \"RAN_TO\" of node \"COLUMN\" is not a valid number: \"1e\" (line 19)"},
      {withSQLColumn("<COLUMN NAME=\"N\" FILL_TYPE=\"17\">\r\n</COLUMN>\r\n"),
       "Attribute \"FILL_TYPE\" of node \"COLUMN\" is not a value from 0 to 16: \"17\" (line 19)"},
      {withSQLColumn("", "S2").replace(withSQLColumn("", "S2").find("DATATYPE=\"3\""), 12, "DATATYPE=\"9\""),
       "Attribute \"DATATYPE\" of node \"PARAM\" is not a value from 0 to 8: \"9\" (line 15)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.document);
    DocumentProject p;
    // Field classes are registered for each case before AddCommand adds S.
    RegisterFillFieldClasses();
    // A project with settings, a lookup, an SQL command and loaded sequences to lose.
    p.Load(Document(Entry("U", 1, " FILLMODE=\"1\" ROWS_TO=\"9\"", IncreasingColumn), " DATA_TARGET=\"1\"",
                    "<DESC>\r\n<![CDATA[before]]>\r\n</DESC>\r\n"));
    // The project already has a command S, so the documents that name S do not create a command;
    // withSQLColumn(..., "S2") makes a new one, whose parameters are then read.
    p.AddCommand("S", {{"D", dtDateTime}, {"N", dtNumber}});
    auto lookup = CreateDataLookup(ltTable, &p.Project.Item(0));
    static_cast<TTableDataLookup&>(*lookup).RelationName = "T";
    lookup->Columns.Add("A=1");
    p.Project.Item(0).AddLookup(std::move(lookup));
    // Taken after all setup, so it covers the loaded description, data target, sequences, the
    // lookup and the command.
    std::string before = Snapshot(p.Project);
    try {
      // Every document in the table must throw; reaching the next line means it loaded.
      p.Load(c.document);
      ADD_FAILURE() << "loaded";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
    // A load that throws must leave every part of the snapshot as it was.
    EXPECT_EQ(Snapshot(p.Project), before);
  }
}

TEST(ProjectDocument, ProjectsThatCannotBeWritten) {
  struct Case {
    const char* label;
    std::function<void(DocumentProject&)> arrange;
    const char* message;
  };
  const Case cases[] = {
      {"fill mode of a table item", [](DocumentProject& p) { p.Project.Item(0).SetFillMode(4); },
       "Fill mode no handled in Project.SaveToStream (2)"},
      {"fill mode of an SQL command",
       [](DocumentProject& p) {
         TkorFillableSQLCommand& command = p.AddCommand("S", {{"A", dtInteger}});
         p.Field(command, 0).SetFillType(fltRandomValues);
         command.SetFillMode(9);
       },
       "Fill mode no handled in Project.SaveToStream (1)"},
      {"a lookup of an unknown kind",
       [](DocumentProject& p) {
         p.Project.Item(1).AddLookup(std::make_unique<TTestLookup>(&p.Project.Item(1), "L", NumberedRows(1)));
       },
       "Unhandled lookup type in TFillProject.SaveToStream.SaveLookups"},
      {"an increasing text start beyond 32 bits",
       [](DocumentProject& p) {
         RegisterFillFieldClasses();
         auto& text = FieldOf<TTextFillField>(p.AddCommand("S", {{"X", dtText}}), "X");
         text.SetFillType(fltIncreasingValues);
         // 4294967296 is 2^32, one past what 32 bits hold unsigned, so saving must refuse it with
         // the range-check message.
         text.IncStart = 4294967296;
       },
       "Range check error: the increasing-values start of column \"X\" (4294967296) does not fit 32 bits."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    DocumentProject p;
    // T gets a fill type before each case runs, the same way the round-trip cases make items get
    // written.
    p.Field(p.Project.Item(0), 0).SetFillType(fltRandomValues);
    // The arrange step puts exactly one setting the writer cannot express into an otherwise
    // writable project.
    c.arrange(p);
    try {
      // Only the message is checked; nothing is compared after the throw.
      ProjectDocumentText(p.Project);
      ADD_FAILURE() << "written";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
}

TEST(ProjectDocument, DataLibraryListsOfAFileAreReadWithoutADatabase) {
  TempFolder folder;
  // Random texts of each kind in tables and procedures; fixed values, lookups and texts of
  // other kinds draw from no list, and a list named twice is named once.
  WriteFile(folder.File("lists.kfp"), R"(<?xml version="1.0" encoding="UTF-8"?>
<TEST_DATA_GENERATOR FILETYPE="FILLPROJECT" DATA_TARGET="2">
  <TABLE_PROJECTS>
    <TABLE_PROJECT NAME="A">
      <COLUMNS>
        <COLUMN NAME="MAIL" FILL_TYPE="5" STR_FILL_TYPE="4"/>
        <COLUMN NAME="CITY" FILL_TYPE="5" STR_FILL_TYPE="6" DATAID="1000"/>
        <COLUMN NAME="FIXED" FILL_TYPE="1" STR_FILL_TYPE="6" DATAID="2"/>
        <COLUMN NAME="CODE" FILL_TYPE="5" STR_FILL_TYPE="5" STATIC_VALUE="AAA"/>
        <COLUMN NAME="NONE" FILL_TYPE="5" STR_FILL_TYPE="6"/>
      </COLUMNS>
    </TABLE_PROJECT>
    <TABLE_PROJECT NAME="B">
      <COLUMNS>
        <COLUMN NAME="WHO" FILL_TYPE="5" STR_FILL_TYPE="8"/>
        <COLUMN NAME="AMOUNT" FILL_TYPE="5" RAN_FROM="1" RAN_TO="9"/>
      </COLUMNS>
    </TABLE_PROJECT>
  </TABLE_PROJECTS>
  <SQL_PROJECTS>
    <SQL_PROJECT NAME="P">
      <PARAMS>
        <PARAM NAME="STREET" DATATYPE="1"/>
      </PARAMS>
      <COLUMNS>
        <COLUMN NAME="STREET" FILL_TYPE="5" STR_FILL_TYPE="7"/>
      </COLUMNS>
    </SQL_PROJECT>
  </SQL_PROJECTS>
</TEST_DATA_GENERATOR>
)");
  // Four list IDs, each once, in document order, read from the file alone without loading it into
  // a project.
  EXPECT_EQ(DataLibraryListsOfFile(folder.File("lists.kfp")), (std::vector<int>{4000, 1000, 3000, 2000}));
  // The Windows fixture file names just one list.
  EXPECT_EQ(DataLibraryListsOfFile(std::string(KOR_PROJECT_FIXTURES) + "/customers-windows.xml"),
            (std::vector<int>{4031}));
}

TEST(ProjectDocument, LoadingNeedsAStructureEngine) {
  TkorFillProject project;
  // Loading into a project with no structure engine fails an assertion instead of loading.
  EXPECT_THROW(LoadProjectFromText(project, Document(""), false), EAssertionFailed);
}

// ---- real field classes on a real schema

class ProjectDocumentOnSchema : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    // The sample database is created once per suite and shared; each test opens its own
    // connection, schema and engine in SetUp, and TearDownTestSuite deletes the database.
    RegisterInterBaseConnectivity();
    RegisterInterBaseSchema();
    database_ = new TSampleSchemaDatabase();
  }
  static void TearDownTestSuite() {
    delete database_;
    database_ = nullptr;
  }
  void SetUp() override {
    RegisterFillFieldClasses();
    connection_ = database_->Connect();
    schema_ = CreateSchemaForConnection(*connection_);
    // The engine keeps raw pointers to the connection and schema, which live in members of the
    // same fixture.
    engine_ = std::make_unique<TFillStructureEngine>(connection_.get(), schema_.get());
  }
  std::unique_ptr<TkorFillProject> NewProject() const {
    auto project = std::make_unique<TkorFillProject>();
    // Items such as COUNTRY are looked up right after this, so they are present once the engine is
    // set.
    project->SetNew();
    project->SetStructureEngine(engine_.get());
    return project;
  }
  std::string Reloaded(const std::string& text) const {
    auto project = NewProject();
    // Loading into a new project and writing it again; output equal to the input means the round
    // trip lost nothing.
    LoadProjectFromText(*project, text, false);
    return ProjectDocumentText(*project);
  }

  static TSampleSchemaDatabase* database_;
  std::unique_ptr<TZPL_InterBaseConnection> connection_;
  std::unique_ptr<IZPL_Schema> schema_;
  std::unique_ptr<TFillStructureEngine> engine_;
};

TSampleSchemaDatabase* ProjectDocumentOnSchema::database_ = nullptr;

template <class T>
T& AddLookupOf(TkorFillable& item, TLookupType type, std::initializer_list<const char*> columns) {
  auto lookup = CreateDataLookup(type, &item);
  // Each column string is a mapping line such as "CODE=1".
  for (const char* column : columns) lookup->Columns.Add(column);
  // A static_cast, so T must be the class CreateDataLookup makes for type.
  return static_cast<T&>(item.AddLookup(std::move(lookup)));
}

// Every field class and fill type, every lookup type and every fill mode.
void FillEverything(TkorFillProject& project) {
  // CR LF, "]]>" and angle brackets in the description are checked after loading to come back
  // unchanged.
  project.Description = "All of it\r\nwith ]]> and <tags>";
  project.ExternalFolder = "/srv/korvane/";
  project.Options.SetText(CSV_NULL_AS, "NULL");

  // The table name has quotes in it, and items are found under the quoted name.
  TkorFillable& customer = ItemOf(project, "\"Customer\"");
  customer.Fill = true;
  customer.SetFillMode(fmForEachMaster);
  customer.MasterObject = "COUNTRY";
  customer.Rows = 1;
  customer.RowsTo = 3;
  customer.EventBefore = "delete from ORDERS";
  customer.EventAfter = "update \"Customer\" set FLAG = 2";
  auto& country = AddLookupOf<TTableDataLookup>(customer, ltTable, {"CODE=1", "NAME=2"});
  country.RelationName = "COUNTRY";
  country.Where = "CODE <> 'AT' and NAME like '%\"a\"%'";
  country.OrderBy = {"NAME", "CODE"};
  // A fresh GUID on each run; both texts compared come from the same run, so it need not be fixed.
  country.DatabaseID = GUIDToString(CreateGUID());
  country.GetMode = igmSequential;
  country.Wrap = true;
  auto& view = AddLookupOf<TViewDataLookup>(customer, ltView, {"ID=1"});
  view.RelationName = "V_CUSTOMERS";
  view.GetMode = igmUnique;
  auto& csv = AddLookupOf<TCSVFileDataLookup>(customer, ltCSVFile, {"2=1", "5=2"});
  csv.FileName = "/srv/korvane/names.csv";
  csv.Delimiter = ";";
  csv.NullString = "-";
  csv.SkipHeader = true;
  csv.Encoding = "UTF-8";

  auto& id = FieldOf<TIntegerFillField>(customer, "ID");
  id.SetFillType(fltIncreasingValues);
  id.RandomFrom = 100;
  id.FixedValue = 5;
  id.ResetForEachMaster = true;
  auto& firstName = FieldOf<TTextFillField>(customer, "First Name");
  firstName.SetFillType(fltRandomValues);
  firstName.StringFillType = sftMacro;
  firstName.Macro = "AAA [CONSTANT] \"x\"";
  firstName.CaseConversion = ccUpperCase;
  firstName.IncludeNulls = true;
  firstName.NullPercentage = 25;
  auto& countryCode = FieldOf<TTextFillField>(customer, "COUNTRY_CODE");
  countryCode.SetFillType(fltReferentialLink);
  countryCode.RefTable = "COUNTRY";
  countryCode.RefColumn = "CODE";
  countryCode.RefWhere = "NAME <> 'x'";
  countryCode.RefOrderBy = {"NAME", "CODE"};
  countryCode.RefNotSame = "CODE2";
  countryCode.ItemGetMode = igmSequential;
  countryCode.ItemWrap = true;
  countryCode.Later = {true, 25, 3, 4, true};
  auto& balance = FieldOf<TFloatFillField>(customer, "BALANCE");
  balance.SetFillType(fltRandomValues);
  balance.RandomFrom = 0.5;
  balance.RandomTo = 1234567.890123;
  balance.RoundTo = 0.05;
  balance.Truncate = true;
  FieldOf<TFloatFillField>(customer, "BALANCE2").SetFillType(fltValueFromMaster);
  FieldOf<TFloatFillField>(customer, "BALANCE2").RefColumn = "CODE";
  auto& flag = FieldOf<TIntegerFillField>(customer, "FLAG");
  flag.SetFillType(fltValuesFromList);
  // The empty entry in the list must survive the round trip.
  flag.Values = {"1", "2", "", "3"};
  flag.ItemGetMode = igmUnique;
  flag.ResetForEachMaster = true;
  FieldOf<TBooleanFillField>(customer, "ACTIVE").SetFillType(fltFixedValue);
  FieldOf<TBooleanFillField>(customer, "ACTIVE").FixedValue = true;
  auto& small = FieldOf<TFloatFillField>(customer, "N_SMALL");
  small.SetFillType(fltLinkToSequence);
  small.GeneratorName = "GEN_CUSTOMER";
  auto& numberInt = FieldOf<TFloatFillField>(customer, "N_INT");
  numberInt.SetFillType(fltIncreasingValues);
  numberInt.RandomFrom = -1.5;
  numberInt.FixedValue = 1e-7;
  numberInt.ResetForEachMaster = true;
  FieldOf<TFloatFillField>(customer, "N_BIG").SetFillType(fltTemplate);
  FieldOf<TFloatFillField>(customer, "N_BIG").PresetID = "{11111111-2222-3333-4444-555555555555}";
  auto& zero = FieldOf<TIntegerFillField>(customer, "N_ZERO");
  zero.SetFillType(fltStoredRoutine);
  zero.RoutineName = "\"Mixed Proc\"";
  zero.RoutineResultParam = "R1";
  // P2= has no value and P3=a=b has two equals signs; after loading both come back unchanged.
  zero.RoutineInputs = {"P1=7", "P2=", "P3=a=b"};
  FieldOf<TIntegerFillField>(customer, "D_SMALL").SetFillType(fltCopyColumn);
  FieldOf<TIntegerFillField>(customer, "D_SMALL").CopyColumn = "FLAG";
  auto& dInt = FieldOf<TFloatFillField>(customer, "D_INT");
  dInt.SetFillType(fltValueFromLookup);
  dInt.LookupName = "V_CUSTOMERS";
  dInt.LookupColumn = "ID";
  auto& dBig = FieldOf<TIntegerFillField>(customer, "D_BIG");
  dBig.SetFillType(fltRandomValues);
  dBig.RandomFrom = -5;
  // 9000000000000000000 is close to the 64-bit maximum, about 9.22e18, and is checked after
  // loading.
  dBig.RandomTo = 9000000000000000000;
  dBig.RoundTo = 10;
  dBig.GeneratorName = "GEN_CUSTOMER";
  FieldOf<TFloatFillField>(customer, "AMOUNT").SetFillType(fltFixedValue);
  FieldOf<TFloatFillField>(customer, "AMOUNT").FixedValue = 12.5;
  FieldOf<TFloatFillField>(customer, "AMOUNT").SpecialPercentage = 5;
  auto& born = FieldOf<TDateFillField>(customer, "BORN");
  born.SetFillType(fltRandomValues);
  born.DateFrom = 18264;
  born.DateTo = 45000.75;
  born.TimeFrom = 0.25;
  born.TimeTo = 0.999988425925926;
  born.UseFixedTime = true;
  born.TimeSeparate = true;
  born.TimeZones = {"Europe/Berlin", "+05:30"};
  auto& atTime = FieldOf<TDateFillField>(customer, "AT_TIME");
  atTime.SetFillType(fltIncreasingValues);
  atTime.Inc = {1, 2, 3, 4, 5, 6};
  atTime.IncStartAtVariable = 1;
  atTime.VariableValue = vdLastFridayOfThisYear;
  auto& created = FieldOf<TDateFillField>(customer, "CREATED");
  created.SetFillType(fltBasedOnColumn);
  created.BasedOnColumn = "BORN";
  created.Inc = {0, 0, 1, 0, 0, 0};
  created.IncMax = {0, 0, 48, 2, 0, 0};
  auto& notes = FieldOf<TTextBLOBFillField>(customer, "NOTES");
  notes.SetFillType(fltRandomValues);
  notes.TextFillType = tbfMultipleParagraphs;
  notes.ParagraphsFrom = 2;
  notes.ParagraphsTo = 4;
  notes.Prefix = "<html>";
  notes.Suffix = "</html>";
  notes.ParagraphPrefix = "<p>";
  notes.ParagraphSuffix = "</p>\r\n";
  auto& photo = FieldOf<TBlobFillField>(customer, "PHOTO");
  photo.SetFillType(fltValuesFromList);
  // The external folder is set above: the first path lies below it, the second elsewhere, and
  // c.png is bare, so it comes back joined to the folder.
  photo.Values = {"/srv/korvane/img/a.png", "/elsewhere/b.png", "c.png"};
  photo.ItemGetMode = igmSequential;
  auto& raw = FieldOf<TBlobFillField>(customer, "RAW_BLOB");
  raw.SetFillType(fltFilesFromFolder);
  raw.Folder = "pictures";
  raw.FileFilter = "*.jpg";
  raw.MaxFiles = 3;
  auto& code = FieldOf<TTextFillField>(customer, "CODE");
  code.SetFillType(fltIncreasingValues);
  code.IncStart = 5;
  code.IncStep = 2;
  code.LeadingZeros = true;
  code.Digits = 3;
  code.ResetForEachMaster = true;
  auto& code2 = FieldOf<TTextFillField>(customer, "CODE2");
  code2.NameColumns = {"First Name", "NOTES"};
  code2.Locale = "de_DE";
  code2.Pattern = "[A-Z]{3}[-][0-9]{2,4}|\\(x\\)";
  code2.UniqueValues = true;
  // Name columns, locale, pattern and unique values are set before the fill type fltFromFile, and
  // the load checks that all of them are kept.
  code2.SetFillType(fltFromFile);
  // Lies below the external folder, so it is read back as the relative lists/codes.txt.
  code2.FileName = "/srv/korvane/lists/codes.txt";
  code2.ItemGetMode = igmSequential;
  code2.ItemWrap = false;

  TkorFillable& countryItem = ItemOf(project, "COUNTRY");
  auto& countryTable = dynamic_cast<TkorFillableRelation&>(countryItem);
  countryTable.EmptyTable = true;
  countryTable.DisableIndices = false;
  countryItem.Rows = 7;
  countryItem.RowsPerTransaction = 0;
  FieldOf<TTextFillField>(countryItem, "CODE").SetFillType(fltValuesFromList);
  FieldOf<TTextFillField>(countryItem, "CODE").Values = {"AA", "BB"};
  auto& name = FieldOf<TTextFillField>(countryItem, "NAME");
  name.SetFillType(fltRandomValues);
  name.StringFillType = sftDataLibrary;
  name.DataLibraryID = 4031;

  TkorFillable& dept = ItemOf(project, "DEPT");
  dept.SetFillMode(fmRandomRows);
  dept.Rows = 5;
  // 5000000000 needs more than 32 bits, so ROWS_TO must keep all 64.
  dept.RowsTo = 5000000000;
  FieldOf<TIntegerFillField>(dept, "ID").SetFillType(fltIncreasingValues);

  TkorFillable& employee = ItemOf(project, "EMPLOYEE");
  employee.SetFillMode(fmForEachMaster);
  // The master is the lookup named depts, added just below, not a table.
  employee.MasterObjectType = motLookup;
  employee.MasterObject = "depts";
  auto& depts = AddLookupOf<TSQLStatementDataLookup>(employee, ltSQLStatement, {"ID=1"});
  depts.LookupName = "depts";
  depts.SQLText = "select ID from DEPT\r\nwhere ID > 0";
  FieldOf<TIntegerFillField>(employee, "DEPT_ID").SetFillType(fltValueFromMaster);
  FieldOf<TIntegerFillField>(employee, "DEPT_ID").RefColumn = "1";

  TkorFillable& orders = ItemOf(project, "ORDERS");
  orders.SetFillMode(fmAllFromLookup);
  orders.AllFromLookupName = "lines.csv";
  auto& lines = AddLookupOf<TCSVFileDataLookup>(orders, ltCSVFile, {"1=1"});
  lines.FileName = "C:\\data\\lines.csv";
  FieldOf<TIntegerFillField>(orders, "ORDER_NO").SetFillType(fltValueFromLookup);

  TkorFillable& addCountry = ItemOf(project, "ADD_COUNTRY");
  FieldOf<TTextFillField>(addCountry, "CODE").SetFillType(fltFixedValue);
  FieldOf<TTextFillField>(addCountry, "CODE").FixedValue = "XY";
  auto& note = FieldOf<TBlobFillField>(addCountry, "NOTE");
  note.SetFillType(fltFixedValue);
  note.FileName = "note.bin";
  note.FileFilter.clear();
  auto& factor = FieldOf<TFloatFillField>(addCountry, "FACTOR");
  factor.SetFillType(fltBasedOnBinaryColumn);
  factor.BasedOnColumn = "NOTE";
  factor.BLOBAttribute = baFileSize;

  auto command = std::make_unique<TkorFillableSQLCommand>(project);
  command->Name = "log it";
  command->Statement = "insert into NOTES_LOG (TXT) values (:T)";
  command->ClearTable = "NOTES_LOG";
  command->SQLBefore = "delete from NOTES_LOG";
  command->SQLAfter = "commit";
  command->EventBefore = "select 1 from RDB$DATABASE";
  // The count comes before SetParam. Each of the six parameters has a different data type, one of
  // them unsupported, and each gets a field whose class the FieldOf casts below must match.
  command->SetParamCount(6);
  const std::vector<TParameterInfo> params = {{"G", dtGUID},     {"U", dtUnsupported}, {"T", dtLargeText},
                                              {"D", dtDateTime}, {"B", dtBoolean},     {"F", dtNumber}};
  for (int i = 0; i < 6; ++i) command->SetParam(i, params[static_cast<std::size_t>(i)]);
  // The command is added after the schema items, so it is listed after the schema tables that have
  // a fill type.
  TkorFillable& sql = project.AddItem(std::move(command));
  sql.RowsPerTransaction = 3;
  FieldOf<TGUIDFillField>(sql, "G").SetFillType(fltRandomValues);
  FieldOf<TGUIDFillField>(sql, "G").FixedValue = "{6B29FC40-CA47-1067-B31D-00DD010662DA}";
  FieldOf<TUnsupportedFillField>(sql, "U").SetFillType(fltFixedValue);
  auto& text = FieldOf<TTextBLOBFillField>(sql, "T");
  text.SetFillType(fltFixedValue);
  text.FixedText = "hello\r\nworld";
  text.FileName = "/srv/korvane/t.txt";
  auto& date = FieldOf<TDateFillField>(sql, "D");
  date.SetFillType(fltVariableValue);
  date.VariableValue = vdFirstMondayOfThisMonth;
  FieldOf<TBooleanFillField>(sql, "B").SetFillType(fltValuesFromList);
  FieldOf<TBooleanFillField>(sql, "B").Values = {"1", "0"};
  FieldOf<TFloatFillField>(sql, "F").SetFillType(fltFixedValue);
  FieldOf<TFloatFillField>(sql, "F").FixedValue = -2.5e-300;
  auto& dates = AddLookupOf<TSQLStatementDataLookup>(sql, ltSQLStatement, {"D=1"});
  dates.LookupName = "dates";
  dates.SQLText = "select current_date as D from RDB$DATABASE";

  // The salutation of the row's person, in words of one's own.
  auto& salutation = FieldOf<TTextFillField>(ItemOf(project, "ADD_COUNTRY"), "NAME");
  salutation.SetFillType(fltRandomValues);
  salutation.StringFillType = sftPersons;
  // Only the salutation is used, with the person taken from CODE and two words of its own; the
  // text must write PERSON_OF and not MAIL_NAMES.
  salutation.PersonPart = psSalutation;
  salutation.NameColumns = {"CODE"};
  salutation.GenderWords = {"Sir", "Madam"};
}

TEST_F(ProjectDocumentOnSchema, EverythingSurvivesASaveAndALoad) {
  auto project = NewProject();
  FillEverything(*project);
  const std::string text = ProjectDocumentText(*project);

  auto loaded = NewProject();
  LoadProjectFromText(*loaded, text, false);
  // The reloaded project writes exactly the same text, so nothing that is written is lost or
  // changed.
  EXPECT_EQ(ProjectDocumentText(*loaded), text);
  // The saved items come first in their sequence order; "\"Mixed Proc\"" and NOTES_LOG were never
  // set up in FillEverything and come last.
  EXPECT_EQ(ItemNames(*loaded), (std::vector<std::string>{"\"Customer\"", "COUNTRY", "DEPT", "EMPLOYEE", "ORDERS",
                                                          "ADD_COUNTRY", "log it", "\"Mixed Proc\"", "NOTES_LOG"}));

  // What the text does not show: values read back into the fields.
  TkorFillable& customer = ItemOf(*loaded, "\"Customer\"");
  // c.png was bare and comes back joined to the external folder, which the text alone would not
  // show.
  EXPECT_EQ(FieldOf(customer, "PHOTO").Values,
            (std::vector<std::string>{"/srv/korvane/img/a.png", "/elsewhere/b.png", "/srv/korvane/c.png"}));
  EXPECT_EQ(FieldOf<TBlobFillField>(customer, "RAW_BLOB").Folder, "pictures");
  // Read back relative to the external folder, not as the absolute path it was set to.
  EXPECT_EQ(FieldOf<TTextFillField>(customer, "CODE2").FileName, "lists/codes.txt");
  EXPECT_EQ(FieldOf<TTextFillField>(customer, "CODE2").NameColumns, (std::vector<std::string>{"First Name", "NOTES"}));
  EXPECT_EQ(FieldOf<TTextFillField>(customer, "CODE2").Locale, "de_DE");
  EXPECT_EQ(FieldOf<TTextFillField>(customer, "CODE2").Pattern, "[A-Z]{3}[-][0-9]{2,4}|\\(x\\)");
  EXPECT_EQ(FieldOf(customer, "COUNTRY_CODE").Later, (TLaterLink{true, 25, 3, 4, true}));
  EXPECT_TRUE(FieldOf<TTextFillField>(customer, "CODE2").UniqueValues);
  EXPECT_EQ(FieldOf(customer, "N_ZERO").RoutineInputs, (std::vector<std::string>{"P1=7", "P2=", "P3=a=b"}));
  EXPECT_DOUBLE_EQ(static_cast<double>(FieldOf<TFloatFillField>(customer, "BALANCE").RandomTo), 1234567.890123);
  EXPECT_EQ(FieldOf<TDateFillField>(customer, "BORN").TimeTo, 0.999988425925926);
  EXPECT_EQ(FieldOf<TFloatFillField>(customer, "AMOUNT").SpecialPercentage, 5);
  EXPECT_EQ(FieldOf<TDateFillField>(customer, "BORN").TimeZones, (std::vector<std::string>{"Europe/Berlin", "+05:30"}));
  EXPECT_EQ(FieldOf<TIntegerFillField>(customer, "D_BIG").RandomTo, 9000000000000000000);
  EXPECT_TRUE(FieldOf(customer, "ID").GetResetForEachMaster());
  // The CSV file below the external folder is kept relative after loading.
  EXPECT_EQ(dynamic_cast<TCSVFileDataLookup&>(*customer.Lookups()[2]).FileName, "names.csv");
  EXPECT_EQ(FieldOf<TTextBLOBFillField>(ItemOf(*loaded, "log it"), "T").FixedText, "hello\r\nworld");
  EXPECT_EQ(loaded->Description, "All of it\r\nwith ]]> and <tags>");
  // NOTES_LOG was not saved, so it has no loaded sequence.
  EXPECT_EQ(ItemOf(*loaded, "NOTES_LOG").Sequence, -1);
  auto& salutation = FieldOf<TTextFillField>(ItemOf(*loaded, "ADD_COUNTRY"), "NAME");
  EXPECT_EQ(salutation.PersonPart, psSalutation);
  EXPECT_EQ(salutation.NameColumns, std::vector<std::string>{"CODE"});
  EXPECT_EQ(salutation.GenderWords, (std::vector<std::string>{"Sir", "Madam"}));
  EXPECT_NE(text.find("PERSON_OF=\"CODE\""), std::string::npos);
  EXPECT_EQ(text.find("MAIL_NAMES=\"CODE\""), std::string::npos);

  // A file carries the same document behind a byte-order mark and the declaration.
  TempFolder folder;
  SaveProjectToFile(*project, folder.File("all.xml"));
  std::string bytes = ReadFile(folder.File("all.xml"));
  // The file starts with a three-byte mark, then the declaration, CR LF, the same text, and a
  // final CR LF.
  EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_EQ(bytes.substr(3), std::string(TlxXMLFile::Declaration) + "\r\n" + text + "\r\n");
  auto fromFile = NewProject();
  // Loading the file gives the same text as loading the text directly.
  LoadProjectFromFile(*fromFile, folder.File("all.xml"), false);
  EXPECT_EQ(ProjectDocumentText(*fromFile), text);
}

// A text switched to a fixed value after the macro kind of random values was chosen: the one
// attribute for both holds the fixed text.
TEST_F(ProjectDocumentOnSchema, AFixedTextOverAMacroKindIsKept) {
  auto project = NewProject();
  auto& name = FieldOf<TTextFillField>(ItemOf(*project, "COUNTRY"), "NAME");
  // The fill type is set first and the macro kind afterwards; the loaded field must still be a
  // fixed value holding "Queen", not the macro.
  name.SetFillType(fltFixedValue);
  name.StringFillType = sftMacro;
  name.Macro = "AAANNN";
  name.FixedValue = "Queen";
  auto loaded = NewProject();
  LoadProjectFromText(*loaded, ProjectDocumentText(*project), false);
  auto& read = FieldOf<TTextFillField>(ItemOf(*loaded, "COUNTRY"), "NAME");
  EXPECT_EQ(read.GetFillType(), fltFixedValue);
  EXPECT_EQ(read.FixedValue, "Queen");
}

TEST_F(ProjectDocumentOnSchema, ElementsKeepTheirFixedLevels) {
  auto project = NewProject();
  FillEverything(*project);
  std::unique_ptr<TlxXMLFile> document = SaveToStream(*project);
  const TlxXMLNode& root = document->Nodes(0);
  const TlxXMLNode& table = root.FindNode("TABLE_PROJECTS")->Nodes(0);
  const TlxXMLNode& lookup = table.FindNode("LOOKUPS")->Nodes(0);
  const TlxXMLNode& column = table.FindNode("COLUMNS")->Nodes(2);
  const TlxXMLNode& command = root.FindNode("SQL_PROJECTS")->Nodes(0);
  // Column index 10 is checked by name just below, so the case table really checks N_ZERO's input
  // parameters.
  const TlxXMLNode& routine = table.FindNode("COLUMNS")->Nodes(10);
  ASSERT_EQ(routine.ReadString("NAME"), "N_ZERO");
  struct Case {
    const TlxXMLNode* node;
    int fixed;
  } cases[] = {
      {root.FindNode("OPTIONS"), 1},
      {root.FindNode("TABLE_PROJECTS"), 1},
      {root.FindNode("SQL_PROJECTS"), 1},
      {&table, 2},
      {&command, 2},
      {table.FindNode("COLUMNS"), 3},
      {command.FindNode("SQLBEFORE"), 3},
      {command.FindNode("PARAMS"), 3},
      {&column, 4},
      {&command.FindNode("SQLAFTER")->Nodes(0), 4},
      {&command.FindNode("PARAMS")->Nodes(0), 4},
      {table.FindNode("LOOKUPS"), 3},
      {&lookup, 4},
      {lookup.FindNode("ORDERBY"), 5},
      {&lookup.FindNode("ORDERBY")->Nodes(0), 6},
      {&lookup.FindNode("COLUMNS")->Nodes(0), 6},
      {column.FindNode("REF_ORDERBY_COLS"), 5},
      {&column.FindNode("REF_ORDERBY_COLS")->Nodes(0), 6},
      {routine.FindNode("IN_PARAMS"), 0},
      {&routine.FindNode("IN_PARAMS")->Nodes(2), 0},
  };
  // A null node fails at once with ASSERT, because FindNode found no such element.
  for (const Case& c : cases) {
    ASSERT_NE(c.node, nullptr);
    EXPECT_EQ(c.node->FixedLevel, c.fixed) << c.node->Name;
  }
  // The third input parameter is IN_PARAM2, so the number in the element name counts from 0.
  EXPECT_EQ(routine.FindNode("IN_PARAMS")->Nodes(2).Name, "IN_PARAM2");
}

std::string Fixture(const std::string& name) { return ReadFile(std::string(KOR_PROJECT_FIXTURES) + "/" + name); }

// A document written on Windows, in the encodings and line ends it may arrive in.
TEST_F(ProjectDocumentOnSchema, AHandWrittenWindowsDocumentLoads) {
  // The fixture starts with a three-byte mark, which substr(3) drops to give plain UTF-8.
  const std::string original = Fixture("customers-windows.xml");
  const std::string utf8 = original.substr(3);
  std::string unixLines = StringReplaceAll(utf8, "\r\n", "\n");
  // Five forms of one document: the original, UTF-8 without the mark, LF line ends, ANSI, and
  // UTF-16 with its preamble.
  const std::string variants[] = {original, utf8, unixLines, EncodeText(utf8, encANSI),
                                  std::string(EncodingPreamble(encUnicode)) + EncodeText(utf8, encUnicode)};
  // Checks that the ANSI variant really is in a different encoding, so the loop tests conversion
  // and not just a copy.
  ASSERT_NE(variants[3].find("Kunden f\xFCr Gr\xF6\xDF" "e \x96 Tests"), std::string::npos);

  TempFolder folder;
  for (const std::string& bytes : variants) {
    WriteFile(folder.File("in.xml"), bytes);
    auto project = NewProject();
    LoadProjectFromFile(*project, folder.File("in.xml"), false);
    SaveProjectToFile(*project, folder.File("out.xml"));
    // Every form must save back byte for byte as the original, mark and CR LF included.
    EXPECT_EQ(ReadFile(folder.File("out.xml")), original);
  }

  auto project = NewProject();
  LoadProjectFromFile(*project, std::string(KOR_PROJECT_FIXTURES) + "/customers-windows.xml", false);
  EXPECT_EQ(project->GetDataTarget(), tgtCSVFiles);
  EXPECT_EQ(project->Description, "Kunden für Größe – Tests");
  EXPECT_EQ(project->ExternalFolder, "C:\\Projekte\\Kunden\\");
  EXPECT_EQ(project->Options.GetText(CSV_COLUMN_DELIM), ";");
  EXPECT_EQ(project->Options.GetText(FILE_FOLDER), "C:\\Ausgabe\\");
  EXPECT_EQ(ItemNames(*project), (std::vector<std::string>{"COUNTRY", "\"Customer\"", "ADD_COUNTRY", "Protokoll",
                                                           "\"Mixed Proc\"", "DEPT", "EMPLOYEE", "NOTES_LOG",
                                                           "ORDERS"}));

  auto& country = dynamic_cast<TkorFillableRelation&>(project->Item(0));
  EXPECT_TRUE(country.Fill);
  EXPECT_TRUE(country.EmptyTable);
  EXPECT_TRUE(country.DisableIndices);
  EXPECT_FALSE(country.DisableTriggers);
  EXPECT_EQ(country.Rows, 3);
  auto& csv = dynamic_cast<TCSVFileDataLookup&>(*country.Lookups().at(0));
  EXPECT_EQ(csv.FileName, "länder.csv");
  EXPECT_EQ(csv.Encoding, "ANSI");
  EXPECT_EQ(csv.Delimiter, ";");
  EXPECT_EQ(csv.NullString, "-");
  EXPECT_TRUE(csv.SkipHeader);
  EXPECT_TRUE(csv.Wrap);
  EXPECT_EQ(csv.GetMode, igmSequential);
  EXPECT_EQ(csv.Columns.Lines(), (std::vector<std::string>{"1=1", "3=2"}));
  EXPECT_EQ(FieldOf<TTextFillField>(country, "CODE").CaseConversion, ccUpperCase);
  // The lookup column is a position in the CSV lookup, given as text.
  EXPECT_EQ(FieldOf(country, "NAME").LookupColumn, "3");

  TkorFillable& customer = project->Item(1);
  EXPECT_EQ(customer.GetFillMode(), fmForEachMaster);
  EXPECT_EQ(customer.RowsTo, 4);
  EXPECT_EQ(customer.MasterObject, "COUNTRY");
  auto& table = dynamic_cast<TTableDataLookup&>(*customer.Lookups().at(0));
  EXPECT_EQ(table.Where, "NAME <> 'Austria'");
  EXPECT_EQ(table.OrderBy, (std::vector<std::string>{"NAME"}));
  EXPECT_EQ(table.DatabaseID, "{0F3A9B2C-4D5E-4F60-8172-93A4B5C6D7E8}");
  auto& id = FieldOf<TIntegerFillField>(customer, "ID");
  EXPECT_EQ(id.RandomFrom, 1000);
  EXPECT_EQ(id.FixedValue, 1);
  EXPECT_TRUE(id.ResetForEachMaster);
  auto& firstName = FieldOf<TTextFillField>(customer, "First Name");
  EXPECT_EQ(firstName.StringFillType, sftDataLibrary);
  EXPECT_EQ(firstName.DataLibraryID, 4031);
  EXPECT_TRUE(firstName.IncludeNulls);
  EXPECT_EQ(firstName.NullPercentage, 15);
  EXPECT_EQ(firstName.LengthTo, 20);
  auto& balance = FieldOf<TFloatFillField>(customer, "BALANCE");
  EXPECT_DOUBLE_EQ(static_cast<double>(balance.RandomTo), 99999.99);
  EXPECT_DOUBLE_EQ(static_cast<double>(balance.RoundTo), 0.05);
  EXPECT_TRUE(FieldOf<TBooleanFillField>(customer, "ACTIVE").FixedValue);
  auto& born = FieldOf<TDateFillField>(customer, "BORN");
  EXPECT_EQ(born.FixedDate, 45292);
  EXPECT_EQ(born.TimeTo, 0.75);
  EXPECT_TRUE(born.UseFixedTime);
  auto& notes = FieldOf<TTextBLOBFillField>(customer, "NOTES");
  EXPECT_EQ(notes.TextFillType, tbfMultipleParagraphs);
  EXPECT_EQ(notes.Prefix, "<p>");
  EXPECT_EQ(notes.ParagraphsTo, 5);
  EXPECT_EQ(notes.ParagraphSuffix, "\r\n");
  // The first path is the external folder joined to a relative entry; the share path and the other
  // drive are kept as they are.
  EXPECT_EQ(FieldOf(customer, "PHOTO").Values,
            (std::vector<std::string>{"C:\\Projekte\\Kunden\\bilder\\anna.png", "\\\\fileserver\\fotos\\ben.jpg",
                                      "D:\\Archiv\\carla.gif"}));
  EXPECT_EQ(FieldOf(customer, "PHOTO").ItemGetMode, igmUnique);
  auto& code = FieldOf(customer, "CODE");
  EXPECT_EQ(code.RefOrderBy, (std::vector<std::string>{"NAME", "CODE"}));
  EXPECT_EQ(code.RefNotSame, "COUNTRY_CODE");
  EXPECT_TRUE(code.ItemWrap);

  TkorFillable& procedure = project->Item(2);
  EXPECT_FALSE(procedure.Fill);
  EXPECT_EQ(procedure.RowsTo, 5000000000);
  EXPECT_EQ(procedure.EventBefore, "delete from COUNTRY where CODE = 'ZZ'");
  EXPECT_EQ(FieldOf(procedure, "CODE").RoutineInputs, (std::vector<std::string>{"P1=42", "P2="}));
  EXPECT_EQ(FieldOf<TBlobFillField>(procedure, "NOTE").FileName, "notizen\\leer.bin");
  // GetFullFileName joins the external folder to the relative FileName.
  EXPECT_EQ(FieldOf<TBlobFillField>(procedure, "NOTE").GetFullFileName(),
            "C:\\Projekte\\Kunden\\notizen\\leer.bin");

  auto& command = dynamic_cast<TkorFillableSQLCommand&>(project->Item(3));
  EXPECT_EQ(command.GetFillMode(), fmAllFromLookup);
  EXPECT_EQ(command.AllFromLookupName, "Kunden");
  EXPECT_EQ(command.ClearTable, "NOTES_LOG");
  EXPECT_EQ(command.SQLAfter, "update NOTES_LOG set TXT = upper(TXT)");
  EXPECT_EQ(command.ParamCount(), 3);
  // Parameters count from 0, so index 2 is the third of three.
  EXPECT_EQ(command.GetParam(2), (TParameterInfo{"REF", dtGUID}));
  EXPECT_EQ(command.Lookups().at(0)->GetName(), "Kunden");
  EXPECT_EQ(FieldOf<TTextFillField>(command, "TXT").Macro, "KD-[NNNN]");
  EXPECT_EQ(FieldOf<TTextFillField>(command, "TXT").FixedValue, "Fixed Value");
  EXPECT_EQ(FieldOf<TGUIDFillField>(command, "REF").FixedValue, "{6B29FC40-CA47-1067-B31D-00DD010662DA}");
}

TEST_F(ProjectDocumentOnSchema, IntegerSettingsOf128Bits) {
  // RAN_FROM and RAN_TO are the 128-bit signed minimum and maximum. ROUND_TO has 39 nines, more
  // than that maximum (about 1.7e38). STATIC_VALUE is hex.
  const std::string text =
      "<TEST_DATA_GENERATOR>\r\n<TABLE_PROJECTS>\r\n"
      "<TABLE_PROJECT NAME=\"&quot;Customer&quot;\" SEQUENCE=\"1\" ROWS=\"1\" PER_TRANSACTION=\"1\" "
      "DISABLE_INDICES=\"1\" DISABLE_TRIGGERS=\"1\" EMPTY_TABLE=\"0\">\r\n<COLUMNS>\r\n"
      "<COLUMN NAME=\"ID\" FILL_TYPE=\"5\" STATIC_VALUE=\"$10\" RAN_FROM=\"-170141183460469231731687303715884105728\" "
      "RAN_TO=\"170141183460469231731687303715884105727\" ROUND_TO=\"999999999999999999999999999999999999999\">"
      "\r\n</COLUMN>\r\n</COLUMNS>\r\n</TABLE_PROJECT>\r\n</TABLE_PROJECTS>\r\n</TEST_DATA_GENERATOR>\r\n";
  auto project = NewProject();
  LoadProjectFromText(*project, text, false);
  auto& id = FieldOf<TIntegerFillField>(project->Item(0), "ID");
  EXPECT_EQ(Int128ToStr(id.RandomFrom), "-170141183460469231731687303715884105728");
  EXPECT_EQ(Int128ToStr(id.RandomTo), "170141183460469231731687303715884105727");
  // Hex as ever; beyond 128 bits reads as 0, as beyond 64 bits did.
  EXPECT_EQ(id.FixedValue, 16);
  EXPECT_EQ(id.RoundTo, 0);
  const std::string written = ProjectDocumentText(*project);
  EXPECT_NE(written.find("RAN_FROM=\"-170141183460469231731687303715884105728\" "
                         "RAN_TO=\"170141183460469231731687303715884105727\" ROUND_TO=\"0\""),
            std::string::npos)
      << written;
  // Writing, reading and writing again gives the same text, so 128-bit values survive in both
  // directions.
  EXPECT_EQ(Reloaded(written), written);
}

TEST_F(ProjectDocumentOnSchema, ValueFormsOfOtherVersions) {
  const std::string head =
      "<TEST_DATA_GENERATOR>\r\n<TABLE_PROJECTS>\r\n"
      "<TABLE_PROJECT NAME=\"&quot;Customer&quot;\" SEQUENCE=\"1\" ROWS=\"1\" PER_TRANSACTION=\"1\" "
      "DISABLE_INDICES=\"1\" DISABLE_TRIGGERS=\"1\" EMPTY_TABLE=\"0\">\r\n<COLUMNS>\r\n";
  const std::string tail = "</COLUMNS>\r\n</TABLE_PROJECT>\r\n</TABLE_PROJECTS>\r\n</TEST_DATA_GENERATOR>\r\n";
  // Finds a preset ID only for the name Prices on a number column; any other name gives an empty
  // string.
  SetPresetNameFinder([](const std::string& name, TDataType dataType) {
    return name == "Prices" && dataType == dtNumber ? std::string("{AAAAAAAA-0000-0000-0000-000000000001}")
                                                    : std::string();
  });
  auto project = NewProject();
  LoadProjectFromText(
      *project,
      head +
          // A decimal comma, as a German Windows wrote floats and dates.
          "<COLUMN NAME=\"BALANCE\" FILL_TYPE=\"5\" RAN_FROM=\"1,5\" RAN_TO=\"2.5E3\" ROUND_TO=\"-0,25\">\r\n</COLUMN>\r\n"
          "<COLUMN NAME=\"born\" FILL_TYPE=\"1\" STATIC_VALUE=\"45292,5\">\r\n</COLUMN>\r\n"
          // Names of a library list and of a preset from before they had IDs.
          "<COLUMN NAME=\"First Name\" FILL_TYPE=\"5\" STR_FILL_TYPE=\"6\" DATAID=\"3000\" DATA_CATEGORY=\"dutch\">\r\n"
          "</COLUMN>\r\n"
          "<COLUMN NAME=\"COUNTRY_CODE\" FILL_TYPE=\"5\" STR_FILL_TYPE=\"6\" DATAID=\"3000\" DATA_CATEGORY=\"Klingon\">\r\n"
          "</COLUMN>\r\n"
          "<COLUMN NAME=\"AMOUNT\" FILL_TYPE=\"9\" PRESET=\"Prices\">\r\n</COLUMN>\r\n"
          "<COLUMN NAME=\"RATE\" FILL_TYPE=\"9\" PRESETID=\"{B}\" PRESET=\"Prices\">\r\n</COLUMN>\r\n"
          "<COLUMN NAME=\"N_BIG\" FILL_TYPE=\"9\" PRESET=\"Unknown\">\r\n</COLUMN>\r\n"
          // Flags as other writers wrote them.
          "<COLUMN NAME=\"ACTIVE\" FILL_TYPE=\"1\" STATIC_VALUE=\"TRUE\">\r\n</COLUMN>\r\n"
          "<COLUMN NAME=\"CODE\" FILL_TYPE=\"8\" LZ=\"0\" DIGITS=\"4\" RAN_FROM=\"7\" RAN_TO=\"3\">\r\n</COLUMN>\r\n"
          "<COLUMN NAME=\"NOT_THERE\" FILL_TYPE=\"5\">\r\n</COLUMN>\r\n" +
          tail,
      false);
  // Reset right after the load, so the finder does not stay set for other tests.
  SetPresetNameFinder(nullptr);
  TkorFillable& customer = project->Item(0);
  auto& balance = FieldOf<TFloatFillField>(customer, "BALANCE");
  EXPECT_EQ(balance.RandomFrom, 1.5);
  EXPECT_EQ(balance.RandomTo, 2500);
  EXPECT_EQ(balance.RoundTo, -0.25);
  // "45292,5" with a decimal comma reads as 45292.5.
  EXPECT_EQ(FieldOf<TDateFillField>(customer, "BORN").FixedDate, 45292.5);
  // The category "dutch" changes the list to 4031, while the unknown category on COUNTRY_CODE
  // leaves DATAID at 3000.
  EXPECT_EQ(FieldOf<TTextFillField>(customer, "First Name").DataLibraryID, 4031);
  EXPECT_EQ(FieldOf<TTextFillField>(customer, "COUNTRY_CODE").DataLibraryID, 3000);
  EXPECT_EQ(FieldOf(customer, "AMOUNT").PresetID, "{AAAAAAAA-0000-0000-0000-000000000001}");
  // An explicit PRESETID wins over the PRESET name; an unknown name leaves the ID empty.
  EXPECT_EQ(FieldOf(customer, "RATE").PresetID, "{B}");
  EXPECT_EQ(FieldOf(customer, "N_BIG").PresetID, "");
  EXPECT_TRUE(FieldOf<TBooleanFillField>(customer, "ACTIVE").FixedValue);
  auto& code = FieldOf<TTextFillField>(customer, "CODE");
  EXPECT_TRUE(code.LeadingZeros);
  EXPECT_EQ(code.Digits, 4);
  EXPECT_EQ(code.IncStart, 7);
  EXPECT_EQ(code.IncStep, 3);
  // With FILL_TYPE 8, RAN_FROM 7 and RAN_TO 3 become IncStart and IncStep, and LengthFrom also
  // takes 7. NOT_THERE matches no column and is skipped without error.
  EXPECT_EQ(code.LengthFrom, 7);

  // Written back, numbers carry a decimal point and the legacy names are gone.
  std::string text = ProjectDocumentText(*project);
  // Numbers read with a decimal comma are written with a decimal point, and the 2.5E3 form comes
  // back as 2500.
  EXPECT_NE(text.find("RAN_FROM=\"1.5\" RAN_TO=\"2500\" ROUND_TO=\"-0.25\""), std::string::npos);
  EXPECT_NE(text.find("STATIC_VALUE=\"45292.5\""), std::string::npos);
  // Neither legacy name is written back.
  EXPECT_EQ(text.find("DATA_CATEGORY"), std::string::npos);
  EXPECT_EQ(text.find("PRESET="), std::string::npos);
  // The rewritten text is stable under another load and save.
  EXPECT_EQ(Reloaded(text), text);
}

}  // namespace
}  // namespace kor::test
