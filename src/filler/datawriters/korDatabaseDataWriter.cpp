/*
 * Writes fillable items' rows to the project's target database and to any extra registered
 * databases. Each TTargetDB holds a connection, either borrowed or created from a registration,
 * plus a transaction, a helper statement, the item's command and an optional batch command.
 * PrepareItem prepares every target, maps the main command's parameters to the item's fields, and
 * then picks how rows travel: a driver queue of up to 256 rows, an EXECUTE BLOCK of up to 32 rows,
 * or single rows. WriteRow either executes at once or holds rows in pending_ until FlushRows. The
 * main target decides each row's fate, and extra targets only get the rows it stored.
 */
#include "filler/datawriters/korDatabaseDataWriter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <exception>
#include <optional>
#include <string_view>

#include "db/korDBConnectivityFactory.h"
#include "db/korDBRegistration.h"
#include "filler/generation/korBLOBDataGen.h"
#include "filler/generation/korFillFields.h"
#include "filler/generation/korFillableItem.h"
#include "filler/project/korFillStructureEngine.h"
#include "filler/project/korFillable.h"
#include "foundation/korEncoding.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"
#include "schema/korDBObjects.h"

namespace kor {
namespace {

// Joins the lines of an EXECUTE BLOCK and the lines of the parameter report.
const char* const LineBreak = "\r\n";

// The most rows one batch statement inserts: over a network connection 32 rows took a
// quarter of the time of single rows, and more rows were no faster. Fewer are taken when the
// engine refuses to prepare that many (its limits on statement and message size).
constexpr int kMaxBatchRows = 32;
// The most rows a client that queues rows sends together: through a loopback server 1024 rows
// were no faster than 256, and the engine keeps the reasons of at most 256 refused rows of one
// batch.
constexpr int kMaxQueuedRows = 256;

// Indexed by the TFieldType value, for the parameter report only.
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
  // A type past the end of the table is shown as its number, for example "60".
  return fieldType < kFieldTypeNames.size() ? std::string(kFieldTypeNames[fieldType]) : IntToStr(fieldType);
}

// The field type a free SQL parameter's data type binds as.
TFieldType DataTypeFieldType(TDataType dataType) {
  // Data types not listed here, dtLargeText among them, give ftUnknown.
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

// Swallows every exception, so the destructor can go on releasing the rest after a commit or close
// fails.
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
  // Only exceptions derived from std::exception are rewrapped, and they lose their own type.
  // Anything else passes through unchanged.
  try {
    action();
  } catch (const std::exception& e) {
    throw Exception(prefix + e.what());
  }
}

// The statement text with its parameter marks ":P<n>" renamed ":<prefix>P<n>"; quoted names
// and texts are left as they are.
std::string RenameParams(const std::string& text, const std::string& prefix) {
  std::string renamed;
  renamed.reserve(text.size() + 32);
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"' || c == '\'') {
      std::size_t end = text.find(c, i + 1);
      // An unclosed quote copies the rest of the text as it is.
      if (end == std::string::npos) end = text.size() - 1;
      renamed.append(text, i, end - i + 1);
      i = end;
    } else if (c == ':' && i + 2 < text.size() && text[i + 1] == 'P' && std::isdigit(static_cast<unsigned char>(text[i + 2]))) {
      renamed += ':' + prefix;
    } else {
      renamed += c;
    }
  }
  return renamed;
}

// Integers, floats, dates and strings use the typed setters. Every other alternative, bool
// included, is handed over whole through SetParamValue.
void BindValue(TZPL_ExecutableCommand& command, int index, const TVariant& value) {
  std::visit(TOverloaded{
                 [&](std::int64_t integer) { command.SetParamAsInt64(index, integer); },
                 [&](double number) { command.SetParamAsFloat(index, number); },
                 [&](TVarDateTime date) { command.SetParamAsDateTime(index, date.Value); },
                 [&](const std::string& text) { command.SetParamAsString(index, text); },
                 [&](const auto&) { command.SetParamValue(index, value); },
             },
             value);
}

}  // namespace

// ---- TTargetDB

TTargetDB::TTargetDB(const TCustomDBRegistration* registration, TZPL_Connection* connection)
    : Registration(registration), Connection(connection), OwnsConnection(connection == nullptr) {
  // With no connection given, the target builds its own from the registration, still unconnected
  // (AddTargetDatabase opens it). A borrowed connection gets this target as a listener, so that
  // its destruction reaches ConnectionEvent.
  if (OwnsConnection) {
    KOR_ASSERT(registration != nullptr, "TTargetDB: neither a connection nor a registration");
    ownConnection_ = registration->CreateConnection();
    Connection = ownConnection_.get();
  } else {
    Connection->AddListener(this);
  }
  // The transaction and the helper statement live on that connection. The helper statement runs
  // the event SQL and empties tables.
  Transaction = CreateTransaction(*Connection);
  AuxStatement = CreateStatement(*Connection);
  AuxStatement->SetTransaction(Transaction.get());
}

