/*
 * Bind a column, a parameter or a named SQL parameter of a fillable item to a data generator,
 * holding the user's settings for each data type. GetReadForFilling tells whether a field's
 * settings are complete enough to fill. PrepareInsert makes the generator through
 * CreateDataGenerator, does the work shared by every fill type, and then each subclass hands over
 * its ranges, lists, library entries, BLOBs or a preset's settings. PrepareGenerator must follow
 * it, and UnprepareInsert drops what one run loaded. Field classes are picked by data type from a
 * registry of creators, filled when the program loads, and presets are found through a finder that
 * can be replaced, guarded by its own mutex.
 */
#include "filler/generation/korFillFields.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <mutex>
#include <set>

#include "filler/generation/korDataLibrary.h"
#include "filler/generation/korDataLookup.h"
#include "filler/generation/korDateTimeDataGen.h"
#include "filler/generation/korFillableItem.h"
#include "filler/generation/korNumericDataGen.h"
#include "foundation/korEncoding.h"
#include "foundation/korFormat.h"
#include "foundation/korGUID.h"
#include "foundation/korText.h"
#include "schema/korDBObjects.h"

namespace kor {

namespace {

// Data library list numbers used when a field names no locale.
constexpr int LastNamesID = 4000;
constexpr int FirstNamesID = 3000;
constexpr int StreetNamesID = 2000;

// Guards the finder both when it is replaced and when it is called.
std::mutex presetLock;
// A function-local static, so it exists on first use, whatever order static objects start in.
TPresetFinder& PresetFinder() {
  static TPresetFinder finder;
  return finder;
}

// Reads the whole file, decodes it in the system encoding and splits it into lines; callers catch
// the exception when the file cannot be read.
std::vector<std::string> ReadLines(const std::string& fileName) {
  return SplitLines(DecodeSystemText(ReadFileBytes(fileName)));
}

// A file mask as Windows reads it: "*" and "?", without regard to case; "*.*" takes every file.
bool MatchesMask(std::string_view name, std::string_view mask) {
  if (mask == "*.*" || mask == "*") return true;
  // Greedy matching with backtracking: the last "*" and the name position it reached are
  // remembered, and on a mismatch that star takes one more character. "a.TXT" against "*.txt" gets
  // past "a" this way and then matches the rest without regard to case.
  std::size_t n = 0, m = 0, starName = std::string_view::npos, starMask = std::string_view::npos;
  auto same = [](char a, char b) {
    // Folds only ASCII capitals by adding 32.
    return a == b || (a >= 'A' && a <= 'Z' ? a + 32 : a) == (b >= 'A' && b <= 'Z' ? b + 32 : b);
  };
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == '?' || same(mask[m], name[n]))) {
      ++n;
      ++m;
    } else if (m < mask.size() && mask[m] == '*') {
      starMask = m++;
      starName = n;
    } else if (starMask != std::string_view::npos) {
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

// A field of a named SQL parameter has no typed object, so its type is unknown.
TZPL_DataType GenericType(const IZPL_TypedObject* typed) { return typed ? typed->GetDataType() : zdtUnknown; }

// The digits of an exact numeric stored in 128 bits; 0 for every other type.
int WideExactDigits(const IZPL_TypedObject* typed) {
  // Int128 gives 38. NUMERIC or DECIMAL counts only above 18 digits and is held to 38, so
  // NUMERIC(25) gives 25 and NUMERIC(12) gives 0, as does a size that is not a number.
  const TZPL_DataType type = GenericType(typed);
  if (type == zdtInt128) return 38;
  if (type != zdtNumeric && type != zdtDecimal) return 0;
  const std::int32_t digits = StrToIntDef(typed->GetSize(), 0);
  return digits > 18 ? std::min(digits, 38) : 0;
}

// Narrows the field's 64-bit steps through CheckedInt32 to the generator's int steps.
std::array<int, 6> Checked(const std::array<std::int64_t, 6>& values) {
  std::array<int, 6> result{};
  for (std::size_t i = 0; i < values.size(); ++i) result[i] = CheckedInt32(values[i]);
  return result;
}

bool AnyNotZero(const std::array<std::int64_t, 6>& values) {
  for (std::int64_t value : values)
    if (value != 0) return true;
  return false;
}

}  // namespace

void SetPresetFinder(TPresetFinder finder) {
  std::lock_guard lock(presetLock);
  PresetFinder() = std::move(finder);
}

// Null when no finder is set or the finder knows no such preset.
const TFillPreset* FindFillPreset(const std::string& presetID) {
  std::lock_guard lock(presetLock);
  return PresetFinder() ? PresetFinder()(presetID) : nullptr;
}

// ---- the base

TCustomFillField::TCustomFillField(IFillableItem* owner, IZPL_Column* column) : Column(column), Owner(owner) {}

TCustomFillField::TCustomFillField(IFillableItem* owner, IZPL_Parameter* parameter)
    : Parameter(parameter), Owner(owner) {}

TCustomFillField::TCustomFillField(IFillableItem* owner, TDataType dataType, std::string paramName)
    : SQLParamName(std::move(paramName)), SQLParamDataType(dataType), Owner(owner) {}

TCustomFillField::~TCustomFillField() = default;

void TCustomFillField::SetFillType(TFillType value) {
  FillType = value;
  // A lookup fill type switches the item mode to igmLookupDefined, which PrepareInsert's assertion
  // then expects to see in the generator.
  if (value == fltValueFromLookup) ItemGetMode = igmLookupDefined;
}

// A column's name first, then a parameter's, else the SQL parameter name.
std::string TCustomFillField::GetName() const {
  if (Column) return Column->GetName();
  if (Parameter) return Parameter->GetName();
  return SQLParamName;
}

// Null for a field of a named SQL parameter.
IZPL_TypedObject* TCustomFillField::GetTypedObject() const {
  if (Column) return Column;
  return Parameter;
}

std::string TCustomFillField::GetFullPath(const std::string& name) const {
  // Only a relative name with an owner is joined to the owner's external folder; an owner without
  // a folder leaves the name as it is.
  if (name.empty() || IsAbsolutePath(name) || !Owner) return name;
  std::string folder = Owner->GetExternalFolder();
  return folder.empty() ? name : IncludeTrailingPathDelimiter(folder) + name;
}

bool TCustomFillField::GetResetForEachMaster() const {
  // The flag counts only while the owner fills once for each master row.
  return ResetForEachMaster && Owner && Owner->GetFillMode() == fmForEachMaster;
}

// Checks that the settings each fill type needs are present; fill types not listed here, and those
// subclasses do not handle, are not ready.
bool TCustomFillField::GetReadForFilling() const {
  switch (FillType) {
    case fltReferentialLink:
      return !RefTable.empty() && !RefColumn.empty();
    case fltTemplate:
      return !PresetID.empty();
    case fltCopyColumn:
      return !CopyColumn.empty();
    case fltValueFromMaster:
      // A value from the master also needs a master object, and the owner must fill once for each
      // master row.
      return !RefColumn.empty() && Owner && !Owner->GetMasterObject().empty() &&
             Owner->GetFillMode() == fmForEachMaster;
    case fltValueFromLookup:
      return !LookupName.empty() && !LookupColumn.empty();
    case fltStoredRoutine:
      return !RoutineName.empty() && !RoutineResultParam.empty();
    case fltBasedOnBinaryColumn:
      return !BasedOnColumn.empty();
    case fltValuesFromList:
      return !Values.empty();
    default:
      return false;
  }
}

std::unique_ptr<TCustomDataGenerator> TCustomFillField::CreateGenerator() {
  // The factory may return null for a data type it cannot fill; PrepareInsert checks for that.
  return CreateDataGenerator(GetDataType(), FillType, ItemGetMode, GetName(), Owner);
}

void TCustomFillField::PrepareInsert() {
  // The previous run's generator is freed before the new one is made.
  Generator.reset();
  Generator = CreateGenerator();
  if (!Generator) throw Exception(Format("Column/parameter \"%s\" has a data type that cannot be filled.", GetName()));
  // The field's distribution goes to the generator first; a template's preset replaces it in
  // ApplyPreset.
  Generator->Distribution = Distribution;
  KOR_ASSERT(!IsItemFillType(FillType) || Generator->GetItemGetMode() == ItemGetMode,
             "TCustomFillField.PrepareInsert: the generator's item get mode differs from the field's");
  switch (FillType) {
    case fltReferentialLink:
      PrepareReferential();
      break;
    case fltTemplate: {
      const TFillPreset* preset = FindFillPreset(PresetID);
      if (!preset)
        throw Exception(Format("Preset \"%s\" for column \"%s.%s\" not found.", PresetID,
                               Owner ? Owner->GetName() : std::string(), GetName()));
      ApplyPreset(*preset);
      break;
    }
    case fltCopyColumn:
      if (IsEmptyText(CopyColumn))
        throw Exception(
            Format("\"Value From Other Column\": no column selected for column/parameter \"%s\"", GetName()));
      break;
    case fltValueFromMaster:
      PrepareMaster();
      break;
    case fltValueFromLookup:
      PrepareLookup();
      break;
    case fltStoredRoutine:
      Generator->RoutineName = RoutineName;
      Generator->RoutineResultParam = RoutineResultParam;
      Generator->RoutineInputs = RoutineInputs;
      break;
    case fltBasedOnColumn:
    case fltBasedOnBinaryColumn: {
      const char* kind = FillType == fltBasedOnColumn ? "Value Based On Other Column" : "Value Based On Binary Column";
      if (IsEmptyText(BasedOnColumn))
        throw Exception(Format("\"%s\": no column selected for column/parameter \"%s\"", kind, GetName()));
      // The first field whose name matches exactly wins; its position in the owner's list becomes
      // the generator's source index.
      const TFillFieldList& fields = Owner->GetFields();
      int index = -1;
      for (std::size_t i = 0; i < fields.size() && index < 0; ++i)
        if (fields[i]->GetName() == BasedOnColumn) index = static_cast<int>(i);
      if (index < 0)
        throw Exception(Format("\"%s\": cannot find column/parameter \"%s\"", kind, BasedOnColumn));
      Generator->BasedOnIndex = index;
      // Only the binary variant passes the BLOB attribute on.
      if (FillType == fltBasedOnBinaryColumn) Generator->BLOBAttribute = BLOBAttribute;
      break;
    }
    default:
      break;
  }
}

// Values are fetched fresh from the referenced table on each run, and an empty result is an error.
// Any failure is raised again naming the field and the source, with the first message on a new
// line.
void TCustomFillField::PrepareReferential() {
  try {
    Values.clear();
    Owner->ReferenceValues(RefTable, RefColumn, Values, RefOrderBy, RefWhere);
    if (Values.empty()) throw Exception("No referential values found.");
    Generator->SetValues(Values);
  } catch (const std::exception& e) {
    throw Exception(Format("Error while fetching referential values for column/parameter \"%s\" from column \"%s\": ",
                           Owner->GetName() + "." + GetName(), RefTable + "." + RefColumn) +
                    "\r\n" + e.what());
  }
}

void TCustomFillField::PrepareMaster() {
  if (IsEmptyText(RefColumn))
    throw Exception(Format("\"Value From Master\": no source column selected for column/parameter \"%s\"", GetName()));
  // Relation masters hand over their dataset and lookup masters their lookup; any other master
  // type is an error.
  switch (Owner->GetMasterObjectType()) {
    case motRelation:
      Generator->SetMasterDataset(Owner->GetMasterDataset());
      break;
    case motLookup:
      KOR_ASSERT(Owner->GetMasterLookup() != nullptr, "TCustomFillField.PrepareInsert: the item has no master lookup");
      Generator->SetMasterLookup(Owner->GetMasterLookup());
      break;
    default:
      throw Exception("Unhandled MasterObjectType in TCustomFillField.PrepareInsert");
  }
  // The column name is passed on trimmed.
  Generator->MasterColumn = Trim(RefColumn);
}

void TCustomFillField::PrepareLookup() {
  if (LookupName.empty())
    throw Exception(Format("\"Value From Lookup\": no lookup selected for column/parameter \"%s\"", GetName()));
  if (LookupColumn.empty())
    throw Exception(Format("\"Value From Lookup\": no lookup column selected for column/parameter \"%s\"", GetName()));
  TCustomDataLookup* lookup = Owner->FindLookup(LookupName);
  if (!lookup)
    throw Exception(
        Format("\"Value From Lookup\": lookup \"%s\" not defined for column/parameter \"%s\"", LookupName, GetName()));
  // A negative entry means the lookup has no such column.
  int entry = lookup->ColumnEntry(LookupColumn);
  if (entry < 0)
    throw Exception(Format("\"Value From Lookup\": lookup column \"%s\" cannot be found in lookup \"%s\".",
                           LookupColumn, LookupName));
  Generator->SetLookup(lookup);
  // The entry's value is a column number counted from 1, and the generator counts from 0: "3"
  // becomes 2, and text that is not a number becomes -1.
  Generator->LookupColumn = StrToIntDef(lookup->Columns.ValueFromIndex(entry), 0) - 1;
}

// A preset replaces the fill type and distribution the field set; subclasses add their own
// settings after this.
void TCustomFillField::ApplyPreset(const TFillPreset& preset) {
  Generator->SetFillType(preset.FillType);
  Generator->Distribution = preset.Distribution;
}

void TCustomFillField::PrepareGenerator() {
  // The generator prepares before it validates, so validation sees the prepared values.
  Generator->Prepare();
  Generator->Validate();
  // A preset brings its own list mode and wrap flag.
  if (FillType != fltTemplate) Generator->Wrap = ItemGetMode == igmSequential && ItemWrap;
}

// Referential values are fetched again on each run, so they are not kept between runs.
void TCustomFillField::UnprepareInsert() {
  if (FillType == fltReferentialLink) Values.clear();
}

// ---- text

TTextFillField::TTextFillField(IFillableItem* owner, IZPL_Column* column) : TCustomFillField(owner, column) {
  // Both lengths start at the column's declared size.
  SetDefaultLengths();
}

TTextFillField::TTextFillField(IFillableItem* owner, IZPL_Parameter* parameter)
    : TCustomFillField(owner, parameter) {
  SetDefaultLengths();
}

// The SQL parameter constructor skips the default lengths: such a field has no typed object whose
// size could be read.
TTextFillField::TTextFillField(IFillableItem* owner, TDataType dataType, std::string paramName)
    : TCustomFillField(owner, dataType, std::move(paramName)) {}

void TTextFillField::SetDefaultLengths() {
  // A size that is not a number gives 0 for both lengths.
  LengthFrom = LengthTo = StrToInt64Def(Trim(GetTypedObject()->GetSize()), 0);
}

TFieldType TTextFillField::GetParamFieldType() const {
  // Fixed and national character types get their own parameter types; every other type is sent as
  // ftString.
  switch (GenericType(GetTypedObject())) {
    case zdtChar: return ftFixedChar;
    case zdtNVarChar: return ftWideString;
    case zdtNChar: return ftFixedWideChar;
    default: return ftString;
  }
}

bool TTextFillField::GetReadForFilling() const {
  switch (FillType) {
    case fltFixedValue:
      return !FixedValue.empty();
    case fltFromFile:
      return IsNotEmptyText(FileName);
    case fltIncreasingValues:
      return IncStep > 0;
    case fltRandomValues:
      switch (StringFillType) {
        case sftNothing: return false;
        // Random text is ready unless both lengths are below 1.
        case sftRandom: return !(LengthFrom < 1 && LengthTo < 1);
        case sftMacro: return !Macro.empty();
        case sftDataLibrary: return DataLibraryID != 0;
        case sftGUID:
        case sftURL:
        case sftEmail:
        case sftStreetAddresses:
        case sftFullNames:
        case sftWords:
        case sftPlaces:
        case sftPersons: return true;
        case sftPattern: return !Pattern.empty();
        // A string fill type not listed above raises instead of reading as not ready.
        default: throw Exception("String fill type not support in TTextFillField.GetReadForFilling.");
      }
    default:
      return TCustomFillField::GetReadForFilling();
  }
}

// Resolves each name column, without regard to case, to its index among the owner's fields.
std::vector<int> TTextFillField::NameFieldIndexes() const {
  std::vector<int> indexes;
  if (!Owner) return indexes;
  const TFillFieldList& fields = Owner->GetFields();
  for (const std::string& name : NameColumns) {
    auto found = std::ranges::find_if(fields, [&](const auto& field) { return SameText(field->GetName(), name); });
    if (found == fields.end())
      throw Exception(Format("Column/parameter \"%s\": the %s's name column \"%s\" is not a column of item \"%s\".",
                             GetName(), StringFillType == sftPersons ? "person" : "e-mail", name, Owner->GetName()));
    // Persons are made after the names they read: a name that is a person's part would be made
    // after, or not at all.
    if (auto* other = AsField<TTextFillField>(found->get());
        !other || other == this || (other->GetFillType() == fltRandomValues && other->StringFillType == sftPersons))
      throw Exception(Format("Column/parameter \"%s\": the name column \"%s\" is not a text column of its own, "
                             "but %s.",
                             GetName(), name, other == this ? "this one" : other ? "a part of a person" : "no text"));
    // The index is the column's position in the owner's field list.
    indexes.push_back(static_cast<int>(found - fields.begin()));
  }
  return indexes;
}

void TTextFillField::HandPlaceOf(TTextDataGenerator& generator) const {
  generator.PlacePart = PlacePart;
  generator.PlaceOfField = -1;
  // A phone number leaves out its separators where the column has no room for them.
  IZPL_TypedObject* typed = GetTypedObject();
  // Only a phone number is cut to the column's size; for other parts LengthTo is 0.
  generator.LengthTo = PlacePart == ppPhone && typed ? CheckedInt32(StrToInt64Def(Trim(typed->GetSize()), 0)) : 0;
  // Without a place column (or without an owner) the field draws a place of its own.
  if (Trim(PlaceOfColumn).empty() || !Owner) return;
  const TFillFieldList& fields = Owner->GetFields();
  auto found = std::ranges::find_if(fields, [&](const auto& field) { return SameText(field->GetName(), Trim(PlaceOfColumn)); });
  auto* anchor = found == fields.end() ? nullptr : AsField<TTextFillField>(found->get());
  // The other column draws its own place: a place that follows one that follows another
  // could be made before the one it follows.
  if (!anchor || anchor == this || anchor->GetFillType() != fltRandomValues || anchor->StringFillType != sftPlaces ||
      !Trim(anchor->PlaceOfColumn).empty())
    throw Exception(Format("Column/parameter \"%s\": the place's column \"%s\" is not a column of item \"%s\" "
                           "that draws a place of its own.",
                           GetName(), PlaceOfColumn, Owner->GetName()));
  // Locales are compared without regard to case.
  if (!SameText(anchor->Locale, Locale))
    throw Exception(Format("Column/parameter \"%s\": its locale \"%s\" is not the locale \"%s\" of the place's "
                           "column \"%s\".",
                           GetName(), Locale, anchor->Locale, anchor->GetName()));
  // The generator reads the anchor by its position in the owner's fields and takes the part it
  // drew.
  generator.PlaceOfField = static_cast<int>(found - fields.begin());
  generator.PlaceOfPart = anchor->PlacePart;
}

void TTextFillField::HandPerson(TTextDataGenerator& generator) const {
  generator.PersonPart = PersonPart;
  // Gender words are either none or exactly two.
  if (!GenderWords.empty() && GenderWords.size() != 2)
    throw Exception(Format("Column/parameter \"%s\": the words for a man and a woman are two, comma-separated, "
                           "not \"%s\".",
                           GetName(), JoinStrings(GenderWords, ",")));
  const TLocale& locale = LocaleOf(Trim(Locale).empty() ? DefaultLocale : Locale);
  // The field's own two words come first; a salutation without them uses the locale's forms, and
  // any other part uses "M" and "F".
  generator.GenderWords = !GenderWords.empty()           ? std::array{GenderWords[0], GenderWords[1]}
                          : PersonPart == psSalutation ? std::array{std::string(locale.Mister), std::string(locale.Madam)}
                                                       : std::array<std::string, 2>{"M", "F"};
  // A username is cut to the column, keeping its digits.
  IZPL_TypedObject* typed = GetTypedObject();
  // Only a username is cut to the column's size.
  generator.LengthTo = PersonPart == psUsername && typed ? CheckedInt32(StrToInt64Def(Trim(typed->GetSize()), 0)) : 0;
}

void TTextFillField::HandPattern(TTextDataGenerator& generator) const {
  try {
    // A pattern that cannot be read raises again with the field's name in front.
    generator.Pattern.emplace(Pattern);
  } catch (const Exception& error) {
    throw Exception(Format("Column/parameter \"%s\": %s", GetName(), error.what()));
  }
  // Matches are made to fit the column, in characters.
  IZPL_TypedObject* typed = GetTypedObject();
  generator.LengthTo = typed ? CheckedInt32(StrToInt64Def(Trim(typed->GetSize()), 0)) : 0;
  // When the column has a size, the shortest match must fit in it, or no row could be made.
  if (generator.LengthTo > 0 && generator.Pattern->MinLength() > static_cast<std::size_t>(generator.LengthTo))
    throw Exception(Format("Column/parameter \"%s\": the shortest text that matches the pattern \"%s\" has %d "
                           "characters, more than its %d.",
                           GetName(), Pattern, generator.Pattern->MinLength(), generator.LengthTo));
}

void TTextFillField::PrepareGenerator() {
  TCustomFillField::PrepareGenerator();
  auto* generator = dynamic_cast<TTextDataGenerator*>(Generator.get());
  // Uniqueness is set up only for random values of a real column that has an owner.
  if (!generator || !UniqueValues || FillType != fltRandomValues || !Column || !Owner) return;
  generator->Unique = true;
  std::vector<std::string> existing;
  // The values the table already holds are read so the generator avoids them.
  Owner->ReferenceValues(Owner->GetName(), GetName(), existing, {}, "");
  generator->TakeValues(existing);
  // A pattern of few values: more rows than it has are refused before the first.
  if (StringFillType != sftPattern || !generator->Pattern) return;
  const double values = generator->Pattern->Count();
  const std::int64_t rows = Owner->GetRowsToGenerate();
  // A pattern of 100 values with 90 rows asked for and 20 already in the table gives 100 < 110, so
  // the run is refused before the first row.
  if (values < static_cast<double>(rows) + static_cast<double>(existing.size()))
    throw Exception(Format("Column/parameter \"%s\": the pattern \"%s\" gives %.0n different values, fewer than the "
                           "%d rows asked for and the %d the table holds already.",
                           GetName(), Pattern, values, rows, existing.size()));
}

TColumnCharset TTextFillField::FittingCharset() const {
  // An empty charset means texts are not fitted: the option is off, there is no column or owner,
  // or the column is not of a character type.
  if (!Column || !Owner || !Owner->GetTextsFitColumns() || !Column->IsCharacterType()) return {};
  const std::int64_t length = StrToInt64Def(Trim(Column->GetSize()), 0);
  // A size of 0 or less also gives the empty charset.
  return length > 0 ? TColumnCharset(Column->GetCharacterSetName(), static_cast<std::size_t>(length))
                    : TColumnCharset();
}

// Passes on only the entries that fit the column; added reserves room for text the generator adds
// to each entry.
void TTextFillField::HandFittingEntries(TTextDataGenerator& generator, const std::vector<std::string>& entries,
                                        std::size_t added) const {
  IZPL_TypedObject* typed = GetTypedObject();
  std::int64_t length = typed ? StrToInt64Def(Trim(typed->GetSize()), 0) : 0;
  // Without the fitting option or a known size, every entry passes.
  if (!Owner || !Owner->GetTextsFitColumns() || length <= 0) {
    generator.SetValues(entries);
    return;
  }
  // Characters, or bytes where the character set counts bytes.
  const TColumnCharset charset = FittingCharset();
  const char* unit = charset.InBytes() ? "bytes" : "characters";
  std::vector<std::string> fitting;
  for (const std::string& entry : entries)
    if (static_cast<std::int64_t>(charset.LengthOf(entry) + added) <= length) fitting.push_back(entry);
  if (fitting.empty())
    throw Exception(Format("Column/parameter \"%s\": none of the %d entries of the list fits in its %d %s.", GetName(),
                           entries.size(), length, unit));
  // Notes in the log how many entries are left.
  Owner->LogNote(Format("Column/parameter \"%s\": %d of the %d entries of the list fit in its %d %s.", GetName(),
                        fitting.size(), entries.size(), length, unit));
  generator.SetValues(fitting);
}

// Splits paragraphs at blanks, tabs and line breaks, trims trailing punctuation, and keeps
// lower-case ASCII words of 3 to 12 letters; the set drops duplicates and sorts them.
std::vector<std::string> WordsOfParagraphs(const TDataLibraryList& paragraphs) {
  std::set<std::string> words;
  for (const std::string& paragraph : paragraphs) {
    std::size_t end = 0;
    for (std::size_t at = 0; at < paragraph.size(); at = end + 1) {
      // When no separator follows, end becomes the paragraph's size, and at = end + 1 then ends
      // the loop.
      end = std::min(paragraph.find_first_of(" \t\r\n", at), paragraph.size());
      std::string_view token(paragraph.data() + at, end - at);
      while (!token.empty() && std::string_view(",.;:!?)'\"").find(token.back()) != std::string_view::npos)
        token.remove_suffix(1);
      // Plain lower-case words only: no names, abbreviations, numbers or hyphenated parts.
      if (token.size() >= 3 && token.size() <= 12 && std::ranges::all_of(token, [](char c) { return c >= 'a' && c <= 'z'; }))
        words.emplace(token);
    }
  }
  return {words.begin(), words.end()};
}

// Lists the library lists a kind draws from, in the order HandRandomSources reads them: values
// first, second values next, then the lists of men's and women's first names. A locale picks its
// own lists; otherwise the default lists are used.
std::vector<int> RandomTextLists(TStringFillType kind, int dataLibraryID, std::string_view locale) {
  const TLocale* country = Trim(locale).empty() ? nullptr : &LocaleOf(locale);
  switch (kind) {
    case sftEmail:
      return {country ? country->LastNamesID() : LastNamesID};
    case sftDataLibrary:
      return dataLibraryID == 0 ? std::vector<int>{} : std::vector<int>{dataLibraryID};
    case sftStreetAddresses:
      return {country ? country->StreetsID() : StreetNamesID};
    case sftFullNames:
      return {country ? country->FirstNamesID() : FirstNamesID, country ? country->LastNamesID() : LastNamesID};
    case sftWords:
      return {DataLibraryParagraphsID};
    case sftPlaces:
      // Places always need a locale, so the default one serves when none is set.
      return {(country ? *country : LocaleOf(DefaultLocale)).PlacesID()};
    case sftPersons: {
      // A person of the row's names, or of these when it names nobody; then the first names of
      // men and women that tell the gender, of every locale ("mixed") for names of any country.
      const TLocale& gendered = country ? *country : LocaleOf("mixed");
      // Full names come first: first names, then last names.
      std::vector<int> lists = RandomTextLists(sftFullNames, 0, locale);
      lists.push_back(gendered.MaleFirstNamesID());
      lists.push_back(gendered.FemaleFirstNamesID());
      return lists;
    }
    default:
      return {};
  }
}

void TTextFillField::HandRandomSources(TTextDataGenerator& generator, TStringFillType kind) const {
  if (kind == sftDataLibrary && DataLibraryID == 0)
    throw Exception(Format("\"Data Library\": no library selected for column \"%s\"", GetName()));
  const std::vector<int> lists = RandomTextLists(kind, DataLibraryID, Locale);
  // Kinds that draw from no library list stop here.
  if (lists.empty()) return;
  const TDataLibraryList& first = DataLibrary().GetList(lists[0]);
  switch (kind) {
    case sftDataLibrary:
      // Library entries are fitted with nothing added.
      HandFittingEntries(generator, first, 0);
      break;
    case sftStreetAddresses:
      // Room for the blank and a house number of up to three digits.
      HandFittingEntries(generator, first, 4);
      break;
    case sftPlaces: {
      // A place drawn here takes only records whose part fits; one that follows another's
      // place needs every record.
      IZPL_TypedObject* typed = GetTypedObject();
      const std::int64_t length = typed ? StrToInt64Def(Trim(typed->GetSize()), 0) : 0;
      // All records go through when the place follows another column's (the anchor's record can be
      // any of them), when a phone number is wanted (it is cut to the column instead), or when
      // fitting is off or no size is known.
      if (!Trim(PlaceOfColumn).empty() || PlacePart == ppPhone || !Owner || !Owner->GetTextsFitColumns() ||
          length <= 0) {
        generator.SetValues(first);
        break;
      }
      std::vector<std::string> fitting;
      const TColumnCharset charset = FittingCharset();
      for (const std::string& record : first)
        if (static_cast<std::int64_t>(charset.LengthOf(PlaceRecordPart(record, PlacePart))) <= length)
          fitting.push_back(record);
      if (fitting.empty())
        throw Exception(Format("Column/parameter \"%s\": none of the %d places has a %s that fits in its %d %s.",
                               GetName(), first.size(), LowerCase(PlacePartNames[PlacePart]), length,
                               charset.InBytes() ? "bytes" : "characters"));
      generator.SetValues(fitting);
      break;
    }
    case sftWords: {
      // The library's paragraphs do not change: their words are found once, not at every prepare
      // (the editor's preview prepares many times).
      static const std::vector<std::string> words = WordsOfParagraphs(first);
      generator.SetValues(words);
      break;
    }
    case sftPersons:
      generator.SetValues(first);
      // Last names are the second values.
      generator.SetSecondValues(DataLibrary().GetList(lists[1]));
      // Only the gender and the salutation ask for the name's gender.
      if (PersonPart != psUsername) {
        // Men's names get 0 and women's names 1.
        generator.AddGenderedNames(DataLibrary().GetList(lists[2]), 0);
        generator.AddGenderedNames(DataLibrary().GetList(lists[3]), 1);
      }
      break;
    default:
      generator.SetValues(first);
      // Full names pair first names with last names as the second values.
      if (lists.size() > 1) generator.SetSecondValues(DataLibrary().GetList(lists[1]));
  }
}

void TTextFillField::PrepareInsert() {
  TCustomFillField::PrepareInsert();
  // A template has already been handed over by ApplyPreset inside the base PrepareInsert.
  if (FillType == fltTemplate) return;
  // Every data type that makes a text field builds a text generator, so the cast relies on
  // CreateDataGenerator.
  auto& generator = static_cast<TTextDataGenerator&>(*Generator);
  generator.StringFillType = StringFillType;
  // These lengths hold unless a kind below overwrites LengthTo.
  generator.LengthFrom = CheckedInt32(LengthFrom);
  generator.LengthTo = CheckedInt32(LengthTo);
  generator.CaseConversion = CaseConversion;
  generator.Charset = FittingCharset();
  switch (FillType) {
    case fltFixedValue:
      generator.FixedText = FixedValue;
      break;
    case fltFromFile:
      Values.clear();
      try {
        Values = ReadLines(GetFullPath(FileName));
        generator.SetValues(Values);
      } catch (const Exception&) {
        // The generator's validation reports the missing values.
        Values.assign(1, "\"FromFile\": failed loading file");
      }
      break;
    case fltValuesFromList:
      // An empty list gets one placeholder entry, so the generator always has a value.
      if (Values.empty()) Values.emplace_back("\"FromList\": list was empty");
      generator.SetValues(Values);
      generator.ResetForEachMaster = GetResetForEachMaster();
      break;
    case fltRandomValues:
      if (StringFillType == sftMacro) generator.FixedText = Macro;
      // Name fields are recomputed on each prepare, so kinds other than e-mail and person keep
      // none.
      generator.NameFields.clear();
      if (StringFillType == sftEmail || StringFillType == sftPersons) generator.NameFields = NameFieldIndexes();
      // The place, person and pattern helpers each set LengthTo again for their kind, replacing
      // the length set above.
      if (StringFillType == sftPlaces) HandPlaceOf(generator);
      if (StringFillType == sftPersons) HandPerson(generator);
      if (StringFillType == sftPattern) HandPattern(generator);
      if (StringFillType == sftFullNames) {
        // With the item's option, a full name too long for the column is shortened to fit.
        IZPL_TypedObject* typed = GetTypedObject();
        // Without the option, LengthTo is 0 and full names are not shortened.
        generator.LengthTo = typed && Owner && Owner->GetTextsFitColumns()
                                 ? CheckedInt32(StrToInt64Def(Trim(typed->GetSize()), 0))
                                 : 0;
      }
      HandRandomSources(generator, StringFillType);
      break;
    case fltIncreasingValues:
      generator.IncStart = CheckedInt32(IncStart);
      generator.IncStep = CheckedInt32(IncStep);
      // The digit count is passed only when leading zeros are asked for; 0 otherwise.
      generator.IncDigits = LeadingZeros ? CheckedInt32(Digits) : 0;
      generator.ResetForEachMaster = GetResetForEachMaster();
      break;
    default:
      break;
  }
}

// Case conversion comes from the field, not the preset; every other setting comes from the preset.
void TTextFillField::ApplyPreset(const TFillPreset& preset) {
  TCustomFillField::ApplyPreset(preset);
  auto& generator = static_cast<TTextDataGenerator&>(*Generator);
  generator.StringFillType = preset.StringFillType;
  generator.LengthFrom = CheckedInt32(preset.LengthFrom);
  generator.LengthTo = CheckedInt32(preset.LengthTo);
  generator.CaseConversion = CaseConversion;
  // The preset's first value string, whole (a fixed text may have several lines).
  generator.FixedText = preset.FixedText;
  switch (preset.FillType) {
    case fltRandomValues:
      HandRandomSources(generator, preset.StringFillType);
      break;
    case fltIncreasingValues:
      generator.IncStart = CheckedInt32(preset.IncStart);
      generator.IncStep = CheckedInt32(preset.IncStep);
      generator.IncDigits = preset.LeadingZeros ? CheckedInt32(preset.Digits) : 0;
      break;
    default:
      // Other fill types are treated as lists and take the preset's item mode, wrap flag and
      // values.
      generator.SetItemGetMode(preset.ItemGetMode);
      generator.Wrap = preset.ItemGetMode == igmSequential && preset.Wrap;
      generator.SetValues(preset.ValueList);
      break;
  }
}

void TTextFillField::UnprepareInsert() {
  TCustomFillField::UnprepareInsert();
  // A list is the user's own setting and is kept; values read from a file are read again next run.
  if (FillType != fltValuesFromList) Values.clear();
}

// ---- numbers

bool HoldsWideNumbers(const TCustomFillField& field) {
  if (!dynamic_cast<const TNumericFillField*>(&field)) return false;
  const IZPL_TypedObject* typed = field.GetTypedObject();
  return WideExactDigits(typed) > 0 || IsDecFloat(GenericType(typed));
}

bool TNumericFillField::GetReadForFilling() const {
  if (FillType == fltLinkToSequence) return !GeneratorName.empty();
  return TCustomFillField::GetReadForFilling();
}

std::unique_ptr<TCustomDataGenerator> TNumericFillField::CreateGenerator() {
  std::unique_ptr<TCustomDataGenerator> generator = TCustomFillField::CreateGenerator();
  // Set before a list or a link hands over its values: they are read by the column's width.
  // Doubles hold fifteen digits, these columns up to 38.
  if (auto* numbers = dynamic_cast<TNumericDataGenerator*>(generator.get())) {
    // The digits are 0 unless the column is of a wide exact type.
    const int digits = WideExactDigits(GetTypedObject());
    numbers->Wide = GetDataType() == dtInteger && digits > 0;
    if (GetDataType() == dtNumber && digits > 0) {
      numbers->ExactDigits = digits;
      // The scale's sign is dropped: a scale of "2" or "-2" gives 2 decimals.
      numbers->ExactDecimals = std::abs(StrToIntDef(GetTypedObject()->GetScale(), 0));
    }
  }
  return generator;
}

TNumericDataGenerator& TNumericFillField::NumericGenerator() const {
  return static_cast<TNumericDataGenerator&>(*Generator);
}

void TNumericFillField::PrepareInsert() {
  TCustomFillField::PrepareInsert();
  // A sequence link without a sequence name is refused before anything is handed over.
  if (FillType == fltLinkToSequence && GeneratorName.empty())
    throw Exception(Format("\"Link to sequence/generator\": Column/parameter \"%s\" has no selected sequence/generator.",
                           GetName()));
  if (FillType == fltLinkToSequence) NumericGenerator().SequenceName = GeneratorName;
  // Only list sources read Values; a stale list of another fill type must not fail the run.
  if (FillType == fltValuesFromList) Generator->SetValues(Values);
  Generator->ResetForEachMaster = GetResetForEachMaster();
}

TFieldType TIntegerFillField::GetParamFieldType() const {
  TZPL_DataType type = GenericType(GetTypedObject());
  // 64- and 128-bit integers go as ftLargeint, every other integer type as ftInteger.
  return type == zdtInt64 || type == zdtUnsignedInt64 || type == zdtInt128 ? ftLargeint : ftInteger;
}

bool TIntegerFillField::GetReadForFilling() const {
  switch (FillType) {
    case fltFixedValue: return true;
    case fltRandomValues: return RandomFrom != RandomTo;
    // In increasing mode FixedValue is handed over as IntTo, and the field is ready when it is not
    // 0.
    case fltIncreasingValues: return FixedValue != 0;
    default: return TNumericFillField::GetReadForFilling();
  }
}

void TIntegerFillField::PrepareInsert() {
  TNumericFillField::PrepareInsert();
  TNumericDataGenerator& generator = NumericGenerator();
  switch (FillType) {
    case fltFixedValue:
      generator.IntFrom = generator.IntTo = FixedValue;
      break;
    case fltRandomValues:
      generator.IntFrom = RandomFrom;
      generator.IntTo = RandomTo;
      generator.IntRoundTo = RoundTo;
      break;
    case fltIncreasingValues:
      // Increasing values start at RandomFrom.
      generator.IntFrom = RandomFrom;
      generator.IntTo = FixedValue;
      break;
    default:
      break;
  }
}

void TIntegerFillField::ApplyPreset(const TFillPreset& preset) {
  TCustomFillField::ApplyPreset(preset);
  TNumericDataGenerator& generator = NumericGenerator();
  generator.IntFrom = preset.IntValue1;
  // A fixed preset gives a range of one value.
  generator.IntTo = preset.FillType == fltFixedValue ? preset.IntValue1 : preset.IntValue2;
  generator.IntRoundTo = preset.IntRoundTo;
  generator.SetItemGetMode(preset.ItemGetMode);
  generator.Wrap = preset.ItemGetMode == igmSequential && preset.Wrap;
  // Only a list preset hands over its values.
  if (preset.FillType == fltValuesFromList) generator.SetValues(preset.ValueList);
}

bool TFloatFillField::GetReadForFilling() const {
  switch (FillType) {
    case fltFixedValue: return true;
    case fltRandomValues: return RandomFrom != RandomTo;
    case fltIncreasingValues: return FixedValue != 0;
    default: return TNumericFillField::GetReadForFilling();
  }
}

void TFloatFillField::PrepareInsert() {
  TNumericFillField::PrepareInsert();
  TNumericDataGenerator& generator = NumericGenerator();
  switch (FillType) {
    case fltFixedValue:
      generator.FloatFrom = generator.FloatTo = FixedValue;
      break;
    case fltRandomValues:
      generator.FloatFrom = RandomFrom;
      generator.FloatTo = RandomTo;
      generator.TruncateFloat = Truncate;
      generator.FloatRoundTo = RoundTo;
      // Other numbers have no such values.
      if (IsDecFloat(GenericType(GetTypedObject()))) generator.SpecialPercentage = SpecialPercentage;
      break;
    case fltIncreasingValues:
      // Increasing values start at RandomFrom and take FixedValue as FloatTo.
      generator.FloatFrom = RandomFrom;
      generator.FloatTo = FixedValue;
      break;
    default:
      break;
  }
}

void TFloatFillField::ApplyPreset(const TFillPreset& preset) {
  TCustomFillField::ApplyPreset(preset);
  TNumericDataGenerator& generator = NumericGenerator();
  generator.FloatFrom = preset.FloatValue1;
  // A fixed preset gives a range of one value.
  generator.FloatTo = preset.FillType == fltFixedValue ? preset.FloatValue1 : preset.FloatValue2;
  generator.TruncateFloat = preset.Truncate;
  generator.FloatRoundTo = preset.FloatRoundTo;
  generator.SetItemGetMode(preset.ItemGetMode);
  generator.Wrap = preset.ItemGetMode == igmSequential && preset.Wrap;
  if (preset.FillType == fltValuesFromList) generator.SetValues(preset.ValueList);
}

// ---- dates

TDateFillField::TDateFillField(IFillableItem* owner, IZPL_Column* column) : TCustomFillField(owner, column) {
  SetDefaultDates();
}

TDateFillField::TDateFillField(IFillableItem* owner, IZPL_Parameter* parameter)
    : TCustomFillField(owner, parameter) {
  SetDefaultDates();
}

TDateFillField::TDateFillField(IFillableItem* owner, TDataType dataType, std::string paramName)
    : TCustomFillField(owner, dataType, std::move(paramName)) {
  SetDefaultDates();
}

void TDateFillField::SetDefaultDates() {
  // Dates, ranges and the fixed value all start at today's date and the current time.
  TDateTime now = Now();
  DateFrom = DateTo = FixedDate = DateOf(now);
  TimeFrom = TimeTo = FixedTime = TimeOf(now);
}

TDateTimeDataGenerator& TDateFillField::DateGenerator() const {
  return static_cast<TDateTimeDataGenerator&>(*Generator);
}

bool TDateFillField::GetReadForFilling() const {
  switch (FillType) {
    case fltFixedValue:
    case fltVariableValue:
      return true;
    case fltRandomValues:
      // Random dates are ready when either the date range or the time range is not a single point.
      return DateFrom != DateTo || TimeFrom != TimeTo;
    case fltIncreasingValues:
      return AnyNotZero(Inc);
    case fltBasedOnColumn:
      // Values based on another column need a column and at least one step bound that is not 0.
      return !BasedOnColumn.empty() && (AnyNotZero(Inc) || AnyNotZero(IncMax));
    default:
      return TCustomFillField::GetReadForFilling();
  }
}

void TDateFillField::PrepareInsert() {
  TCustomFillField::PrepareInsert();
  TDateTimeDataGenerator& generator = DateGenerator();
  // List values, wrap and reset flags are handed over before the type is read, whatever the fill
  // type's own settings are.
  if (FillType == fltValuesFromList) {
    generator.SetValues(Values);
    generator.Wrap = ItemWrap;
    generator.ResetForEachMaster = ResetForEachMaster;
  }
  // A field of a named SQL parameter has no typed object and keeps the generator's defaults for
  // the date, time and zone parts.
  if (const IZPL_TypedObject* typed = GetTypedObject()) {
    TZPL_DataType type = typed->GetDataType();
    // A TIME column gives HasDate false and HasTime true; a DATE column gives the reverse.
    generator.HasDate = type == zdtDate || type == zdtDateTime || type == zdtSmallDateTime || type == zdtTimeStampTZ;
    generator.HasTime = type == zdtTime || type == zdtDateTime || type == zdtSmallDateTime || type == zdtTimeTZ ||
                        type == zdtTimeStampTZ;
    // Values of other types have no zone to carry.
    if (IsZoned(type)) generator.TimeZones = TimeZones;
  }
  switch (FillType) {
    case fltFixedValue:
      generator.DateFrom = FixedDate;
      generator.TimeFrom = FixedTime;
      break;
    case fltRandomValues:
      generator.DateFrom = DateFrom;
      generator.DateTo = DateTo;
      generator.TimeFrom = TimeFrom;
      generator.TimeTo = TimeTo;
      generator.UseFixedTime = UseFixedTime;
      generator.TimeSeparate = TimeSeparate;
      break;
    case fltIncreasingValues:
      generator.DateFrom = DateFrom;
      generator.TimeFrom = TimeFrom;
      // Increasing dates get their steps as the lower bounds; based-on dates get both bounds
      // below.
      generator.IncMin = Checked(Inc);
      generator.IncStartAtVariable = IncStartAtVariable;
      generator.VariableValue = VariableValue;
      break;
    case fltVariableValue:
      generator.VariableValue = VariableValue;
      break;
    case fltBasedOnColumn:
      generator.IncMin = Checked(Inc);
      generator.IncMax = Checked(IncMax);
      break;
    default:
      break;
  }
}

void TDateFillField::ApplyPreset(const TFillPreset& preset) {
  TCustomFillField::ApplyPreset(preset);
  TDateTimeDataGenerator& generator = DateGenerator();
  // A preset's two date values serve as both the date and the time range.
  generator.DateFrom = generator.TimeFrom = preset.DateValue1;
  generator.DateTo = generator.TimeTo = preset.DateValue2;
  generator.IncMin = Checked(preset.Steps);
  generator.TimeSeparate = preset.TimeSeparate;
  generator.UseFixedTime = preset.UseFixedTime;
  // The preset's flag becomes 1 or 0.
  generator.IncStartAtVariable = preset.IncStartAtVariable ? 1 : 0;
  generator.VariableValue = preset.VariableValue;
  generator.SetItemGetMode(preset.ItemGetMode);
  generator.Wrap = preset.ItemGetMode == igmSequential && preset.Wrap;
  if (preset.FillType == fltValuesFromList) generator.SetValues(preset.ValueList);
}

// ---- BLOBs

TBlobFillField::TBlobFillField(IFillableItem* owner, IZPL_Column* column) : TCustomFillField(owner, column) {}
TBlobFillField::TBlobFillField(IFillableItem* owner, IZPL_Parameter* parameter) : TCustomFillField(owner, parameter) {}
TBlobFillField::TBlobFillField(IFillableItem* owner, TDataType dataType, std::string paramName)
    : TCustomFillField(owner, dataType, std::move(paramName)) {}

// The cast relies on a BLOB field's generator being a BLOB generator.
TBLOBDataGenerator& TBlobFillField::BLOBGenerator() const { return static_cast<TBLOBDataGenerator&>(*Generator); }

bool TBlobFillField::GetReadForFilling() const {
  switch (FillType) {
    case fltFixedValue:
    case fltFromFile:
      // A fixed file and a file list both need a file name.
      return !ExtractFileName(FileName).empty();
    case fltFilesFromFolder:
      return !ExtractFilePath(GetFullFolder()).empty();
    default:
      return TCustomFillField::GetReadForFilling();
  }
}

void TBlobFillField::PrepareInsert() {
  // BLOBs are cleared before the base PrepareInsert, because a template's ApplyPreset, called
  // there, adds the preset's BLOBs.
  BLOBs.Clear();
  TCustomFillField::PrepareInsert();
  LoadBLOBs();
  // The generator gets the loaded BLOBs after LoadBLOBs has run.
  Generator->SetBLOBs(BLOBs);
}

void TBlobFillField::UnprepareInsert() {
  TCustomFillField::UnprepareInsert();
  BLOBs.Clear();
}

bool TBlobFillField::AddFileBLOB(const std::string& path, const std::string& name) {
  try {
    // The full path is read and the BLOB is stored under the name given; a file that cannot be
    // read is skipped and gives false.
    BLOBs.Add(name, ReadFileBytes(path));
    return true;
  } catch (const Exception&) {
    return false;
  }
}

void TBlobFillField::LoadListBLOBs(const std::vector<std::string>& entries) {
  for (const std::string& entry : entries) AddFileBLOB(GetFullPath(entry), entry);
  // When no file of the list could be read, the field switches to fltNothing.
  if (BLOBs.Count() == 0) SetFillType(fltNothing);
}

void TBlobFillField::ScanFolder(const std::string& folderName, const std::string& filter, int maxFiles) {
  namespace fs = std::filesystem;
  // The folder is resolved like a file name and gets a trailing delimiter, so file names can be
  // appended to it.
  std::string folder = IncludeTrailingPathDelimiter(GetFullPath(folderName));
  std::error_code error;
  // A folder that does not exist switches the field to fltNothing.
  if (!fs::is_directory(folder, error)) {
    SetFillType(fltNothing);
    return;
  }
  // An error while iterating ends the scan with the files found so far.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    // A limit of 0 or less reads every matching file.
    if (maxFiles > 0 && BLOBs.Count() >= maxFiles) break;
    std::error_code statError;
    if (it->is_directory(statError)) continue;
    std::string name = it->path().filename().string();
    // Each BLOB is named by its full path.
    if (MatchesMask(name, filter)) AddFileBLOB(folder + name, folder + name);
  }
}

