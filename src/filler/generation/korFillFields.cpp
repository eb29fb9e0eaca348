#include "filler/generation/korFillFields.h"

#include <array>
#include <mutex>

#include "filler/generation/korFillableItem.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"
#include "schema/korDBObjects.h"

namespace kor {

TCustomFillField::TCustomFillField(IFillableItem* owner, IZPL_Column* column) : Column(column), Owner(owner) {}

TCustomFillField::TCustomFillField(IFillableItem* owner, IZPL_Parameter* parameter)
    : Parameter(parameter), Owner(owner) {}

TCustomFillField::TCustomFillField(IFillableItem* owner, TDataType dataType, std::string paramName)
    : SQLParamName(std::move(paramName)), SQLParamDataType(dataType), Owner(owner) {}

TCustomFillField::~TCustomFillField() = default;

void TCustomFillField::SetFillType(TFillType value) {
  FillType = value;
  if (value == fltValueFromLookup) ItemGetMode = igmLookupDefined;
}

std::string TCustomFillField::GetName() const {
  if (Column) return Column->GetName();
  if (Parameter) return Parameter->GetName();
  return SQLParamName;
}

bool TCustomFillField::GetResetForEachMaster() const {
  return ResetForEachMaster && Owner && Owner->GetFillMode() == fmForEachMaster;
}

bool TCustomFillField::GetReadForFilling() const {
  switch (FillType) {
    case fltReferentialLink:
      return !RefTable.empty() && !RefColumn.empty();
    case fltTemplate:
      return !PresetID.empty();
    case fltCopyColumn:
      return !CopyColumn.empty();
    case fltValueFromMaster:
      return !RefColumn.empty() && Owner && !Owner->GetMasterObject().empty() &&
             Owner->GetFillMode() == fmForEachMaster;
    case fltValueFromLookup:
      return !LookupName.empty() && !LookupColumn.empty();
    case fltStoredRoutine:
      return !RoutineName.empty() && !RoutineResultParam.empty();
    case fltBasedOnBinaryColumn:
      return !BasedOnColumn.empty();
    default:
      return false;
  }
}

void TCustomFillField::PrepareInsert() {
  Generator.reset();
  Generator = CreateGenerator();
  KOR_ASSERT(!IsItemFillType(FillType) || Generator->GetItemGetMode() == ItemGetMode,
             "TCustomFillField.PrepareInsert: the generator's item get mode differs from the field's");
  switch (FillType) {
    case fltCopyColumn:
      if (IsEmptyText(CopyColumn))
        throw Exception(
            Format("\"Value From Other Column\": no column selected for column/parameter \"%s\"", GetName()));
      break;
    case fltBasedOnColumn:
    case fltBasedOnBinaryColumn: {
      const char* kind = FillType == fltBasedOnColumn ? "Value Based On Other Column" : "Value Based On Binary Column";
      if (IsEmptyText(BasedOnColumn))
        throw Exception(Format("\"%s\": no column selected for column/parameter \"%s\"", kind, GetName()));
      const TFillFieldList& fields = Owner->GetFields();
      int index = -1;
      for (std::size_t i = 0; i < fields.size() && index < 0; ++i)
        if (fields[i]->GetName() == BasedOnColumn) index = static_cast<int>(i);
      if (index < 0)
        throw Exception(Format("\"%s\": cannot find column/parameter \"%s\"", kind, BasedOnColumn));
      Generator->BasedOnIndex = index;
      break;
    }
    default:
      break;
  }
}

void TCustomFillField::PrepareGenerator() {
  Generator->Prepare();
  Generator->Validate();
  Generator->Wrap = ItemGetMode == igmSequential && ItemWrap;
}

bool TNumericFillField::GetReadForFilling() const {
  if (FillType == fltLinkToSequence) return !GeneratorName.empty();
  return TCustomFillField::GetReadForFilling();
}

void TNumericFillField::PrepareInsert() {
  TCustomFillField::PrepareInsert();
  if (FillType == fltLinkToSequence && GeneratorName.empty())
    throw Exception(Format("\"Link to sequence/generator\": Column/parameter \"%s\" has no selected sequence/generator.",
                           GetName()));
}

namespace {
std::mutex creatorsLock;
// One registry per kind of maker.
template <typename Creator>
std::array<Creator, dtLargeText + 1>& Creators() {
  static std::array<Creator, dtLargeText + 1> creators;
  return creators;
}

template <typename Creator>
void Register(TDataType dataType, Creator creator) {
  KOR_ASSERT(dataType <= dtLargeText, "RegisterFillFieldClass: no such data type");
  std::lock_guard lock(creatorsLock);
  Creators<Creator>()[dataType] = std::move(creator);
}

template <typename Creator>
Creator Find(TDataType dataType) {
  Creator creator;
  {
    std::lock_guard lock(creatorsLock);
    if (dataType <= dtLargeText) creator = Creators<Creator>()[dataType];
  }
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

}  // namespace kor
