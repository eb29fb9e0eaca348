#pragma once
// Named settings kept in an INI file, the program's settings, and the store of
// messages the user chose not to see again.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/korException.h"
#include "foundation/lxIniFile.h"

namespace kor {

KOR_DECLARE_EXCEPTION(ELXSettings, Exception);
KOR_DECLARE_EXCEPTION(ELXSettingNotFound, ELXSettings);

class TlxSettings;

class TSetting {
public:
  // Tells a value that was set to empty from one never set.
  static constexpr const char* EmptyMarker = "LXS$EMPTY";

  std::string Value;
  bool IsKey = false;
  std::string Name;
  int Parent = 0;  // ItemID of the key this setting lies under
  int ItemID = 0;

  const std::string& DefaultValue() const { return defaultValue_; }
  // Also becomes the value while none is held.
  void SetDefaultValue(std::string value);

  std::string GetValue() const { return Value == EmptyMarker ? std::string() : Value; }
  void SetValue(std::string_view value) { Value = value.empty() ? std::string(EmptyMarker) : std::string(value); }
  // The value as an integer, else the default as an integer, else 0.
  std::int64_t AsInteger() const;
  // The key path: parent keys joined by "\", this setting's name included when it is a key.
  std::string GetPath(const TlxSettings& owner) const;

private:
  std::string defaultValue_;
};

class TlxSettings {
public:
  virtual ~TlxSettings() = default;

  std::string SoftwareRegKey = "<company>\\<application>";

  const std::vector<std::unique_ptr<TSetting>>& Settings() const { return settings_; }
  TSetting& AddKey(std::string name, int parent = 0);
  TSetting& AddValue(std::string name, std::string defaultValue, int parent = 0);
  // The first non-key setting of that name, ignoring case.
  TSetting& FindSetting(std::string_view name) const;
  const TSetting* FindByItemID(int itemID) const;

  virtual void Load() = 0;
  virtual void Save() = 0;

protected:
  // INI section of a value setting: the registry key followed by "\" and its path.
  std::string SectionOf(const TSetting& setting) const;

private:
  std::vector<std::unique_ptr<TSetting>> settings_;
  int nextItemID_ = 1;
};

// Settings held in an INI file; the file object is not owned.
class TlxRzSettings : public TlxSettings {
public:
  TIniFile* RegIniFile = nullptr;

  void Load() override;
  void Save() override;
};

// The program's settings, stored in UserSettings.ini of the user data folder.
struct TProgramSettings {
  TIniFile File;
  TlxRzSettings Settings;
  TSetting* Version;
  TSetting* DontShowForMessagesOnly;

  explicit TProgramSettings(std::string fileName);
};

void SetGlobalSettings(TlxSettings* settings);
// Fails the internal consistency check when none was set.
TlxSettings& GlobalSettings();

// Don't-show-again store: per message identifier the button that closed it and the
// don't-show flag. An empty storage means the user's DSADialogs.ini.
int GetDSAModalResult(std::string_view storage, std::string_view identifier);
bool GetDSADontShow(std::string_view storage, std::string_view identifier);
void SetDSAShow(std::string_view storage, std::string_view identifier, bool show);
void SetDSAModalResult(std::string_view storage, std::string_view identifier, int result);
// Forgets every stored answer: each message is shown again.
void ResetDSAAnswers(std::string_view storage);

}  // namespace kor
