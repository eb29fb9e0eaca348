#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "commandline/korCommandLine.h"
#include "db/korDBAccess.h"
#include "db/korDBConnectivityFactory.h"
#include "filler/generation/korDataLibrary.h"
#include "filler/generation/korFillFields.h"
#include "foundation/korDateTime.h"
#include "foundation/korEncoding.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"
#include "interbase/uZPLC_InterBase.h"
#include "korCountRows.h"
#include "korProcess.h"
#include "korTestSupport.h"

namespace kor::test {
namespace {

struct TRunCounts {
  int Tables = 0;
  std::int64_t Attempted = 0;
  std::int64_t Inserted = 0;
  std::int64_t Failed = 0;
};

// The summary lines of a run: "  T   50 rows attempted, 50 inserted, 0 failed"; a table's links
// set after the rows ("  T (links)  ...") count as rows, not as a table.
TRunCounts CountsOf(const std::string& output) {
  static const std::regex line(R"((\(links\))?\s+(\d+) rows attempted, (\d+) inserted, (\d+) failed)");
  TRunCounts counts;
  for (std::sregex_iterator it(output.begin(), output.end(), line), end; it != end; ++it) {
    if (!(*it)[1].matched) ++counts.Tables;
    counts.Attempted += std::stoll((*it)[2]);
    counts.Inserted += std::stoll((*it)[3]);
    counts.Failed += std::stoll((*it)[4]);
  }
  return counts;
}

struct TSchemaCase {
  const char* Name;
  std::string Script;
  int Tables;
  // Reasons the suggestions must give for this schema.
  std::vector<std::string> Reasons;
};

void PrintTo(const TSchemaCase& schema, std::ostream* out) { *out << schema.Name; }

// The script's statements (a .gz one unpacked) without its own CREATE DATABASE and dialect lines,
// which give way to the test's database.
std::string StatementsOf(const std::string& script) {
  std::istringstream in(script.ends_with(".gz") ? RunProcess("zcat '" + script + "'").output : ReadFile(script));
  std::string statements;
  for (std::string line; std::getline(in, line);)
    if (!StartsText("create database", line) && !StartsText("set sql dialect", line)) statements += line + "\n";
  return statements;
}

class SuggestedProjectTest : public ::testing::TestWithParam<TSchemaCase> {};

// init, then two runs into the fresh database: every row of every table goes in both times (no
// constraint is broken, and the second run's keys do not meet the first's).
TEST_P(SuggestedProjectTest, InitThenRunsInsertEveryRowTwice) {
  const TSchemaCase& schema = GetParam();
  TempFolder folder;
  std::string database = CreateDatabase(folder, std::string(schema.Name) + ".fdb", StatementsOf(schema.Script));
  std::string project = folder.File("suggested.xml");

  ProcessResult init = RunKorvane("", "init '" + database + "' --out '" + project + "' --rows 60");
  ASSERT_EQ(init.exitCode, ExitOk) << init.output;
  for (const std::string& reason : schema.Reasons) EXPECT_TRUE(Contains(init.output, reason)) << reason << "\n" << init.output;

  for (int run = 1; run <= 2; ++run) {
    ProcessResult result = RunKorvane("", "run '" + project + "' --database '" + database + "'");
    ASSERT_EQ(result.exitCode, ExitOk) << "run " << run << "\n" << result.output;
    TRunCounts counts = CountsOf(result.output);
    EXPECT_EQ(counts.Tables, schema.Tables) << result.output;
    EXPECT_EQ(counts.Failed, 0) << "run " << run << "\n" << result.output;
    EXPECT_EQ(counts.Inserted, counts.Attempted) << result.output;
    EXPECT_GT(counts.Inserted, 0);
  }
  // The project also previews as it is.
  ProcessResult preview = RunKorvane("", "preview '" + project + "' --database '" + database + "' --rows 3");
  EXPECT_EQ(preview.exitCode, ExitOk) << preview.output;
}

INSTANTIATE_TEST_SUITE_P(
    Schemas, SuggestedProjectTest,
    ::testing::Values(
        TSchemaCase{"rules",
                    std::string(KOR_SUGGEST_SCHEMAS) + "/rules.sql",
                    23,
                    {"set by the insert trigger AUTO_BI", "the generator GEN_ITEM_ID",
                     "CHECK (SALARY BETWEEN 10000 AND 500000)", "domain D_GRADE", "one of new, open, shipped",
                     "MIN_SALARY takes the lower values", "a cycle broken here", "each row references itself",
                     "nullable reference to its own table", "unique text key", "a procedure's effects are unknown",
                     "library list 3001", "e-mail addresses", "street addresses", "paragraphs",
                     // keys a second run must not meet
                     "unique key of a small type → numbers from 1 not yet in the table",
                     "numbers from 11 not yet in the table", "unique text key of 5 characters → digits",
                     "combinations of existing rows of KEY_SMALL, KEY_SHAPED not yet in the table",
                     "rows of KEY_SMALL not yet referenced here",
                     // one parent row for several columns
                     "foreign key (BAND_CODE, BAND_LEVEL) → an existing PAY_BAND row",
                     "PAY_BAND's LOW_PAY of the referenced row", "ORDERED takes the lower values, SHIPPED the upper",
                     "one of new, packed ", "a NOT NULL binary BLOB → the sample images",
                     "an identity column: the database numbers the rows",
                     "a check on the text not read here → digits",
                     "a date → within its check; CHECK (LEGACY_DATE < '2001-01-01')",
                     // checks across columns
                     "CHECK (HOURS * RATE + BONUS <= 2000) → held by narrowing the ranges",
                     "CHECK (FINISHED <= STARTED + 7) → held: FINISHED 1 to 7 days after STARTED",
                     "CHECK (HIRE_DATE > BIRTH_DATE): BIRTH_DATE takes the lower values"}},
        // Patterns of SIMILAR TO and LIKE, even where names would say otherwise.
        TSchemaCase{"patterns",
                    std::string(KOR_SUGGEST_SCHEMAS) + "/patterns.sql",
                    1,
                    {"matching (Trailers|Commentaries", "249 entries that match [A-Z]{2}",
                     "unique text key of 10 characters, checked against a pattern → texts that match it",
                     "matching 978\\-%", "checked against a pattern → texts that match it; CHECK (EMAIL SIMILAR TO"}},
        // Trees within a table and the nullable sides of cycles, set after the rows.
        TSchemaCase{"cycles",
                    std::string(KOR_SUGGEST_SCHEMAS) + "/cycles.sql",
                    6,
                    {"nullable reference to its own table → set after the rows are inserted: trees of up to 5 children",
                     "nullable reference to STAFF, filled later (a cycle broken here) → set after the rows are inserted",
                     "unique: each STAFF row at most once", "chains"}},
        // The example shop without its hand-written project.
        TSchemaCase{"shop", std::string(KORVANE_SOURCE_DIR) + "/examples/shop/shop.sql", 6,
                    {"CHECK (RATING BETWEEN 1 AND 5)", "foreign key → existing CUSTOMER.ID"}},
        // Firebird's own example, with its rows (from firebird3.0-examples).
        TSchemaCase{"employee", "/usr/share/doc/firebird3.0-common-doc/examples/employee.sql.gz", 10,
                    {"foreign key (JOB_CODE, JOB_GRADE, JOB_COUNTRY) → an existing JOB row",
                     "JOB's MIN_SALARY of the referenced row", "unique text key of 3 characters",
                     "nullable reference to EMPLOYEE, filled later (a cycle broken here)",
                     "combinations of existing rows of EMPLOYEE, PROJECT", "one of new, open, waiting "}}),
    [](const ::testing::TestParamInfo<TSchemaCase>& info) { return std::string(info.param.Name); });

// The values of a column, NULLs left out.
std::vector<std::string> ColumnValues(const std::string& database, const std::string& select) {
  RegisterInterBaseConnectivity();
  auto connection = CreateConnection(zctInterBase);
  connection->DatabaseName = database;
  connection->Params.SetValue("USER_NAME", "SYSDBA");
  connection->Params.SetValue("CHARACTERSET", "UTF8");
  OpenConnection(*connection);
  auto transaction = CreateTransaction(*connection);
  auto cursor = CreateCursor(*connection);
  cursor->SetTransaction(transaction.get());
  cursor->SetSQL(select);
  cursor->Open();
  std::vector<std::string> values;
  for (; !cursor->GetEof(); cursor->Next())
    if (!cursor->FieldIsNull(0)) values.push_back(Trim(cursor->FieldAsString(0)));
  return values;
}

// A database made by the statements, and the output of init: the project it suggests has run once.
std::pair<std::string, std::string> SuggestedAndRun(const TempFolder& folder, const std::string& name,
                                                    const std::string& statements, const std::string& initOptions = "") {
  const std::string database = CreateDatabase(folder, name + ".fdb", statements);
  const std::string project = folder.File(name + ".xml");
  ProcessResult init = RunKorvane("", "init '" + database + "' --out '" + project + "' --rows 300 " + initOptions);
  EXPECT_EQ(init.exitCode, ExitOk) << init.output;
  ProcessResult run = RunKorvane("", "run '" + project + "' --database '" + database + "'");
  EXPECT_EQ(run.exitCode, ExitOk) << run.output;
  return {database, init.output};
}

// What share of a table's rows hold what their columns should: at least Percent of the Rows
// (more than a hundred of them) hold.
struct TShare {
  const char* Table;
  const char* Rows;
  const char* Holds;
  int Percent;
};

void ExpectShares(const std::string& database, std::initializer_list<TShare> shares) {
  for (const TShare& expected : shares) {
    const std::string where = std::string(" from ") + expected.Table + " where " + expected.Rows;
    const std::int64_t rows = CountRows(database, "select count(*)" + where);
    const std::int64_t holding = CountRows(database, "select count(*)" + where + " and " + expected.Holds);
    EXPECT_GT(rows, 100) << expected.Table << ": " << expected.Rows;
    EXPECT_GE(holding * 100, rows * expected.Percent) << expected.Holds << ": " << holding << " of " << rows;
  }
}

// Self-references form trees and the nullable side of a cycle points to the other table's
// rows: linked in 30 to 99 % of the rows, every row reachable from a root (no loops), a unique
// link never taken twice.
TEST(SuggestedValuesTest, ReferencesFormTreesAndCloseCycles) {
  TempFolder folder;
  const std::string database =
      SuggestedAndRun(folder, "cycles", ReadFile(std::string(KOR_SUGGEST_SCHEMAS) + "/cycles.sql")).first;
  const struct {
    const char* Table;
    const char* Link;
    const char* Key;
  } links[] = {{"EMPLOYEE", "MANAGER_ID", "ID"}, {"TASK", "PARENT_ID", "ID"},      {"CATEGORY", "PARENT_CODE", "CODE"},
               {"STEP", "NEXT_ID", "ID"},        {"STORE", "MANAGER_ID", nullptr}};
  for (const auto& link : links) {
    SCOPED_TRACE(link.Table);
    const std::string from = std::string(" from ") + link.Table;
    const std::int64_t rows = CountRows(database, "select count(*)" + from);
    const std::int64_t linked = CountRows(database, std::string("select count(") + link.Link + ")" + from);
    ASSERT_GT(rows, 100);
    EXPECT_GE(linked * 100, rows * 30);
    EXPECT_LE(linked * 100, rows * 99);
    if (!link.Key) continue;
    const std::string reached = Format(
        "with recursive T (K) as (select %s%s where %s is null union all select C.%0:s from %3:s C join T on C.%2:s = T.K) "
        "select count(*) from T",
        link.Key, from, link.Link, link.Table);
    EXPECT_EQ(CountRows(database, reached), rows);
  }
  // Unique links: each referenced row once.
  EXPECT_EQ(CountRows(database, "select count(distinct NEXT_ID) from STEP"), CountRows(database, "select count(NEXT_ID) from STEP"));
  EXPECT_EQ(CountRows(database, "select count(*) from STORE S where S.MANAGER_ID is not null and not exists "
                                "(select 1 from STAFF F where F.ID = S.MANAGER_ID)"),
            0);
}

// Unique text keys hold values of the kind their names say, each once in two runs: the row's
// person's e-mail address and username, full names and companies with a number where one is
// taken, and codes of a narrow pattern that the second run must find among the few left.
TEST(SuggestedValuesTest, UniqueTextsAreValuesOfTheirKindEachOnce) {
  TempFolder folder;
  const std::string database = CreateDatabase(folder, "unique.fdb", R"(
CREATE TABLE ACCOUNT (ID INTEGER NOT NULL PRIMARY KEY, FIRST_NAME VARCHAR(20), LAST_NAME VARCHAR(25),
  EMAIL VARCHAR(60) NOT NULL UNIQUE, USERNAME VARCHAR(20) NOT NULL UNIQUE, NICK VARCHAR(12) UNIQUE,
  FULL_NAME VARCHAR(40) UNIQUE, COMPANY VARCHAR(40) UNIQUE,
  CODE CHAR(2) NOT NULL UNIQUE CHECK (CODE SIMILAR TO '[A-Z]{2}'));
COMMIT;
)");
  const std::string project = folder.File("unique.xml");
  ProcessResult init = RunKorvane("", "init '" + database + "' --out '" + project + "' --rows 300");
  ASSERT_EQ(init.exitCode, ExitOk) << init.output;
  for (int run = 1; run <= 2; ++run) {
    ProcessResult result = RunKorvane("", "run '" + project + "' --database '" + database + "'");
    EXPECT_EQ(result.exitCode, ExitOk) << result.output;
    EXPECT_EQ(CountsOf(result.output).Failed, 0) << "run " << run << "\n" << result.output;
  }
  const std::regex hexadecimal("[0-9A-F{}-]+");
  const struct {
    const char* Column;
    const char* Looks;
  } columns[] = {{"EMAIL", "[a-z0-9.-]+@[a-z0-9.-]+"}, {"USERNAME", "[a-z0-9._-]+"}, {"NICK", "[a-z0-9._-]+"},
                 {"FULL_NAME", "\\S+( \\S+)+"},  {"COMPANY", ".+"},                  {"CODE", "[A-Z]{2}"}};
  for (const auto& column : columns) {
    const std::vector<std::string> values = ColumnValues(database, std::string("select ") + column.Column + " from ACCOUNT");
    ASSERT_GT(values.size(), 500u) << column.Column;
    EXPECT_EQ(std::set<std::string>(values.begin(), values.end()).size(), values.size()) << column.Column;
    for (const std::string& value : values) {
      EXPECT_TRUE(std::regex_match(value, std::regex(column.Looks))) << column.Column << ": " << value;
      if (std::string_view(column.Column) != "CODE") {
        EXPECT_FALSE(std::regex_match(value, hexadecimal)) << column.Column << ": " << value;
      }
    }
  }
}

// Texts fit their column in what its character set counts and hold only characters it has:
// Polish names and places in narrow columns of a UTF8, a WIN1252 and a NONE database (NONE
// counts bytes; WIN1252 lacks "ł", "ś", "ż").
TEST(SuggestedValuesTest, TextsFitTheCharacterSetOfTheirColumn) {
  const struct {
    const char* Column;
    std::size_t Length;
  } columns[] = {{"FIRST_NAME", 9}, {"LAST_NAME", 11}, {"FULL_NAME", 16}, {"ADDRESS", 22}, {"CITY", 11}, {"EMAIL", 30}};
  std::string table = "CREATE TABLE CUSTOMER (ID INTEGER NOT NULL PRIMARY KEY";
  for (const auto& column : columns) table += Format(", %s VARCHAR(%d)", column.Column, column.Length);
  table += ");\nCOMMIT;\n";
  for (const std::string characterSet : {"UTF8", "WIN1252", "NONE"}) {
    SCOPED_TRACE(characterSet);
    TempFolder folder;
    const std::string database = CreateDatabase(folder, "fit.fdb", table, characterSet);
    const std::string project = folder.File("fit.xml");
    ProcessResult init = RunKorvane("", "init '" + database + "' --out '" + project + "' --rows 400 --locale pl_PL");
    ASSERT_EQ(init.exitCode, ExitOk) << init.output;
    ProcessResult run = RunKorvane("", "run '" + project + "' --database '" + database + "'");
    EXPECT_EQ(run.exitCode, ExitOk) << run.output;
    EXPECT_EQ(CountsOf(run.output).Failed, 0) << run.output;
    bool accented = false;
    for (const auto& column : columns) {
      for (const std::string& value : ColumnValues(database, std::string("select ") + column.Column + " from CUSTOMER")) {
        const std::u32string characters = UTF8ToCodePoints(value);
        EXPECT_LE(characterSet == "NONE" ? value.size() : characters.size(), column.Length) << column.Column << ": " << value;
        for (char32_t c : characters) {
          accented = accented || c >= 0x80;
          if (characterSet == "WIN1252") {
            EXPECT_LT(static_cast<std::uint32_t>(c), 0x100u) << column.Column << ": " << value;
          }
        }
      }
    }
    // Accented letters stay where the set holds them.
    EXPECT_TRUE(accented);
  }
}

// Texts come from the library, never random letters: names written without separators
// (Firebird keeps them upper case, BILLINGCITY) are read as their words, and a title or a text
// that says nothing of itself gets dictionary words.
TEST(SuggestedValuesTest, TextsAreTheLibrarysNotLetters) {
  TempFolder folder;
  const std::string database = SuggestedAndRun(folder, "joined", R"(
CREATE TABLE INVOICE (INVOICEID INTEGER NOT NULL PRIMARY KEY, BILLINGCITY VARCHAR(40), BILLINGCOUNTRY VARCHAR(40),
  CUSTOMERFIRSTNAME VARCHAR(40), ALBUMTITLE VARCHAR(60), REFERENCE VARCHAR(40), NOTES VARCHAR(200));
CREATE TABLE FILM (FILMID INTEGER NOT NULL PRIMARY KEY, TITLE VARCHAR(60));
CREATE TABLE STAFF (STAFFID INTEGER NOT NULL PRIMARY KEY, TITLE VARCHAR(60), DEPARTMENT VARCHAR(40),
  USERNAME VARCHAR(40));
COMMIT;
)").first;
  TDataLibrary library(std::string(KORVANE_SOURCE_DIR) + "/data/Data/");
  const struct {
    const char* Column;
    int List;
    int Part;  // of a place record; -1: the list's entries
    const char* Table = "INVOICE";
  } listed[] = {{"BILLINGCITY", 5001, ppCity},
                {"BILLINGCOUNTRY", 5001, ppCountry},
                {"CUSTOMERFIRSTNAME", 3001, -1},
                // A title is what its table holds: a film's, a job's.
                {"TITLE", 301, -1, "FILM"},
                {"TITLE", 307, -1, "STAFF"},
                {"DEPARTMENT", 306, -1, "STAFF"},
                {"USERNAME", 314, -1, "STAFF"}};
  for (const auto& column : listed) {
    std::set<std::string> entries;
    for (const std::string& entry : library.GetList(column.List))
      entries.emplace(column.Part < 0 ? entry : std::string(PlaceRecordPart(entry, static_cast<std::size_t>(column.Part))));
    const std::vector<std::string> values =
        ColumnValues(database, std::string("select ") + column.Column + " from " + column.Table);
    ASSERT_GT(values.size(), 200u) << column.Column;
    for (const std::string& value : values) EXPECT_TRUE(entries.contains(value)) << column.Column << ": " << value;
  }
  const std::vector<std::string> dictionary = WordsOfParagraphs(library.GetList(DataLibraryParagraphsID));
  const std::set<std::string> known(dictionary.begin(), dictionary.end());
  for (const char* column : {"ALBUMTITLE", "REFERENCE", "NOTES"}) {
    const std::vector<std::string> values = ColumnValues(database, std::string("select ") + column + " from INVOICE");
    ASSERT_GT(values.size(), 200u) << column;
    for (const std::string& value : values) {
      EXPECT_TRUE(value[0] >= 'A' && value[0] <= 'Z') << column << ": " << value;
      for (const std::string& word : SplitString(value, ' '))
        EXPECT_TRUE(known.contains(LowerCase(word))) << column << ": " << value;
    }
  }
}

// A CRM, HR, a shop and a media library without checks between their columns: the rows hold
// the row's person's e-mail, dates in the order their names give, and numbers of the
// magnitudes their names say.
TEST(SuggestedValuesTest, RowsLookAsTheirNamesSay) {
  TempFolder folder;
  const auto [database, suggested] = SuggestedAndRun(folder, "real", R"(
CREATE TABLE CONTACT (ID INTEGER NOT NULL PRIMARY KEY, FIRST_NAME VARCHAR(30) NOT NULL, LAST_NAME VARCHAR(40) NOT NULL,
  EMAIL VARCHAR(80));
CREATE TABLE LEAD (ID INTEGER NOT NULL PRIMARY KEY, FULLNAME VARCHAR(60) NOT NULL, MAIL VARCHAR(80), SHIPNAME VARCHAR(60));
CREATE TABLE BADGE (ID INTEGER NOT NULL PRIMARY KEY, FULLNAME VARCHAR(12) NOT NULL);
CREATE TABLE EMPLOYEE (ID INTEGER NOT NULL PRIMARY KEY, BIRTH_DATE DATE, HIRE_DATE DATE NOT NULL);
CREATE TABLE ORDERS (ID INTEGER NOT NULL PRIMARY KEY, ORDER_DATE TIMESTAMP NOT NULL, SHIPPED_DATE TIMESTAMP);
CREATE TABLE RENTAL (ID INTEGER NOT NULL PRIMARY KEY, RENTAL_DATE TIMESTAMP NOT NULL, RETURN_DATE TIMESTAMP);
CREATE TABLE FILM (FILM_ID INTEGER NOT NULL PRIMARY KEY, RELEASEYEAR SMALLINT, RENTAL_DURATION SMALLINT NOT NULL,
  LENGTH SMALLINT, RATING SMALLINT);
CREATE TABLE GENRE (GENREID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(120));
CREATE TABLE TRACK (TRACKID INTEGER NOT NULL PRIMARY KEY, MILLISECONDS INTEGER NOT NULL, COMPOSER VARCHAR(220),
  GENREID INTEGER REFERENCES GENRE);
CREATE TABLE ARTIST (ARTISTID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(120));
CREATE TABLE ACCOUNT (ID INTEGER NOT NULL PRIMARY KEY, PASSWORDHASH VARCHAR(64) NOT NULL, STATUS VARCHAR(10) NOT NULL,
  SKU VARCHAR(12) NOT NULL);
COMMIT;
)");
  EXPECT_TRUE(Contains(suggested, "e-mail addresses of FIRST_NAME LAST_NAME")) << suggested;
  // A dictionary keeps a few dozen entries, the tables that use it their rows.
  const std::int64_t genres = CountRows(database, "select count(*) from GENRE");
  EXPECT_GT(genres, 5);
  EXPECT_LE(genres, 200);
  EXPECT_GE(CountRows(database, "select count(*) from TRACK"), 300);
  EXPECT_EQ(CountRows(database, "select count(*) from BADGE"), 300);
  EXPECT_GT(CountRows(database, "select count(*) from BADGE where FULLNAME similar to '_[.] %'"), 0);
  ExpectShares(database, {
      // The address of the row's person (names of plain letters, to compare with).
      {"CONTACT", "EMAIL is not null and FIRST_NAME similar to '[A-Za-z]+' and LAST_NAME similar to '[A-Za-z]+'",
       "EMAIL starting with lower(FIRST_NAME) || '.' || lower(LAST_NAME)", 90},
      {"LEAD", "MAIL is not null and FULLNAME similar to '[A-Za-z]+ [A-Za-z]+'",
       "MAIL starting with lower(replace(FULLNAME, ' ', '.'))", 90},
      // A name shipped to, a composer, an artist: a person's first and last name.
      {"LEAD", "SHIPNAME is not null", "SHIPNAME like '% %'", 100},
      {"TRACK", "COMPOSER is not null", "COMPOSER like '% %'", 100},
      {"ARTIST", "NAME is not null", "NAME like '% %'", 100},
      // Too long for its column: the initial and the last name, cut if need be; no row lost.
      {"BADGE", "1 = 1", "FULLNAME like '% %'", 100},
      // Dates in order.
      {"EMPLOYEE", "BIRTH_DATE is not null", "datediff(year from BIRTH_DATE to HIRE_DATE) between 16 and 70", 95},
      {"ORDERS", "SHIPPED_DATE is not null", "SHIPPED_DATE between ORDER_DATE and dateadd(11 day to ORDER_DATE)", 95},
      {"RENTAL", "RETURN_DATE is not null",
       "RETURN_DATE between dateadd(1 day to RENTAL_DATE) and dateadd(15 day to RENTAL_DATE)", 95},
      // Magnitudes; no year to come.
      {"FILM", "RELEASEYEAR is not null",
       "RELEASEYEAR between extract(year from current_date) - 60 and extract(year from current_date)", 100},
      {"FILM", "1 = 1", "RENTAL_DURATION between 1 and 30", 100},
      {"FILM", "LENGTH is not null", "LENGTH between 1 and 300", 100},
      {"FILM", "RATING is not null", "RATING between 1 and 10", 100},
      {"TRACK", "1 = 1", "MILLISECONDS between 10000 and 1200000", 100},
      // A hash, a status, a code: shaped as they are.
      {"ACCOUNT", "1 = 1", "PASSWORDHASH similar to '[0-9a-f]{64}'", 100},
      {"ACCOUNT", "1 = 1", "STATUS in ('new', 'open', 'paid', 'shipped', 'closed', 'cancelled')", 100},
      {"ACCOUNT", "1 = 1", "SKU similar to '[A-Z]{3}[-][0-9]{4}'", 100},
  });
}

// Places of one locale: a row's city, region, postcode, country, its codes and phone belong
// together (a second place, shipped to, has its own), names and streets are the locale's; a
// table of countries holds countries of the world, each once.
TEST(SuggestedValuesTest, PlacesAndNamesBelongToTheLocale) {
  const std::string schema = R"(
CREATE TABLE COUNTRY (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(60) NOT NULL);
CREATE TABLE CUSTOMER (ID INTEGER NOT NULL PRIMARY KEY, FIRSTNAME VARCHAR(30), LASTNAME VARCHAR(40),
  STREET VARCHAR(60), CITY VARCHAR(40), STATE VARCHAR(40), ZIP VARCHAR(10), COUNTRY VARCHAR(40), COUNTRYCODE CHAR(2),
  PHONE VARCHAR(20), FAX VARCHAR(13), SHIP_CITY VARCHAR(40), SHIP_COUNTRY CHAR(3), HOME_COUNTRY INTEGER REFERENCES COUNTRY);
COMMIT;
)";
  TDataLibrary library(std::string(KORVANE_SOURCE_DIR) + "/data/Data/");
  auto entries = [&](int list) {
    const TDataLibraryList& all = library.GetList(list);
    return std::set<std::string>(all.begin(), all.end());
  };
  const struct {
    const char* Options;
    const TLocale& Locale;
    const char* Postcode;  // SIMILAR TO
    const char* Phone;     // SIMILAR TO; a narrow column's without separators
    const char* Fax;
  } locales[] = {{"", LocaleOf("en_US"), "[0-9]{5}", "[+]1 [2-9][0-9]{2} [2-9][0-9]{2} [0-9]{4}", "[+]1[0-9]{10}"},
                 {"--locale de_DE", LocaleOf("de_DE"), "[0-9]{5}", "[+]49 [2-9][0-9]{2} [0-9]{7}", "[+]49[0-9]{10}"},
                 {"--locale pl-pl", LocaleOf("pl_PL"), "[0-9]{2}[-][0-9]{3}", "[+]48 [2-9][0-9] [0-9]{3} [0-9]{2} [0-9]{2}",
                  "[+]48[0-9]{9}"},
                 {"--locale mixed", LocaleOf("mixed"), "%", "[+]%", "%"}};
  for (const auto& locale : locales) {
    SCOPED_TRACE(locale.Locale.Code);
    TempFolder folder;
    const auto [database, suggested] = SuggestedAndRun(folder, "crm", schema, locale.Options);
    EXPECT_TRUE(Contains(suggested, "city of the place of CITY") || Contains(suggested, "of the place of CITY"))
        << suggested;
    const std::int64_t rows = CountRows(database, "select count(*) from CUSTOMER where CITY is not null");
    ASSERT_GT(rows, 200);
    // A city seen twice is in one region of one country, with that country's codes and prefix.
    EXPECT_EQ(CountRows(database, "select count(*) from (select CITY from CUSTOMER where CITY is not null group by CITY "
                                  "having count(distinct STATE) > 1 or count(distinct COUNTRY) > 1 "
                                  "or count(distinct COUNTRYCODE) > 1)"),
              0);
    EXPECT_EQ(CountRows(database, "select count(*) from (select COUNTRY from CUSTOMER where COUNTRY is not null "
                                  "group by COUNTRY having count(distinct COUNTRYCODE) > 1 "
                                  "or count(distinct substring(PHONE from 1 for 3)) > 1)"),
              0);
    // Postcodes and phone numbers in the country's format.
    for (const auto& [column, format] : {std::pair{"ZIP", locale.Postcode}, {"PHONE", locale.Phone}, {"FAX", locale.Fax}})
      EXPECT_EQ(CountRows(database, std::string("select count(*) from CUSTOMER where ") + column + " not similar to '" +
                                        format + "'"),
                0)
          << column;
    const std::int64_t countries = CountRows(database, "select count(distinct COUNTRYCODE) from CUSTOMER");
    if (locale.Locale.CountryCode == 99) {
      EXPECT_GE(countries, 5);
    } else {
      EXPECT_EQ(countries, 1);
      const std::string prefix = "+" + std::to_string(locale.Locale.CountryCode) + " ";
      EXPECT_EQ(CountRows(database, "select count(*) from CUSTOMER where PHONE not starting with '" + prefix + "'"), 0);
    }
    // The shipping place is another one, but a place all the same.
    EXPECT_GT(CountRows(database, "select count(*) from CUSTOMER where SHIP_CITY <> CITY"), rows / 2);
    EXPECT_EQ(CountRows(database, "select count(*) from (select SHIP_CITY from CUSTOMER where SHIP_CITY is not null "
                                  "group by SHIP_CITY having count(distinct SHIP_COUNTRY) > 1)"),
              0);
    // Names and streets of the locale's lists.
    const std::set<std::string> firstNames = entries(locale.Locale.FirstNamesID());
    const std::set<std::string> lastNames = entries(locale.Locale.LastNamesID());
    const std::set<std::string> streets = entries(locale.Locale.StreetsID());
    for (const std::string& name : ColumnValues(database, "select FIRSTNAME from CUSTOMER"))
      EXPECT_TRUE(firstNames.contains(name)) << name;
    for (const std::string& name : ColumnValues(database, "select LASTNAME from CUSTOMER"))
      EXPECT_TRUE(lastNames.contains(name)) << name;
    for (const std::string& street : ColumnValues(database, "select STREET from CUSTOMER"))
      EXPECT_TRUE(streets.contains(street.substr(0, street.rfind(' ')))) << street;
    // The countries of the world, each once.
    const std::vector<std::string> dictionary = ColumnValues(database, "select NAME from COUNTRY");
    const std::set<std::string> countryNames = entries(100);
    EXPECT_GT(dictionary.size(), 5u);
    EXPECT_LE(dictionary.size(), 200u);
    EXPECT_EQ(std::set<std::string>(dictionary.begin(), dictionary.end()).size(), dictionary.size());
    for (const std::string& name : dictionary) EXPECT_TRUE(countryNames.contains(name)) << name;
  }
}

// People of one locale: a person's gender and salutation are those of its first name, its
// username and e-mail are made of its names, and it is an adult.
TEST(SuggestedValuesTest, EachRowIsOnePerson) {
  const std::string schema = R"(
CREATE TABLE PERSON (ID INTEGER NOT NULL PRIMARY KEY, SALUTATION VARCHAR(10), FIRSTNAME VARCHAR(30) NOT NULL,
  LASTNAME VARCHAR(40) NOT NULL, GENDER CHAR(1) CHECK (GENDER IN ('M', 'F', 'X')), USERNAME VARCHAR(30) NOT NULL,
  EMAIL VARCHAR(80), BIRTHDATE DATE);
CREATE TABLE MEMBER (ID INTEGER NOT NULL PRIMARY KEY, FULLNAME VARCHAR(60) NOT NULL,
  SEX VARCHAR(6) CHECK (SEX IN ('male', 'female')), LOGIN VARCHAR(12));
COMMIT;
)";
  TDataLibrary library(std::string(KORVANE_SOURCE_DIR) + "/data/Data/");
  for (const char* code : {"en_US", "de_DE"}) {
    SCOPED_TRACE(code);
    const TLocale& locale = LocaleOf(code);
    // Names given to one gender only tell it.
    std::map<std::string, int> genders;
    for (int gender : {0, 1})
      for (const std::string& name : library.GetList(gender == 0 ? locale.MaleFirstNamesID() : locale.FemaleFirstNamesID()))
        genders[name] |= 1 << gender;
    TempFolder folder;
    const auto [database, suggested] = SuggestedAndRun(folder, "people", schema, std::string("--locale ") + code);
    EXPECT_TRUE(Contains(suggested, "gender (M or F) of the person of FIRSTNAME LASTNAME")) << suggested;
    std::size_t told = 0;
    for (const std::string& row : ColumnValues(database, "select FIRSTNAME || '|' || coalesce(GENDER, '') || '|' || "
                                                         "coalesce(SALUTATION, '') from PERSON")) {
      const std::vector<std::string> person = SplitString(row, '|');
      ASSERT_EQ(person.size(), 3u) << row;
      const int gender = genders[person[0]];
      if (gender == 3 || gender == 0) continue;
      if (!person[1].empty()) {
        EXPECT_EQ(person[1], gender == 1 ? "M" : "F") << row;
      }
      if (!person[2].empty()) {
        EXPECT_EQ(person[2], std::string(gender == 1 ? locale.Mister : locale.Madam)) << row;
      }
      ++told;
    }
    EXPECT_GT(told, 200u);
    for (const std::string& row : ColumnValues(database, "select substring(FULLNAME from 1 for position(' ' in FULLNAME) - 1) "
                                                         "|| '|' || SEX from MEMBER where SEX is not null")) {
      const std::vector<std::string> person = SplitString(row, '|');
      if (const int gender = genders[person[0]]; gender == 1 || gender == 2) {
        EXPECT_EQ(person[1], gender == 1 ? "male" : "female") << row;
      }
    }
    ExpectShares(database, {
        // Usernames and addresses of the row's names (plain letters, to compare with).
        {"PERSON", "FIRSTNAME similar to '[A-Za-z]+' and LASTNAME similar to '[A-Za-z]+'",
         "USERNAME starting with lower(substring(FIRSTNAME from 1 for 1)) and USERNAME = lower(USERNAME) and "
         "position(lower(LASTNAME) in USERNAME) > 0",
         100},
        {"PERSON", "EMAIL is not null", "position(lower(LASTNAME) in EMAIL) > 0 or position(lower(FIRSTNAME) in EMAIL) > 0",
         90},
        {"PERSON", "BIRTHDATE is not null",
         "datediff(year from BIRTHDATE to current_date) between 17 and 81", 100},
        // Cut to the column, names met again made unique.
        {"MEMBER", "LOGIN is not null", "char_length(LOGIN) <= 12", 100},
    });
    for (const char* distinct : {"select count(distinct USERNAME) - count(*) from PERSON",
                                 "select count(distinct LOGIN) - count(LOGIN) from MEMBER"})
      EXPECT_EQ(CountRows(database, distinct), 0) << distinct;
  }
}