void TBlobFillField::LoadValuesFromFile() {
  try {
    // An unreadable list file gives no entries, and LoadListBLOBs then switches the field to
    // fltNothing.
    Values = ReadLines(GetFullFileName());
  } catch (const Exception&) {
    Values.clear();
  }
}

void TBlobFillField::LoadBLOBs() {
  switch (FillType) {
    case fltFixedValue:
      // The fixed file is stored under its full path; when it cannot be read the field fills
      // nothing.
      if (!AddFileBLOB(GetFullFileName(), GetFullFileName())) SetFillType(fltNothing);
      break;
    case fltFromFile:
      LoadValuesFromFile();
      LoadListBLOBs(Values);
      break;
    case fltValuesFromList:
      LoadListBLOBs(Values);
      break;
    case fltFilesFromFolder:
      ScanFolder(Folder, FileFilter, MaxFiles);
      break;
    case fltTemplate:
      // A template's BLOBs are already loaded by ApplyPreset.
      break;
    default:
      // Other fill types raise, naming the class and the field.
      throw Exception(Format("Fill type not supported in %s, column/param %s", ClassName(), GetName()));
  }
}

void TBlobFillField::ApplyPreset(const TFillPreset& preset) {
  TCustomFillField::ApplyPreset(preset);
  switch (preset.FillType) {
    case fltFixedValue:
      // A preset's file is resolved against the owner's folder like the field's own.
      if (!AddFileBLOB(GetFullPath(preset.FileName), GetFullPath(preset.FileName))) SetFillType(fltNothing);
      break;
    case fltFilesFromFolder:
      ScanFolder(preset.Folder, preset.FileFilter, preset.MaxFiles);
      break;
    case fltValuesFromList:
      LoadListBLOBs(preset.ValueList);
      break;
    default:
      break;
  }
}

