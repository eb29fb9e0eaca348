/*
 * Turns each preset's fill settings into the strings the configuration database stores and back
 * again, and keeps the process's list of presets. A preset splits its settings into ordered value
 * strings, one PRESET_VALUES row each, and name=value option lines held in PRESETS.PR_OPTIONS.
 * Each data type's AddValues and BuildOptions write that split, and its Parse reads it back. On
 * load, a preset receives its options text first and then its values, and Parse runs only in
 * SetClean. The manager loads every preset lazily on first use and owns the list that the
 * installed finders search.
 */
#include "config/korPresetObjects.h"

#include <algorithm>

#include "config/dUser.h"
#include "filler/project/korFillProjectDocument.h"
#include "foundation/korEncoding.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"
#include "foundation/lxXMLParser.h"

namespace kor {
namespace {

// Stored dates read the same on every machine: month/day/year, and the time when there is one.
const TFormatSettings& PresetDateSettings() {
  // Built once; every stored date is written and read with it, whatever the machine's locale.
  static const TFormatSettings settings = [] {
    TFormatSettings s;
    s.ShortDateFormat = "mm/dd/yyyy";
    s.LongTimeFormat = "hh:nn:ss";
    return s;
  }();
  return settings;
}

std::string DateText(TDateTime value) {
  const TFormatSettings& s = PresetDateSettings();
  std::string text = FormatDateTime(s.ShortDateFormat, value, s);
  // A value at exactly midnight is written with the date part only; any other time adds a space
  // and hh:nn:ss.
  if (TimeOf(value) != 0) text += " " + FormatDateTime(s.LongTimeFormat, value, s);
  return text;
}

TDateTime ReadDate(const std::string& text) {
  TDateTime value = 0;
  // Text that cannot be read gives 0 rather than an error.
  return TryStrToDateTime(text, value, PresetDateSettings()) ? value : 0;
}

std::string Value(const std::vector<std::string>& values, std::size_t index) {
  // A missing position reads as empty, so short value or part lists fall back to each reader's
  // default.
  return index < values.size() ? values[index] : std::string();
}

std::vector<std::string> Parts(const std::string& text) { return SplitString(text, ','); }

// Surrounding blanks are ignored; text that is not a number gives the fallback.
std::int64_t ToInt(const std::string& text, std::int64_t fallback = 0) { return StrToInt64Def(Trim(text), fallback); }

// Only "True", in any letter case, is true; "1" or anything else reads as false.
bool ToBool(const std::string& text) { return SameText(Trim(text), "True"); }

std::string BoolText(bool value) { return value ? "True" : "False"; }

long double ToFloat(const std::string& text) {
  double value = 0;
  return TryStrToFloat(Trim(text), value) ? value : 0;
}

std::string FloatText(long double value) { return FloatToStr(static_cast<double>(value)); }

std::string OptionValue(const TNameValueList& options, std::string_view name) { return options.Value(name); }

void AddOption(TNameValueList& options, const std::string& name, const std::string& value) {
  options.Add(name + "=" + value);
}

}  // namespace

// ---- the base

std::vector<std::string> TCustomPreset::GetValues() const {
  std::vector<std::string> values;
  AddValues(values);
  return values;
}

TNameValueList TCustomPreset::GetOptions() const {
  // While loading, the options are the stored lines as received, because the settings have not
  // been parsed from them yet.
  if (IsLoading()) return loadedOptions_;
  TNameValueList options;
  BuildOptions(options);
  return options;
}

std::string TCustomPreset::OptionsText() const {
  std::string text;
  TNameValueList options = GetOptions();
  // Every line, the last one included, ends with CR LF; SetSaveParams trims the trailing break
  // away.
  for (const std::string& line : options.Lines()) text += line + "\r\n";
  return text;
}

void TCustomPreset::SetLoadedOptions(std::string_view text) {
  loadedOptions_.Clear();
  // Blank lines are dropped, so empty lines in the stored text never become options.
  for (std::string& line : SplitLines(text))
    if (!line.empty()) loadedOptions_.Add(std::move(line));
}

void TCustomPreset::SetClean() {
  // Whether this ends a load is taken before the base SetClean runs, so the parse below depends
  // only on the state on entry.
  bool loaded = IsLoading();
  TkorBasePersistentObject::SetClean();
  // The settings carry the preset's GID, so a settings pointer returned by the preset finder
  // identifies its preset.
  settings_.ID = GID;
  if (!loaded) return;
  Parse(settings_.ValueList, loadedOptions_);
  // The fixed text and the other settings live in their fields; only a list keeps its values.
  if (settings_.FillType != fltValuesFromList) settings_.ValueList.clear();
  loadedOptions_.Clear();
}

void TCustomPreset::LoadFromDataset(TZPL_Cursor& row) {
  // Trimmed in the same way as the GID the value query looks up in TPresetManager::Load, so the
  // two match.
  SetGIDString(Trim(row.FieldAsString("PRESETID")));
  Alias = row.FieldAsString("PR_NAME");
  settings_.FillType = static_cast<TFillType>(row.FieldAsInteger("PR_FILLTYPE"));
  SetLoadedOptions(row.FieldIsNull("PR_OPTIONS") ? std::string() : row.FieldAsString("PR_OPTIONS"));
  // Only text presets have a string fill type; a NULL column keeps the current value.
  if (GetDataType() == dtText && !row.FieldIsNull("PR_STRINGFILLTYPE"))
    settings_.StringFillType = static_cast<TStringFillType>(row.FieldAsInteger("PR_STRINGFILLTYPE"));
}

std::string TCustomPreset::GetSaveSQL() const {
  return "UPDATE OR INSERT INTO PRESETS ( PRESETID, PR_NAME, PR_DATATYPE, PR_TYPE, PR_FILLTYPE, PR_STRINGFILLTYPE, "
         "PR_OPTIONS ) VALUES ( :PRESETID, :PR_NAME, :PR_DATATYPE, :PR_TYPE, :PR_FILLTYPE, :PR_STRINGFILLTYPE, "
         ":PR_OPTIONS ) MATCHING (PRESETID)";
}

void TCustomPreset::SetSaveParams(TkorParams& params) {
  params.Set("PRESETID", GID);
  params.Set("PR_NAME", Alias);
  params.Set("PR_DATATYPE", static_cast<std::int64_t>(GetDataType()));
  // Always 0.
  params.Set("PR_TYPE", std::int64_t{0});
  params.Set("PR_FILLTYPE", static_cast<std::int64_t>(settings_.FillType));
  // Non-text presets store NULL here, the counterpart of the load, which reads the column only for
  // text presets.
  params.Set("PR_STRINGFILLTYPE",
             GetDataType() == dtText ? TVariant(static_cast<std::int64_t>(settings_.StringFillType)) : TVariant());
  params.Set("PR_OPTIONS", Trim(OptionsText()));
}

void TCustomPreset::SetDeleteParams(TkorParams& params) { params.Set("PRESETID", GID); }

void TCustomPreset::BeforeSave(IkorConfigDatabase& database) {
  // Fails on a name longer than PresetNameLimit before anything is written.
  CheckTextLength(Alias, PresetNameLimit, Format("template name \"%s\"", Alias));
  EnsureGID();
  // The old value rows go first, so that AfterSave can insert the current values under fresh
  // positions without colliding with stale ones.
  TkorParams& params = database.GetParams("DELETE FROM PRESET_VALUES WHERE PRESETID = :PRESETID");
  params.Set("PRESETID", GID);
  database.ExecuteParams(params);
}

void TCustomPreset::AfterSave(IkorConfigDatabase& database) {
  TkorParams& params =
      database.GetParams("INSERT INTO PRESET_VALUES ( PRESETID, PR_VAL_ID, PRE_VALUE) VALUES ( :PRESETID, :PR_VAL_ID, :PRE_VALUE)");
  std::int64_t position = 0;
  for (const std::string& value : GetValues()) {
    params.Set("PRESETID", GID);
    // Positions are 1-based and follow GetValues order; the load query sorts by them, which
    // restores the same order.
    params.Set("PR_VAL_ID", ++position);
    params.Set("PRE_VALUE", value);
    database.ExecuteParams(params);
  }
}

void TCustomPreset::AssignTo(TkorBasePersistentObject& target, int mode) const {
  TkorBasePersistentObject::AssignTo(target, mode);
  auto* preset = dynamic_cast<TCustomPreset*>(&target);
  // Settings are copied only between presets of the same data type; otherwise only the base fields
  // are copied.
  if (!preset || preset->GetDataType() != GetDataType()) return;
  preset->settings_ = settings_;
  // The copied settings would still carry the source's ID, so they are pointed at the target's own
  // GID.
  preset->settings_.ID = preset->GID;
}

void TCustomPreset::LoadFromXMLData(const TlxXMLNode& element, int mode) {
  settings_.FillType = static_cast<TFillType>(element.ReadInteger("FILLTYPE", 0));
  // Without an OPTIONS attribute, the options loaded earlier are kept.
  if (element.FindAttribute("OPTIONS")) SetLoadedOptions(element.ReadString("OPTIONS"));
  settings_.ValueList.clear();
  // Each VALUE child gives one entry, taken from its DATA attribute, in document order.
  if (const TlxXMLNode* values = element.FindNode("VALUES"))
    for (std::size_t i = 0; i < values->NodeCount(); ++i)
      settings_.ValueList.push_back(values->Nodes(i).FindAttribute("DATA", true)->AsString());
  if (GetDataType() == dtText)
    settings_.StringFillType = static_cast<TStringFillType>(element.ReadInteger("STRFILLTYPE", 0, false));
}

void TCustomPreset::SaveToXMLData(TlxXMLNode& element, int mode) const {
  element.AddIntegerAttribute("DATATYPE", GetDataType());
  element.AddIntegerAttribute("FILLTYPE", settings_.FillType);
  element.AddAttribute("OPTIONS", OptionsText());
  if (GetDataType() == dtText) element.AddIntegerAttribute("STRFILLTYPE", settings_.StringFillType);
  std::vector<std::string> values = GetValues();
  // No VALUES element is written when a preset has no value strings.
  if (values.empty()) return;
  TlxXMLNode& list = element.AddNode("VALUES");
  for (std::string& value : values) list.AddNode("VALUE").AddAttribute("DATA", std::move(value));
}

// ---- lists

void TMultiValuePreset::AddValues(std::vector<std::string>& values) const {
  // Only list presets store their list; for any other fill type, nothing is added.
  if (settings_.FillType == fltValuesFromList) values = settings_.ValueList;
}

void TMultiValuePreset::BuildOptions(TNameValueList& options) const {
  // Only written when set: a preset without one keeps its stored options.
  if (!settings_.Distribution.IsUniform()) AddOption(options, "DISTRIBUTION", settings_.Distribution.Text());
  // Item mode and wrap matter only for lists, so other fill types stop here.
  if (settings_.FillType != fltValuesFromList) return;
  AddOption(options, "GETITEMSMODE", IntToStr(settings_.ItemGetMode));
  if (settings_.Wrap) AddOption(options, "WRAP", "1");
}

void TMultiValuePreset::Parse(const std::vector<std::string>& values, const TNameValueList& options) {
  try {
    settings_.Distribution = TDistribution::Parse(OptionValue(options, "DISTRIBUTION"));
  } catch (const EConvertError& e) {
    // The error is raised again with the template's name, so the user can tell which preset holds
    // the bad distribution.
    throw EConvertError(Format("Template \"%s\": %s", Alias, e.what()));
  }
  // A missing option reads as 0 for both the item mode and the wrap flag.
  settings_.ItemGetMode = static_cast<TItemGetMode>(ToInt(OptionValue(options, "GETITEMSMODE")));
  settings_.Wrap = ToInt(OptionValue(options, "WRAP")) != 0;
}

// ---- texts

void TStringPreset::AddValues(std::vector<std::string>& values) const {
  const TFillPreset& s = settings_;
  switch (s.FillType) {
    case fltFixedValue:
      values.push_back(s.FixedText);
      break;
    case fltRandomValues:
      // A random text is stored only in macro mode, where FixedText holds the macro; other random
      // modes store no value.
      if (s.StringFillType == sftMacro) values.push_back(s.FixedText);
      break;
    case fltIncreasingValues:
      // Start, step, digits and leading zeros form one comma-joined value; for example 1, 1, 5 and
      // true give "1,1,5,True".
      values.push_back(Format("%d,%d,%d,%s", s.IncStart, s.IncStep, s.Digits, BoolText(s.LeadingZeros)));
      break;
    default:
      TMultiValuePreset::AddValues(values);
      break;
  }
}

void TStringPreset::BuildOptions(TNameValueList& options) const {
  TMultiValuePreset::BuildOptions(options);
  // A length of 0 writes no option, and the missing option parses back to 0.
  if (settings_.LengthFrom != 0) AddOption(options, "LENGTHFROM", IntToStr(settings_.LengthFrom));
  if (settings_.LengthTo != 0) AddOption(options, "LENGTHTO", IntToStr(settings_.LengthTo));
}

void TStringPreset::Parse(const std::vector<std::string>& values, const TNameValueList& options) {
  TMultiValuePreset::Parse(values, options);
  settings_.LengthFrom = ToInt(OptionValue(options, "LENGTHFROM"));
  settings_.LengthTo = ToInt(OptionValue(options, "LENGTHTO"));
  // Without value strings, the fields that come from values keep what they held.
  if (values.empty()) return;
  TFillPreset& s = settings_;
  // This mirrors AddValues: the first value is the fixed text or the macro.
  if (s.FillType == fltFixedValue || (s.FillType == fltRandomValues && s.StringFillType == sftMacro)) {
    s.FixedText = values[0];
  } else if (s.FillType == fltIncreasingValues) {
    // "1,1,5,True" gives IncStart 1, IncStep 1, Digits 5 and LeadingZeros true; missing parts give
    // 0 or false.
    std::vector<std::string> parts = Parts(values[0]);
    s.IncStart = ToInt(Value(parts, 0));
    s.IncStep = ToInt(Value(parts, 1));
    s.Digits = ToInt(Value(parts, 2));
    s.LeadingZeros = ToBool(Value(parts, 3));
  }
}

// ---- integers

void TIntegerPreset::AddValues(std::vector<std::string>& values) const {
  const TFillPreset& s = settings_;
  // Fixed presets store one number; random and increasing ones store "low,high,round", for example
  // 1, 100 and 5 give "1,100,5".
  if (s.FillType == fltValuesFromList)
    TMultiValuePreset::AddValues(values);
  else if (s.FillType == fltFixedValue)
    values.push_back(IntToStr(s.IntValue1));
  else
    values.push_back(Format("%d,%d,%d", s.IntValue1, s.IntValue2, s.IntRoundTo));
}

void TIntegerPreset::Parse(const std::vector<std::string>& values, const TNameValueList& options) {
  TMultiValuePreset::Parse(values, options);
  if (values.empty()) return;
  TFillPreset& s = settings_;
  std::vector<std::string> parts = Parts(values[0]);
  if (s.FillType == fltFixedValue) {
    s.IntValue1 = ToInt(Value(parts, 0));
  } else if (s.FillType == fltRandomValues || s.FillType == fltIncreasingValues) {
    s.IntValue1 = ToInt(Value(parts, 0));
    s.IntValue2 = ToInt(Value(parts, 1));
    // A missing rounding part defaults to 1 rather than 0, so "1,100" reads as IntRoundTo 1.
    s.IntRoundTo = ToInt(Value(parts, 2), 1);
  }
}

// ---- numbers

void TFloatPreset::AddValues(std::vector<std::string>& values) const {
  const TFillPreset& s = settings_;
  // Non-list presets store each number as a value row of its own, not as one comma-joined value.
  if (s.FillType == fltValuesFromList) return TMultiValuePreset::AddValues(values);
  values.push_back(FloatText(s.FloatValue1));
  values.push_back(FloatText(s.FloatValue2));
  // Only random presets add a rounding step and a truncate flag stored as "1" or "0".
  if (s.FillType == fltRandomValues) {
    values.push_back(FloatText(s.FloatRoundTo));
    values.push_back(IntToStr(s.Truncate ? 1 : 0));
  }
}

void TFloatPreset::Parse(const std::vector<std::string>& values, const TNameValueList& options) {
  TMultiValuePreset::Parse(values, options);
  if (values.empty()) return;
  TFillPreset& s = settings_;
  switch (s.FillType) {
    case fltFixedValue:
      s.FloatValue1 = ToFloat(values[0]);
      break;
    case fltRandomValues:
      s.FloatValue1 = ToFloat(values[0]);
      s.FloatValue2 = ToFloat(Value(values, 1));
      // With only two values, the rounding step and the truncate flag keep their current values.
      if (values.size() > 2) {
        s.FloatRoundTo = ToFloat(values[2]);
        s.Truncate = ToInt(Value(values, 3)) != 0;
      }
      break;
    case fltIncreasingValues:
      s.FloatValue1 = ToFloat(values[0]);
      s.FloatValue2 = ToFloat(Value(values, 1));
      break;
    default:
      break;
  }
}

// ---- dates

void TDateTimePreset::AddValues(std::vector<std::string>& values) const {
  const TFillPreset& s = settings_;
  switch (s.FillType) {
    case fltFixedValue:
      values.push_back(DateText(s.DateValue1));
      break;
    case fltRandomValues:
      values.push_back(DateText(s.DateValue1));
      values.push_back(DateText(s.DateValue2));
      break;
    case fltIncreasingValues:
      values.push_back(DateText(s.DateValue1));
      // The six step counts are joined by commas into the second value.
      values.push_back(Format("%d,%d,%d,%d,%d,%d", s.Steps[0], s.Steps[1], s.Steps[2], s.Steps[3], s.Steps[4],
                              s.Steps[5]));
      break;
    default:
      TMultiValuePreset::AddValues(values);
      break;
  }
}

void TDateTimePreset::BuildOptions(TNameValueList& options) const {
  TMultiValuePreset::BuildOptions(options);
  const TFillPreset& s = settings_;
  if (s.FillType == fltRandomValues) {
    // Both flags are written only when set and read back as false when absent.
    if (s.UseFixedTime) AddOption(options, "DT_RANDOM_FIXED_TIME", "1");
    if (s.TimeSeparate) AddOption(options, "DT_RANDOM_SEPARATE_TIME_BOUNDARIES", "1");
  } else if (s.FillType == fltIncreasingValues) {
    // The variable start writes the variable's number as well; the absolute start writes only the
    // mode.
    if (s.IncStartAtVariable) {
      AddOption(options, "DT_INC_START_AT", "VARIABLE");
      AddOption(options, "DT_INC_START_VAR", IntToStr(s.VariableValue));
    } else {
      AddOption(options, "DT_INC_START_AT", "ABSOLUTE");
    }
  }
}

void TDateTimePreset::Parse(const std::vector<std::string>& values, const TNameValueList& options) {
  TMultiValuePreset::Parse(values, options);
  if (values.empty()) return;
  TFillPreset& s = settings_;
  switch (s.FillType) {
    case fltFixedValue:
      s.DateValue1 = ReadDate(values[0]);
      break;
    case fltRandomValues:
      s.DateValue1 = ReadDate(values[0]);
      s.DateValue2 = ReadDate(Value(values, 1));
      s.UseFixedTime = ToInt(OptionValue(options, "DT_RANDOM_FIXED_TIME")) != 0;
      s.TimeSeparate = ToInt(OptionValue(options, "DT_RANDOM_SEPARATE_TIME_BOUNDARIES")) != 0;
      break;
    case fltIncreasingValues: {
      s.DateValue1 = ReadDate(values[0]);
      std::vector<std::string> steps = Parts(Value(values, 1));
      for (std::size_t i = 0; i < 4; ++i) s.Steps[i] = ToInt(Value(steps, i));
      // Steps 0 to 3 are always read; a step text of four parts leaves Steps[4] and Steps[5] as
      // they were.
      if (steps.size() > 4)
        for (std::size_t i = 4; i < 6; ++i) s.Steps[i] = ToInt(Value(steps, i));
      // Any value other than "ABSOLUTE", an absent option included, means the start is a variable.
      s.IncStartAtVariable = !SameText(OptionValue(options, "DT_INC_START_AT"), "ABSOLUTE");
      s.VariableValue = static_cast<TVariableType>(ToInt(OptionValue(options, "DT_INC_START_VAR")));
      break;
    }
    default:
      break;
  }
}

// ---- BLOBs

void TBlobPreset::AddValues(std::vector<std::string>& values) const {
  const TFillPreset& s = settings_;
  if (s.FillType == fltFixedValue) {
    values.push_back(s.FileName);
  } else if (s.FillType == fltFilesFromFolder) {
    values.push_back(s.Folder);
    values.push_back(s.FileFilter);
  } else {
    TMultiValuePreset::AddValues(values);
  }
}

void TBlobPreset::BuildOptions(TNameValueList& options) const {
  TMultiValuePreset::BuildOptions(options);
  if (settings_.FillType == fltFilesFromFolder) AddOption(options, "MAXFILES", IntToStr(settings_.MaxFiles));
}

void TBlobPreset::Parse(const std::vector<std::string>& values, const TNameValueList& options) {
  TMultiValuePreset::Parse(values, options);
  if (values.empty()) return;
  TFillPreset& s = settings_;
  // The fixed file name is read only for large binary presets.
  if (s.FillType == fltFixedValue && GetDataType() == dtLargeBinary) {
    s.FileName = values[0];
  } else if (s.FillType == fltFilesFromFolder) {
    s.Folder = values[0];
    s.FileFilter = Value(values, 1);
    s.MaxFiles = static_cast<std::int32_t>(ToInt(OptionValue(options, "MAXFILES")));
  }
}

// Its fixed text and its single-paragraph mode live in the options alone, so they are read
// also when there are no value strings (else such a preset would come back empty).
void TTextBlobPreset::AddValues(std::vector<std::string>& values) const {
  const TFillPreset& s = settings_;
  if (s.FillType == fltFixedValue) return;
  if (s.FillType == fltRandomValues) {
    // Only RandomType 1 stores the paragraph prefix and suffix as values; the other mode stores
    // none.
    if (s.RandomType == 1) {
      values.push_back(s.ParagraphPrefix);
      values.push_back(s.ParagraphSuffix);
    }
    return;
  }
  TBlobPreset::AddValues(values);
}

void TTextBlobPreset::BuildOptions(TNameValueList& options) const {
  const TFillPreset& s = settings_;
  if (s.FillType == fltFixedValue) {
    // The fixed text's lines are the option lines themselves, not name=value pairs, and no
    // distribution option is written.
    for (std::string& line : SplitLines(s.FixedText)) options.Add(std::move(line));
  } else if (s.FillType == fltRandomValues) {
    if (s.RandomType == 1) {
      AddOption(options, "RANDOMTYPE", "RANDOM");
      AddOption(options, "MINPARA", IntToStr(s.ParagraphsFrom));
      AddOption(options, "MAXPARA", IntToStr(s.ParagraphsTo));
    } else {
      AddOption(options, "RANDOMTYPE", "SINGLE");
    }
  } else {
    TBlobPreset::BuildOptions(options);
  }
}

void TTextBlobPreset::Parse(const std::vector<std::string>& values, const TNameValueList& options) {
  TFillPreset& s = settings_;
  if (s.FillType == fltFixedValue) {
    std::string text;
    // The option lines are joined with CR LF and no trailing break; any blank lines were already
    // dropped by SetLoadedOptions.
    for (std::size_t i = 0; i < options.Lines().size(); ++i) text += (i ? "\r\n" : "") + options.Lines()[i];
    s.FixedText = text;
  } else if (s.FillType == fltRandomValues) {
    // "SINGLE" sets mode 0 even without values; any other mode needs values, and without them
    // RandomType and the paragraph fields keep their values.
    if (SameText(OptionValue(options, "RANDOMTYPE"), "SINGLE")) {
      s.RandomType = 0;
    } else if (!values.empty()) {
      s.RandomType = 1;
      s.ParagraphsFrom = static_cast<std::int32_t>(ToInt(OptionValue(options, "MINPARA")));
      s.ParagraphsTo = static_cast<std::int32_t>(ToInt(OptionValue(options, "MAXPARA")));
      s.ParagraphPrefix = values[0];
      s.ParagraphSuffix = Value(values, 1);
    }
  } else {
    TBlobPreset::Parse(values, options);
  }
}

// ---- the manager

TPresetManager::TPresetManager(TdmUser& database) : database_(database) {}

TPresetManager::~TPresetManager() {
  // The finders are cleared only if this manager installed them.
  if (!installed_) return;
  SetPresetFinder(nullptr);
  SetPresetNameFinder(nullptr);
}

TPresetManager& TPresetManager::Instance() {
  // Created on first call, on the process's configuration database.
  static TPresetManager manager(TdmUser::Instance());
  return manager;
}

void TPresetManager::Install() {
  // The finders reach this manager through the function given, so they stay valid as long as it
  // lives.
  InstallFinders([this]() -> TPresetManager& { return *this; });
  installed_ = true;
}

void TPresetManager::InstallFinders(std::function<TPresetManager&()> manager) {
  SetPresetFinder([manager](const std::string& id) -> const TFillPreset* {
    // The finder returns the preset's settings, or nullptr for an unknown GID.
    TCustomPreset* preset = manager().FindByGID(id);
    return preset ? &preset->Settings() : nullptr;
  });
  SetPresetNameFinder([manager](const std::string& name, TDataType dataType) {
    TCustomPreset* preset = manager().FindPreset(name, dataType);
    // An unknown name or type gives an empty GID.
    return preset ? preset->GID : std::string();
  });
}

TPresetList& TPresetManager::Presets() {
  // The list is loaded on first access; later calls reuse it until the manager goes away.
  if (!presets_) Load();
  return *presets_;
}

void TPresetManager::Load() {
  // Filled aside and stored only at the end, so a load that throws leaves the manager unloaded and
  // the next call tries again.
  auto presets = std::make_unique<TPresetList>();
  TdmUser::TSession session(database_);
  database_.ReadRows(
      "select p.presetid, p.pr_name, p.pr_datatype, p.pr_type, p.pr_filltype, p.pr_stringfilltype, p.pr_options "
      "from presets p order by p.pr_datatype, p.pr_name",
      nullptr, [&](TZPL_Cursor& row) {
        std::unique_ptr<TCustomPreset> preset =
            CreatePreset(static_cast<TDataType>(row.FieldAsInteger("PR_DATATYPE")));
        // Loading state makes LoadFromDataset keep the option text unparsed until SetClean.
        preset->BeginLoad();
        preset->LoadFromDataset(row);
        presets->Add(std::move(preset));
      });
  // All values in one query rather than one per preset.
  database_.ReadRows("select pv.presetid, pv.pre_value from preset_values pv order by pv.presetid, pv.pr_val_id",
                     nullptr, [&](TZPL_Cursor& row) {
                       // Rows arrive sorted by preset and position, so values are appended in
                       // stored order; rows of unknown presets are skipped.
                       auto* preset = static_cast<TCustomPreset*>(presets->FindByGID(Trim(row.FieldAsString(0))));
                       if (preset) {
                         std::vector<std::string> values = preset->Settings().ValueList;
                         // A NULL value becomes an empty string and keeps its place in the list.
                         values.push_back(row.FieldIsNull(1) ? std::string() : row.FieldAsString(1));
                         preset->SetValueList(std::move(values));
                       }
                     });
  // SetClean parses each preset's values and options now that both are present.
  for (TCustomPreset& preset : presets->OfClass<TCustomPreset>()) preset.SetClean();
  presets_ = std::move(presets);
}

std::unique_ptr<TCustomPreset> TPresetManager::CreatePreset(TDataType dataType) {
  std::unique_ptr<TCustomPreset> preset;
  switch (dataType) {
    case dtText: preset = std::make_unique<TStringPreset>(); break;
    case dtInteger: preset = std::make_unique<TIntegerPreset>(); break;
    case dtNumber: preset = std::make_unique<TFloatPreset>(); break;
    case dtDateTime: preset = std::make_unique<TDateTimePreset>(); break;
    case dtLargeBinary: preset = std::make_unique<TBlobPreset>(); break;
    case dtLargeText: preset = std::make_unique<TTextBlobPreset>(); break;
    // Data types outside these six cannot be presets.
    default: throw EkorException("Unable to create a preset for this type.");
  }
  // Every created preset starts in the new state.
  preset->SetNew();
  return preset;
}

std::unique_ptr<TCustomPreset> TPresetManager::CopyPreset(const TCustomPreset& source,
                                                          std::unique_ptr<TCustomPreset> target) {
  // Without a target, a fresh preset of the source's data type is made.
  if (!target) target = CreatePreset(source.GetDataType());
  CopyPreset(source, *target);
  return target;
}

void TPresetManager::CopyPreset(const TCustomPreset& source, TCustomPreset& target) {
  // AssignTo copies settings only between equal data types, which is what this assertion guards.
  KOR_ASSERT(target.GetDataType() == source.GetDataType(), "CopyPreset: the target is of another data type.");
  // Copying, not loading: the settings come over as they are, nothing is parsed. A new
  // target stays new.
  bool wasNew = target.IsNew();
  // A target with unsaved changes is made clean before the copy begins.
  if (!target.IsClean()) target.SetClean();
  target.BeginCopy();
  source.AssignTo(target, 0);
  target.EndCopy();
  if (wasNew) target.SetNew();
}

TCustomPreset* TPresetManager::FindPreset(std::string_view name, TDataType dataType) {
  TCustomPreset* found = nullptr;
  for (TCustomPreset& preset : Presets().OfClass<TCustomPreset>())
    if (preset.GetDataType() == dataType && SameText(preset.Alias, name)) found = &preset;
  return found;
}

void TPresetManager::AddPresetsOfType(std::vector<TCustomPreset*>& target, const TPresetList& source,
                                      TDataType dataType) {
  for (TCustomPreset& preset : source.OfClass<TCustomPreset>())
    if (preset.GetDataType() == dataType && std::ranges::find(target, &preset) == target.end())
      target.push_back(&preset);
}

TCustomPreset& TPresetManager::SavePreset(TCustomPreset& preset) {
  // Saves only; the preset is not added to the list.
  database_.SaveObject(preset);
  return preset;
}

TCustomPreset& TPresetManager::SavePreset(std::unique_ptr<TCustomPreset> preset) {
  // The list is loaded first, because the Add below uses presets_ directly.
  Presets();
  // The save comes before the Add, so a save that throws leaves the list unchanged.
  database_.SaveObject(*preset);
  return static_cast<TCustomPreset&>(presets_->Add(std::move(preset)));
}

void TPresetManager::DeletePreset(TCustomPreset& preset, bool withDependencies) {
  database_.StartWrite();
  try {
    if (withDependencies)
      database_.ExecuteSQL(Format("DELETE FROM PRESET_PROJECT_DEPENDENCY WHERE PRESETID = %s",
                                  "'" + StringReplaceAll(preset.GID, "'", "''") + "'"));
    // The preset's rows and its project links are deleted together: a failure rolls both back and
    // leaves the list unchanged.
    preset.DeleteSequence(database_);
    database_.CommitWrite();
  } catch (...) {
    database_.RollbackWrite();
    throw;
  }
  // Removed from the list only after the commit succeeds.
  Presets().Delete(&preset);
}

std::vector<TPresetDependency> TPresetManager::Dependencies(const TCustomPreset& preset) {
  std::vector<TPresetDependency> projects;
  // Inner joins: a project whose default database is not registered does not appear in the result.
  database_.ReadRows(
      "select fp.fp_name as project, p.pr_name as preset, db.DB_ALIAS as default_database, p.presetid "
      "from fillprojects fp join REGISTERED_DATABASES db on (fp.DEFAULT_DB = db.DBID) "
      "join PRESET_PROJECT_dependency pp on (pp.fpid = fp.fpid) join presets p on (p.PRESETID = pp.presetid) "
      "where p.PRESETID = :PRESETID order by fp.fp_name",
      [&](TZPL_Statement& query) { query.SetParamAsStringByName("PRESETID", preset.GID); },
      [&](TZPL_Cursor& row) {
        // Each entry pairs a trimmed project name with its default database alias; entries are
        // sorted by project name.
        projects.push_back({Trim(row.FieldAsString("PROJECT")), Trim(row.FieldAsString("DEFAULT_DATABASE"))});
      });
  return projects;
}

}  // namespace kor