// A place that follows a column drawing none, a person of names that are not there or of
// three genders, a pattern not understood or too long for its column, or a locale nobody
// knows: the run names them and stops before the first row.
TEST(SuggestedValuesTest, ABadPlacePersonOrLocaleStopsTheRunBeforeAnyRow) {
  TempFolder folder;
  const std::string database = CreateDatabase(folder, "bad.fdb", R"(
CREATE TABLE ADDRESS (ID INTEGER NOT NULL PRIMARY KEY, CITY VARCHAR(40), REGION VARCHAR(40), NOTE VARCHAR(40),
  FIRST_NAME VARCHAR(30), GENDER VARCHAR(6), CODE CHAR(4) CHECK (CODE SIMILAR TO '[A-Z]{2}[0-9]{2}'));
COMMIT;
)");
  const std::string project = folder.File("bad.xml");
  ASSERT_EQ(RunKorvane("", "init '" + database + "' --out '" + project + "'").exitCode, ExitOk);
  const std::string suggested = ReadFile(project);
  ASSERT_TRUE(Contains(suggested, "PLACE_OF=\"CITY\"")) << suggested;
  const struct {
    const char* From;
    const char* To;
    const char* Message;
  } cases[] = {{"PLACE_OF=\"CITY\"", "PLACE_OF=\"NOTE\"", "the place's column \"NOTE\" is not a column of item"},
               {"PERSON_OF=\"FIRST_NAME\"", "PERSON_OF=\"NAME\"", "the person's name column \"NAME\" is not a column"},
               {"PERSON_OF=\"FIRST_NAME\"", "PERSON_OF=\"GENDER\"",
                "the name column \"GENDER\" is not a text column of its own, but this one"},
               {"PERSON_PART=\"0\"", "PERSON_PART=\"0\" GENDER_WORDS=\"M,F,X\"",
                "the words for a man and a woman are two, comma-separated, not \"M,F,X\""},
               {"PATTERN=\"[A-Z]{2}[0-9]{2}\"", "PATTERN=\"[A-Z]{2}-[0-9]{2}\"",
                "Column/parameter \"CODE\": The pattern \"[A-Z]{2}-[0-9]{2}\" is not understood at character 9: \"-\" "
                "must be escaped"},
               {"PATTERN=\"[A-Z]{2}[0-9]{2}\"", "PATTERN=\"[A-Z]{2}[0-9]{3}\"",
                "the shortest text that matches the pattern \"[A-Z]{2}[0-9]{3}\" has 5 characters, more than its 4"},
               {"PATTERN=\"[A-Z]{2}[0-9]{2}\"", "PATTERN=\"[A-B]{2}[0-1]{2}\" UNIQUE_VALUES=\"1\"",
                "the pattern \"[A-B]{2}[0-1]{2}\" gives 16 different values, fewer than the 100 rows asked for and "
                "the 0 the table holds already"},
               {"LOCALE=\"en_US\"", "LOCALE=\"xx_XX\"", "Unknown locale \"xx_XX\""}};
  for (const auto& bad : cases) {
    std::string changed = suggested;
    for (std::size_t at = changed.find(bad.From); at != std::string::npos;
         at = changed.find(bad.From, at + std::string_view(bad.To).size()))
      changed.replace(at, std::string_view(bad.From).size(), bad.To);
    WriteFile(project, changed);
    ProcessResult run = RunKorvane("", "run '" + project + "' --database '" + database + "'");
    EXPECT_NE(run.exitCode, ExitOk) << bad.To;
    EXPECT_TRUE(Contains(run.output, bad.Message)) << run.output;
    EXPECT_EQ(CountRows(database, "select count(*) from ADDRESS"), 0);
  }
}