// An open transaction is committed only while the connection still exists and is connected, and a
// failed commit is ignored.
TTargetDB::~TTargetDB() {
  if (Connection && Connection->GetConnected() && Transaction->GetActive())
    IgnoreErrors([&] { Transaction->Commit(); });
  // Commands, statement and transaction go before the owned connection is closed.
  Command.reset();
  AuxStatement.reset();
  Transaction.reset();
  if (OwnsConnection) {
    IgnoreErrors([&] { CloseConnection(*ownConnection_); });
    ownConnection_.reset();
  } else if (Connection) {
    // A borrowed connection that already announced cekDestroying has set Connection to null, so
    // nothing is unregistered from it.
    Connection->RemoveListener(this);
  }
}

// A null Connection makes the destructor and every IsConnectionLost check skip a connection that
// is being destroyed.
void TTargetDB::ConnectionEvent(const TZPL_ConnectionEvent& event) {
  // The dying connection detaches the commands and the transaction next.
  if (event.Kind == cekDestroying && event.Connection == Connection) Connection = nullptr;
}

// Only targets that own their connection, the extra databases, name their registration, for
// example ` for database "Archive"`. The main target adds nothing.
std::string TTargetDB::DatabaseSuffix() const {
  return OwnsConnection && Registration ? Format(" for database \"%s\"", Registration->Alias) : std::string();
}

// ---- TDatabaseDataWriter

TDatabaseDataWriter::TDatabaseDataWriter(const TCustomDBRegistration* registration, TZPL_Connection* connection)
    : TAbstractDataWriter(true), mainTarget_(std::make_unique<TTargetDB>(registration, connection)) {
  // The main target therefore always borrows its connection, and its DatabaseSuffix is empty.
  KOR_ASSERT(connection != nullptr, "TDatabaseDataWriter: the target database has no connection");
}

TDatabaseDataWriter::~TDatabaseDataWriter() {
  ClearTargetDatabases();
  mainTarget_.reset();
}

// The main target first, then the extra targets in the order they were added, each one skipped
// once it is Lost.
template <class Action>
void TDatabaseDataWriter::ForEachTarget(Action action) {
  if (!mainTarget_->Lost) action(*mainTarget_);
  for (const auto& target : extraTargets_)
    if (!target->Lost) action(*target);
}

// A lost connection marks the target Lost, so it is skipped from then on. For the main target this
// throws EDataTargetLost instead of a message. Any other error, and the loss of an extra target,
// is reported as an error message with the detail.
void TDatabaseDataWriter::TargetError(TTargetDB& target, const std::exception& error, const std::string& text,
                                      const std::string& detail) {
  if (target.Connection && target.Connection->IsConnectionLost(error)) {
    // One message for the target, not one for each row still to come.
    target.Lost = true;
    if (&target == mainTarget_.get()) throw EDataTargetLost(text);
  }
  DoMessage(text, mkError, detail);
}

std::string TDatabaseDataWriter::ItemName() const { return currentItem_ ? currentItem_->Name : std::string(); }

// The target is kept only if its connection opens. A failure while building it or opening it drops
// the database without a message, and the target's destructor closes what it opened.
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
      // Only a lost connection is handled here, through TargetError (which throws for the main
      // target). Every other error reaches the caller unchanged.
      if (!target.Connection || !target.Connection->IsConnectionLost(e)) throw;
      TargetError(target, e, Format("Error starting transaction%s: %s", target.DatabaseSuffix(), e.what()),
                  ItemName());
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
        // The main target comes first, so its loss is held while the extra targets commit. Other
        // commit errors are only reported.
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
  // Comes after PrepareTarget because it reads the main command's parameters. PrepareBatches then
  // uses the column map and types it builds.
  WithPrefix("Error during parameter map creation: ", [&] { CreateParamMap(item); });
  PrepareBatches(item);
}