// ---- text BLOBs

TTextBLOBFillField::TTextBLOBFillField(IFillableItem* owner, IZPL_Column* column) : TBlobFillField(owner, column) {
  // Text BLOB folders default to ".txt" files.
  FileFilter = "*.txt";
}
TTextBLOBFillField::TTextBLOBFillField(IFillableItem* owner, IZPL_Parameter* parameter)
    : TBlobFillField(owner, parameter) {
  FileFilter = "*.txt";
}
TTextBLOBFillField::TTextBLOBFillField(IFillableItem* owner, TDataType dataType, std::string paramName)
    : TBlobFillField(owner, dataType, std::move(paramName)) {
  FileFilter = "*.txt";
}

bool TTextBLOBFillField::GetReadForFilling() const {
  switch (FillType) {
    case fltFixedValue:
      return !FixedText.empty();
    case fltRandomValues:
      // A single paragraph needs no counts; multiple paragraphs need both counts above 0.
      return TextFillType == tbfParagraph || (ParagraphsFrom > 0 && ParagraphsTo > 0);
    default:
      return TBlobFillField::GetReadForFilling();
  }
}

void TTextBLOBFillField::AddTextBLOB(const std::string& text, const std::string& name) {
  // The text is wrapped in the field's prefix and suffix and stored encoded as encUnicode.
  BLOBs.Add(name, EncodeText(Prefix + text + Suffix, encUnicode));
}

