#pragma once
// Presets (templates on the screens): named fill settings for one data type, stored in PRESETS
// and PRESET_VALUES. The settings themselves are the TFillPreset the fill fields apply; a preset
// class per data type writes them as value strings and name=value options and reads them back.
//
// Text presets also keep LengthFrom and LengthTo, as the options LENGTHFROM and LENGTHTO (only
// when not 0, so older rows and the samples read the same): without them a random text preset
// would come back with lengths 0 and make empty texts.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "db/korBaseObject.h"
#include "filler/generation/korFillFields.h"

namespace kor {

class TdmUser;

// The longest name PRESETS.PR_NAME holds, in characters.
constexpr int PresetNameLimit = 250;

class TCustomPreset : public TkorBasePersistentObject {
public:
  virtual TDataType GetDataType() const = 0;
  const TFillPreset& Settings() const { return settings_; }
  TFillType GetFillType() const { return settings_.FillType; }

  // Stores a typed setting and reports a change only when the value differs:
  // preset.Set(&TFillPreset::IntValue1, std::int64_t{5}).
  template <class T, class V>
  void Set(T TFillPreset::*field, V&& value) {
    if (settings_.*field == value) return;
    settings_.*field = std::forward<V>(value);
    Change();
  }
  void SetFillType(TFillType value) { Set(&TFillPreset::FillType, value); }
  // The list of a list preset (the only preset that keeps value strings once loaded).
  void SetValueList(std::vector<std::string> values) { Set(&TFillPreset::ValueList, std::move(values)); }

  // The value strings of the typed settings, as stored.
  std::vector<std::string> GetValues() const;
  // The options: while loading as the loader filled them, otherwise made from the settings.
  TNameValueList GetOptions() const;
  // The option lines as one text, each line followed by CR LF.
  std::string OptionsText() const;
  // The loader's options (PR_OPTIONS, the OPTIONS attribute); parsed by SetClean.
  void SetLoadedOptions(std::string_view text);

  // After loading, the stored value strings (in ValueList) and options become the settings.
  void SetClean() override;
  void LoadFromDataset(TZPL_Cursor& row) override;
  std::string GetSaveSQL() const override;
  void SetSaveParams(TkorParams& params) override;
  std::string GetDeleteSQL() const override { return "delete from presets where presetid = :presetid"; }
  void SetDeleteParams(TkorParams& params) override;
  // Refuses a name longer than PR_NAME holds, then replaces the stored values.
  void BeforeSave(IkorConfigDatabase& database) override;
  void AfterSave(IkorConfigDatabase& database) override;
  void AssignTo(TkorBasePersistentObject& target, int mode) const override;
  void LoadFromXMLData(const TlxXMLNode& element, int mode) override;
  void SaveToXMLData(TlxXMLNode& element, int mode) const override;

protected:
  explicit TCustomPreset(TDataType dataType) { settings_.DataType = dataType; }
  virtual void AddValues(std::vector<std::string>& values) const {}
  virtual void BuildOptions(TNameValueList& options) const {}
  // values: the loaded value strings; empty when there were none.
  virtual void Parse(const std::vector<std::string>& values, const TNameValueList& options) {}

