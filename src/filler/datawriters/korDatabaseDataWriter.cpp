#include "filler/datawriters/korDatabaseDataWriter.h"

#include <array>
#include <cmath>
#include <exception>
#include <string_view>

#include "db/korDBConnectivityFactory.h"
#include "db/korDBRegistration.h"
#include "filler/generation/korBLOBDataGen.h"
#include "filler/generation/korFillFields.h"
#include "filler/project/korFillStructureEngine.h"
#include "filler/project/korFillable.h"
#include "foundation/korEncoding.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"
#include "schema/korDBObjects.h"

namespace kor {
namespace {

const char* const LineBreak = "\r\n";

constexpr std::array<std::string_view, 49> kFieldTypeNames = {
    "ftUnknown",     "ftString",     "ftSmallint",     "ftInteger",       "ftWord",        "ftBoolean",
    "ftFloat",       "ftCurrency",   "ftBCD",          "ftDate",          "ftTime",        "ftDateTime",
    "ftBytes",       "ftVarBytes",   "ftAutoInc",      "ftBlob",          "ftMemo",        "ftGraphic",
    "ftFmtMemo",     "ftParadoxOle", "ftDBaseOle",     "ftTypedBinary",   "ftCursor",      "ftFixedChar",
    "ftWideString",  "ftLargeint",   "ftADT",          "ftArray",         "ftReference",   "ftDataSet",
    "ftOraBlob",     "ftOraClob",    "ftVariant",      "ftInterface",     "ftIDispatch",   "ftGuid",
    "ftTimeStamp",   "ftFMTBcd",     "ftFixedWideChar", "ftWideMemo",     "ftOraTimeStamp", "ftOraInterval",
    "ftLongWord",    "ftShortInt",   "ftByte",         "ftExtended",      "ftConnection",  "ftParams",
    "ftStream",
};

std::string FieldTypeName(TFieldType fieldType) {
  return fieldType < kFieldTypeNames.size() ? std::string(kFieldTypeNames[fieldType]) : IntToStr(fieldType);
}

// The field type a free SQL parameter's data type binds as.
TFieldType DataTypeFieldType(TDataType dataType) {
  switch (dataType) {
    case dtText: return ftString;
    case dtInteger: return ftInteger;
    case dtNumber: return ftFloat;
    case dtDateTime: return ftDateTime;
    case dtLargeBinary: return ftBlob;
    case dtGUID: return ftGuid;
    case dtBoolean: return ftBoolean;
    default: return ftUnknown;
  }
}

template <class Action>
void IgnoreErrors(Action action) noexcept {
  try {
    action();
  } catch (...) {
  }
}

// Runs the step; a failure is raised again as an error whose message starts with the prefix.
template <class Action>
void WithPrefix(const std::string& prefix, Action action) {
  try {
    action();
  } catch (const std::exception& e) {
    throw Exception(prefix + e.what());
  }
}

void BindValue(TZPL_ExecutableCommand& command, int index, const TVariant& value) {
  switch (value.index()) {
    case 2: command.SetParamAsInt64(index, std::get<std::int64_t>(value)); break;
    case 3: command.SetParamAsFloat(index, std::get<double>(value)); break;
    case 4: command.SetParamAsDateTime(index, std::get<TVarDateTime>(value).Value); break;
    case 5: command.SetParamAsString(index, std::get<std::string>(value)); break;
    default: command.SetParamValue(index, value); break;
  }
}

}  // namespace

// ---- TTargetDB

TTargetDB::TTargetDB(const TCustomDBRegistration* registration, TZPL_Connection* connection)
    : Registration(registration), Connection(connection), OwnsConnection(connection == nullptr) {
  if (OwnsConnection) {
    KOR_ASSERT(registration != nullptr, "TTargetDB: neither a connection nor a registration");
    ownConnection_ = registration->CreateConnection();
    Connection = ownConnection_.get();
  } else {
    Connection->AddListener(this);
  }
  Transaction = CreateTransaction(*Connection);
  AuxStatement = CreateStatement(*Connection);
  AuxStatement->SetTransaction(Transaction.get());
}

TTargetDB::~TTargetDB() {
  if (Connection && Connection->GetConnected() && Transaction->GetActive())
    IgnoreErrors([&] { Transaction->Commit(); });
  Command.reset();
  AuxStatement.reset();
  Transaction.reset();
  if (OwnsConnection) {
    IgnoreErrors([&] { CloseConnection(*ownConnection_); });
    ownConnection_.reset();
  } else if (Connection) {
    Connection->RemoveListener(this);
  }
}

void TTargetDB::ConnectionEvent(const TZPL_ConnectionEvent& event) {
  // The dying connection detaches the commands and the transaction next.
  if (event.Kind == cekDestroying && event.Connection == Connection) Connection = nullptr;
}

std::string TTargetDB::DatabaseSuffix() const {
  return OwnsConnection && Registration ? Format(" for database \"%s\"", Registration->Alias) : std::string();
}

// ---- TDatabaseDataWriter

TDatabaseDataWriter::TDatabaseDataWriter(const TCustomDBRegistration* registration, TZPL_Connection* connection)
    : mainTarget_(std::make_unique<TTargetDB>(registration, connection)) {
  ConvertsDateTimes = true;
  KOR_ASSERT(connection != nullptr, "TDatabaseDataWriter: the target database has no connection");
}

TDatabaseDataWriter::~TDatabaseDataWriter() {
  ClearTargetDatabases();
  mainTarget_.reset();
}

template <class Action>
void TDatabaseDataWriter::ForEachTarget(Action action) {
  if (!mainTarget_->Lost) action(*mainTarget_);
  for (const auto& target : extraTargets_)
    if (!target->Lost) action(*target);
}

void TDatabaseDataWriter::TargetError(TTargetDB& target, const std::exception& error, const std::string& text,
                                      const std::string& detail) {
  if (target.Connection && target.Connection->IsConnectionLost(error)) {
    // One message for the target, not one for each row still to come.
    target.Lost = true;
    if (&target == mainTarget_.get()) throw EDataTargetLost(text);
  }
  DoMessage(text, mkError, detail);
}

const TBLOBItem* TDatabaseDataWriter::GetColumnBLOB(int fieldIndex) {
  if (fieldIndex < 0 || fieldIndex >= static_cast<int>(ColumnMap.size())) throw ERangeError();
  TCustomDataGenerator* generator = GetGenerator(ColumnMap[static_cast<std::size_t>(fieldIndex)]);
  return generator ? generator->CurrentBLOB : nullptr;
}

void TDatabaseDataWriter::AddTargetDatabase(const TCustomDBRegistration& registration) {
  try {
    auto target = std::make_unique<TTargetDB>(&registration, nullptr);
    OpenConnection(*target->Connection);
    extraTargets_.push_back(std::move(target));
  } catch (const std::exception&) {
    // The database is left out of the run.
  }
}

void TDatabaseDataWriter::StartTransaction() {
  ForEachTarget([&](TTargetDB& target) {
    try {
      target.Transaction->StartTransaction();
    } catch (const std::exception& e) {
      if (!target.Connection || !target.Connection->IsConnectionLost(e)) throw;
      TargetError(target, e, Format("Error starting transaction%s: %s", target.DatabaseSuffix(), e.what()),
                  currentItem_ ? currentItem_->Name : std::string());
    }
  });
}

void TDatabaseDataWriter::Commit() {
  std::exception_ptr mainLost;
  ForEachTarget([&](TTargetDB& target) {
    try {
      if (target.Transaction->GetActive()) target.Transaction->Commit();
    } catch (const std::exception& e) {
      try {
        TargetError(target, e, Format("Error committing transaction%s: %s", target.DatabaseSuffix(), e.what()), "");
      } catch (const EDataTargetLost&) {
        mainLost = std::current_exception();
      }
    }
  });
  // Raised once the extra targets have committed theirs.
  if (mainLost) std::rethrow_exception(mainLost);
}

void TDatabaseDataWriter::PrepareItem(TkorFillable& item) {
  currentItem_ = &item;
  // A main target lost in an earlier run is tried again; its loss ended that run.
  mainTarget_->Lost = false;
  ForEachTarget([&](TTargetDB& target) { PrepareTarget(target, item); });
  WithPrefix("Error during parameter map creation: ", [&] { CreateParamMap(item); });
}

void TDatabaseDataWriter::PrepareTarget(TTargetDB& target, TkorFillable& item) {
  KOR_ASSERT(!target.Command, "TDatabaseDataWriter.PrepareItem: the target has a command already");
  KOR_ASSERT(target.Connection && target.Transaction, "TDatabaseDataWriter.PrepareItem: the target is incomplete");
  const std::string suffix = target.DatabaseSuffix();
  auto* procedure = dynamic_cast<TkorFillableStoredProcedure*>(&item);
  WithPrefix("Error during getting command and setting transaction" + suffix + ": ", [&] {
    if (procedure) target.Command = CreateStoredProcedure(*target.Connection);
    else target.Command = CreateStatement(*target.Connection);
    target.Command->SetTransaction(target.Transaction.get());
  });

  if (dynamic_cast<TkorFillableRelation*>(&item)) {
    WithPrefix("Error during database writer prepare for table" + suffix + ": ", [&] {
      std::string text = StringReplaceAll(Trim(item.GetStatementText()), "/* PARAMS */ ", "");
      auto& statement = static_cast<TZPL_Statement&>(*target.Command);
      statement.Unprepare();
      statement.SetSQL(text);
      DoMessage("SQL: " + text, mkMessage, item.Name);
    });
  } else if (procedure) {
    WithPrefix("Error during database writer prepare for procedure" + suffix + ": ", [&] {
      // The procedure's own name: the item shows it quoted where it needs quotes.
      std::string name = item.SchemaObject ? item.SchemaObject->GetName() : item.Name;
      static_cast<TZPL_StoredProcedure&>(*target.Command).SetProcedureName(name);
      DoMessage("Procedure: " + item.Name, mkMessage, item.Name);
    });
  } else if (dynamic_cast<TkorFillableSQLCommand*>(&item)) {
    WithPrefix("Error during database writer prepare for custom SQL" + suffix + ": ", [&] {
      std::string text = Trim(item.GetStatementText());
      auto& statement = static_cast<TZPL_Statement&>(*target.Command);
      statement.Unprepare();
      statement.SetSQL(text);
      DoMessage("SQL: " + text, mkMessage, item.Name);
    });
  } else {
    throw Exception("Unhandled fill object type: " + item.ClassName());
  }
  WithPrefix("Error during database command prepare" + suffix + ": ", [&] { target.Command->Prepare(); });
}

void TDatabaseDataWriter::CreateParamMap(TkorFillable& item) {
  TZPL_ExecutableCommand& command = *mainTarget_->Command;
  const int n = command.GetParamCount();
  const TFillFieldList& fields = item.GetFields();
  ResetColumns(n, static_cast<int>(fields.size()));
  columnTextGenerator_.assign(static_cast<std::size_t>(n), false);
  columnTextBLOB_.assign(static_cast<std::size_t>(n), false);
  blobBytes_.assign(static_cast<std::size_t>(n), nullptr);
  std::string report;
  auto setUp = [&](int m, int position, TFieldType fieldType, const std::string& fieldTypeName) {
    const TCustomFillField& field = *fields[static_cast<std::size_t>(position)];
    SetUpColumn(m, field);
    ColumnFieldTypes[static_cast<std::size_t>(m)] = fieldType;
    columnTextGenerator_[static_cast<std::size_t>(m)] = dynamic_cast<TTextDataGenerator*>(field.GetGenerator());
    columnTextBLOB_[static_cast<std::size_t>(m)] = field.GetDataType() == dtLargeText;
    ColumnMap[static_cast<std::size_t>(position)] = m;
    report += LineBreak + Format("Field: %s - type: %s ... ParamIndex: %d/%d - name: %s - type: %s - array-field-type: %s",
                                 field.GetName(), fieldTypeName, m, position, command.GetParamName(m),
                                 FieldTypeName(command.GetParamDataType(m)), FieldTypeName(fieldType));
  };

  if (dynamic_cast<TkorFillableRelation*>(&item)) {
    // The parameters are named "P" and the position of their field.
    for (int m = 0; m < n; ++m) {
      std::string name = command.GetParamName(m);
      std::int32_t position = -1;
      if (name.size() < 2 || !TryStrToInt(std::string_view(name).substr(1), position) || position < 0 ||
          position >= static_cast<int>(fields.size()))
        throw Exception(Format("Parameter \"%s\" belongs to no column of the item.", name));
      const TCustomFillField& field = *fields[static_cast<std::size_t>(position)];
      TFieldType paramType = command.GetParamDataType(m);
      bool textual = paramType == ftUnknown || paramType == ftString || paramType == ftFixedChar ||
                     paramType == ftWideString || paramType == ftFixedWideChar;
      TFieldType fieldType = CanonicalFieldType(textual ? field.GetParamFieldType() : paramType);
      setUp(m, position, fieldType, FieldTypeName(field.GetParamFieldType()));
    }
  } else if (dynamic_cast<TkorFillableStoredProcedure*>(&item)) {
    KOR_ASSERT(n > 0, "TDatabaseDataWriter.CreateParamMap: the procedure has no parameters");
    // The input parameters take the item's fields in order.
    int position = 0;
    for (int m = 0; m < n; ++m) {
      TParamType kind = command.GetParamKind(m);
      if (kind != ptInput && kind != ptInputOutput) continue;
      if (position >= static_cast<int>(fields.size()))
        throw Exception(Format("Parameter \"%s\" belongs to no parameter of the item.", command.GetParamName(m)));
      const TCustomFillField& field = *fields[static_cast<std::size_t>(position)];
      if (field.GetFillType() != fltNothing) {
        TFieldType paramType = command.GetParamDataType(m);
        setUp(m, position,
              CanonicalFieldType(paramType > ftString ? paramType : field.GetParamFieldType()),
              FieldTypeName(field.GetParamFieldType()));
      }
      ++position;
    }
  } else if (dynamic_cast<TkorFillableSQLCommand*>(&item)) {
    // Parameter m belongs to field m.
    for (int m = 0; m < n; ++m) {
      if (m >= static_cast<int>(fields.size()))
        throw Exception(Format("Parameter \"%s\" belongs to no parameter of the item.", command.GetParamName(m)));
      const TCustomFillField& field = *fields[static_cast<std::size_t>(m)];
      ColumnMap[static_cast<std::size_t>(m)] = m;
      if (field.GetFillType() == fltNothing) continue;
      TFieldType paramType = command.GetParamDataType(m);
      setUp(m, m, paramType > ftString ? CanonicalFieldType(paramType) : DataTypeFieldType(field.GetDataType()),
            DataTypeText(field.GetDataType()));
    }
  } else {
    throw Exception("Unsupport FillProject class in TDatabaseDataWriter.CreateParamMap: " + item.ClassName());
  }
  LinkColumns(item);
  if (!report.empty()) DoMessage("Reported parameter types:" + std::string(LineBreak) + Trim(report), mkMessage, item.Name);
}

void TDatabaseDataWriter::UnprepareItem(TkorFillable* item) {
  mainTarget_->Command.reset();
  for (const auto& target : extraTargets_) target->Command.reset();
}

void TDatabaseDataWriter::EmptyTargetTable(TkorFillable& item) {
  KOR_ASSERT(dynamic_cast<TkorFillableRelation*>(&item) || dynamic_cast<TkorFillableSQLCommand*>(&item),
             "TDatabaseDataWriter.EmptyTargetTable: only tables and SQL statements empty a table");
  const std::string name = item.GetEmptyTableName();
  if (name.empty()) return;
  KOR_ASSERT(StructureEngine != nullptr, "TDatabaseDataWriter.EmptyTargetTable: no structure engine");
  const std::string sql = Format("delete from %s", StructureEngine->QuoteName(name));
  StartTransaction();
  ForEachTarget([&](TTargetDB& target) {
    DoMessage(Format("Emptying table \"%s\".", name), mkMessage, item.Name);
    try {
      target.AuxStatement->SetSQL(sql);
      target.AuxStatement->Execute();
      DoMessage(Format("%d rows deleted from table \"%s\".", target.AuxStatement->GetRowsAffected(), name) +
                    target.DatabaseSuffix(),
                mkMessage, item.Name);
    } catch (const std::exception& e) {
      TargetError(target, e,
                  Format("Error while deleting rows from table \"%s\": %s", name, e.what()) + target.DatabaseSuffix(),
                  item.Name);
    }
  });
  Commit();
}

void TDatabaseDataWriter::ExecuteEvent(TkorFillable& item, TEventMoment moment) {
  const std::string& text = moment == emBefore ? item.EventBefore : item.EventAfter;
  if (text.empty()) return;
  ForEachTarget([&](TTargetDB& target) {
    try {
      target.AuxStatement->SetSQL(text);
      target.AuxStatement->Execute();
    } catch (const std::exception& e) {
      TargetError(target, e,
                  Format("Error executing %s event SQL%s: %s", EventMomentText(moment), target.DatabaseSuffix(), e.what()),
                  item.Name);
    }
  });
}

void TDatabaseDataWriter::ConvertColumnValue(int column, TVariant& value) {
  // Moved through: a text keeps its memory.
  value = ConvertedValue(column, std::move(value));
}

TVariant TDatabaseDataWriter::ConvertedValue(int column, TVariant value) const {
  auto c = static_cast<std::size_t>(column);
  if (VarIsNull(value)) return value;
  auto* text = std::get_if<std::string>(&value);
  if (text && text->empty() && !columnTextGenerator_[c]) return TVariant();
  switch (ColumnFieldTypes[c]) {
    case ftString:
      if (text) return value;
      if (auto* integer = std::get_if<std::int64_t>(&value)) return IntToStr(*integer);
      if (auto* number = std::get_if<double>(&value)) return FloatToStr(*number);
      if (auto* flag = std::get_if<bool>(&value)) return std::string(*flag ? "True" : "False");
      return FormatDateTime(FormatSettings.ShortDateFormat + " " + FormatSettings.LongTimeFormat,
                            std::get<TVarDateTime>(value).Value, FormatSettings);
    case ftInteger:
      if (text) return StrToInt64(*text);
      if (auto* number = std::get_if<double>(&value)) return static_cast<std::int64_t>(std::nearbyint(*number));
      if (auto* flag = std::get_if<bool>(&value)) return std::int64_t{*flag ? 1 : 0};
      if (auto* date = std::get_if<TVarDateTime>(&value)) return static_cast<std::int64_t>(std::nearbyint(date->Value));
      return value;
    case ftFloat:
      if (text) return StrToFloat(*text, FormatSettings.DecimalSeparator);
      if (auto* integer = std::get_if<std::int64_t>(&value)) return static_cast<double>(*integer);
      if (auto* date = std::get_if<TVarDateTime>(&value)) return date->Value;
      if (auto* flag = std::get_if<bool>(&value)) return *flag ? 1.0 : 0.0;
      return value;
    case ftDateTime:
      if (text) return TVarDateTime{StrToDateTime(*text, FormatSettings)};
      if (auto* integer = std::get_if<std::int64_t>(&value)) return TVarDateTime{static_cast<double>(*integer)};
      if (auto* number = std::get_if<double>(&value)) return TVarDateTime{*number};
      return value;
    default:
      return value;
  }
}

void TDatabaseDataWriter::DrawBLOBColumn(int column, TVariant& value) {
  auto c = static_cast<std::size_t>(column);
  const std::string& bytes = GetGenerator(column)->GetBLOB();
  // Text BLOBs come as UTF-16LE and travel as text.
  if (columnTextBLOB_[c]) value = DecodeText(bytes, encUnicode);
  else blobBytes_[c] = &bytes;
}

void TDatabaseDataWriter::BindRow(TZPL_ExecutableCommand& command) {
  const int columns = ColumnCount();
  for (int column = 0; column < columns; ++column) {
    auto c = static_cast<std::size_t>(column);
    if (!GetGenerator(column) || ColumnIsNull[c]) {
      command.ClearParam(column);
    } else if (ColumnIsBLOB[c] && !columnTextBLOB_[c]) {
      // A copy of a BLOB column binds its source's bytes.
      int source = CopySources[c] >= 0 ? CopySources[c] : column;
      const std::string* bytes = blobBytes_[static_cast<std::size_t>(source)];
      if (bytes) command.SetParamAsBlob(column, *bytes);
      else command.ClearParam(column);
    } else {
      BindValue(command, column, RowValues[c]);
    }
  }
}

void TDatabaseDataWriter::WriteRow() {
  KOR_ASSERT(mainTarget_->Command != nullptr, "TDatabaseDataWriter.WriteRow: no item is prepared");
  TZPL_ExecutableCommand& main = *mainTarget_->Command;
  const std::string itemName = currentItem_ ? currentItem_->Name : std::string();
  try {
    if (!main.GetPrepared()) main.Prepare();
    ComputeRow();
    BindRow(main);
    // A row the main target rejects reaches no other target.
    main.Execute();
  } catch (const std::exception& e) {
    // Any other failure is the row's own; the run driver reports it.
    if (mainTarget_->Connection && mainTarget_->Connection->IsConnectionLost(e))
      TargetError(*mainTarget_, e, Format("Error while inserting: %s", Trim(e.what())), itemName);
    throw;
  }
  for (const auto& target : extraTargets_) {
    if (target->Lost) continue;
    try {
      TZPL_ExecutableCommand& command = *target->Command;
      if (!command.GetPrepared()) command.Prepare();
      BindRow(command);
      command.Execute();
    } catch (const std::exception& e) {
      TargetError(*target, e, Format("Error while inserting: %s", Trim(e.what())) + target->DatabaseSuffix(), itemName);
    }
  }
}

}  // namespace kor