TEST(InitCommandTest, BadInputIsRefusedWithoutWritingAProject) {
  TempFolder folder;
  std::string project = folder.File("p.xml");
  struct TBad {
    std::string Arguments;
    std::string Message;
  };
  const TBad cases[] = {
      {"'" + folder.File("none.fdb") + "'", "--out PROJECT-FILE"},
      {"'" + folder.File("none.fdb") + "' --out '" + project + "' --rows 0", "--rows takes a whole number"},
      {"'" + folder.File("none.fdb") + "' --out '" + project + "' --rows many", "not \"many\""},
      {"'" + folder.File("none.fdb") + "' --out '" + project + "' --locale xx_XX", "--locale takes one of en_US"},
  };
  for (const TBad& bad : cases) {
    ProcessResult result = RunKorvane("", "init " + bad.Arguments);
    EXPECT_EQ(result.exitCode, ExitUsage) << bad.Arguments;
    EXPECT_TRUE(Contains(result.output, bad.Message)) << result.output;
  }
  ProcessResult missing = RunKorvane("", "init '" + folder.File("none.fdb") + "' --out '" + project + "'");
  EXPECT_EQ(missing.exitCode, ExitErrors) << missing.output;
  EXPECT_FALSE(std::filesystem::exists(project));
}

}  // namespace
}  // namespace kor::test