void TDatabaseDataWriter::PrepareBatches(TkorFillable& item) {
  // Reset first, so that every early return below leaves single rows (batchRows_ 0).
  batchRows_ = 0;
  pendingCount_ = 0;
  queued_ = false;
  TkorFillableRelation* table = AsTable(item);
  const int columns = ColumnCount();
  // Rows that read the database may read what the rows before them wrote; a refused row is
  // only reported to a listener.
  if (!table || columns == 0 || Columns.ReadsPerRow() || !OnRowFailed || !StructureEngine) return;
  // rbNever turns batching off. rbAuto (chosen) also allows the driver's queue and its store
  // request. Any other value allows only EXECUTE BLOCK batches.
  if (RowBatching == rbNever) return;
  // The writer's choice: on the embedded engine a batch is worth it only as the driver's own
  // store of several rows; as EXECUTE BLOCK it costs more there than single rows.
  const bool chosen = RowBatching == rbAuto;
  const bool embedded = !mainTarget_->Connection->IsRemote();

  // A client that queues rows sends them together, and each comes back with its own outcome.
  // On the embedded engine the driver's store request is faster still (234,000 rows a second
  // against 185,000 on Firebird 5), where it takes the table's types.
  auto& single = static_cast<TZPL_Statement&>(*mainTarget_->Command);
  // A queue is used under rbAuto when the driver queues rows, except on an embedded connection
  // whose single statement already stores directly.
  if (chosen && (!embedded || !single.StoresDirectly()) && single.QueuesRows()) {
    queued_ = true;
    // Example: 100 rows to generate gives 100 and 1000 gives 256. A for-each-master item always
    // gives 256. A negative count gives 0, which means single rows.
    batchRows_ = item.GetFillMode() != fmForEachMaster && item.RowsToGenerate < kMaxQueuedRows
                     ? static_cast<int>(std::max<std::int64_t>(item.RowsToGenerate, 0))
                     : kMaxQueuedRows;
    // pending_ only grows, so its slots are reused by later items.
    if (pending_.size() < static_cast<std::size_t>(batchRows_)) pending_.resize(static_cast<std::size_t>(batchRows_));
    return;
  }

  // A batch that divides the rows per transaction ends where a commit comes.
  int rows = kMaxBatchRows;
  if (item.RowsPerTransaction > 0) {
    // Looks for a divisor between 32 and 17. For 100 rows per transaction, 25 is the first that
    // divides, so rows becomes 25. For 97 none does and rows stays 32.
    for (int divisor = rows; divisor > rows / 2; --divisor) {
      if (item.RowsPerTransaction % divisor == 0) {
        rows = divisor;
        break;
      }
    }
  }
  // Example: 5 rows to generate makes a batch of 5; 0 or fewer leaves no batch at all.
  if (item.GetFillMode() != fmForEachMaster && item.RowsToGenerate < rows)
    rows = static_cast<int>(std::max<std::int64_t>(item.RowsToGenerate, 0));

  // Each parameter declared with the type of its column; the rows' parameters are R<row>P<n>.
  const std::string insert = Trim(StringReplaceAll(item.GetStatementText(), "/* PARAMS */ ", ""));
  TZPL_ExecutableCommand& command = *mainTarget_->Command;
  std::vector<std::string> declarations(static_cast<std::size_t>(columns));
  const TFillFieldList& fields = item.GetFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    int m = Columns.ColumnMap[i];
    if (m < 0) continue;
    // Indexed by parameter index through the column map, for example "P3 type of column T.NAME =
    // ?"; each row later puts R<row> in front of the name.
    declarations[static_cast<std::size_t>(m)] = command.GetParamName(m) + " type of column " +
                                                 table->GetQualifiedName() + "." +
                                                 StructureEngine->QuoteName(fields[i]->GetName()) + " = ?";
  }
  // A parameter that no field maps to gives up batching, and rows go one at a time.
  for (const std::string& declaration : declarations)
    if (declaration.empty()) return;

  // Halves on each failure: 32, 16, 8, 4, 2, or 25, 12, 6, 3. Below 2 no batch is made.
  for (; rows >= 2; rows /= 2) {
    // Example for 2 rows of 2 columns: "execute block (R0P0 ..., R0P1 ..., R1P0 ..., R1P1 ...)",
    // then as, begin, one INSERT per row using :R0P0 and so on, then end.
    std::string text = "execute block (";
    std::string body;
    for (int r = 0; r < rows; ++r) {
      const std::string prefix = "R" + IntToStr(r);
      for (int m = 0; m < columns; ++m)
        text += (r == 0 && m == 0 ? "" : ", ") + prefix + declarations[static_cast<std::size_t>(m)];
      body += RenameParams(insert, prefix) + ";" + LineBreak;
    }
    text += std::string(")") + LineBreak + "as" + LineBreak + "begin" + LineBreak + body + "end";
    bool prepared = false;
    try {
      // Prepared on every live target. A failure on any one of them abandons the size, and the
      // reset below also drops the batch commands already made.
      ForEachTarget([&](TTargetDB& target) {
        auto statement = CreateStatement(*target.Connection);
        statement->SetTransaction(target.Transaction.get());
        statement->SetParamCheck(false);
        statement->SetSQL(text);
        // Under rbAuto the statement is also given the table, its insert columns and the row
        // count.
        if (chosen && table->Table)
          statement->SetInsertTarget(table->Table->GetName(), table->GetInsertColumns(), rows);
        statement->Prepare();
        // Example: 32 rows of 5 columns must give 160 parameters.
        KOR_ASSERT(statement->GetParamCount() == rows * columns,
                   "TDatabaseDataWriter.PrepareBatches: the batch has other parameters");
        target.BatchCommand = std::move(statement);
      });
      prepared = true;
    } catch (const std::exception&) {
      // Too big for the engine.
    }
    // A prepared batch is kept unless rbAuto on an embedded connection finds that it does not
    // store directly; then the next smaller size is tried.
    if (prepared && (!chosen || !embedded || mainTarget_->BatchCommand->StoresDirectly())) {
      batchRows_ = rows;
      break;
    }
    // Fewer rows, down to none: the engine's limits, or a store request's (its message).
    ForEachTarget([&](TTargetDB& target) { target.BatchCommand.reset(); });
  }
  // Grown as in the queue case, so that WriteRow can fill slots 0 to batchRows_ - 1.
  if (pending_.size() < static_cast<std::size_t>(batchRows_)) pending_.resize(static_cast<std::size_t>(batchRows_));
}