bool TTextBLOBFillField::AddFileBLOB(const std::string& path, const std::string& name) {
  std::string text;
  try {
    // A file that cannot be read gives false and adds nothing.
    text = DecodeSystemText(ReadFileBytes(path));
  } catch (const Exception&) {
    return false;
  }
  AddTextBLOB(text, name);
  return true;
}

void TTextBLOBFillField::HandParagraphs(TTextBLOBFillType kind, int from, int to, const std::string& paragraphPrefix,
                                        const std::string& paragraphSuffix) {
  TBLOBDataGenerator& generator = BLOBGenerator();
  generator.MultipleParagraphs = kind == tbfMultipleParagraphs;
  generator.ParagraphsFrom = from;
  generator.ParagraphsTo = to;
  // The generator keeps a pointer to the data library's paragraph list.
  generator.Paragraphs = &DataLibrary().GetList(DataLibraryParagraphsID);
  generator.ParagraphPrefix = paragraphPrefix;
  generator.ParagraphSuffix = paragraphSuffix;
  generator.Prefix = Prefix;
  generator.Suffix = Suffix;
  generator.IsTextBLOB = true;
}

void TTextBLOBFillField::LoadBLOBs() {
  switch (FillType) {
    case fltFixedValue:
      AddTextBLOB(FixedText, "");
      break;
    case fltFromFile:
      LoadValuesFromFile();
      LoadListBLOBs(Values);
      break;
    case fltValuesFromList:
      LoadListBLOBs(Values);
      break;
    case fltFilesFromFolder:
      ScanFolder(Folder, FileFilter, MaxFiles);
      break;
    case fltTemplate:
      break;
    case fltRandomValues:
      HandParagraphs(TextFillType, ParagraphsFrom, ParagraphsTo, ParagraphPrefix, ParagraphSuffix);
      break;
    default:
      throw Exception("Fill type not supported in " + ClassName());
  }
}

