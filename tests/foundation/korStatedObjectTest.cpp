/*
 * Tests the state rules of TStatedObject. Change() marks an object modified only from its initial
 * or clean state, and it fires OnChange on every call. TStatedInterfaceObject also remembers
 * whether its first store came from the new state. It lets copying start from a clean object and
 * refuses a modified one with EAssertionFailed.
 */
#include <gtest/gtest.h>

#include "foundation/korException.h"
#include "foundation/korStatedObject.h"

namespace kor {
namespace {

TEST(StatedObject, ChangeRuleByState) {
  struct Case {
    void (*enter)(TStatedObject&);
    TObjectState after;
    bool changed;
  } cases[] = {
      {[](TStatedObject&) {}, osModified, true},
      {[](TStatedObject& o) { o.SetNew(); }, osNew, false},
      {[](TStatedObject& o) { o.SetClean(); }, osModified, true},
      {[](TStatedObject& o) { o.BeginLoad(); }, osLoading, false},
      {[](TStatedObject& o) { o.SetInactive(); }, osInactive, false},
  };
  for (const Case& c : cases) {
    TStatedObject o;
    int events = 0;
    o.OnChange = [&](TStatedObject&) { ++events; };
    c.enter(o);
    for (int i = 0; i < 10; ++i) o.Change();
    EXPECT_EQ(o.State(), c.after);
    EXPECT_EQ(o.Changed(), c.changed);
    EXPECT_EQ(events, 10);  // the event fires whatever the state
  }
}

TEST(StatedObject, InterfaceObjectRemembersItsFirstStore) {
  TStatedInterfaceObject o;
  o.SetNew();
  o.SetClean();
  EXPECT_TRUE(o.WasNew());
  EXPECT_TRUE(o.IsClean());
  // A second store of an object that is already clean clears the was-new flag. WasNew therefore
  // reports only the first store after SetNew.
  o.SetClean();
  EXPECT_FALSE(o.WasNew());
}

TEST(StatedObject, CopyOnlyFromCleanOrUndefined) {
  TStatedInterfaceObject clean;
  clean.SetClean();
  clean.BeginCopy();
  EXPECT_TRUE(clean.IsCopying());
  clean.Change();
  EXPECT_TRUE(clean.IsCopying());
  clean.EndCopy();
  EXPECT_TRUE(clean.IsClean());
  EXPECT_TRUE(clean.IsCopy());
  clean.Reset();
  EXPECT_TRUE(clean.IsNew());
  EXPECT_FALSE(clean.IsCopy());

  TStatedInterfaceObject modified;
  modified.Change();
  try {
    modified.BeginCopy();
    FAIL() << "copying a modified object must fail";
  } catch (const EAssertionFailed& e) {
    EXPECT_NE(e.Message().find("Cannot start copying an object unless it's state is \"clean\"."), std::string::npos);
    EXPECT_NE(e.Message().find("Assertion failure"), std::string::npos);
  }
}

}  // namespace
}  // namespace kor
