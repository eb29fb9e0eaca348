/*
 * Checks the four file writers (SQL script, CSV, XML data packet and YAML) by filling a CUSTOMER
 * table from listed values, running the project through the run driver into a temporary folder,
 * and comparing what lands in the files. Each test builds a TCustomerProject, which registers the
 * writers, declares the columns, builds the items and selects CUSTOMER; Values or TwoRows then
 * sets the data, and Run picks the target and options and waits for the run. Some tests read the
 * files back through Python parsers or run the script in isql-fb, so those tools must be on the
 * path.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "../../interbase/korIBTestDatabase.h"
#include "filler/datawriters/korDataWriters.h"
#include "filler/datawriters/korYAMLFileDataWriter.h"
#include "filler/project/korDataGenRunner.h"
#include "filler/project/korFillOptions.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"
#include "korSpineTestSupport.h"

namespace kor::test {
namespace {

// Every line the writers emit ends with CR LF, so each expected text is built from this constant.
const std::string CRLF = "\r\n";

// A CUSTOMER table whose columns take listed values row by row, written by the real writers.
struct TCustomerProject : TProjectFixture {
  // The writers are registered first, so that SetDataTarget in Run can find one; BuildItems must
  // follow the table declaration, and Customer is looked up only after it.
  TCustomerProject() {
    RegisterDataWriters();
    // Column order sets field indexes for Values: 0 ID, 1 NAME, 2 AMOUNT, 3 CREATED, 4 ACTIVE, 5
    // PHOTO.
    TTestTable& table = Schema.AddTable("CUSTOMER");
    table.Column("ID", dtInteger).Column("NAME", dtText).Column("AMOUNT", dtNumber).Column("CREATED", dtDateTime);
    table.Column("ACTIVE", dtBoolean).Column("PHOTO", dtLargeBinary);
    // The NAME size shows up as WIDTH="30" in the XML metadata.
    dynamic_cast<TTestColumn*>(table.GetColumns().Get(1))->Size = "30";
    Project.BuildItems();
    Customer = Project.FindItem<TkorFillableRelation>("CUSTOMER");
    Customer->Fill = true;
    // Far more than any row count used here, so the expected scripts hold a single COMMIT at their
    // end.
    Customer->RowsPerTransaction = 1000;
  }

  // Gives one column its own list of values and sets the row count to the list length. Since every
  // call overwrites Rows, all lists in one test must have the same length. The reference
  // dynamic_cast throws std::bad_cast if the field is not a TTestValues, and at() throws on a bad
  // index.
  void Values(int field, std::vector<TVariant> values) {
    TCustomFillField& f = *Customer->GetFields().at(static_cast<std::size_t>(field));
    f.SetFillType(fltValuesFromList);
    Customer->Rows = static_cast<std::int64_t>(values.size());
    dynamic_cast<TTestValues&>(f).List = std::move(values);
  }

  // The two rows most tests write: plain values, then NULLs, a big integer and a date alone.
  void TwoRows() {
    // Row one holds plain values; row two holds the big integer, a NULL NAME and a date with no
    // time. CSV and YAML show that date with a zero time, and XML shows it as 20130131.
    Values(0, {std::int64_t{17}, std::int64_t{9007199254740993}});
    Values(1, {std::string("O'Brien"), TVariant()});
    Values(2, {1234.5, 0.1});
    Values(3, {std::string("2013/01/31 14:05:09.007"), std::string("2013/01/31")});
    Values(4, {true, false});
    // Per the expected files, PHOTO comes out as NULL in SQL and YAML, as an empty CSV cell, and
    // is left out of the XML rows.
    Customer->GetFields().at(5)->SetFillType(fltFixedValue);  // a BLOB column: never written
  }

  // Runs the project to files and answers the run's messages.
  std::vector<std::string> Run(std::uint8_t target, std::initializer_list<std::pair<std::string_view, std::string>> options = {}) {
    // The target must be set before the options and the run, because it picks the writer the run
    // uses.
    Project.SetDataTarget(target);
    // The temporary folder is used only when no file name or folder is set. This lets a test send
    // every item into one named file, or point a later project at an earlier project's folder.
    if (!Project.Options.HasOption(FILE_FILENAME) && !Project.Options.HasOption(FILE_FOLDER))
      Project.Options.SetFileFolder(Out.Path().string());
    // Options are applied after the default folder, so a case can still override it.
    for (const auto& [key, value] : options) Project.Options.SetText(key, value);
    TDataGeneratorRunner runner(Project);
    std::vector<std::string> messages;
    // WaitFor blocks until the run has finished, so the log and the files are complete before they
    // are read.
    runner.Start();
    runner.WaitFor();
    for (const TDataGenMessage& m : runner.LogEntries()) messages.push_back(m.Text);
    return messages;
  }

  // Reads the named file from this project's temporary folder.
  std::string Output(const std::string& name) { return ReadFile(Out.File(name)); }

  // Points into the project's built items, so it must be looked up again after every BuildItems.
  TkorFillableRelation* Customer;
  TempFolder Out;
};

// The whole file is compared for each format. Here the SQL script doubles the apostrophe, CSV
// writes the NULL NAME as "", XML leaves NULL attributes out, and YAML writes NULL.
TEST(FileWriter, EachFormatLaysOutItsFile) {
  struct Case {
    std::uint8_t target;
    const char* file;
    std::string expected;
  } cases[] = {
      {tgtSQLScript, "CUSTOMER.sql",
       "/*" + CRLF + "  Generating 2 rows for table/view: CUSTOMER" + CRLF + "*/" + CRLF +
           "insert into CUSTOMER (ID, NAME, AMOUNT, CREATED, ACTIVE, PHOTO)" + CRLF +
           "values (17, 'O''Brien', 1234.5, '2013/01/31 14:05:09.007', True, NULL);" + CRLF +
           "insert into CUSTOMER (ID, NAME, AMOUNT, CREATED, ACTIVE, PHOTO)" + CRLF +
           "values (9007199254740993, NULL, 0.1, '2013/01/31', False, NULL);" + CRLF + "COMMIT;" + CRLF},
      {tgtCSVFiles, "CUSTOMER.csv",
       "ID,NAME,AMOUNT,CREATED,ACTIVE,PHOTO" + CRLF + "17,\"O'Brien\",1234.5,01/31/2013 14:05:09:007,True," + CRLF +
           "9007199254740993,\"\",0.1,01/31/2013 00:00:00:000,False," + CRLF},
      {tgtXMLDataPacketFiles, "CUSTOMER.xml",
       "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>" + CRLF + "<DATAPACKET Version=\"2.0\">" + CRLF +
           "<METADATA><FIELDS>" + CRLF + "    <FIELD attrname=\"ID\" fieldtype=\"i8\"/>" + CRLF +
           "    <FIELD attrname=\"NAME\" fieldtype=\"string\" WIDTH=\"30\"/>" + CRLF +
           "    <FIELD attrname=\"AMOUNT\" fieldtype=\"r8\" SUBTYPE=\"Money\"/>" + CRLF +
           "    <FIELD attrname=\"CREATED\" fieldtype=\"date\"/>" + CRLF +
           "    <FIELD attrname=\"ACTIVE\" fieldtype=\"boolean\"/>" + CRLF +
           "    <FIELD attrname=\"PHOTO\" fieldtype=\"bin.hex\" SUBTYPE=\"Binary\"/>" + CRLF +
           "</FIELDS></METADATA>" + CRLF + "<ROWDATA>" + CRLF +
           "    <ROW ID=\"17\" NAME=\"O'Brien\" AMOUNT=\"1234.5\" CREATED=\"20130131T14:05:09007\" ACTIVE=\"True\"/>" +
           CRLF + "    <ROW ID=\"9007199254740993\" AMOUNT=\"0.1\" CREATED=\"20130131\" ACTIVE=\"False\"/>" + CRLF +
           "</ROWDATA>" + CRLF + "</DATAPACKET>" + CRLF},
      {tgtYAMLFiles, "CUSTOMER.yaml",
       "CUSTOMER:" + CRLF + "  - ID : 17" + CRLF + "    NAME : O'Brien" + CRLF + "    AMOUNT : 1234.5" + CRLF +
           "    CREATED : 2013-01-31 14:05:09:007" + CRLF + "    ACTIVE : True" + CRLF + "    PHOTO : NULL" + CRLF +
           "  - ID : 9007199254740993" + CRLF + "    NAME : NULL" + CRLF + "    AMOUNT : 0.1" + CRLF +
           "    CREATED : 2013-01-31 00:00:00:000" + CRLF + "    ACTIVE : False" + CRLF + "    PHOTO : NULL" + CRLF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TCustomerProject fresh;  // a project writes through one writer for its whole life
    fresh.TwoRows();
    std::vector<std::string> messages = fresh.Run(c.target);
    EXPECT_EQ(fresh.Output(c.file), c.expected);
    // std::find matches a whole message, so the log must hold exactly this text.
    std::string opening = "Opening/creating file \"" + fresh.Out.File(c.file);
    EXPECT_NE(std::find(messages.begin(), messages.end(), opening), messages.end());
  }
}

