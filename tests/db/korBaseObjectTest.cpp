// Persistent objects: identity in XML, change times, and lists with listeners and filters.

#include "db/korBaseObject.h"

#include <gtest/gtest.h>

#include "db/korDBRegistration.h"
#include "foundation/lxXMLParser.h"

namespace kor {
namespace {

// A second persistent class, so that the list test holds objects of two classes; NewInstance
// returns a fresh TOther.
class TOther : public TkorBasePersistentObject {
protected:
  std::unique_ptr<TkorBasePersistentObject> NewInstance() const override { return std::make_unique<TOther>(); }
};

struct Recorder : IkorListListener {
  std::vector<std::pair<TkorListAction, TkorBasePersistentObject*>> events;
  // Each event keeps the item's address, so the test can check which object was reported, not just
  // which kind.
  void ListEvent(TkorListAction action, TkorBasePersistentObject& item) override { events.push_back({action, &item}); }
};

// An object with both ID and GID is saved by its ID alone, with no GID attribute, and an empty
// description writes no DESC attribute.
TEST(BasePersistentObject, XMLIdentityIsTheIDOrElseTheGID) {
  TCustomDBRegistration numbered;
  numbered.ID = 42;
  numbered.NewGID();
  numbered.Alias = "A";
  TlxXMLNode first("DB");
  numbered.SaveToXMLNode(first, 1);
  EXPECT_EQ(first.ReadString("ID"), "42");
  EXPECT_EQ(first.FindAttribute("GID"), nullptr);
  EXPECT_EQ(first.FindAttribute("DESC"), nullptr);

  TCustomDBRegistration guid;
  guid.NewGID();
  guid.Alias = "B";
  guid.Description = "about";
  guid.Password = "as entered";
  TlxXMLNode second("DB");
  guid.SaveToXMLNode(second, 1);
  TCustomDBRegistration back;
  // With no ID the GID is the identity. Loading brings back description and password unchanged and
  // leaves the object clean.
  back.LoadFromXMLNode(second, 1);
  EXPECT_EQ(back.GID, guid.GID);
  EXPECT_EQ(back.Description, "about");
  EXPECT_EQ(back.Password, "as entered");
  EXPECT_TRUE(back.IsClean());

  TCustomDBRegistration none;
  TlxXMLNode third("DB");
  // With neither ID nor GID there is no identity to write, so saving throws.
  EXPECT_THROW(none.SaveToXMLNode(third, 1), EAssertionFailed);
}

TEST(BasePersistentObject, AnUnchangedNameIsNoChange) {
  TCustomDBRegistration registration;
  // Loading mode with a direct field write and SetClean gives a clean baseline whose Modified time
  // is recorded.
  registration.BeginLoad();
  registration.Alias = "Same";
  registration.SetClean();
  TDateTime modified = registration.Modified;
  registration.SetAlias("Same");
  // Neither the same alias nor a blank description over an empty one counts as a change. The
  // object stays clean and Modified keeps its time.
  registration.SetDescription("  ");
  EXPECT_TRUE(registration.IsClean());
  EXPECT_EQ(registration.Modified, modified);
  registration.SetAlias("Other");
  EXPECT_TRUE(registration.IsModified());
}

TEST(BasePersistentObjectList, ListenersHearAddAndRemoveAndFiltersKeepOrder) {
  TkorBasePersistentObjectList list;
  Recorder recorder;
  list.AddListener(&recorder);
  TkorBasePersistentObject& a = list.Add(std::make_unique<TCustomDBRegistration>());
  list.Add(std::make_unique<TOther>());
  TkorBasePersistentObject& c = list.Add(std::make_unique<TCustomDBRegistration>());
  // Extract hands ownership back and reports laRemoved with the same address, making four events:
  // three adds and one removal.
  std::unique_ptr<TkorBasePersistentObject> taken = list.Extract(&c);
  ASSERT_EQ(recorder.events.size(), 4u);
  EXPECT_EQ(recorder.events[0], std::make_pair(laAdded, &a));
  EXPECT_EQ(recorder.events[3], std::make_pair(laRemoved, taken.get()));
  // Re-added, c now follows the TOther. OfClass skips the TOther and yields a and then c, in list
  // order.
  list.Add(std::move(taken));
  std::vector<TkorBasePersistentObject*> registrations;
  for (TCustomDBRegistration& item : list.OfClass<TCustomDBRegistration>()) registrations.push_back(&item);
  EXPECT_EQ(registrations, (std::vector<TkorBasePersistentObject*>{&a, &c}));
  EXPECT_EQ(list.CountOfClass<TOther>(), 1);
  // The recorder is destroyed before the list, so it is removed while both still exist.
  list.RemoveListener(&recorder);
}

}  // namespace
}  // namespace kor
