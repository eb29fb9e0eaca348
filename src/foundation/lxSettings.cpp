/*
 * Keeps settings in a flat list where keys and values are linked by their parent ItemID, and maps
 * each value to an INI section built from the registry key and its key path. Load and Save move
 * the values through a TIniFile that is not owned. Also builds the program's own settings and
 * keeps one global pointer to a settings object. Per-message "don't show again" answers go to a
 * separate INI file, which each call opens, reads or changes, and writes back on its own. An empty
 * value is kept apart from an unset one through TSetting's marker string.
 */
#include "foundation/lxSettings.h"

#include <filesystem>

#include "foundation/korFolders.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"

namespace kor {

// A default fills Value only when Value is empty; a value already held, including the empty
// marker, stays.
void TSetting::SetDefaultValue(std::string value) {
  defaultValue_ = std::move(value);
  if (Value.empty()) Value = defaultValue_;
}

// Tries the held value, then the default, then gives 0. For example, a Value of "x" with default
// "7" gives 7.
std::int64_t TSetting::AsInteger() const {
  std::int64_t v;
  if (TryStrToInt64(GetValue(), v)) return v;
  if (TryStrToInt64(defaultValue_, v)) return v;
  return 0;
}

// Builds the parent's path first, recursively. A value setting adds no segment of its own, so a
// value under key "Preferences" has path "Preferences", while a key "Win" under it has
// "Preferences\Win". A parent ItemID that is not found adds an empty path, so the result starts
// with "\".
std::string TSetting::GetPath(const TlxSettings& owner) const {
  if (Parent > 0) {
    const TSetting* parent = owner.FindByItemID(Parent);
    std::string path = parent ? parent->GetPath(owner) : std::string();
    return IsKey ? path + "\\" + Name : path;
  }
  return IsKey ? Name : std::string();
}

// Keys take ItemIDs from the same counter as values and have an empty default.
TSetting& TlxSettings::AddKey(std::string name, int parent) {
  TSetting& key = AddValue(std::move(name), std::string(), parent);
  key.IsKey = true;
  return key;
}

TSetting& TlxSettings::AddValue(std::string name, std::string defaultValue, int parent) {
  auto setting = std::make_unique<TSetting>();
  setting->Name = std::move(name);
  setting->Parent = parent;
  // ItemIDs start at 1 and only grow, so Parent 0 means top level and never matches a setting.
  setting->ItemID = nextItemID_++;
  setting->SetDefaultValue(std::move(defaultValue));
  // Each setting sits behind a unique_ptr, so returned references and stored pointers stay valid
  // as more settings are added.
  settings_.push_back(std::move(setting));
  return *settings_.back();
}

TSetting& TlxSettings::FindSetting(std::string_view name) const {
  // Keys are skipped, so a key and a value may share a name.
  for (const auto& s : settings_)
    if (!s->IsKey && SameText(s->Name, name)) return *s;
  throw ELXSettingNotFound(Format("Setting %s not found in the Registry.", name));
}

const TSetting* TlxSettings::FindByItemID(int itemID) const {
  for (const auto& s : settings_)
    if (s->ItemID == itemID) return s.get();
  return nullptr;
}

std::string TlxSettings::SectionOf(const TSetting& setting) const {
  // A top-level value has an empty path, so its section is the registry key followed by a single
  // "\".
  return SoftwareRegKey + "\\" + setting.GetPath(*this);
}

// A stored entry is loaded through SetValue, so an empty stored string becomes the marker; a
// missing entry resets the value to its default instead.
void TlxRzSettings::Load() {
  if (!RegIniFile) throw ELXSettings("Cannot load settings if there's no TRzRegIniFile component assigned.");
  for (const auto& s : Settings()) {
    if (s->IsKey) continue;
    std::string section = SectionOf(*s);
    if (RegIniFile->ValueExists(section, s->Name))
      s->SetValue(RegIniFile->ReadString(section, s->Name, s->DefaultValue()));
    else
      s->Value = s->DefaultValue();
  }
}

void TlxRzSettings::Save() {
  if (!RegIniFile) throw ELXSettings("Cannot save settings if there's no TRzRegIniFile component assigned.");
  // Only values are written, with the marker written as empty text. The single UpdateFile at the
  // end writes the file only if some entry changed.
  for (const auto& s : Settings())
    if (!s->IsKey) RegIniFile->WriteString(SectionOf(*s), s->Name, s->GetValue());
  RegIniFile->UpdateFile();
}

// File is declared before Settings, so it is already constructed when its address is taken.
// Version is a top-level value; DontShowForMessagesOnly lies under the Preferences key.
TProgramSettings::TProgramSettings(std::string fileName) : File(std::move(fileName)) {
  Settings.SoftwareRegKey = "Brimlow Raruzedadiz\\KOR30";
  Settings.RegIniFile = &File;
  Version = &Settings.AddValue("Version", "0");
  TSetting& preferences = Settings.AddKey("Preferences");
  DontShowForMessagesOnly = &Settings.AddValue("DontShowForMessagesOnly", "0", preferences.ItemID);
}

namespace {
// Not owned; SetGlobalSettings only stores the pointer.
TlxSettings* globalSettings = nullptr;

// Letters and digits stay; everything else becomes a blank.
std::string CleanIdentifier(std::string_view identifier) {
  // Every byte outside ASCII letters and digits becomes a blank, each byte of a multi-byte UTF-8
  // character included, and Trim drops the blanks at the ends. For example, "Msg.Save-1" gives
  // "Msg Save 1".
  std::string out(identifier);
  for (char& c : out) {
    bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!alnum) c = ' ';
  }
  return Trim(out);
}

std::string StorageOf(std::string_view storage) {
  // An empty storage selects the file named by GetDSAFileName.
  return storage.empty() ? GetDSAFileName() : std::string(storage);
}
}  // namespace