// Each case applies options, runs one or more times, and then checks for substrings that must or
// must not appear in the resulting file.
TEST(FileWriter, OptionsAndModes) {
  struct Case {
    const char* what;
    std::uint8_t target;
    std::vector<std::pair<std::string_view, std::string>> options;
    int runs;
    const char* file;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  } cases[] = {
      {"no text delimiter", tgtCSVFiles, {{CSV_TEXT_DELIM, "NONE"}}, 1, "CUSTOMER.csv", {"17,O'Brien,1234.5"}, {"\""}},
      {"apostrophe delimiter", tgtCSVFiles, {{CSV_TEXT_DELIM, "'"}, {CSV_NULL_AS, "<null>"}}, 1, "CUSTOMER.csv",
       {"17,'O''Brien',", ",'<null>',0.1,", "False,<null>" + CRLF}, {}},
      {"semicolons and the run's dates", tgtCSVFiles, {{CSV_COLUMN_DELIM, ";"}, {CSV_USE_WINDOWS_DATE, "True"}}, 1,
       "CUSTOMER.csv", {"1234.5;2013/01/31 14:05:09;True"}, {","}},
      {"header switched off", tgtCSVFiles, {{CSV_INCLUDE_HEADER, "False"}}, 1, "CUSTOMER.csv", {}, {"ID,NAME"}},
      {"no COMMIT lines", tgtSQLScript, {{SCRIPT_INSERT_COMMIT, "False"}}, 1, "CUSTOMER.sql", {}, {"COMMIT"}},
      {"statement delimiter", tgtSQLScript, {{SCRIPT_STATEMENT_DELIMITER, "^"}}, 1, "CUSTOMER.sql",
       {"False, NULL)^" + CRLF + "COMMIT;"}, {");"}},
      {"second run appends after an empty line", tgtSQLScript, {{FILE_OVERWRITE, "False"}}, 2, "CUSTOMER.sql",
       {"COMMIT;" + CRLF + CRLF + "/*" + CRLF}, {}},
      {"overwrite replaces", tgtSQLScript, {{FILE_OVERWRITE, "True"}}, 2, "CUSTOMER.sql", {}, {CRLF + CRLF}},
      {"XML is always replaced", tgtXMLDataPacketFiles, {{FILE_OVERWRITE, "False"}}, 2, "CUSTOMER.xml", {},
       {"</DATAPACKET>" + CRLF + CRLF}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TCustomerProject project;
    project.TwoRows();
    // Options go on the first project before any run, so Run's default folder still applies unless
    // an option sets one.
    for (const auto& [key, value] : c.options) project.Project.Options.SetText(key, value);
    for (int run = 0; run < c.runs; ++run) {
      TCustomerProject again;  // a later run starts from a new project on the same files
      // The first run uses the outer project. A fresh project is still built on every pass, but it
      // is used only when run is above zero.
      TCustomerProject& current = run == 0 ? project : again;
      if (run > 0) {
        again.TwoRows();
        for (const auto& [key, value] : c.options) again.Project.Options.SetText(key, value);
        // The later project writes into the first project's folder, so both runs hit the same
        // file, which is then read through the first project.
        again.Project.Options.SetFileFolder(project.Out.Path().string());
      }
      current.Run(c.target);
    }
    // For the append case this text holds the first script's COMMIT, an empty line, and the second
    // script's opening comment. The overwrite and XML cases must not contain that empty line.
    std::string text = project.Output(c.file);
    for (const std::string& expected : c.present) EXPECT_NE(text.find(expected), std::string::npos) << text;
    for (const std::string& unexpected : c.absent) EXPECT_EQ(text.find(unexpected), std::string::npos) << text;
  }
}

// Adding NOTE after construction needs a second BuildItems, so Customer is looked up and selected
// again before TwoRows writes into it.
TEST(FileWriter, OneFileForAllItemsAndNullRows) {
  TCustomerProject project;
  project.Schema.AddTable("NOTE").Column("TEXT", dtText);
  project.Project.BuildItems();
  project.Customer = project.Project.FindItem<TkorFillableRelation>("CUSTOMER");
  project.Customer->Fill = true;
  project.TwoRows();
  auto* note = project.Project.FindItem<TkorFillableRelation>("NOTE");
  note->Fill = true;
  note->Rows = 1;
  // A fixed value with nothing set, which per the expectation below writes NULL for the only
  // column.
  note->GetFields().at(0)->SetFillType(fltFixedValue);  // a NULL in every row
  std::string script = project.Out.File("all.sql");
  // With a file name set, Run skips the default folder and both tables are written into all.sql.
  project.Project.Options.SetText(FILE_FILENAME, script);
  project.Run(tgtSQLScript);
  std::string text = ReadFile(script);
  EXPECT_NE(text.find("rows for table/view: CUSTOMER"), std::string::npos);
  EXPECT_NE(text.find("rows for table/view: NOTE"), std::string::npos);
  // NOTE's single row shows up as one insert whose only value is NULL.
  EXPECT_NE(text.find("values (NULL);"), std::string::npos) << text;

  TCustomerProject xml;
  xml.Schema.AddTable("NOTE").Column("TEXT", dtText);
  xml.Project.BuildItems();
  note = xml.Project.FindItem<TkorFillableRelation>("NOTE");
  note->Fill = true;
  // Two NULL-only rows, expected as two empty ROW elements in NOTE.xml.
  note->Rows = 2;
  note->GetFields().at(0)->SetFillType(fltFixedValue);
  xml.Run(tgtXMLDataPacketFiles);
  EXPECT_NE(xml.Output("NOTE.xml").find("<ROWDATA>" + CRLF + "    <ROW/>" + CRLF + "    <ROW/>" + CRLF + "</ROWDATA>"),
            std::string::npos);
}

TEST(FileWriter, ItemsAFormatCannotHoldAreSkipped) {
  for (std::uint8_t target : {tgtSQLScript, tgtCSVFiles}) {
    TCustomerProject project;
    project.TwoRows();
    // CUSTOMER is switched off, so only the custom SQL statement item goes to the writer.
    project.Customer->Fill = false;
    auto& command = project.AddCommand("CMD", {{"A", dtInteger}});
    command.Fill = true;
    command.Rows = 1;
    command.GetFields().at(0)->SetFillType(fltFixedValue);
    std::vector<std::string> messages = project.Run(target);
    // The exact skip message the run log must hold for each of these two targets.
    const char* skipped = "Item type \"Custom SQL Statement\" not supported for this data-target, item will be skipped.";
    EXPECT_NE(std::find(messages.begin(), messages.end(), skipped), messages.end());
  }
  // A link to a sequence has no value outside the database; only the script can name it.
  for (std::uint8_t target : {tgtCSVFiles, tgtXMLDataPacketFiles, tgtYAMLFiles}) {
    TCustomerProject project;
    project.TwoRows();
    project.Customer->GetFields().at(0)->SetFillType(fltLinkToSequence);
    // Target and folder are set by hand because PrepareItem is called directly, without a run.
    project.Project.SetDataTarget(target);
    project.Project.Options.SetFileFolder(project.Out.Path().string());
    try {
      project.Project.GetDataWriter().PrepareItem(*project.Customer);
      // Reached only if PrepareItem did not throw for this target.
      ADD_FAILURE() << "target " << int(target);
    } catch (const EKORFillTypeNotSupported& e) {
      // The exception carries the fill type's display name and the column it was set on.
      EXPECT_EQ(e.FillType(), "Link To Generator");
      EXPECT_EQ(e.Column(), "ID");
    }
  }
}

// Awkward texts written by each writer and read back by a standard parser.
TEST(FileWriter, StandardParsersReadBackWhatWasWritten) {
  // NAME values chosen to trip up a format: quotes, delimiters, line breaks, padding, words and
  // numbers a YAML reader could take as NULL, booleans or numbers, YAML and XML indicator
  // characters, and multibyte UTF-8.
  const std::vector<std::string> texts = {
      "plain", "O'Brien", "say \"hi\"", "a,b;c", "line1\nline2", "cr\r\nlf", "  padded  ", "", "NULL", "null",
      "true", "Yes", "123", "-5", "1e3", "- dash", "key: value", "ends:", "# hash", "a #b", "\xC3\xBC" "n\xC3\xAF" "c\xC3\xB6" "d\xC3\xA9 \xE2\x82\xAC",
      "<tag>&amp;", "tab\there", "[list]", "{map}", "*star", "&anchor", "!bang", "~", "2013-01-31", "0x1F", ".inf", "@at",
      "`tick", "%pct", "|pipe", ">gt", "?q"};
  // Prints one line per row: the Python type of NAME, then its UTF-8 bytes in hex if it is a
  // string, or its repr otherwise. A value read back as anything but a string cannot start with
  // "str ". The YAML branch needs PyYAML.
  const char* reader = R"(
import sys, csv, json
import xml.etree.ElementTree as ET
kind, name = sys.argv[1], sys.argv[2]
if kind == 'csv':
    rows = [r['NAME'] for r in csv.DictReader(open(name, newline='', encoding='utf-8'))]
elif kind == 'xml':
    rows = [r.get('NAME') for r in ET.parse(name).getroot().find('ROWDATA').findall('ROW')]
else:
    import yaml
    rows = [r['NAME'] for r in yaml.safe_load(open(name, encoding='utf-8'))['CUSTOMER']]
for v in rows:
    print(type(v).__name__, v.encode('utf-8').hex().upper() if isinstance(v, str) else repr(v))
)";
  TempFolder scripts;
  WriteFile(scripts.File("read.py"), reader);
  struct Case {
    std::uint8_t target;
    const char* kind;
    const char* file;
  } cases[] = {{tgtCSVFiles, "csv", "CUSTOMER.csv"}, {tgtXMLDataPacketFiles, "xml", "CUSTOMER.xml"},
               {tgtYAMLFiles, "yaml", "CUSTOMER.yaml"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    TCustomerProject project;
    std::vector<TVariant> values(texts.begin(), texts.end());
    // Only NAME gets a list; this also sets the row count to the number of texts.
    project.Values(1, values);
    project.Run(c.target);
    std::string command = "python3 " + scripts.File("read.py") + " " + c.kind + " " + project.Out.File(c.file);
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    // A non-zero status means the reader failed, for example on a parse error; its output is
    // shown.
    ASSERT_EQ(pclose(pipe), 0) << output;
    std::vector<std::string> lines = SplitLines(output);
    // One printed line per row is needed before the lines can be compared one by one.
    ASSERT_EQ(lines.size(), texts.size()) << output;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      std::string hex;
      // Builds the hex form of the original bytes, to compare with the reader's line.
      for (unsigned char ch : texts[i]) hex += Format("%.2x", static_cast<int>(ch));
      EXPECT_EQ(lines[i], "str " + hex) << "text " << i << ": " << texts[i];
    }
  }
}