void TTextBLOBFillField::ApplyPreset(const TFillPreset& preset) {
  // Fixed and random presets are handled here; other fill types go through the BLOB field's
  // ApplyPreset, which calls the base version itself.
  switch (preset.FillType) {
    case fltFixedValue:
      TCustomFillField::ApplyPreset(preset);
      AddTextBLOB(preset.FixedText, "");
      break;
    case fltRandomValues:
      TCustomFillField::ApplyPreset(preset);
      // A RandomType of 1 asks for multiple paragraphs; any other value asks for one.
      HandParagraphs(preset.RandomType == 1 ? tbfMultipleParagraphs : tbfParagraph, preset.ParagraphsFrom,
                     preset.ParagraphsTo, preset.ParagraphPrefix, preset.ParagraphSuffix);
      break;
    default:
      TBlobFillField::ApplyPreset(preset);
      break;
  }
}

// ---- GUIDs and booleans

bool TGUIDFillField::GetReadForFilling() const {
  TGUID guid;
  switch (FillType) {
    // A fixed GUID is ready only when its text parses as one.
    case fltFixedValue: return TryStringToGUID(FixedValue, guid);
    case fltRandomValues: return true;
    default: return TCustomFillField::GetReadForFilling();
  }
}

void TGUIDFillField::PrepareInsert() {
  TCustomFillField::PrepareInsert();
  auto& generator = static_cast<TTextDataGenerator&>(*Generator);
  // Random GUID fields draw through the text generator's GUID kind; the fixed text is handed over
  // for every fill type.
  if (FillType == fltRandomValues) generator.StringFillType = sftGUID;
  generator.FixedText = FixedValue;
}

