/*
 * Holds the generator base class and the text generator. TCustomDataGenerator keeps what every
 * kind shares: the fill type and item-get mode, the index used for sequential picks, the lookup
 * and master sources, and a prepared stored-routine call with its own transaction.
 * CreateDataGenerator chooses the subclass from the data type. TTextDataGenerator builds each text
 * in GetValueInto according to the fill type, then converts its case, fits it to the column's
 * character set and, when asked, makes it unique against hashes of the values already taken.
 * Prepare must run before values are drawn, since it resets indexes, counters and compiled macros.
 */
#include "filler/generation/korDataGen.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "db/korDBAccess.h"
#include "db/korDBConnectivityFactory.h"
#include "filler/generation/korBLOBDataGen.h"
#include "filler/generation/korDataGenStrings.h"
#include "filler/generation/korDataLibrary.h"
#include "filler/generation/korDataLookup.h"
#include "filler/generation/korDateTimeDataGen.h"
#include "filler/generation/korFillFields.h"
#include "filler/generation/korFillableItem.h"
#include "filler/generation/korNumericDataGen.h"
#include "foundation/korEncoding.h"
#include "foundation/korFormat.h"
#include "foundation/korGUID.h"
#include "foundation/korRandom.h"
#include "foundation/korText.h"
#include "schema/korDBObjects.h"