// The script runs in Firebird's own isql as it was written.
TEST(FileWriter, ScriptRunsInIsql) {
  // A separate database whose CUSTOMER table matches the project's columns; the script is run
  // against it and the rows are then read back.
  TIBTestDatabase database;
  database.Execute({"create table CUSTOMER (ID bigint, NAME varchar(40), AMOUNT numeric(12,2), CREATED timestamp, "
                    "ACTIVE boolean, PHOTO blob sub_type binary)"});
  TCustomerProject project;
  // Three rows; the third leaves NAME, CREATED and ACTIVE NULL, and NAME in the second row holds a
  // CR LF inside the text.
  project.Values(0, {std::int64_t{1}, std::int64_t{-9223372036854775807}, std::int64_t{3}});
  project.Values(1, {std::string("O'Brien \xC3\xA9\xE2\x82\xAC"), std::string("two\r\nlines"), TVariant()});
  project.Values(2, {1234.5, -0.25, 99999999.99});
  project.Values(3, {std::string("2013/01/31 14:05:09.007"), std::string("1899/12/30"), TVariant()});
  project.Values(4, {true, false, TVariant()});
  project.Customer->GetFields().at(5)->SetFillType(fltFixedValue);
  project.Run(tgtSQLScript);

  // -q and 2>&1 mean any error isql prints lands in output, so an empty output shows that every
  // statement ran.
  std::string command = "isql-fb -q -user SYSDBA -password masterkey -i " + project.Out.File("CUSTOMER.sql") + " " +
                        database.Name() + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  ASSERT_EQ(pclose(pipe), 0) << output;
  EXPECT_EQ(output, "");

  auto connection = database.Connect();
  auto transaction = CreateTransaction(*connection);
  auto cursor = CreateCursor(*connection);
  cursor->SetTransaction(transaction.get());
  // Descending ID gives the order 3, 1, then the negative ID, which matches the expected rows
  // below.
  cursor->SetSQL("select ID, NAME, AMOUNT, CREATED, ACTIVE, PHOTO from CUSTOMER order by ID desc");
  cursor->Open();
  struct Row {
    std::int64_t id;
    const char* name;  // nullptr: NULL
    const char* amount;
    const char* created;
    const char* active;
  } expected[] = {
      {3, nullptr, "99999999.99", nullptr, nullptr},
      {1, "O'Brien \xC3\xA9\xE2\x82\xAC", "1234.5", "2013-01-31 14:05:09.007", "True"},
      {-9223372036854775807, "two\r\nlines", "-0.25", "1899-12-30 00:00:00.000", "False"},
  };
  for (const Row& row : expected) {
    ASSERT_FALSE(cursor->GetEof());
    EXPECT_EQ(cursor->FieldAsInt64(0), row.id);
    if (row.name) EXPECT_EQ(cursor->FieldAsString(1), row.name);
    else EXPECT_TRUE(cursor->FieldIsNull(1));
    // Going through FloatToStr drops trailing zeros, so the stored 1234.50 compares as "1234.5".
    EXPECT_EQ(FloatToStr(cursor->FieldAsFloat(2)), row.amount);
    if (row.created) EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", cursor->FieldAsDateTime(3)), row.created);
    else EXPECT_TRUE(cursor->FieldIsNull(3));
    if (row.active) EXPECT_EQ(cursor->FieldAsBoolean(4) ? "True" : "False", std::string(row.active));
    else EXPECT_TRUE(cursor->FieldIsNull(4));
    // PHOTO was never given a value, so it is NULL in every row.
    EXPECT_TRUE(cursor->FieldIsNull(5));
    cursor->Next();
  }
  // Exactly three rows were inserted, so the cursor must be at its end here.
  EXPECT_TRUE(cursor->GetEof());
}

}  // namespace
}  // namespace kor::test