  TFillPreset settings_;

private:
  TNameValueList loadedOptions_;
};

// Every preset class: a list with its item get mode and wrap flag.
class TMultiValuePreset : public TCustomPreset {
protected:
  using TCustomPreset::TCustomPreset;
  void AddValues(std::vector<std::string>& values) const override;
  void BuildOptions(TNameValueList& options) const override;
  void Parse(const std::vector<std::string>& values, const TNameValueList& options) override;
};

class TStringPreset : public TMultiValuePreset {
public:
  TStringPreset() : TMultiValuePreset(dtText) {}
  TDataType GetDataType() const override { return dtText; }

protected:
  std::unique_ptr<TkorBasePersistentObject> NewInstance() const override { return std::make_unique<TStringPreset>(); }
  void AddValues(std::vector<std::string>& values) const override;
  void BuildOptions(TNameValueList& options) const override;
  void Parse(const std::vector<std::string>& values, const TNameValueList& options) override;
};

class TIntegerPreset : public TMultiValuePreset {
public:
  TIntegerPreset() : TMultiValuePreset(dtInteger) {}
  TDataType GetDataType() const override { return dtInteger; }

protected:
  std::unique_ptr<TkorBasePersistentObject> NewInstance() const override { return std::make_unique<TIntegerPreset>(); }
  void AddValues(std::vector<std::string>& values) const override;
  void Parse(const std::vector<std::string>& values, const TNameValueList& options) override;
};

class TFloatPreset : public TMultiValuePreset {
public:
  TFloatPreset() : TMultiValuePreset(dtNumber) {}
  TDataType GetDataType() const override { return dtNumber; }

protected:
  std::unique_ptr<TkorBasePersistentObject> NewInstance() const override { return std::make_unique<TFloatPreset>(); }
  void AddValues(std::vector<std::string>& values) const override;
  void Parse(const std::vector<std::string>& values, const TNameValueList& options) override;
};

class TDateTimePreset : public TMultiValuePreset {
public:
  TDateTimePreset() : TMultiValuePreset(dtDateTime) {}
  TDataType GetDataType() const override { return dtDateTime; }

protected:
  std::unique_ptr<TkorBasePersistentObject> NewInstance() const override { return std::make_unique<TDateTimePreset>(); }
  void AddValues(std::vector<std::string>& values) const override;
  void BuildOptions(TNameValueList& options) const override;
  void Parse(const std::vector<std::string>& values, const TNameValueList& options) override;
};

class TBlobPreset : public TMultiValuePreset {
public:
  TBlobPreset() : TMultiValuePreset(dtLargeBinary) {}
  TDataType GetDataType() const override { return dtLargeBinary; }

protected:
  explicit TBlobPreset(TDataType dataType) : TMultiValuePreset(dataType) {}
  std::unique_ptr<TkorBasePersistentObject> NewInstance() const override { return std::make_unique<TBlobPreset>(); }
  void AddValues(std::vector<std::string>& values) const override;
  void BuildOptions(TNameValueList& options) const override;
  void Parse(const std::vector<std::string>& values, const TNameValueList& options) override;
};

// A fixed text is kept in FixedText; random texts are one or several paragraphs.
class TTextBlobPreset : public TBlobPreset {
public:
  TTextBlobPreset() : TBlobPreset(dtLargeText) {}
  TDataType GetDataType() const override { return dtLargeText; }

protected:
  std::unique_ptr<TkorBasePersistentObject> NewInstance() const override { return std::make_unique<TTextBlobPreset>(); }
  void AddValues(std::vector<std::string>& values) const override;
  void BuildOptions(TNameValueList& options) const override;
  void Parse(const std::vector<std::string>& values, const TNameValueList& options) override;
};

using TPresetList = TkorBasePersistentObjectList;

// A project that uses a preset, with its default database.
struct TPresetDependency {
  std::string Project;
  std::string DefaultDatabase;
};

class TPresetManager {
public:
  // Loads the presets on first access.
  explicit TPresetManager(TdmUser& database);
  ~TPresetManager();
  TPresetManager(const TPresetManager&) = delete;
  TPresetManager& operator=(const TPresetManager&) = delete;

  // The process's manager on the process's configuration database.
  static TPresetManager& Instance();
  // Makes this manager the one template fields and project documents find presets in (by ID
  // and by name); the presets are loaded by the first search. The destructor takes it back.
  void Install();
  // Makes the manager that manager() answers, on the first search, the one presets are found
  // in: a run that looks for no preset does not reach the store.
  static void InstallFinders(std::function<TPresetManager&()> manager);

  TPresetList& Presets();
  int Count() { return Presets().Count(); }
  TCustomPreset& GetItem(int index) { return static_cast<TCustomPreset&>(Presets().GetItem(index)); }
  TCustomPreset* FindByGID(std::string_view gid) { return static_cast<TCustomPreset*>(Presets().FindByGID(gid)); }

  // A new preset of the class for the data type; raises "Unable to create a preset for this type.".
  static std::unique_ptr<TCustomPreset> CreatePreset(TDataType dataType);
  // The source's settings, options and values into target (a new preset when none is given).
  static std::unique_ptr<TCustomPreset> CopyPreset(const TCustomPreset& source,
                                                   std::unique_ptr<TCustomPreset> target = nullptr);
  // Into a preset someone else owns: a stored preset takes back the settings of its working copy.
  static void CopyPreset(const TCustomPreset& source, TCustomPreset& target);
  // The last preset of that data type with the name (any case), or nullptr.
  TCustomPreset* FindPreset(std::string_view name, TDataType dataType);
  // Appends the presets of that type from source that target does not hold yet.
  static void AddPresetsOfType(std::vector<TCustomPreset*>& target, const TPresetList& source, TDataType dataType);

  // Saves a preset of the list, or a new one, which is then added; a failure leaves the
  // stored rows and the list as they were.
  TCustomPreset& SavePreset(TCustomPreset& preset);
  TCustomPreset& SavePreset(std::unique_ptr<TCustomPreset> preset);
  // A preset a project uses is refused (FK_PRESET_FOR_FILLPROJECT in the error text) unless
  // withDependencies, which drops the projects' links to it first.
  void DeletePreset(TCustomPreset& preset, bool withDependencies);
  // The projects that use the preset, by project name.
  std::vector<TPresetDependency> Dependencies(const TCustomPreset& preset);

private:
  void Load();
  TdmUser& database_;
  std::unique_ptr<TPresetList> presets_;
  bool installed_ = false;
};

}  // namespace kor