void TDatabaseDataWriter::PrepareTarget(TTargetDB& target, TkorFillable& item) {
  // UnprepareItem must have released the previous item's command.
  KOR_ASSERT(!target.Command, "TDatabaseDataWriter.PrepareItem: the target has a command already");
  KOR_ASSERT(target.Connection && target.Transaction, "TDatabaseDataWriter.PrepareItem: the target is incomplete");
  const std::string suffix = target.DatabaseSuffix();
  // A table's INSERT and a free statement are statements; a procedure is called by name.
  auto makeCommand = [&](auto make) {
    WithPrefix("Error during getting command and setting transaction" + suffix + ": ", [&] {
      target.Command = make(*target.Connection);
      target.Command->SetTransaction(target.Transaction.get());
    });
  };
  // Each target logs the SQL it sets, with the item's name as detail.
  auto setStatement = [&](const std::string& text) -> TZPL_Statement& {
    auto& statement = static_cast<TZPL_Statement&>(*target.Command);
    statement.Unprepare();
    statement.SetSQL(text);
    DoMessage("SQL: " + text, mkMessage, item.Name);
    return statement;
  };
  VisitItem(item, TOverloaded{
                      [&](TkorFillableRelation& table) {
                        makeCommand(CreateStatement);
                        WithPrefix("Error during database writer prepare for table" + suffix + ": ", [&] {
                          TZPL_Statement& statement =
                              setStatement(StringReplaceAll(Trim(table.GetStatementText()), "/* PARAMS */ ", ""));
                          // Under rbAuto a table's single-row statement is given its target table
                          // and columns with a count of 1, whatever batching is picked later.
                          if (RowBatching == rbAuto && table.Table)
                            statement.SetInsertTarget(table.Table->GetName(), table.GetInsertColumns(), 1);
                        });
                      },
                      [&](TkorFillableStoredProcedure& procedure) {
                        makeCommand(CreateStoredProcedure);
                        WithPrefix("Error during database writer prepare for procedure" + suffix + ": ", [&] {
                          // The procedure's own name: the item shows it quoted where it needs quotes.
                          auto& call = static_cast<TZPL_StoredProcedure&>(*target.Command);
                          if (procedure.Procedure)
                            call.SetProcedureName(procedure.Procedure->GetName(), procedure.Procedure->GetPackage());
                          else
                            call.SetProcedureName(procedure.Name);
                          DoMessage("Procedure: " + procedure.Name, mkMessage, procedure.Name);
                        });
                      },
                      [&](TkorFillableSQLCommand& statement) {
                        makeCommand(CreateStatement);
                        WithPrefix("Error during database writer prepare for custom SQL" + suffix + ": ",
                                   [&] { setStatement(Trim(statement.GetStatementText())); });
                      },
                  });
  // Every kind of item is prepared here, after its kind-specific setup.
  WithPrefix("Error during database command prepare" + suffix + ": ", [&] { target.Command->Prepare(); });
}