void TBooleanFillField::PrepareInsert() {
  TCustomFillField::PrepareInsert();
  auto& generator = static_cast<TNumericDataGenerator&>(*Generator);
  // The fixed value goes over whatever the fill type.
  generator.FixedBoolean = FixedValue;
  if (FillType == fltValuesFromList) {
    generator.SetValues(Values);
    generator.ResetForEachMaster = GetResetForEachMaster();
  }
}

namespace {
// Guards both registries when they are written and read.
std::mutex creatorsLock;
// One registry per kind of maker.
template <typename Creator>
std::array<Creator, dtLargeText + 1>& Creators() {
  // Each Creator type gets its own array, indexed by data type up to dtLargeText.
  static std::array<Creator, dtLargeText + 1> creators;
  return creators;
}

template <typename Creator>
void Register(TDataType dataType, Creator creator) {
  // A data type above dtLargeText has no slot.
  KOR_ASSERT(dataType <= dtLargeText, "RegisterFillFieldClass: no such data type");
  std::lock_guard lock(creatorsLock);
  Creators<Creator>()[dataType] = std::move(creator);
}

template <typename Creator>
Creator Find(TDataType dataType) {
  // The creator is copied under the lock and called outside it, so a creator may itself register
  // or create fields.
  Creator creator;
  {
    std::lock_guard lock(creatorsLock);
    if (dataType <= dtLargeText) creator = Creators<Creator>()[dataType];
  }
  // An out-of-range or unregistered data type raises.
  if (!creator) throw Exception("Unhandled datatype in GetFillFieldClassForDatatype");
  return creator;
}
}  // namespace

