/*
 * Checks the fill project: its option store with defaults, boolean parsing and change
 * notification, building and reordering the item list from a test schema, lookups and the data
 * writer, relative path handling, and ordering tables by their references. Most tests use
 * TProjectFixture, which supplies Schema, Project and Engine; items come either from Schema
 * through BuildItems or from AddCommand. The DependencySort cases depend on the exact placement
 * and tie-break rules traced in their comments, so changing those rules changes the expected
 * orders.
 */
#include "filler/project/korFillProject.h"

#include <gtest/gtest.h>

#include "korSpineTestSupport.h"

namespace kor::test {
namespace {

// Collects item Names in list order, so a whole ordering can be checked in one expectation.
std::vector<std::string> ItemNames(const TkorFillProject& project) {
  std::vector<std::string> names;
  for (const auto& item : project.Items()) names.push_back(item->Name);
  return names;
}

TEST(FillProjectOptions, NewProjectHoldsTheDefaults) {
  TkorFillProject project;
  project.SetNew();
  // Entries returns the options in this order; options not listed, such as CSV_NULL_AS, are absent
  // rather than stored as empty text.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"DB_EMPTY_TABLES_REVERSE_ORDER", "True"}, {"SCRIPT_INSERT_COMMIT", "True"}, {"CSV_TEXT_DELIM", "\""},
      {"CSV_COLUMN_DELIM", ","},                 {"CSV_INCLUDE_HEADER", "True"},
  };
  EXPECT_EQ(project.Options.Entries(), expected);
  EXPECT_FALSE(project.Options.HasOption(CSV_NULL_AS));
  EXPECT_EQ(project.Options.GetText(CSV_NULL_AS), "");
  EXPECT_FALSE(project.Options.GetBoolean(CSV_USE_WINDOWS_DATE));
  // A lower-case key finds the same option, so option names match without regard to case.
  EXPECT_TRUE(project.Options.GetBoolean("db_empty_tables_reverse_order"));
}

TEST(FillProjectOptions, BooleanRule) {
  struct Case {
    const char* text;
    bool expected;
  };
  // Per these cases, texts that read as integers such as "-3" and "$10" are true, as is "true" in
  // any case; "1.5", "yes", the empty text and " 1" with a leading space are false.
  const Case cases[] = {{"True", true},  {"true", true},   {"TRUE", true},  {"1", true},
                        {"-3", true},    {"$10", true},    {"False", false}, {"0", false},
                        {"", false},     {"yes", false},   {"1.5", false},  {" 1", false}};
  TkorFillProject project;
  for (const Case& c : cases) {
    project.Options.SetText(FILE_OVERWRITE, c.text);
    EXPECT_EQ(project.Options.GetBoolean(FILE_OVERWRITE), c.expected) << '"' << c.text << '"';
    // The free function must agree with GetBoolean on every case.
    EXPECT_EQ(OptionTextIsTrue(c.text), c.expected) << '"' << c.text << '"';
  }
}

TEST(FillProjectOptions, ChangesMarkTheProjectOnlyWhenTheValueDiffers) {
  TkorFillProject project;
  project.SetNew();
  // SetClean gives a baseline where IsModified is false, so only the changes below can set it.
  project.SetClean();
  int listChanges = 0;
  project.Options.OnChange = [&] { ++listChanges; };

  // All three writes store the value already there (CSV_NULL_AS is absent and reads as ""), so
  // neither the project nor OnChange may react.
  project.Options.SetBoolean(DB_EMPTY_TABLES_REVERSE_ORDER, true);
  project.Options.SetText(CSV_COLUMN_DELIM, ",");
  project.Options.SetText(CSV_NULL_AS, "");
  EXPECT_FALSE(project.IsModified());
  EXPECT_EQ(listChanges, 0);

  project.Options.SetBoolean(DB_EMPTY_TABLES_REVERSE_ORDER, false);
  EXPECT_TRUE(project.IsModified());
  EXPECT_EQ(listChanges, 1);
  // Booleans are stored as the texts "True" and "False".
  EXPECT_EQ(project.Options.GetText(DB_EMPTY_TABLES_REVERSE_ORDER), "False");

  // Writing empty text removes the option instead of storing "", and this still counts as a
  // change.
  project.Options.SetText(CSV_COLUMN_DELIM, "");
  EXPECT_FALSE(project.Options.HasOption(CSV_COLUMN_DELIM));
  EXPECT_EQ(listChanges, 2);
}

TEST(FillProjectOptions, FileFolderKeepsATrailingDelimiter) {
  struct Case {
    const char* folder;
    const char* stored;
  };
  // A delimiter already at the end is kept, a missing one is added in the path's own style, and an
  // empty folder stays empty.
  const Case cases[] = {{"C:\\out", "C:\\out\\"}, {"C:\\out\\", "C:\\out\\"}, {"/tmp/out", "/tmp/out/"}, {"", ""}};
  for (const Case& c : cases) {
    TkorFillProject project;
    project.Options.SetFileFolder(c.folder);
    EXPECT_EQ(project.Options.GetText(FILE_FOLDER), c.stored);
  }
}

TEST(FillProjectOptions, StoreWithoutOwnerIsAnInternalError) {
  // An option store needs an owning project; nullptr fails an assertion.
  EXPECT_THROW(TkorFillProjectOptions(nullptr), EAssertionFailed);
}

class FillProjectTest : public ::testing::Test, public TProjectFixture {};

// Views and the procedure without inputs are left out; tables come first, sorted by display name,
// then procedures.
TEST_F(FillProjectTest, BuildItemsListsTablesThenProceduresWithInputs) {
  Schema.AddTable("ORDERS");
  Schema.AddTable("customer");
  Schema.AddTable("ARTICLE");
  Schema.AddView("V_ORDERS");
  Schema.AddProcedure("NO_INPUTS");
  Schema.AddProcedure("ADD_ORDER").Input("ID", dtInteger);
  Project.BuildItems();

  // Display names sort as written: the quoted name comes first.
  EXPECT_EQ(ItemNames(Project), (std::vector<std::string>{"\"customer\"", "ARTICLE", "ORDERS", "ADD_ORDER"}));
  // Tables become relation items and procedures become stored-procedure items.
  EXPECT_NE(dynamic_cast<TkorFillableRelation*>(&Project.Item(0)), nullptr);
  EXPECT_NE(dynamic_cast<TkorFillableStoredProcedure*>(&Project.Item(3)), nullptr);
  // The schema object keeps the unquoted name while the item Name carries the quotes.
  EXPECT_EQ(Project.Item(0).SchemaObject()->GetName(), "customer");
  // New items start unfilled, with 10000 rows and 1000 rows per transaction.
  EXPECT_FALSE(Project.Item(0).Fill);
  EXPECT_EQ(Project.Item(0).Rows, 10000);
  EXPECT_EQ(Project.Item(0).RowsPerTransaction, 1000);

  // A second BuildItems replaces the list instead of appending, and with procedures unsupported
  // only the three tables remain.
  Schema.HasProcedures = false;
  Project.BuildItems();
  EXPECT_EQ(Project.ItemCount(), 3);
}

TEST_F(FillProjectTest, MovesAtTheEndsKeepTheOrderButReportAChange) {
  AddCommand("A", {});
  AddCommand("B", {});
  AddCommand("C", {});
  int changes = 0;
  Project.OnChange = [&](TStatedObject&) { ++changes; };

  // Moving the first item up or the last item down keeps the order but still fires OnChange.
  Project.MoveItemUp(0);
  Project.MoveItemDown(2);
  EXPECT_EQ(ItemNames(Project), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(changes, 2);

  // Moves take either an item pointer or an index.
  Project.MoveItemDown(&Project.Item(0));
  EXPECT_EQ(ItemNames(Project), (std::vector<std::string>{"B", "A", "C"}));
  Project.MoveItemUp(2);
  EXPECT_EQ(ItemNames(Project), (std::vector<std::string>{"B", "C", "A"}));
  EXPECT_EQ(changes, 4);
}

TEST_F(FillProjectTest, FindItemReturnsTheLastMatchOfTheClass) {
  Schema.AddTable("DUP");
  Project.BuildItems();
  AddCommand("DUP", {});
  TkorFillable& second = AddCommand("DUP", {});
  AddCommand("other", {});

  // FindItem compares case-sensitively and returns the last matching item; the template form looks
  // only at items of that class, so the earlier relation at index 0 is found only as
  // TkorFillableRelation.
  EXPECT_EQ(Project.FindItem("DUP"), &second);
  EXPECT_EQ(Project.FindItem<TkorFillableSQLCommand>("DUP"), &second);
  EXPECT_EQ(Project.FindItem<TkorFillableRelation>("DUP"), &Project.Item(0));
  EXPECT_EQ(Project.FindItem("dup"), nullptr);
  EXPECT_EQ(Project.IndexOfItem(&second), 2);
  // IndexOfItem gives -1 for nullptr.
  EXPECT_EQ(Project.IndexOfItem(nullptr), -1);
}

TEST_F(FillProjectTest, ClearSettingsResetsBuiltFieldsAndFreesLookups) {
  auto& command = AddCommand("C", {{"A", dtText}, {"B", dtText}});
  command.Fill = true;
  Field(command, 1).SetFillType(fltRandomValues);
  command.AddLookup(std::make_unique<TTestLookup>(&command, "L", NumberedRows(2)));
  // ASSERT, so the checks after ClearSettings start from a known filled state.
  ASSERT_EQ(Project.ItemsToFillCount(), 1);
  ASSERT_EQ(Project.GetAllLookups().size(), 1u);

  // ClearSettings turns Fill off, drops field fill types and frees the item's lookups.
  Project.ClearSettings();
  EXPECT_EQ(Project.ItemsToFillCount(), 0);
  EXPECT_FALSE(command.HasFillTypes());
  EXPECT_TRUE(command.Lookups().empty());
}

TEST_F(FillProjectTest, DataWriterIsMadeOnceWithACopyOfTheOptions) {
  Project.SetDataTarget(tgtCSVFiles);
  Project.Options.SetText(CSV_NULL_AS, "<null>");
  // The writer is made on this first call and reused; it takes a copy of the options as they are
  // now, so the later CSV_NULL_AS change is not seen.
  TAbstractDataWriter& writer = Project.GetDataWriter();
  Project.Options.SetText(CSV_NULL_AS, "changed");

  EXPECT_EQ(&Project.GetDataWriter(), &writer);
  // The writer also looks up option names without regard to case.
  EXPECT_EQ(writer.GetOptionValue("csv_null_as"), "<null>");
  EXPECT_TRUE(writer.HasOption(CSV_INCLUDE_HEADER));
  // The writer is given the project's structure engine.
  EXPECT_EQ(writer.StructureEngine, &Engine);
  // Once a writer exists, changing the data target fails an assertion.
  EXPECT_THROW(Project.SetDataTarget(tgtYAMLFiles), EAssertionFailed);
}

TEST_F(FillProjectTest, UnknownDataTargetMakesNoWriter) {
  // 5 matches no handled target: GetDataWriter throws and keeps no writer, so a valid target can
  // make one afterwards.
  Project.SetDataTarget(5);
  try {
    Project.GetDataWriter();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Unhandled data target type in GetDataWriter");
  }
  EXPECT_FALSE(Project.HasDataWriter());
  Project.SetDataTarget(tgtDatabase);
  EXPECT_NO_THROW(Project.GetDataWriter());
}

TEST(FillProjectPaths, MakeRelativePath) {
  struct Case {
    const char* external;
    const char* loaded;
    const char* path;
    const char* expected;
  };
  // Paths under ExternalFolder become relative; Windows paths compare without case ("c:\PROJ"
  // matches "C:\proj") while POSIX paths compare exactly; a folder without a trailing delimiter
  // matches only a whole component ("/home/u/proj" does not match "/home/u/project").
  // LoadedExternalFolder is tried when ExternalFolder does not match, but an empty ExternalFolder
  // leaves every path absolute.
  const Case cases[] = {
      {"C:\\proj\\", "", "D:\\data\\x.csv", "D:\\data\\x.csv"},
      {"C:\\proj\\", "", "C:\\proj\\files\\x.csv", "files\\x.csv"},
      {"C:\\proj", "", "c:\\PROJ\\x.csv", "x.csv"},
      {"\\\\srv\\share\\proj\\", "", "\\\\srv\\share\\proj\\a\\b.txt", "a\\b.txt"},
      {"/home/u/proj/", "", "/home/u/proj/lists/names.txt", "lists/names.txt"},
      {"/home/u/proj", "", "/home/u/project/x.txt", "/home/u/project/x.txt"},
      {"/home/u/proj/", "", "/home/u/PROJ/x.txt", "/home/u/PROJ/x.txt"},
      {"/home/u/other/", "/home/u/proj/", "/home/u/proj/x.txt", "x.txt"},
      {"/home/u/other/", "/home/u/proj/", "/srv/x.txt", "/srv/x.txt"},
      {"", "/home/u/proj/", "/home/u/proj/x.txt", "/home/u/proj/x.txt"},
  };
  for (const Case& c : cases) {
    TkorFillProject project;
    project.ExternalFolder = c.external;
    project.LoadedExternalFolder = c.loaded;
    EXPECT_EQ(project.MakeRelativePath(c.path), c.expected) << c.path;
  }
}

TEST(FillProjectPaths, ExtractRelativePathClimbsOutOfTheBase) {
  // Each base component the target does not share becomes one ".." step in the path's delimiter
  // style: "/a/b/c/" and "/a/x/y.txt" share "/a", so b and c give "../../" before "x/y.txt"; a
  // different drive returns the target unchanged.
  EXPECT_EQ(ExtractRelativePath("/a/b/c/", "/a/x/y.txt"), "../../x/y.txt");
  EXPECT_EQ(ExtractRelativePath("C:\\a\\b\\", "C:\\a\\y.txt"), "..\\y.txt");
  EXPECT_EQ(ExtractRelativePath("C:\\a\\", "D:\\a\\y.txt"), "D:\\a\\y.txt");
}

class DependencySortTest : public ::testing::Test, public TProjectFixture {
protected:
  // Builds the items from the schema and sorts all of them.
  std::vector<std::string> Sorted() {
    Project.BuildItems();
    std::vector<TkorFillable*> items;
    for (const auto& item : Project.Items()) items.push_back(item.get());
    // DependencySort reorders the vector in place.
    DependencySort(items);
    std::vector<std::string> names;
    for (TkorFillable* item : items) names.push_back(item->Name);
    return names;
  }
};

TEST_F(DependencySortTest, ChainsComeOutInReferenceOrderWithProceduresLast) {
  // Built items arrive in name order (A, B, C, M, Z, then P); A has no references, B and C follow
  // it, the unrelated M and Z keep their order, and the procedure goes last.
  Schema.AddTable("C").References("B");
  Schema.AddTable("B").References("A");
  Schema.AddTable("A");
  Schema.AddTable("Z");
  Schema.AddTable("M");
  Schema.AddProcedure("P").Input("X", dtInteger);
  // A table whose references were placed earlier in the same pass follows at once.
  EXPECT_EQ(Sorted(), (std::vector<std::string>{"A", "B", "C", "M", "Z", "P"}));
}

TEST_F(DependencySortTest, SelfReferenceIsPlacedInTheFirstPass) {
  // Name order gives BASE, LEAF, TREE: BASE is placed, LEAF waits for TREE, TREE is placed despite
  // referring to itself, and LEAF follows.
  Schema.AddTable("TREE").References("TREE");
  Schema.AddTable("LEAF").References("TREE");
  Schema.AddTable("BASE");
  EXPECT_EQ(Sorted(), (std::vector<std::string>{"BASE", "TREE", "LEAF"}));
}

TEST_F(DependencySortTest, SelfReferenceWithAnOpenReferenceNeedsTheForcedStep) {
  // NODE refers to itself and to GROUP_, which waits for NODE: only forcing breaks it.
  Schema.AddTable("NODE").References("NODE").References("GROUP_");
  // GROUP_ comes before NODE in name order, so it is the table forced, which then frees NODE.
  Schema.AddTable("GROUP_").References("NODE");
  EXPECT_EQ(Sorted(), (std::vector<std::string>{"GROUP_", "NODE"}));
}

TEST_F(DependencySortTest, CycleIsBrokenByTheTableWithFewestReferencesLeft) {
  Schema.AddTable("A").References("B").References("C");
  Schema.AddTable("B").References("A");
  Schema.AddTable("C").References("B");
  // After B is forced, C (needing only B), then A (needing B and C), then D (needing A) can be
  // placed.
  Schema.AddTable("D").References("A");
  // A has two references into the cycle, B, C and D one each; they are examined in name
  // order, so B is chosen and C and D, with as many keys as their predecessor, do not replace it.
  EXPECT_EQ(Sorted(), (std::vector<std::string>{"B", "C", "A", "D"}));
}

TEST_F(DependencySortTest, TiesGoToTheTableWithFewerKeysThanItsPredecessor) {
  // OUTSIDE and OUTSIDE2 are not items, yet they count among X's keys for the tie-break.
  Schema.AddTable("X").References("Y").References("OUTSIDE").References("OUTSIDE2");
  Schema.AddTable("Y").References("X");
  // Both have one reference into the cycle; scanning X then Y, Y has fewer keys than X.
  EXPECT_EQ(Sorted(), (std::vector<std::string>{"Y", "X"}));
}

TEST_F(FillProjectTest, ShuffleTablesOrdersTheChosenItemsFirst) {
  Schema.AddTable("ORDERS").References("CUSTOMER");
  Schema.AddTable("CUSTOMER");
  Schema.AddTable("ARTICLE");
  Project.BuildItems();  // ARTICLE, CUSTOMER, ORDERS
  Project.FindItem("ORDERS")->Fill = true;
  Project.FindItem("CUSTOMER")->Fill = true;
  Project.SetClean();

  // Only items marked Fill are sorted and placed first, with the rest after them; the project is
  // marked modified because the order changed.
  Project.ShuffleTables(smTablesToFill);
  EXPECT_EQ(ItemNames(Project), (std::vector<std::string>{"CUSTOMER", "ORDERS", "ARTICLE"}));
  EXPECT_TRUE(Project.IsModified());

  Project.SetClean();
  Project.FindItem("ORDERS")->Fill = false;
  Project.FindItem("CUSTOMER")->Fill = false;
  // With no item marked Fill the order stays as it is and the project stays clean.
  Project.ShuffleTables(smTablesToFill);
  EXPECT_EQ(ItemNames(Project), (std::vector<std::string>{"CUSTOMER", "ORDERS", "ARTICLE"}));
  EXPECT_FALSE(Project.IsModified());

  try {
    // 3 is no known method: the call throws and leaves the order untouched.
    Project.ShuffleTables(3);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Unhandled \"ShuffleMethod\" in ShuffleTables");
  }
  EXPECT_EQ(ItemNames(Project), (std::vector<std::string>{"CUSTOMER", "ORDERS", "ARTICLE"}));

  // smAllTables sorts every item, giving ARTICLE, CUSTOMER, ORDERS.
  Project.ShuffleTables(smAllTables);
  EXPECT_EQ(ItemNames(Project), (std::vector<std::string>{"ARTICLE", "CUSTOMER", "ORDERS"}));
}

TEST_F(FillProjectTest, ShuffleTablesNeedsForeignKeySupport) {
  Schema.AddTable("B");
  Schema.AddTable("A");
  Project.BuildItems();
  Project.MoveItemDown(0);  // B, A
  Schema.HasForeignKeys = false;
  // Without foreign key support ShuffleTables leaves the order as it was.
  Project.ShuffleTables(smAllTables);
  EXPECT_EQ(ItemNames(Project), (std::vector<std::string>{"B", "A"}));
}

}  // namespace
}  // namespace kor::test