void TDatabaseDataWriter::CreateParamMap(TkorFillable& item) {
  TZPL_ExecutableCommand& command = *mainTarget_->Command;
  const int n = command.GetParamCount();
  const TFillFieldList& fields = item.GetFields();
  // Columns are the main command's parameters: n of them, each set up from one field by setUp,
  // which also records the field-to-column mapping and a report line.
  Columns.Reset(n, static_cast<int>(fields.size()));
  columnTextGenerator_.assign(static_cast<std::size_t>(n), false);
  columnTextBLOB_.assign(static_cast<std::size_t>(n), false);
  columnDatabaseTexts_.assign(static_cast<std::size_t>(n), false);
  blobBytes_.assign(static_cast<std::size_t>(n), nullptr);
  std::string report;
  auto setUp = [&](int m, int position, TFieldType fieldType, const std::string& fieldTypeName) {
    const TCustomFillField& field = *fields[static_cast<std::size_t>(position)];
    Columns.SetUp(m, field);
    Columns.FieldTypes[static_cast<std::size_t>(m)] = fieldType;
    // Marks columns filled by a text generator. ConvertedValue keeps an empty text from such a
    // column, while an empty text from any other column becomes NULL.
    columnTextGenerator_[static_cast<std::size_t>(m)] = dynamic_cast<TTextDataGenerator*>(field.GetGenerator());
    // Large-text columns are decoded to text in DrawBLOBColumn rather than bound as bytes.
    columnTextBLOB_[static_cast<std::size_t>(m)] = field.GetDataType() == dtLargeText;
    // Texts from generators that read the database pass through ConvertedValue unconverted.
    columnDatabaseTexts_[static_cast<std::size_t>(m)] =
        field.GetGenerator() && field.GetGenerator()->DatabaseReadsTexts();
    Columns.ColumnMap[static_cast<std::size_t>(position)] = m;
    // Example line: "Field: NAME - type: ... ParamIndex: 2/4 ...", where 2 is the parameter and 4
    // the field position.
    report +=
        LineBreak + Format("Field: %s - type: %s ... ParamIndex: %d/%d - name: %s - type: %s - array-field-type: %s",
                           field.GetName(), fieldTypeName, m, position, command.GetParamName(m),
                           FieldTypeName(command.GetParamDataType(m)), FieldTypeName(fieldType));
  };

  VisitItem(
      item,
      TOverloaded{
          [&](TkorFillableRelation&) {
            // The parameters are named "P" and the position of their field.
            for (int m = 0; m < n; ++m) {
              std::string name = command.GetParamName(m);
              std::int32_t position = -1;
              // Everything after the first character is read as the field position: P4 maps to
              // field 4. A name of one character, or a position outside the fields, throws.
              if (name.size() < 2 || !TryStrToInt(std::string_view(name).substr(1), position) || position < 0 ||
                  position >= static_cast<int>(fields.size()))
                throw Exception(Format("Parameter \"%s\" belongs to no column of the item.", name));
              const TCustomFillField& field = *fields[static_cast<std::size_t>(position)];
              TFieldType paramType = command.GetParamDataType(m);
              bool textual = paramType == ftUnknown || paramType == ftString || paramType == ftFixedChar ||
                             paramType == ftWideString || paramType == ftFixedWideChar;
              // When the driver reports a textual or unknown type, the field's own parameter type
              // is used; otherwise the driver's type is used.
              TFieldType fieldType = CanonicalFieldType(textual ? field.GetParamFieldType() : paramType);
              setUp(m, position, fieldType, FieldTypeName(field.GetParamFieldType()));
            }
          },
          [&](TkorFillableStoredProcedure&) {
            KOR_ASSERT(n > 0, "TDatabaseDataWriter.CreateParamMap: the procedure has no parameters");
            // The input parameters take the item's fields in order.
            int position = 0;
            for (int m = 0; m < n; ++m) {
              TParamType kind = command.GetParamKind(m);
              // Output parameters take no field, but a field not filled on insert still uses up
              // its position, so its parameter gets no setUp.
              if (kind != ptInput && kind != ptInputOutput) continue;
              if (position >= static_cast<int>(fields.size()))
                throw Exception(
                    Format("Parameter \"%s\" belongs to no parameter of the item.", command.GetParamName(m)));
              const TCustomFillField& field = *fields[static_cast<std::size_t>(position)];
              if (field.FilledOnInsert()) {
                TFieldType paramType = command.GetParamDataType(m);
                // ftUnknown and ftString, the first two values of the enum, defer to the field's
                // type. Any later type comes from the driver.
                setUp(m, position, CanonicalFieldType(paramType > ftString ? paramType : field.GetParamFieldType()),
                      FieldTypeName(field.GetParamFieldType()));
              }
              ++position;
            }
          },
          [&](TkorFillableSQLCommand&) {
            // Parameter m belongs to field m.
            for (int m = 0; m < n; ++m) {
              if (m >= static_cast<int>(fields.size()))
                throw Exception(
                    Format("Parameter \"%s\" belongs to no parameter of the item.", command.GetParamName(m)));
              const TCustomFillField& field = *fields[static_cast<std::size_t>(m)];
              // Mapped even when the field is not filled on insert; such a parameter gets no
              // setUp.
              Columns.ColumnMap[static_cast<std::size_t>(m)] = m;
              if (!field.FilledOnInsert()) continue;
              TFieldType paramType = command.GetParamDataType(m);
              setUp(m, m, paramType > ftString ? CanonicalFieldType(paramType) : DataTypeFieldType(field.GetDataType()),
                    DataTypeText(field.GetDataType()));
            }
          },
      });
  Columns.Link(item);
  // The report goes out once, and only when at least one column was set up.
  if (!report.empty())
    DoMessage("Reported parameter types:" + std::string(LineBreak) + Trim(report), mkMessage, item.Name);
}

// Each live target gets its own prepared statement for the given SQL. The values of UpdateRow bind
// to its parameters by index, and the SQL is logged once.
void TDatabaseDataWriter::PrepareUpdate(TkorFillable& item, const std::string& sql) {
  currentItem_ = &item;
  ForEachTarget([&](TTargetDB& target) {
    KOR_ASSERT(!target.Command, "TDatabaseDataWriter.PrepareUpdate: the target has a command already");
    WithPrefix("Error during database command prepare" + target.DatabaseSuffix() + ": ", [&] {
      auto statement = CreateStatement(*target.Connection);
      statement->SetTransaction(target.Transaction.get());
      statement->SetSQL(sql);
      statement->Prepare();
      target.Command = std::move(statement);
    });
  });
  DoMessage("SQL: " + sql, mkMessage, item.Name);
}

