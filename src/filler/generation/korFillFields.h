#pragma once
// Fill fields: the settings of one column or parameter, and the generator they make for a run.

#include <functional>
#include <memory>
#include <string>

#include "db/korDBAccess.h"
#include "filler/generation/korDataGen.h"
#include "filler/generation/korFillTypes.h"

namespace kor {

class IFillableItem;
class IZPL_Column;
class IZPL_Parameter;

class TCustomFillField {
public:
  virtual ~TCustomFillField();
  TCustomFillField(const TCustomFillField&) = delete;
  TCustomFillField& operator=(const TCustomFillField&) = delete;

  virtual std::string ClassName() const = 0;
  virtual TDataType GetDataType() const = 0;
  // The settings of the current fill type are complete.
  virtual bool GetReadForFilling() const;
  virtual bool GetResetForEachMaster() const;
  virtual void ClearFillType() { SetFillType(fltNothing); }
  // Checks the settings and makes the generator for a run.
  virtual void PrepareInsert();
  // Lets the generator prepare and check itself.
  virtual void PrepareGenerator();
  // Drops what PrepareInsert loaded; the generator stays until the next PrepareInsert.
  virtual void UnprepareInsert() {}
  // The parameter kind the writers bind the field's values as.
  virtual TFieldType GetParamFieldType() const = 0;

  // Choosing "Value from lookup" also makes the field follow the lookup's own row.
  void SetFillType(TFillType value);
  TFillType GetFillType() const { return FillType; }
  // The column name, else the parameter name, else the SQL parameter name.
  std::string GetName() const;
  IFillableItem* GetOwner() const { return Owner; }
  TCustomDataGenerator* GetGenerator() const { return Generator.get(); }

  IZPL_Column* Column = nullptr;
  IZPL_Parameter* Parameter = nullptr;
  std::string SQLParamName;
  TDataType SQLParamDataType = dtUnsupported;
  IFillableItem* Owner = nullptr;
  bool IncludeNulls = false;
  int NullPercentage = 10;
  std::string RoutineName;
  std::string RoutineResultParam;
  std::string CopyColumn;
  std::string BasedOnColumn;
  std::string LookupName;
  std::string LookupColumn;
  std::string RefTable;
  std::string RefColumn;
  TItemGetMode ItemGetMode = igmRandom;
  bool ItemWrap = false;
  bool ResetForEachMaster = false;
  std::string RefNotSame;
  std::string PresetID;

protected:
  TCustomFillField(IFillableItem* owner, IZPL_Column* column);
  TCustomFillField(IFillableItem* owner, IZPL_Parameter* parameter);
  TCustomFillField(IFillableItem* owner, TDataType dataType, std::string paramName);

  // The generator class of the field's data type, for the current settings.
  virtual std::unique_ptr<TCustomDataGenerator> CreateGenerator() = 0;

  TFillType FillType = fltNothing;
  std::unique_ptr<TCustomDataGenerator> Generator;
};

// Integers and numbers: they may take their value from a sequence in the statement itself.
class TNumericFillField : public TCustomFillField {
public:
  bool GetReadForFilling() const override;
  void PrepareInsert() override;

  std::string GeneratorName;

protected:
  using TCustomFillField::TCustomFillField;
};

// The field class of each data type, as a maker of the field of a free SQL statement's
// parameter. Each concrete field class registers itself once.
using TSQLParameterFieldCreator =
    std::function<std::unique_ptr<TCustomFillField>(IFillableItem* owner, const std::string& paramName)>;
void RegisterFillFieldClass(TDataType dataType, TSQLParameterFieldCreator creator);
// Raises "Unhandled datatype in GetFillFieldClassForDatatype" for a type without a class.
std::unique_ptr<TCustomFillField> CreateFillFieldForSQLParameter(IFillableItem* owner, TDataType dataType,
                                                                 const std::string& paramName);

// The field class of each data type, as a maker of the field of a table column or a routine
// parameter (exactly one of the two is given). The structure engine picks the data type.
using TSchemaFieldCreator = std::function<std::unique_ptr<TCustomFillField>(
    IFillableItem* owner, IZPL_Column* column, IZPL_Parameter* parameter)>;
void RegisterSchemaFieldClass(TDataType dataType, TSchemaFieldCreator creator);
// Raise "Unhandled datatype in GetFillFieldClassForDatatype" for a type without a class.
std::unique_ptr<TCustomFillField> CreateFillFieldForColumn(IFillableItem* owner, TDataType dataType,
                                                           IZPL_Column* column);
std::unique_ptr<TCustomFillField> CreateFillFieldForParameter(IFillableItem* owner, TDataType dataType,
                                                              IZPL_Parameter* parameter);

}  // namespace kor