namespace kor {

int CheckedInt32(std::int64_t value) {
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
    throw ERangeError();
  return static_cast<int>(value);
}

TCustomDataGenerator::TCustomDataGenerator(TDataType dataType, TFillType fillType, TItemGetMode itemGetMode,
                                           std::string columnName, IFillableItem* owner)
    : dataType_(dataType),
      fillType_(fillType),
      itemGetMode_(IsItemFillType(fillType) ? itemGetMode : igmRandom),
      columnName_(std::move(columnName)),
      owner_(owner) {}

TCustomDataGenerator::~TCustomDataGenerator() {
  // The call is released before the transaction it was given.
  RoutineCall.reset();
  if (routineTransaction_) {
    try {
      // Any failure of the commit is swallowed, because a destructor must not throw.
      if (routineTransaction_->GetActive()) routineTransaction_->Commit();
    } catch (...) {
    }
  }
}

void TCustomDataGenerator::SetItemGetMode(TItemGetMode value) {
  if (IsItemFillType(fillType_)) itemGetMode_ = value;
}

void TCustomDataGenerator::SetLookup(TCustomDataLookup* lookup) {
  KOR_ASSERT(lookup != nullptr, "TCustomDataGenerator.SetLookup: no lookup");
  lookup_ = lookup;
}

void TCustomDataGenerator::SetMasterLookup(TCustomDataLookup* lookup) {
  KOR_ASSERT(lookup != nullptr, "TCustomDataGenerator.SetMasterLookup: no lookup");
  masterLookup_ = lookup;
}

void TCustomDataGenerator::SetMasterDataset(TZPL_Dataset* dataset) {
  KOR_ASSERT(dataset != nullptr, "TCustomDataGenerator.SetMasterDataset: no dataset");
  masterDataset_ = dataset;
}

void TCustomDataGenerator::Prepare() {
  ItemIndex = 0;
  masterField_ = -1;
  masterLookupColumn_ = -1;
  if (fillType_ == fltValueFromLookup) {
    KOR_ASSERT(lookup_ != nullptr, "TCustomDataGenerator.Prepare: no lookup");
    std::int64_t rows = lookup_->RowCount();
    // The lookup's row count is taken once, here. A count beyond int range throws.
    if (rows > std::numeric_limits<int>::max()) throw ERangeError();
    ItemCount = static_cast<int>(rows);
  }
  if (fillType_ == fltStoredRoutine) PrepareRoutine();
}

void TCustomDataGenerator::PrepareRoutine() {
  // The old call goes before the old transaction it points to.
  RoutineCall.reset();
  routineTransaction_.reset();
  routineInputs_.clear();
  KOR_ASSERT(owner_ != nullptr, "TCustomDataGenerator.Prepare: no item for the stored routine");
  IZPL_Schema& schema = owner_->GetSchema();
  TZPL_Connection* connection = schema.GetConnection();
  KOR_ASSERT(connection != nullptr, "TCustomDataGenerator.Prepare: the schema has no connection");
  routineTransaction_ = CreateTransaction(*connection);
  RoutineCall = CreateStoredProcedure(*connection);
  RoutineCall->SetTransaction(routineTransaction_.get());
  // The project names the routine as it is shown (quoted where needed); the call takes its own name.
  auto* procedure = ListOf<IZPL_Procedure>(schema.GetProcedures()).FindByDisplayName(RoutineName, true);
  if (procedure)
    RoutineCall->SetProcedureName(procedure->GetName(), procedure->GetPackage());
  else
    RoutineCall->SetProcedureName(RoutineName);
  RoutineCall->Prepare();
  // The inputs by parameter, once: a row only assigns them.
  for (int i = 0; i < RoutineCall->GetParamCount(); ++i) {
    TParamType kind = RoutineCall->GetParamKind(i);
    if (kind != ptInput && kind != ptInputOutput) continue;
    std::string name = RoutineCall->GetParamName(i);
    // Each line reads NAME=value and is matched to the parameter by name, ignoring case, with the
    // first match winning. A line with no "=", or with nothing after it, marks the input as NULL;
    // "CITY=" is one such line.
    for (const std::string& line : RoutineInputs) {
      std::size_t eq = line.find('=');
      if (!SameText(std::string_view(line).substr(0, eq), name)) continue;
      std::string value = eq == std::string::npos ? std::string() : line.substr(eq + 1);
      routineInputs_.push_back({i, value.empty(), value});
      break;
    }
  }
  // The index of the output parameter whose value each call returns.
  routineResult_ = RoutineCall->ParamIndex(RoutineResultParam);
}

void TCustomDataGenerator::Validate() {
  if (fillType_ == fltTemplate) throw Exception("DataGenerator cannot have \"Template\" as filltype.");
  if (fillType_ == fltValueFromLookup && LookupColumn < 0)
    throw Exception(Format("LookupColumn for column \"%s\" cannot be below 0.", columnName_));
  if (fillType_ == fltValueFromMaster && MasterColumn.empty())
    throw Exception(Format("MasterColumn for column \"%s\" cannot be empty.", columnName_));
  // Random picks from a list, the parents or a lookup take ranks.
  if (itemGetMode_ == igmRandom &&
      (fillType_ == fltValuesFromList || fillType_ == fltReferentialLink || fillType_ == fltValueFromLookup))
    CheckDistribution(fillType_ == fltValueFromLookup ? 0 : static_cast<std::uint64_t>(ItemCount), true, false);
}

void TCustomDataGenerator::CheckDistribution(std::uint64_t count, bool ranks, bool values) const {
  if (const std::string why = Distribution.Unsuitable(count, ranks, values); !why.empty())
    throw Exception(Format("Column/parameter \"%s\": %s.", columnName_, why));
}

std::uint32_t TCustomDataGenerator::RandomPick(std::uint32_t count) const {
  // Uniform picks draw as they always did.
  return Distribution.IsUniform() ? Rng().Random(count) : static_cast<std::uint32_t>(Distribution.DrawRank(count));
}

TVariant TCustomDataGenerator::GetValue() { throw Exception("No implemented for class " + ClassName()); }

const std::string& TCustomDataGenerator::GetBLOB() { throw Exception("No implemented for class " + ClassName()); }

void TCustomDataGenerator::MasterHasAdvanced() {
  if (fillType_ != fltValueFromLookup) return;
  switch (itemGetMode_) {
    case igmRandom:
    case igmLookupDefined:
      break;
    case igmSequential:
      // A sequential lookup moves on when its master does. Without Wrap the index stays at
      // ItemCount, and the next LookupValue throws EDataListExhausted.
      ++ItemIndex;
      if (ItemIndex == ItemCount && Wrap) ItemIndex = 0;
      break;
    default:
      throw Exception("Unhandled GetItemMode in TCustomDataGenerator.MasterHasAdvanced");
  }
}

bool TCustomDataGenerator::HearsOfAdvances() const {
  // Only lookups that move in step with their master need to hear of its advances.
  return fillType_ == fltValueFromLookup && itemGetMode_ != igmRandom && itemGetMode_ != igmLookupDefined;
}

void TCustomDataGenerator::FillTypeNotSupported() const {
  throw Exception("Fill type not supported in " + ClassName());
}

int TCustomDataGenerator::NextItemIndex(const char* otherModeMessage) {
  switch (itemGetMode_) {
    case igmRandom:
      return static_cast<int>(RandomPick(static_cast<std::uint32_t>(ItemCount)));
    case igmSequential: {
      // With ItemCount 3 and Wrap the indexes run 0, 1, 2, 0 and so on. Without Wrap they run 0,
      // 1, 2, and the fourth call throws.
      if (ItemIndex == ItemCount) throw EDataListExhausted();
      int index = ItemIndex++;
      if (ItemIndex == ItemCount && Wrap) ItemIndex = 0;
      return index;
    }
    default:
      throw Exception(otherModeMessage);
  }
}

std::string TCustomDataGenerator::TakeUniqueItem(std::vector<std::string>& left) {
  if (left.empty()) throw EDataListExhausted();
  std::size_t index = Rng().Random(static_cast<std::uint32_t>(left.size()));
  std::string item = std::move(left[index]);
  // The last item moves into the gap, so removal takes constant time. The order of what is left
  // changes, which a random pick does not notice.
  if (index + 1 != left.size()) left[index] = std::move(left.back());
  left.pop_back();
  return item;
}

TVariant TCustomDataGenerator::LookupValue(const char* otherModeMessage) {
  switch (itemGetMode_) {
    case igmRandom:
      // Each call picks its own random row of the lookup.
      return lookup_->GetValue(LookupColumn, RandomPick(static_cast<std::uint32_t>(lookup_->RowCount())));
    case igmSequential:
      if (ItemIndex == ItemCount) throw EDataListExhausted();
      // The index is not moved here: MasterHasAdvanced moves it.
      return lookup_->GetValue(LookupColumn, ItemIndex);
    case igmLookupDefined:
      // Takes whatever row the lookup is on at the moment.
      return lookup_->GetCurrentValue(LookupColumn);
    default:
      throw Exception(otherModeMessage);
  }
}

TVariant TCustomDataGenerator::MasterValue() {
  if (masterDataset_) {
    // The field's index is looked up once and cached, and Prepare resets the cache to -1.
    if (masterField_ < 0) masterField_ = masterDataset_->FieldIndex(MasterColumn);
    // The master field is read in the generator's own type: int64 for integers, float for numbers,
    // text for everything else.
    switch (dataType_) {
      case dtInteger:
        return masterDataset_->FieldAsInt64(masterField_);
      case dtNumber:
        return masterDataset_->FieldAsFloat(masterField_);
      default:
        return masterDataset_->FieldAsString(masterField_);
    }
  }
  if (masterLookup_) {
    if (masterLookupColumn_ < 0) {
      // Resolved once as well. A name the lookup lacks throws with both names.
      masterLookupColumn_ = masterLookup_->ColumnEntry(MasterColumn);
      if (masterLookupColumn_ < 0)
        throw Exception(Format("Column \"%s\" is not a column of the master lookup \"%s\".", MasterColumn,
                               masterLookup_->GetName()));
    }
    return masterLookup_->GetCurrentValue(masterLookupColumn_);
  }
  throw Exception(Format("No master data source attached for \"%s\"", columnName_));
}

TVariant TCustomDataGenerator::RoutineValue() {
  // The inputs are assigned again before every call. NULL inputs are cleared.
  for (const RoutineInput& input : routineInputs_) {
    if (input.IsNull) RoutineCall->ClearParam(input.ParamIndex);
    else RoutineCall->SetParamAsString(input.ParamIndex, input.Value);
  }
  // Started on the first call and left open across rows. The destructor commits it.
  if (!routineTransaction_->GetActive()) routineTransaction_->StartTransaction();
  RoutineCall->Execute();
  return RoutineCall->GetParamValue(routineResult_);
}

TVariant TCustomDataGenerator::BinaryAttributeValue() {
  const TBLOBItem* item = Row ? Row->GetColumnBLOB(BasedOnIndex) : nullptr;
  // No row, or no BLOB in the based-on column, gives an empty variant.
  if (!item) return {};
  switch (BLOBAttribute) {
    case baFileName:
      return ExtractFileName(item->Name);
    case baFileExtension: {
      std::string extension = ExtractFileExt(item->Name);
      // The extension's first character is dropped, so ".jpg" gives "jpg".
      return extension.empty() ? extension : extension.substr(1);
    }
    case baFilePath:
      return ExtractFilePath(item->Name);
    case baFullFileName:
      return item->Name;
    case baFileSize:
      return item->Size;
    default:
      throw Exception("Unhandled BLOBAttribute in TCustomDataGenerator");
  }
}

std::unique_ptr<TCustomDataGenerator> CreateDataGenerator(TDataType dataType, TFillType fillType,
                                                          TItemGetMode itemGetMode, const std::string& columnName,
                                                          IFillableItem* owner) {
  switch (dataType) {
    case dtUnsupported:
      // An unsupported data type gives no generator. An unknown one throws.
      return nullptr;
    case dtText:
    case dtGUID:
      return std::make_unique<TTextDataGenerator>(dataType, fillType, itemGetMode, columnName, owner);
    case dtInteger:
    case dtNumber:
    case dtBoolean:
      return std::make_unique<TNumericDataGenerator>(dataType, fillType, itemGetMode, columnName, owner);
    case dtDateTime:
      return std::make_unique<TDateTimeDataGenerator>(dataType, fillType, itemGetMode, columnName, owner);
    case dtLargeBinary:
    case dtLargeText:
      return std::make_unique<TBLOBDataGenerator>(dataType, fillType, itemGetMode, columnName, owner);
    default:
      throw Exception("Unsupported filler type in CreateDataGenerator.");
  }
}

// ---- text values

namespace {

// Upper and lower case of the letters the library's names use: ASCII, Latin-1, Latin
// Extended-A, Greek and Cyrillic.
char32_t UpperChar(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  // Below U+00E0 nothing else changes case.
  if (c < 0xE0) return c;
  // Latin-1 small letters lie 32 above their capitals. U+00F7 is no letter and stays.
  if (c <= 0xFE) return c == 0xF7 ? c : c - 32;
  // The capital of U+00FF lies outside Latin-1.
  if (c == 0xFF) return 0x178;
  if (c >= 0x100 && c <= 0x17F) {
    bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
    // Capitals sit on even code points in most of the block and on odd ones in the two ranges of
    // oddUpper: U+0101 gives U+0100, and U+013A gives U+0139. The four listed exceptions have no
    // partner and stay as they are.
    return oddUpper ? ((c & 1) == 0 ? c - 1 : c) : ((c & 1) == 1 ? c - 1 : c);
  }
  // Greek small alpha to omega drop 32, except final sigma U+03C2, which has no capital of its
  // own.
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
  if (c >= 0x430 && c <= 0x44F) return c - 32;
  // The Cyrillic letters from U+0450 lie 80 above their capitals.
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  return c;
}

char32_t LowerChar(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c < 0xC0) return c;
  if (c <= 0xDE) return c == 0xD7 ? c : c + 32;
  // Back into Latin-1 from U+0178.
  if (c == 0x178) return 0xFF;
  if (c >= 0x100 && c <= 0x17F) {
    bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    // U+0130 has no small partner here and stays.
    if (c == 0x130 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
    return oddUpper ? ((c & 1) == 1 ? c + 1 : c) : ((c & 1) == 0 ? c + 1 : c);
  }
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
  if (c >= 0x410 && c <= 0x42F) return c + 32;
  // Capitals from U+0400 to U+040F go up 80 into U+0450 to U+045F.
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  return c;
}

void ConvertCase(std::string& text, TCaseConversion conversion) {
  if (conversion != ccUpperCase && conversion != ccLowerCase) return;
  bool upper = conversion == ccUpperCase;
  const char from = upper ? 'a' : 'A';
  // Eight characters at a time: a byte whose seven low bits lie in from..from+25 gets its top
  // bit set in `letters` (no sum carries into the next byte), kept only for ASCII bytes; the
  // case bit 0x20 of those flips.
  constexpr std::uint64_t Ones = 0x0101010101010101ULL;
  std::uint64_t high = 0;
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t x;
    std::memcpy(&x, text.data() + i, 8);
    // Every byte is gathered into high, so the end can tell whether anything beyond ASCII was
    // seen.
    high |= x;
    const std::uint64_t low = x & (0x7F * Ones);
    const std::uint64_t atLeastFrom = low + static_cast<std::uint64_t>(0x80 - from) * Ones;
    const std::uint64_t pastLast = low + static_cast<std::uint64_t>(0x80 - (from + 26)) * Ones;
    // Take "a" (0x61) with from "a". atLeastFrom is 0x61 + 0x1F = 0x80, top bit set. pastLast is
    // 0x61 + 0x05 = 0x66, top bit clear. Their XOR leaves 0x80, and shifted right by 2 that is
    // 0x20, which turns "a" into "A". For "{" (0x7B) both sums reach 0x80, so the XOR clears the
    // bit.
    const std::uint64_t letters = (atLeastFrom ^ pastLast) & ~x & (0x80 * Ones);
    x ^= letters >> 2;
    std::memcpy(text.data() + i, &x, 8);
  }
  for (; i < text.size(); ++i) {
    char& c = text[i];
    high |= static_cast<unsigned char>(c);
    // Bytes below from wrap round to large values, so one comparison tests the whole range.
    if (static_cast<unsigned char>(c - from) < 26) c = static_cast<char>(c ^ 0x20);
  }
  // Pure ASCII is finished. Otherwise the code-point pass applies the tables to the letters beyond
  // ASCII, and the ASCII letters it meets again are already in the right case.
  if ((high & (0x80 * Ones)) == 0) return;
  std::u32string codePoints = UTF8ToCodePoints(text);
  for (char32_t& c : codePoints) c = upper ? UpperChar(c) : LowerChar(c);
  text = CodePointsToUTF8(codePoints);
}

template <std::size_t N>
std::string_view Pick(const std::array<std::string_view, N>& table) {
  return table[Rng().Random(static_cast<std::uint32_t>(N))];
}

std::string VariantToText(const TVariant& value, const TFormatSettings* settings) {
  // A NULL value matches none of the alternatives and gives an empty text.
  if (auto* text = std::get_if<std::string>(&value)) return *text;
  if (auto* integer = std::get_if<std::int64_t>(&value)) return IntToStr(*integer);
  if (auto* number = std::get_if<double>(&value)) return FloatToStr(*number);
  if (auto* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
  if (auto* date = std::get_if<TVarDateTime>(&value)) {
    // Without settings of its own, the program's defaults are used.
    const TFormatSettings& forms = settings ? *settings : DefaultFormatSettings();
    return FormatDateTime(forms.ShortDateFormat + " " + forms.LongTimeFormat, date->Value, forms);
  }
  return {};
}

// A name as the local part of an address shows it: letters folded to ASCII, digits and
// hyphens kept, everything else (spaces, apostrophes, dots) left out.
void AppendMailName(std::string& out, std::string_view name) {
  auto plain = [](char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
  };
  // A name of plain bytes only is appended as it is, with no decoding.
  if (std::ranges::all_of(name, [&](char c) { return plain(static_cast<unsigned char>(c)); })) {
    out.append(name);
    return;
  }
  for (char32_t c : UTF8ToCodePoints(name)) {
    if (plain(c)) out.push_back(static_cast<char>(c));
    else out.append(ASCIILetters(c));
  }
}

// FNV-1a, not the library's hash, which may change: what it decides stays the same in every run.
std::uint64_t Fnv1a(std::string_view text) {
  // The standard 64-bit FNV-1a offset basis and prime.
  std::uint64_t hash = 14695981039346656037ull;
  for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash;
}

// An address too long for its column: its number goes first, then the first name's letters
// after the initial, then letters of the rest, so that what is left is still an address.
void FitMailAddress(std::string& out, std::size_t start, std::size_t length) {
  // An address that fits is left alone.
  if (out.size() - start <= length) return;
  const std::size_t at = out.find('@', start);
  std::string local = out.substr(start, at - start);
  const std::string domain = out.substr(at);
  while (local.size() > 1 && local.back() >= '0' && local.back() <= '9') local.pop_back();
  const std::size_t dot = local.find('.');
  // "jane.doe" is still 17 long, so the first name shrinks to its initial, giving "j.doe", 14
  // long. An initial alone (dot at 1) is kept.
  if (local.size() + domain.size() > length && dot != std::string::npos && dot > 1) local.erase(1, dot - 1);
  // Still too long: the local part is cut to leave room for the domain, keeping at least one
  // character.
  if (local.size() + domain.size() > length) local.resize(length > domain.size() + 1 ? length - domain.size() : 1);
  while (local.size() > 1 && local.back() == '.') local.pop_back();
  // The address is written back over the old one from start.
  out.resize(start);
  out.append(local).append(domain);
  // A column narrower than any address.
  if (out.size() - start > length) out.resize(start + length);
}

// A full name too long for its column: the first name's initial, then the last name cut at a
// character's start.
void FitFullName(std::string& out, std::size_t start, std::string_view first, std::string_view last,
                 std::size_t length) {
  std::size_t initial = 1;
  while (initial < first.size() && (first[initial] & 0xC0) == 0x80) ++initial;
  out.resize(start);
  out.append(first.substr(0, initial)).append(". ").append(last);
  std::size_t end = start;
  for (std::size_t characters = 0; end < out.size(); ++end)
    if ((out[end] & 0xC0) != 0x80 && characters++ == length) break;
  out.resize(end);
}

std::string_view PickItem(TTextList& items) {
  // An empty list throws rather than drawing.
  if (items.empty()) throw ERangeError();
  return items.Pick(Rng());
}

}  // namespace

std::string_view PlaceRecordPart(std::string_view record, std::size_t part) {
  // Parts are separated by tabs, counting from 0. Part 1 of "a\tb\tc" is "b", and a part past the
  // last tab is empty.
  for (; part > 0; --part) {
    const std::size_t tab = record.find('\t');
    if (tab == std::string_view::npos) return {};
    record.remove_prefix(tab + 1);
  }
  return record.substr(0, record.find('\t'));
}

TTextList::TTextList(const std::vector<std::string>& texts) {
  std::size_t total = 0;
  for (const std::string& text : texts) total += text.size();
  // All texts sit in one buffer, with the end offset of each, so the whole list takes two
  // allocations.
  chars_.reserve(total);
  offsets_.reserve(texts.size() + 1);
  for (const std::string& text : texts) {
    chars_.append(text);
    offsets_.push_back(chars_.size());
  }
}

std::string_view TTextList::Pick(TRandomGenerator& random) {
  const auto count = static_cast<std::uint32_t>(size());
  const std::size_t index = random.Random(count);
  const std::uint64_t distance = random.Draws() - lastPick_;
  lastPick_ = random.Draws();
  // When as many draws separate this pick from the last as the last from the one before, the draws
  // at the next picks are predicted by jumping the seed ahead by that distance, and their offset
  // and text are prefetched. Any other distance sets a new jump.
  if (distance == rowJump_.Draws()) {
    // Hints only: a guess that proves wrong costs a fetch, never a value.
    const std::uint32_t next = rowJump_(random.Seed());
    __builtin_prefetch(&offsets_[TRandomGenerator::Scale(rowJump_(next), count)]);
    __builtin_prefetch(chars_.data() + offsets_[TRandomGenerator::Scale(next, count)]);
  } else {
    rowJump_ = TSeedJump(distance);
  }
  // The value depends only on the index drawn above, so a prefetch never changes it.
  return (*this)[index];
}

void TTextDataGenerator::SetValues(const std::vector<std::string>& values) {
  // A unique pick from a list keeps a copy to take items out of. Every other mode keeps the flat
  // list.
  if (GetItemGetMode() == igmUnique &&
      (GetFillType() == fltFromFile || GetFillType() == fltValuesFromList || GetFillType() == fltReferentialLink))
    UniqueItems = values;
  else
    Items = TTextList(values);
  ItemCount = static_cast<int>(values.size());
}

void TTextDataGenerator::SetSecondValues(const std::vector<std::string>& values) { SecondItems = TTextList(values); }

void TTextDataGenerator::ClearValues() {
  placeIndex_.clear();
  genders_.clear();
  Items = TTextList();
  UniqueItems.clear();
  SecondItems = TTextList();
}

void TTextDataGenerator::Prepare() {
  TCustomDataGenerator::Prepare();
  MacroFiles = TMacroFiles();
  hasColumnReference_ = false;
  if (GetFillType() == fltIncreasingValues) {
    IncCurrent = IncStart;
    // IncDigits 4 gives "%.4d", so 7 is written as 0007.
    IncFormat = IncDigits <= 0 ? "%d" : "%." + IntToStr(IncDigits) + "d";
  }
  // The row's names are there before its e-mail is made, its place before the place's parts.
  if (GetFillType() == fltRandomValues && (StringFillType == sftEmail || StringFillType == sftPersons))
    hasColumnReference_ = !NameFields.empty();
  // Uniqueness holds among the values drawn since the last Prepare, together with those given to
  // TakeValues after it.
  taken_.clear();
  placeIndex_.clear();
  if (GetFillType() == fltRandomValues && StringFillType == sftPlaces) hasColumnReference_ = PlaceOfField >= 0;
  if (GetFillType() == fltRandomValues && StringFillType == sftMacro) {
    Commands = CompileMacro(FixedText);
    hasColumnReference_ = MacroHasColumnReference(Commands);
    // The column references are checked only when the generator has an owner.
    if (hasColumnReference_ && GetOwner()) CheckColumnReferences(GetOwner()->GetFields());
    MacroFiles.Prepare(Commands, GetOwner() ? GetOwner()->GetExternalFolder() : std::string());
  }
}

void TTextDataGenerator::CheckColumnReferences(const TFillFieldList& fields) const {
  for (std::size_t i = 0; i < Commands.size(); i += MacroCommandLength(Commands, i)) {
    if (Commands[i] != mcValueFromOtherColumn) continue;
    // The macro stores columns from 0 and shows them from 1: {C:3} is stored as 2.
    const std::int64_t number = Commands[i + 1] + 1;
    if (number > static_cast<std::int64_t>(fields.size()))
      throw Exception(Format("Column/parameter \"%s\": the macro's {C:%d} refers to column %d, but item \"%s\" has only "
                             "%d columns.",
                             GetColumnName(), number, number, GetOwner()->GetName(), fields.size()));
    const TCustomFillField& field = *fields[static_cast<std::size_t>(number - 1)];
    // A referenced column must be filled on insert, so the row holds a value for it.
    if (!field.FilledOnInsert())
      throw Exception(Format("Column/parameter \"%s\": the macro's {C:%d} refers to column \"%s\", which is not filled.",
                             GetColumnName(), number, field.GetName()));
  }
}

void TTextDataGenerator::Validate() {
  TCustomDataGenerator::Validate();
  TFillType fillType = GetFillType();
  if ((fillType == fltFromFile || fillType == fltValuesFromList || fillType == fltReferentialLink) && ItemCount == 0)
    throw Exception(Format("Column/parameter \"%s\": Referential, FromFile or FromList: No text values available.",
                           GetColumnName()));
  if (fillType == fltRandomValues &&
      (StringFillType == sftEmail || StringFillType == sftDataLibrary || StringFillType == sftStreetAddresses ||
       StringFillType == sftWords || StringFillType == sftPlaces || StringFillType == sftPersons) &&
      ItemCount == 0)
    throw Exception(
        Format("Column/parameter \"%s\": Data, Street Addres, Email: No text values available.", GetColumnName()));
  if (fillType == fltIncreasingValues && IncStep <= 0)
    throw Exception(
        Format("Column/parameter \"%s\": cannot use increasing values without a \"step size\".", GetColumnName()));
  // Random letters and words take a shape of their lengths.
  if (fillType == fltRandomValues && (StringFillType == sftRandom || StringFillType == sftWords))
    CheckDistribution(static_cast<std::uint64_t>(std::max(LengthTo - LengthFrom, 0)) + 1, true, true);
}

std::int64_t TTextDataGenerator::DrawLength(std::int32_t lowest) const {
  // An upper bound below the lower one gives texts of the lower bound's length.
  const std::int64_t from = std::max(LengthFrom, lowest);
  if (!Distribution.IsUniform()) return Distribution.DrawWhole(from, std::max<std::int64_t>(LengthTo, from));
  // Even lengths as they always were drawn: letters from the lower bound as set (one below 0
  // gives some empty texts), words from at least one.
  const std::int64_t span = std::max<std::int64_t>(std::int64_t{LengthTo} - LengthFrom + 1, lowest);
  // Letters with LengthFrom 3 and LengthTo 7 give a span of 5, so 3 plus a draw below 5: lengths 3
  // to 7.
  return (lowest > 0 ? from : LengthFrom) + Rng().Random(static_cast<std::uint32_t>(span));
}

std::string_view TTextDataGenerator::ItemValue() {
  if (GetItemGetMode() == igmUnique) {
    // The item is taken out of the remaining ones. An empty remainder throws EDataListExhausted.
    Buffer = TakeUniqueItem(UniqueItems);
    return Buffer;
  }
  int index = NextItemIndex("Used ItemGetMode not implemented (1).");
  // An index past the flat list throws.
  if (index >= static_cast<int>(Items.size())) throw ERangeError();
  return Items[static_cast<std::size_t>(index)];
}

void TTextDataGenerator::AppendRandomText(std::string& out) {
  switch (StringFillType) {
    case sftRandom: {
      const std::int64_t length = DrawLength(0);
      for (std::int64_t i = 0; i < length; ++i)
        out.push_back(RandomCharacters[Rng().Random(static_cast<std::uint32_t>(RandomCharacters.size()))]);
      break;
    }
    case sftGUID:
      out.append(GUIDToString(CreateGUID()));
      break;
    case sftURL:
      out.append("www.").append(Pick(MailProviderLabels)).append(".").append(Pick(DomainSuffixes));
      break;
    case sftEmail: {
      const std::size_t start = out.size();
      if (AppendRowMailName(out)) {
        // Some people keep a number in their address, as when the plain one was taken.
        if (Rng().Random(3) == 0) AppendZeroPadded(out, 1 + Rng().Random(99), 1);
      } else {
        out.push_back(static_cast<char>('A' + Rng().Random(26)));
        out.push_back('.');
        // With no row names, a random capital initial and a library name make the local part.
        AppendMailName(out, PickItem(Items));
        // A name with no letter left gives the initial alone, never a dot before the "@".
        if (out.back() == '.') out.pop_back();
      }
      out.append("@").append(Pick(MailProviderLabels));
      out.append(".").append(Pick(DomainSuffixes));
      // The address is fitted only when the column has a length.
      if (Charset.Length() > 0) FitMailAddress(out, start, Charset.Length());
      break;
    }
    case sftMacro:
      EvaluateMacro(Commands, MacroFiles, *this, out);
      break;
    case sftDataLibrary:
      out.append(PickItem(Items));
      break;
    case sftStreetAddresses: {
      out.append(PickItem(Items)).push_back(' ');
      // House numbers 1 to 500: a draw of 0 stands for 500, so that every other draw keeps its number.
      std::uint32_t number = Rng().Random(500);
      AppendZeroPadded(out, number == 0 ? 500 : number, 1);
      break;
    }
    case sftFullNames: {
      const std::size_t start = out.size();
      const std::string_view first = PickItem(Items);
      const std::string_view last = PickItem(SecondItems);
      out.append(first).push_back(' ');
      out.append(last);
      // A full name is shortened only when it is over LengthTo in characters.
      if (LengthTo > 0 && CharacterCount(std::string_view(out).substr(start)) > static_cast<std::size_t>(LengthTo))
        FitFullName(out, start, first, last, static_cast<std::size_t>(LengthTo));
      break;
    }
    case sftWords: {
      // Words up to a length between the bounds, the first one capitalised; a first word
      // longer than the upper bound is cut to it.
      const std::size_t start = out.size();
      const auto target = static_cast<std::size_t>(DrawLength(1));
      // With a shape of lengths the text ends nearest its length, so that lengths keep the shape.
      const bool nearest = !Distribution.IsUniform();
      do {
        std::string_view word = PickItem(Items);
        if (out.size() > start) {
          const std::size_t length = out.size() - start, longer = length + 1 + word.size();
          // With a target of 10 and "apple" written, "tree" makes 10 and is added. Evenly drawn, a
          // word going past the target ends the text. With a shape of lengths it is added only
          // when it lands nearer: from 8 with a 5-letter word, 14 is 4 past against 2 short, so
          // the text stops at 8.
          if (longer > target && (!nearest || longer - target >= target - length)) break;
          out.push_back(' ');
        }
        out.append(word);
      } while (out.size() - start < target);
      if (LengthTo > 0 && out.size() - start > static_cast<std::size_t>(LengthTo))
        out.resize(start + static_cast<std::size_t>(LengthTo));
      // Only an ASCII small letter is capitalised.
      if (out[start] >= 'a' && out[start] <= 'z') out[start] = static_cast<char>(out[start] - 'a' + 'A');
      break;
    }
    case sftPlaces:
      AppendPlacePart(out, PlaceRecord());
      break;
    case sftPersons:
      AppendPersonPart(out);
      break;
    case sftPattern:
      if (!Pattern) throw Exception(Format("Column/parameter \"%s\": no pattern given.", GetColumnName()));
      Pattern->Append(out, Rng(), static_cast<std::size_t>(std::max(LengthTo, 0)));
      break;
    default:
      throw Exception("String fill type not supported in " + ClassName());
  }
}

std::string_view TTextDataGenerator::PlaceRecord() {
  if (PlaceOfField < 0) return PickItem(Items);
  // The anchor is the text of another column of the same row, which names the place.
  const std::string anchor = ColumnText(PlaceOfField);
  if (anchor.empty()) return PickItem(Items);
  if (placeIndex_.empty())
    for (std::size_t i = Items.size(); i-- > 0;)
      placeIndex_[PlaceRecordPart(Items[i], PlaceOfPart)] = static_cast<std::uint32_t>(i);
  if (auto found = placeIndex_.find(anchor); found != placeIndex_.end()) return Items[found->second];
  // A text no record holds (changed case, say) still names the same place at every row, and
  // in every run.
  if (Items.empty()) throw ERangeError();
  return Items[Fnv1a(anchor) % Items.size()];
}

void TTextDataGenerator::AppendPlacePart(std::string& out, std::string_view record) {
  if (PlacePart != ppPhone) {
    out.append(PlaceRecordPart(record, PlacePart));
    return;
  }
  // The country's prefix and a number in the country's format; written without its
  // separators where the column has no room for them.
  const std::string_view prefix = PlaceRecordPart(record, ppPhonePrefix);
  const std::size_t start = out.size();
  out.append(prefix).push_back(' ');
  for (char c : PhoneFormatOf(prefix))
    out.push_back(c == 'N' ? static_cast<char>('0' + Rng().Random(10)) : c == 'D' ? static_cast<char>('2' + Rng().Random(8)) : c);
  // A number too long for the column loses its blanks and hyphens.
  if (LengthTo > 0 && out.size() - start > static_cast<std::size_t>(LengthTo))
    out.erase(std::remove_if(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(),
                             [](char c) { return c == ' ' || c == '-'; }),
              out.end());
}

TVariant TTextDataGenerator::GetValue() {
  TVariant value;
  GetValueInto(value);
  return value;
}

void TTextDataGenerator::GetValueInto(TVariant& value) {
  TFillType fillType = GetFillType();
  if (fillType == fltValueFromLookup || fillType == fltStoredRoutine || fillType == fltBasedOnBinaryColumn) {
    value = fillType == fltValueFromLookup ? LookupValue("Used ItemGetMode not implemented (2).")
            : fillType == fltStoredRoutine ? RoutineValue()
                                           : BinaryAttributeValue();
    // Lookup, routine and binary-attribute values keep their own type. Only a text has its case
    // converted, and none of them is fitted or made unique.
    if (auto* converted = std::get_if<std::string>(&value)) ConvertCase(*converted, CaseConversion);
    return;
  }
  // Made straight in the text the value already holds, when it holds one: no copy in
  // between and no new allocation per row.
  auto* out = std::get_if<std::string>(&value);
  // A value holding something other than text is replaced by an empty string.
  if (!out) out = &value.emplace<std::string>();
  out->clear();
  switch (fillType) {
    case fltFixedValue:
      out->assign(FixedText);
      break;
    case fltFromFile:
    case fltValuesFromList:
    case fltReferentialLink:
      out->assign(ItemValue());
      break;
    case fltRandomValues:
      AppendRandomText(*out);
      break;
    case fltIncreasingValues:
      out->assign(Format(IncFormat, IncCurrent));
      // Adding as unsigned wraps on overflow instead of leaving the result undefined.
      IncCurrent = static_cast<int>(static_cast<unsigned>(IncCurrent) + static_cast<unsigned>(IncStep));
      break;
    case fltValueFromMaster:
      out->assign(VariantToText(MasterValue(), FormatSettings));
      break;
    default:
      FillTypeNotSupported();
  }
  ConvertCase(*out, CaseConversion);
  // Fitted after the case conversion, so the fit sees the final letters.
  if (Charset.Active()) Charset.Fit(*out);
  // Usernames see to their own.
  if (Unique && fillType == fltRandomValues && StringFillType != sftPersons) MakeUnique(*out);
}

void TTextDataGenerator::TakeValues(const std::vector<std::string>& values) {
  for (const std::string& value : values) taken_.insert(Fnv1a(value));
}

void TTextDataGenerator::MakeUnique(std::string& out) {
  std::uint64_t hash = Fnv1a(out);
  // Up to 60 redraws. If every one is taken, the last draw is kept and recorded as taken.
  for (int tries = 1; tries <= 60 && taken_.contains(hash); ++tries) {
    out.clear();
    AppendRandomText(out);
    ConvertCase(out, CaseConversion);
    if (Charset.Active()) Charset.Fit(out);
    // A kind of few values runs out of new draws: a number, longer the longer it takes. A
    // pattern's values have no room for one.
    if (tries > 10 && StringFillType != sftPattern) AppendNumber(out, tries);
    hash = Fnv1a(out);
  }
  taken_.insert(hash);
}

void TTextDataGenerator::AppendNumber(std::string& out, int tries) const {
  std::string number;
  std::uint32_t below = 10;
  // Tries 11 to 19 give numbers from 2 to 99, and tries 20 to 29 numbers from 2 to 999.
  for (int digits = 1; digits < 1 + tries / 10; ++digits) below *= 10;
  AppendZeroPadded(number, 2 + Rng().Random(below - 2), 1);
  // Inside an address, before its "@"; after a word, apart from it.
  std::size_t at = StringFillType == sftEmail ? out.find('@') : std::string::npos;
  const bool spaced = at == std::string::npos && out.find(' ') != std::string::npos;
  if (spaced) number.insert(0, " ");
  const std::size_t length = Charset.Length();
  if (length > 0) {
    // Room made at a character's start of the part before.
    std::string tail = at == std::string::npos ? std::string() : out.substr(at);
    std::string head = out.substr(0, at == std::string::npos ? out.size() : at);
    // The room left for the head once the domain and number are counted; 0 when there is none.
    const std::size_t room = length > tail.size() + number.size() ? length - tail.size() - number.size() : 0;
    CutAtCharacter(head, room);
    out = head + number + tail;
    return;
  }
  out.insert(at == std::string::npos ? out.size() : at, number);
}

void TTextDataGenerator::MasterHasAdvanced() {
  TCustomDataGenerator::MasterHasAdvanced();
  if (!ResetForEachMaster) return;
  // With ResetForEachMaster, increasing values start again for each master row, as do sequential
  // picks from a list.
  if (GetFillType() == fltIncreasingValues) IncCurrent = IncStart;
  if (GetFillType() == fltValuesFromList && GetItemGetMode() == igmSequential) ItemIndex = 0;
}

bool TTextDataGenerator::HearsOfAdvances() const {
  return TCustomDataGenerator::HearsOfAdvances() ||
         (ResetForEachMaster && (GetFillType() == fltIncreasingValues ||
                                 (GetFillType() == fltValuesFromList && GetItemGetMode() == igmSequential)));
}

const std::vector<std::string>& TTextDataGenerator::LibraryList(int libraryID) {
  return DataLibrary().GetList(libraryID);
}

std::array<std::string, 2> TTextDataGenerator::RowNames() {
  std::array<std::string, 2> names;
  // At most two name columns are read.
  for (std::size_t i = 0; i < NameFields.size() && i < names.size(); ++i)
    names[i] = Trim(ColumnText(NameFields[i]));
  if (NameFields.size() == 1) {
    const std::size_t space = names[0].find(' ');
    // A single column holding a full name is split at its first blank: "Mary Ann Smith" gives
    // "Mary" and "Ann Smith".
    if (space != std::string::npos) names = {names[0].substr(0, space), Trim(names[0].substr(space + 1))};
  }
  return names;
}

bool TTextDataGenerator::AppendRowMailName(std::string& out) {
  if (NameFields.empty()) return false;
  // First and last name, or the full name's first word and the rest.
  std::array<std::string, 2> names = RowNames();
  std::vector<std::string> parts;
  for (std::string& name : names)
    if (!name.empty()) parts.push_back(std::move(name));
  const std::size_t start = out.size();
  for (const std::string& part : parts) {
    // Parts are joined by a dot, unless the text already ends in one.
    if (out.size() > start && out.back() != '.') out.push_back('.');
    AppendMailName(out, part);
  }
  while (out.size() > start && out.back() == '.') out.pop_back();
  // A row without a name (NULLs) gets a library name instead.
  if (out.size() == start) return false;
  return true;
}

void TTextDataGenerator::AddGenderedNames(const std::vector<std::string>& names, int gender) {
  // One bit per gender. A name found in both lists gets 3 and tells nothing.
  for (const std::string& name : names) genders_[name] |= static_cast<std::uint8_t>(1u << gender);
}

int TTextDataGenerator::GenderOf(const std::string& firstName) {
  auto told = genders_.find(firstName);
  // "Anna Lena": the first of the given names tells.
  if (told == genders_.end()) told = genders_.find(firstName.substr(0, firstName.find_first_of(" -")));
  // Mask 1 gives gender 0 and mask 2 gives gender 1. Unknown names and names in both lists fall
  // through.
  if (told != genders_.end() && told->second != 3) return told->second == 1 ? 0 : 1;
  if (firstName.empty()) return static_cast<int>(Rng().Random(2));
  // The same name is the same gender at every row.
  return static_cast<int>(Fnv1a(firstName) % 2);
}

void TTextDataGenerator::AppendPersonPart(std::string& out) {
  if (PersonPart == psUsername) return AppendUsername(out);
  out.append(GenderWords[static_cast<std::size_t>(GenderOf(RowNames()[0]))]);
}

void TTextDataGenerator::AppendUsername(std::string& out) {
  std::array<std::string, 2> names = RowNames();
  // A row that names nobody: a person of the library.
  if (names[0].empty() && names[1].empty()) names = {std::string(PickItem(Items)), std::string(PickItem(SecondItems))};
  std::string first, last;
  AppendMailName(first, names[0]);
  AppendMailName(last, names[1]);
  first = LowerCase(first);
  last = LowerCase(last);
  std::string name;
  // With one name missing only form 0 is possible, and it uses the name there is.
  switch (first.empty() || last.empty() ? 0 : Rng().Random(4)) {
    case 0: name = first.empty() ? last : last.empty() ? first : first + "." + last; break;
    case 1: name = first.substr(0, 1) + last; break;
    case 2: name = first + "_" + last; break;
    default: name = first + last; break;
  }
  // Names with no letters left give "user".
  if (name.empty()) name = "user";
  // Some keep a number, as when the plain name was taken; a name of this run met again gets
  // digits until it is new.
  std::string digits;
  if (Rng().Random(3) == 0) AppendZeroPadded(digits, 1 + Rng().Random(99), 1);
  const std::size_t room = LengthTo > 0 ? static_cast<std::size_t>(LengthTo) : std::string::npos;
  // A short column takes the initial and the last name before it cuts.
  if (name.size() + digits.size() > room && !first.empty() && !last.empty()) name = first.substr(0, 1) + last;
  // The name is cut to leave room for the digits, which always stay whole.
  auto whole = [&] { return name.substr(0, room - std::min(room, digits.size())) + digits; };
  // A digit is added while the name is already taken, up to 12 times or until the digits fill the
  // room. The last form is written either way.
  for (int tries = 0; !taken_.insert(Fnv1a(whole())).second && tries < 12 && digits.size() < room; ++tries)
    digits.push_back(static_cast<char>('0' + Rng().Random(10)));
  out.append(whole());
}

std::string TTextDataGenerator::ColumnText(int columnIndex) {
  // No row, or a NULL value, gives an empty text.
  TVariant value = Row ? Row->GetColumnValue(columnIndex) : TVariant();
  return VariantToText(value, FormatSettings);
}

}  // namespace kor