void TDatabaseDataWriter::UpdateRow(const std::vector<TVariant>& values) {
  auto bind = [&](TZPL_ExecutableCommand& command) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      // A null value clears its parameter. Value i always binds to parameter i.
      if (VarIsNull(values[i])) command.ClearParam(static_cast<int>(i));
      else BindValue(command, static_cast<int>(i), values[i]);
    }
  };
  try {
    bind(*mainTarget_->Command);
    mainTarget_->Command->Execute();
  } catch (const std::exception& e) {
    // A lost main connection throws EDataTargetLost from TargetError. Any other failure is
    // rethrown unchanged, and the extra targets are then not updated.
    if (mainTarget_->Connection && mainTarget_->Connection->IsConnectionLost(e))
      TargetError(*mainTarget_, e, Format("Error while updating: %s", Trim(e.what())), ItemName());
    throw;
  }
  for (const auto& target : extraTargets_) {
    if (target->Lost) continue;
    try {
      bind(*target->Command);
      target->Command->Execute();
    } catch (const std::exception& e) {
      // Extra targets only report their failures, so one of them cannot stop the row.
      TargetError(*target, e, Format("Error while updating: %s", Trim(e.what())) + target->DatabaseSuffix(),
                  ItemName());
    }
  }
}

void TDatabaseDataWriter::UnprepareItem(TkorFillable* item) {
  // Rows still held back belong to a row loop that was given up.
  pendingCount_ = 0;
  // Runs on every target, Lost ones included, so the assertion in the next PrepareTarget or
  // PrepareUpdate holds.
  auto unprepare = [](TTargetDB& target) {
    target.BatchCommand.reset();
    target.Command.reset();
  };
  unprepare(*mainTarget_);
  for (const auto& target : extraTargets_) unprepare(*target);
}

void TDatabaseDataWriter::EmptyTargetTable(TkorFillable& item) {
  const std::string name = item.GetEmptyTableName();
  // An item without a table name to empty does nothing.
  if (name.empty()) return;
  KOR_ASSERT(StructureEngine != nullptr, "TDatabaseDataWriter.EmptyTargetTable: no structure engine");
  const std::string sql = Format("delete from %s", StructureEngine->QuoteName(name));
  // Runs in its own transaction, from start to commit, on every live target through its helper
  // statement.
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
      // A failure on one target is reported and the others still run. A lost main target throws
      // here, before Commit.
      TargetError(target, e,
                  Format("Error while deleting rows from table \"%s\": %s", name, e.what()) + target.DatabaseSuffix(),
                  item.Name);
    }
  });
  Commit();
}