void SetGlobalSettings(TlxSettings* settings) { globalSettings = settings; }

TlxSettings& GlobalSettings() {
  KOR_ASSERT(globalSettings != nullptr, "No global settings component assigned.");
  return *globalSettings;
}

namespace {
// The INI file and section of a message identifier; blank ones are refused with the caller's text.
std::pair<std::string, std::string> DSAPlace(std::string_view storage, std::string_view identifier,
                                             const char* blankMessage) {
  // The identifier is cleaned before the check, so one made only of punctuation counts as blank
  // and raises.
  std::string section = CleanIdentifier(identifier);
  std::string file = StorageOf(storage);
  if (section.empty() || file.empty()) throw ELXSettings(blankMessage);
  return {file, section};
}
constexpr const char* GetBlank = "DSAIdentsGetState storage specifier blank";
constexpr const char* SetBlank = "DSAIdentsSetState storage specifier blank";
}  // namespace

int GetDSAModalResult(std::string_view storage, std::string_view identifier) {
  auto [file, section] = DSAPlace(storage, identifier, GetBlank);
  // A missing file, section or entry, or text that is not an integer, gives 0.
  return static_cast<int>(StrToInt64Def(TIniFile(file).ReadString(section, "ModalResult", "0"), 0));
}

bool GetDSADontShow(std::string_view storage, std::string_view identifier) {
  auto [file, section] = DSAPlace(storage, identifier, GetBlank);
  return TIniFile(file).ReadBool(section, "DontShow", false);
}

namespace {
template <typename Write>
void WriteDSA(std::string_view storage, std::string_view identifier, Write write) {
  // Each call reads the whole file, changes one entry and writes it back; UpdateFile skips the
  // write when the value was already stored.
  auto [file, section] = DSAPlace(storage, identifier, SetBlank);
  TIniFile ini(file);
  write(ini, section);
  ini.UpdateFile();
}
}  // namespace

void SetDSAShow(std::string_view storage, std::string_view identifier, bool show) {
  // The stored flag is the inverse of show.
  WriteDSA(storage, identifier, [&](TIniFile& ini, const std::string& section) { ini.WriteBool(section, "DontShow", !show); });
}

void SetDSAModalResult(std::string_view storage, std::string_view identifier, int result) {
  WriteDSA(storage, identifier,
           [&](TIniFile& ini, const std::string& section) { ini.WriteInteger(section, "ModalResult", result); });
}

void ResetDSAAnswers(std::string_view storage) {
  // Deleting the file drops every answer at once. std::filesystem::remove returns false without
  // raising when the file is absent.
  std::filesystem::remove(StorageOf(storage));
}

}  // namespace kor
