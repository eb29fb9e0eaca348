/*
 * Tests four areas: program settings kept in an INI file, lookup of settings by name, the store
 * for dialogs not to show again, and the one-instance rule of TlxSingleton. TProgramSettings binds
 * named settings to a file that Load and Save read and write. TlxRzSettings holds keys and values
 * that are found by name without regard to case.
 */
#include <gtest/gtest.h>

#include "foundation/lxSettings.h"
#include "foundation/lxSingleton.h"
#include "korTestSupport.h"

namespace kor {
namespace {

TEST(Settings, SaveAndLoadThroughTheIniFile) {
  test::TempFolder folder;
  std::string file = folder.File("UserSettings.ini");
  {
    TProgramSettings settings(file);
    settings.Settings.Load();
    // Before anything is saved, the version reads as 0.
    EXPECT_EQ(settings.Version->GetValue(), "0");
    settings.Version->SetValue("3.1.0");
    settings.DontShowForMessagesOnly->SetValue("");  // set to empty, not left unset
    settings.Settings.Save();
  }
  std::string text = test::ReadFile(file);
  // Keys become bracketed section names, and each value is written under the section of its key.
  EXPECT_NE(text.find("[Brimlow Raruzedadiz\\KOR30\\]\nVersion=3.1.0\n"), std::string::npos) << text;
  EXPECT_NE(text.find("[Brimlow Raruzedadiz\\KOR30\\Preferences]\nDontShowForMessagesOnly=\n"), std::string::npos)
      << text;

  TProgramSettings again(file);
  again.Settings.Load();
  EXPECT_EQ(again.Version->GetValue(), "3.1.0");
  EXPECT_EQ(again.DontShowForMessagesOnly->GetValue(), "");
  // An empty value reads as integer 0.
  EXPECT_EQ(again.DontShowForMessagesOnly->AsInteger(), 0);
}

TEST(Settings, FindSettingAndIntegerFallbacks) {
  TlxRzSettings settings;
  TSetting& key = settings.AddKey("Size");
  TSetting& value = settings.AddValue("size", "42", key.ItemID);
  EXPECT_EQ(&settings.FindSetting("SIZE"), &value);  // keys of the same name are passed over
  EXPECT_EQ(value.GetPath(settings), "Size");
  value.SetValue("not a number");
  // A value that does not parse leaves AsInteger at 42, the number the value was created with.
  EXPECT_EQ(value.AsInteger(), 42);
  try {
    settings.FindSetting("Colour");
    FAIL();
  } catch (const ELXSettingNotFound& e) {
    EXPECT_EQ(e.Message(), "Setting Colour not found in the Registry.");
  }
  // With no file given, Load throws ELXSettings.
  EXPECT_THROW(settings.Load(), ELXSettings);
}

TEST(Settings, DontShowAgainStore) {
  test::TempFolder folder;
  std::string file = folder.File("DSADialogs.ini");
  SetDSAModalResult(file, "Confirm: delete project?", 6);
  SetDSAShow(file, "Confirm: delete project?", false);
  EXPECT_EQ(GetDSAModalResult(file, "Confirm: delete project?"), 6);
  // The message becomes a section name by turning ':' and '?' into spaces and trimming. The spaced
  // form therefore finds the same entry.
  EXPECT_TRUE(GetDSADontShow(file, "Confirm  delete project "));
  EXPECT_NE(test::ReadFile(file).find("[Confirm  delete project]"), std::string::npos);
  EXPECT_EQ(GetDSAModalResult(file, "never asked"), 0);
  // A message with no usable characters cannot name a section and is refused.
  EXPECT_THROW(SetDSAShow(file, "?!", true), ELXSettings);
}

class TProjectManagerLike : public TlxSingleton {
public:
  static constexpr const char* ClassName = "TProjectManagerLike";
  TProjectManagerLike() : TlxSingleton(ClassName) {}
};

TEST(Singleton, OneInstancePerClass) {
  TProjectManagerLike& first = GetInstance<TProjectManagerLike>();
  // The first request creates the instance. A direct construction while it exists throws, and the
  // registered instance stays the same.
  EXPECT_EQ(&GetInstance<TProjectManagerLike>(), &first);
  try {
    TProjectManagerLike second;
    FAIL();
  } catch (const ElxSingletonException& e) {
    EXPECT_EQ(e.Message(), "Cannot create multiple instances of class \"TProjectManagerLike\".");
  }
  EXPECT_EQ(&GetInstance<TProjectManagerLike>(), &first);
}

}  // namespace
}  // namespace kor