void TDatabaseDataWriter::ExecuteEvent(TkorFillable& item, TEventMoment moment) {
  const std::string& text = moment == emBefore ? item.EventBefore : item.EventAfter;
  // An empty event text runs nothing. Otherwise it runs in whatever transaction is current on each
  // target.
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

// Converts a value to its column's field type. Examples: true into a string column gives "True".
// 2.5 into an integer column gives 2 under the default rounding mode, and 3.5 gives 4. An integer
// in a date-time column becomes that many days as a date value.
TVariant TDatabaseDataWriter::ConvertedValue(int column, TVariant value) const {
  auto c = static_cast<std::size_t>(column);
  const TFieldType fieldType = Columns.FieldTypes[c];
  return std::visit(
      TOverloaded{
          [](std::monostate) { return TVariant(); },
          [&](bool flag) -> TVariant {
            switch (fieldType) {
              case ftString: return std::string(flag ? "True" : "False");
              case ftInteger: return std::int64_t{flag ? 1 : 0};
              case ftFloat: return flag ? 1.0 : 0.0;
              default: return flag;
            }
          },
          [&](std::int64_t integer) -> TVariant {
            switch (fieldType) {
              case ftString: return IntToStr(integer);
              case ftFloat: return static_cast<double>(integer);
              case ftDateTime: return TVarDateTime{static_cast<double>(integer)};
              default: return integer;
            }
          },
          [&](double number) -> TVariant {
            switch (fieldType) {
              case ftString: return FloatToStr(number);
              case ftInteger: return static_cast<std::int64_t>(std::nearbyint(number));
              case ftDateTime: return TVarDateTime{number};
              default: return number;
            }
          },
          [&](TVarDateTime date) -> TVariant {
            switch (fieldType) {
              case ftString:
                // Formatted with the run's short date and long time forms.
                return FormatDateTime(FormatSettings.ShortDateFormat + " " + FormatSettings.LongTimeFormat, date.Value,
                                      FormatSettings);
              case ftInteger: return static_cast<std::int64_t>(std::nearbyint(date.Value));
              case ftFloat: return date.Value;
              default: return date;
            }
          },
          [&](std::string& text) -> TVariant {
            // An empty text becomes NULL unless a text generator filled the column.
            if (text.empty() && !columnTextGenerator_[c]) return TVariant();
            if (columnDatabaseTexts_[c]) return std::move(text);
            switch (fieldType) {
              case ftInteger: return StrToInt64(text);
              case ftFloat: return StrToFloat(text, FormatSettings.DecimalSeparator);
              case ftDateTime:
                return TVarDateTime{StrToDateTime(text, FormatSettings)};
              default: return std::move(text);  // keeps its memory
            }
          },
      },
      value);
}

void TDatabaseDataWriter::DrawBLOBColumn(int column, TVariant& value) {
  auto c = static_cast<std::size_t>(column);
  // A binary BLOB is only pointed at in blobBytes_. WriteRow copies the bytes into each held row,
  // so the row no longer depends on the generator's buffer.
  const std::string& bytes = Columns.Generators[c]->GetBLOB();
  // Text BLOBs come as UTF-16LE and travel as text.
  if (columnTextBLOB_[c]) value = DecodeText(bytes, encUnicode);
  else blobBytes_[c] = &bytes;
}

// Binds one row to the parameters starting at first: row 2 of a 5-column batch uses parameters 10
// to 14. A column with no generator, or with a null flag, is cleared.
void TDatabaseDataWriter::BindRow(TZPL_ExecutableCommand& command, int first, const std::vector<TVariant>& values,
                                  const TNullFlags& isNull, const std::vector<const std::string*>& blobs) {
  const int columns = ColumnCount();
  for (int column = 0; column < columns; ++column) {
    auto c = static_cast<std::size_t>(column);
    if (!Columns.Generators[c] || isNull[c]) {
      command.ClearParam(first + column);
    } else if (Columns.IsBLOB[c] && !columnTextBLOB_[c]) {
      // A copy of a BLOB column binds its source's bytes.
      int source = Columns.CopySources[c] >= 0 ? Columns.CopySources[c] : column;
      const std::string* bytes = blobs[static_cast<std::size_t>(source)];
      if (bytes) command.SetParamAsBlob(first + column, *bytes);
      else command.ClearParam(first + column);
    } else {
      BindValue(command, first + column, values[c]);
    }
  }
}

void TDatabaseDataWriter::WriteRow(TRowReader& values) {
  KOR_ASSERT(mainTarget_->Command != nullptr, "TDatabaseDataWriter.WriteRow: no item is prepared");
  if (batchRows_ > 0) {
    // pendingCount_ is always below batchRows_ here, because a full batch is flushed and the count
    // reset.
    TPendingRow& row = pending_[pendingCount_];
    values.TakeInto(row);
    const std::size_t columns = row.Values.size();
    row.BLOBs.resize(columns);
    row.BLOBBytes.assign(columns, nullptr);
    for (std::size_t c = 0; c < columns; ++c) {
      if (!blobBytes_[c]) continue;
      row.BLOBs[c] = *blobBytes_[c];
      row.BLOBBytes[c] = &row.BLOBs[c];
    }
    if (++pendingCount_ == static_cast<std::size_t>(batchRows_)) FlushRows();
    return;
  }

  TZPL_ExecutableCommand& main = *mainTarget_->Command;
  try {
    // A statement that is no longer prepared is prepared again before binding.
    if (!main.GetPrepared()) main.Prepare();
    values.TakeInto(row_);
    BindRow(main, 0, row_.Values, row_.IsNull, blobBytes_);
    // A row the main target rejects reaches no other target.
    main.Execute();
  } catch (const std::exception& e) {
    // Any other failure is the row's own; the run driver reports it.
    if (mainTarget_->Connection && mainTarget_->Connection->IsConnectionLost(e))
      TargetError(*mainTarget_, e, Format("Error while inserting: %s", Trim(e.what())), ItemName());
    throw;
  }
  for (const auto& target : extraTargets_)
    if (!target->Lost) InsertIntoExtra(*target, nullptr);
}

// Sends the held rows. The count is reset first, so that a thrown EDataTargetLost leaves nothing
// held. A queue run that fails as a whole, or a batch that is short or refused, falls through to
// single rows.
void TDatabaseDataWriter::FlushRows() {
  const std::size_t count = pendingCount_;
  if (count == 0) return;
  pendingCount_ = 0;
  if (queued_) {
    if (FlushQueued(count)) return;
  } else if (count == static_cast<std::size_t>(batchRows_) && ExecuteBatch(*mainTarget_, count)) {
    // Every row is in the main target; an extra target that refuses the batch takes its rows
    // one by one, in the order in which they would have come on their own.
    std::vector<TTargetDB*> refused;
    for (const auto& target : extraTargets_)
      if (!target->Lost && !ExecuteBatch(*target, count) && !target->Lost) refused.push_back(target.get());
    for (std::size_t k = 0; k < count && !refused.empty(); ++k)
      for (TTargetDB* target : refused)
        if (!target->Lost) InsertIntoExtra(*target, &pending_[k]);
    return;
  }
  // A short batch (the end of a transaction or of the item), a refused one or undone queued
  // rows: row by row.
  TZPL_ExecutableCommand& main = *mainTarget_->Command;
  // A row the main target refuses goes to OnRowFailed and skips the extra targets. A lost main
  // connection throws EDataTargetLost before OnRowFailed.
  for (std::size_t k = 0; k < count; ++k) {
    try {
      if (!main.GetPrepared()) main.Prepare();
      BindRow(main, 0, pending_[k]);
      main.Execute();
    } catch (const std::exception& e) {
      if (mainTarget_->Connection && mainTarget_->Connection->IsConnectionLost(e))
        TargetError(*mainTarget_, e, Format("Error while inserting: %s", Trim(e.what())), ItemName());
      OnRowFailed(e);
      continue;
    }
    for (const auto& target : extraTargets_)
      if (!target->Lost) InsertIntoExtra(*target, &pending_[k]);
  }
}

// Queues the listed rows and runs them together, giving one outcome per queued row in queue order,
// empty for a stored row. A run that fails as a whole gives nullopt; if the connection is lost the
// target is marked (the main target throws).
std::optional<std::vector<std::exception_ptr>> TDatabaseDataWriter::RunQueued(TTargetDB& target,
                                                                              const std::vector<std::size_t>& rows) {
  auto& statement = static_cast<TZPL_Statement&>(*target.Command);
  try {
    for (std::size_t k : rows) {
      BindRow(statement, 0, pending_[k]);
      statement.QueueRow();
    }
    return statement.RunQueuedRows();
  } catch (const std::exception& e) {
    // Undone: the rows go one by one; only a lost connection is the target's end.
    if (target.Connection && target.Connection->IsConnectionLost(e))
      TargetError(target, e, Format("Error while inserting: %s", Trim(e.what())) + target.DatabaseSuffix(), ItemName());
    return std::nullopt;
  }
}

// Returns false only when the main target's run fails as a whole. Rows the main target stored go
// as one queue to each extra target that queues rows, and one at a time to the others.
bool TDatabaseDataWriter::FlushQueued(std::size_t count) {
  std::vector<std::size_t> rows(count);
  for (std::size_t k = 0; k < count; ++k) rows[k] = k;
  const std::optional<std::vector<std::exception_ptr>> outcomes = RunQueued(*mainTarget_, rows);
  if (!outcomes) return false;
  // A row the main target refused reaches no other target; an extra target that queues rows
  // takes the others together.
  rows.clear();
  for (std::size_t k = 0; k < count; ++k)
    if (!(*outcomes)[k]) rows.push_back(k);
  std::vector<std::optional<std::vector<std::exception_ptr>>> extraOutcomes(extraTargets_.size());
  for (std::size_t t = 0; t < extraTargets_.size(); ++t) {
    TTargetDB& target = *extraTargets_[t];
    // An extra target that does not queue, or whose run fails as a whole, keeps a nullopt outcome
    // and gets each row through InsertIntoExtra.
    if (!target.Lost && !rows.empty() && static_cast<TZPL_Statement&>(*target.Command).QueuesRows())
      extraOutcomes[t] = RunQueued(target, rows);
  }
  // Reported in row order, as rows that go one by one are.
  auto withError = [](const std::exception_ptr& error, auto report) {
    // Rethrown so that the stored exception can be handed over as a std::exception.
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      report(e);
    }
  };
  std::size_t stored = 0;
  for (std::size_t k = 0; k < count; ++k) {
    if ((*outcomes)[k]) {
      withError((*outcomes)[k], [&](const std::exception& e) {
        if (mainTarget_->Connection && mainTarget_->Connection->IsConnectionLost(e))
          TargetError(*mainTarget_, e, Format("Error while inserting: %s", Trim(e.what())), ItemName());
        OnRowFailed(e);
      });
      continue;
    }
    for (std::size_t t = 0; t < extraTargets_.size(); ++t) {
      TTargetDB& target = *extraTargets_[t];
      if (target.Lost) continue;
      if (!extraOutcomes[t]) {
        InsertIntoExtra(target, &pending_[k]);
      } else if ((*extraOutcomes[t])[stored]) {
        withError((*extraOutcomes[t])[stored], [&](const std::exception& e) {
          TargetError(target, e, Format("Error while inserting: %s", Trim(e.what())) + target.DatabaseSuffix(),
                      ItemName());
        });
      }
    }
    // stored counts the rows the main target accepted, so it indexes the extra targets' outcomes.
    // Example: with 4 rows and row 1 refused, row 2 uses outcome 1.
    ++stored;
  }
  return true;
}

