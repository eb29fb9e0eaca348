/*
 * Tests the generic layer beneath schemas. It covers dialect-3 quoting in QuoteIdentifier, and
 * TZPL_InterfaceList's lookup, sorting, moving, listener events, ownership and state queries,
 * using bare TNamed objects. TSearchResults is checked for its count of distinct objects. Two
 * small listeners record list events as kind and name pairs and destructions as pointers, so a
 * test can compare the exact sequence a list produces.
 */
#include "schema/korDBObjects.h"

#include <gtest/gtest.h>

#include "foundation/korText.h"
#include "schema/korDBObjectsImpl.h"

namespace kor {
namespace {

// Under dialect 3, upper-case names of letters, digits, _ and $ that start with a letter stay
// bare. Lower case, a leading digit or _, spaces, non-ASCII letters, empty text or force all bring
// quotes. Without dialect 3, names pass unchanged even when forced.
TEST(QuoteIdentifier, FollowsTheDialect3Rule) {
  struct Case {
    const char* name;
    bool force;
    bool dialect3;
    const char* expected;
  } cases[] = {
      {"CUSTOMER", false, true, "CUSTOMER"},
      {"ORDER_ID$", false, true, "ORDER_ID$"},
      {"A1", false, true, "A1"},
      {"Customer", false, true, "\"Customer\""},
      {"customer", false, true, "\"customer\""},
      {"1ST_ITEM", false, true, "\"1ST_ITEM\""},
      {"_X", false, true, "\"_X\""},
      {"ORDER ITEMS", false, true, "\"ORDER ITEMS\""},
      {"ÄRGER", false, true, "\"ÄRGER\""},
      {"", false, true, "\"\""},
      {"CUSTOMER", true, true, "\"CUSTOMER\""},
      {"Customer", false, false, "Customer"},
      {"CUSTOMER", true, false, "CUSTOMER"},
      // Properly quoted identifiers pass unchanged, forced or not.
      {"\"Customer\"", false, true, "\"Customer\""},
      {"\"My \"\"Best\"\" Table\"", true, true, "\"My \"\"Best\"\" Table\""},
      // Any other double quote is doubled inside new quotes, never handed to SQL as it is.
      {"My\"Name", false, true, "\"My\"\"Name\""},
      {"\"open", false, true, "\"\"\"open\""},
      {"\"A\"B\"", false, true, "\"\"\"A\"\"B\"\"\""},
      {"\"", true, true, "\"\"\"\""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QuoteIdentifier(c.name, c.force, c.dialect3), c.expected) << c.name << " force " << c.force;
}

// Plain objects with names; the list tests need nothing more.
class TNamed : public TZPL_SchemaObject {
public:
  explicit TNamed(const std::string& name) { SetName(name); }
};

struct TEventLog : IZPL_SchemaListener {
  std::vector<std::pair<TZPL_ListEventKind, std::string>> Events;
  // Attach and destroy events carry no object, so they are recorded with an empty name.
  void ListEvent(const TZPL_ListEvent& event) override {
    Events.emplace_back(event.Kind, event.Object ? event.Object->GetName() : std::string());
  }
};

struct TDestroyLog : IZPL_ObjectListener {
  std::vector<IZPL_BaseInterface*> Destroyed;
  void ObjectEvent(const TZPL_ObjectEvent& event) override { Destroyed.push_back(event.Object); }
};

std::vector<std::string> Names(const TZPL_InterfaceList& list) {
  std::vector<std::string> names;
  for (int i = 0; i < list.Count(); ++i) names.push_back(list.Get(i)->GetName());
  return names;
}

// Lookup is exact by default, so "ALPHA" finds the second entry, while ignoring case returns the
// first match, Alpha. AddUnique refuses the existing "Alpha" with -1 and the count stays 2.
TEST(InterfaceList, FindsByNameExactlyOrIgnoringCase) {
  TZPL_InterfaceList list(otTable);
  list.Add(std::make_unique<TNamed>("Alpha"));
  list.Add(std::make_unique<TNamed>("ALPHA"));
  EXPECT_EQ(list.FindByName("ALPHA"), list.Get(1));
  EXPECT_EQ(list.FindByName("alpha", true), list.Get(0));
  EXPECT_EQ(list.FindByName("alpha"), nullptr);
  EXPECT_EQ(list.AddUnique(std::make_unique<TNamed>("Alpha")), -1);
  EXPECT_EQ(list.Count(), 2);
}

TEST(InterfaceList, SortsInCaseInsensitiveNameOrder) {
  TZPL_InterfaceList list(otTable);
  for (const char* name : {"orders", "Customer", "B_2", "b_1", "ADDRESS", "_X", "customer"})
    list.Add(std::make_unique<TNamed>(name));
  list.Sort();
  std::vector<std::string> names = Names(list);
  // "_" sorts after the letters once they are upper-cased; equal names stay neighbours.
  EXPECT_EQ(names[0], "ADDRESS");
  EXPECT_EQ(names[1], "b_1");
  EXPECT_EQ(names[2], "B_2");
  // "Customer" and "customer" compare equal, so either may come first; both only need to be at
  // positions 3 and 4.
  EXPECT_TRUE(SameText(names[3], "customer") && SameText(names[4], "customer"));
  EXPECT_EQ(names[5], "orders");
  EXPECT_EQ(names[6], "_X");
}

// MoveUp on the first item and MoveDown on the last should change nothing. Moving A down gives B A
// C, and moving C up then gives B C A.
TEST(InterfaceList, MovesWithinBoundsAndNamesAMissingItem) {
  TZPL_InterfaceList list(otTable);
  for (const char* name : {"A", "B", "C"}) list.Add(std::make_unique<TNamed>(name));
  list.MoveUp(list.Get(0));
  list.MoveDown(list.Get(2));
  EXPECT_EQ(Names(list), (std::vector<std::string>{"A", "B", "C"}));
  list.MoveDown(list.Get(0));
  list.MoveUp(list.Get(2));
  EXPECT_EQ(Names(list), (std::vector<std::string>{"B", "C", "A"}));
  TNamed stranger("STRANGER");
  try {
    list.MoveUp(&stranger);
    FAIL();
  } catch (const EZPL_SchemaError& e) {
    EXPECT_STREQ(e.what(), "Item \"STRANGER\" not found in list.");
  }
}

// Remove should free A at once, so its destroy listener fires before Remove returns, and
// RemoveByName then finds no A. RemoveKeep takes B out of the list but keeps it in Removed(), and
// the list's own destruction should send lekDestroying last.
TEST(InterfaceList, TellsListenersAndFreesRemovedObjectsAfterwards) {
  TDestroyLog destroyed;
  TEventLog log;
  {
    TZPL_InterfaceList list(otTable);
    list.AttachListeners({&log});
    auto owned = std::make_unique<TNamed>("A");
    IZPL_BaseInterface* a = owned.get();
    a->AddListener(&destroyed);
    list.Add(std::move(owned));
    list.Add(std::make_unique<TNamed>("B"));
    list.Add(std::make_unique<TNamed>("C"));
    // NotifyChanged on B should produce one lekChanged event naming B.
    list.NotifyChanged(list.Get(1), nullptr);
    EXPECT_TRUE(list.Remove(a));
    EXPECT_EQ(destroyed.Destroyed, std::vector<IZPL_BaseInterface*>{a});
    EXPECT_FALSE(list.RemoveByName("A"));
    IZPL_BaseInterface* kept = list.RemoveKeep("B");
    ASSERT_EQ(list.Removed().size(), 1u);
    EXPECT_EQ(list.Removed()[0].get(), kept);
    EXPECT_EQ(Names(list), std::vector<std::string>{"C"});
  }
  using E = std::pair<TZPL_ListEventKind, std::string>;
  EXPECT_EQ(log.Events, (std::vector<E>{{lekListenersAttached, ""}, {lekAdded, "A"}, {lekAdded, "B"}, {lekAdded, "C"},
                                        {lekChanged, "B"}, {lekRemoved, "A"}, {lekRemoved, "B"}, {lekDestroying, ""}}));
}

TEST(InterfaceList, CombinedListsLeaveTheirObjectsAlone) {
  // The listener outlives the list, whose object tells it when it goes.
  TDestroyLog destroyed;
  TZPL_InterfaceList owner(otTable);
  owner.Add(std::make_unique<TNamed>("A"));
  owner.Get(0)->AddListener(&destroyed);
  {
    // false makes this list non-owning, so neither Remove nor its destruction should free A, which
    // stays in owner.
    TZPL_InterfaceList combined(otRelation, false);
    combined.AddAll(owner);
    EXPECT_TRUE(combined.Remove(owner.Get(0)));
  }
  EXPECT_TRUE(destroyed.Destroyed.empty());
  EXPECT_EQ(owner.Count(), 1);
}

TEST(InterfaceList, ReportsStateOfItsObjects) {
  TZPL_InterfaceList list(otTable);
  list.Add(std::make_unique<TNamed>("A"));
  list.Add(std::make_unique<TNamed>("B"));
  // After SetAllClean, changing B's owner should count as modified but not as new, until SetNew
  // marks A new.
  list.SetAllClean();
  EXPECT_FALSE(list.AnyModified());
  list.Get(1)->SetOwner("SYSDBA");
  EXPECT_TRUE(list.AnyModified());
  EXPECT_FALSE(list.AnyNew());
  list.Get(0)->GetObject()->SetNew();
  EXPECT_TRUE(list.AnyNew());
}

// When a result names a column, Item is expected to be that column. ObjectCount counts distinct
// first objects: a twice and b once give 2, and Clear resets the count to 0.
TEST(SearchResults, CountDistinctObjects) {
  TNamed a("A");
  TNamed b("B");
  TNamed column("COL");
  TSearchResults results;
  results.Add({&a, nullptr, "x", 1, 0});
  results.Add({&a, &column, "x", 7, 0});
  results.Add({&b, nullptr, "x", 3, 1});
  EXPECT_EQ(results.Count(), 3);
  EXPECT_EQ(results.ObjectCount(), 2);
  EXPECT_EQ(results.Get(0).Item, &a);
  EXPECT_EQ(results.Get(1).Item, &column);
  results.Clear();
  EXPECT_EQ(results.ObjectCount(), 0);
  results.Add({&b, nullptr, "y", 0, 0});
  EXPECT_EQ(results.ObjectCount(), 1);
}

}  // namespace
}  // namespace kor