void RegisterFillFieldClass(TDataType dataType, TSQLParameterFieldCreator creator) {
  Register(dataType, std::move(creator));
}

std::unique_ptr<TCustomFillField> CreateFillFieldForSQLParameter(IFillableItem* owner, TDataType dataType,
                                                                 const std::string& paramName) {
  return Find<TSQLParameterFieldCreator>(dataType)(owner, paramName);
}

void RegisterSchemaFieldClass(TDataType dataType, TSchemaFieldCreator creator) {
  Register(dataType, std::move(creator));
}

std::unique_ptr<TCustomFillField> CreateFillFieldForColumn(IFillableItem* owner, TDataType dataType,
                                                           IZPL_Column* column) {
  return Find<TSchemaFieldCreator>(dataType)(owner, column, nullptr);
}

std::unique_ptr<TCustomFillField> CreateFillFieldForParameter(IFillableItem* owner, TDataType dataType,
                                                              IZPL_Parameter* parameter) {
  return Find<TSchemaFieldCreator>(dataType)(owner, nullptr, parameter);
}

namespace {
template <class Field>
void RegisterClass(TDataType dataType) {
  // The SQL parameter creator captures the data type for the field's constructor.
  RegisterFillFieldClass(dataType, [dataType](IFillableItem* owner, const std::string& name) {
    return std::make_unique<Field>(owner, dataType, name);
  });
  RegisterSchemaFieldClass(dataType, [](IFillableItem* owner, IZPL_Column* column, IZPL_Parameter* parameter) {
    // The schema creator builds from the column when one is given, else from the parameter.
    return column ? std::make_unique<Field>(owner, column) : std::make_unique<Field>(owner, parameter);
  });
}
}  // namespace

// Registers one field class for each data type from dtUnsupported to dtLargeText; a later
// registration for a type replaces the earlier one.
void RegisterFillFieldClasses() {
  RegisterClass<TUnsupportedFillField>(dtUnsupported);
  RegisterClass<TTextFillField>(dtText);
  RegisterClass<TIntegerFillField>(dtInteger);
  RegisterClass<TFloatFillField>(dtNumber);
  RegisterClass<TDateFillField>(dtDateTime);
  RegisterClass<TBlobFillField>(dtLargeBinary);
  RegisterClass<TGUIDFillField>(dtGUID);
  RegisterClass<TBooleanFillField>(dtBoolean);
  RegisterClass<TTextBLOBFillField>(dtLargeText);
}

namespace {
// The classes are there before any item builds fields; tests may register others later.
const bool classesRegistered = (RegisterFillFieldClasses(), true);
}  // namespace

}  // namespace kor