// Binds every row at offset k times the column count and executes the block once. Any
// std::exception returns false, so the caller can fall back to single rows.
bool TDatabaseDataWriter::ExecuteBatch(TTargetDB& target, std::size_t count) {
  TZPL_Statement& batch = *target.BatchCommand;
  const int columns = ColumnCount();
  try {
    for (std::size_t k = 0; k < count; ++k) BindRow(batch, static_cast<int>(k) * columns, pending_[k]);
    batch.Execute();
    return true;
  } catch (const std::exception& e) {
    // A refused batch is undone as a whole; only a lost connection is the target's end.
    if (target.Connection && target.Connection->IsConnectionLost(e))
      TargetError(target, e, Format("Error while inserting: %s", Trim(e.what())) + target.DatabaseSuffix(), ItemName());
    return false;
  }
}

// A null row means the current unbatched row in row_ and blobBytes_. Errors are reported and never
// thrown, and a lost connection marks the target.
void TDatabaseDataWriter::InsertIntoExtra(TTargetDB& target, const TPendingRow* row) {
  try {
    TZPL_ExecutableCommand& command = *target.Command;
    if (!command.GetPrepared()) command.Prepare();
    if (row) BindRow(command, 0, *row);
    else BindRow(command, 0, row_.Values, row_.IsNull, blobBytes_);
    command.Execute();
  } catch (const std::exception& e) {
    TargetError(target, e, Format("Error while inserting: %s", Trim(e.what())) + target.DatabaseSuffix(), ItemName());
  }
}

}  // namespace kor
