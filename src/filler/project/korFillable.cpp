/*
 * Runs one fillable item (a table, a stored procedure or a free SQL statement) through a
 * data-generation run. An item takes its row defaults from its project and its fields from the
 * structure engine, built lazily through each kind's BuildFields and cached until RebuildFields.
 * Prepare resets the counters, prepares the lookups and the fields, and sets RowsToGenerate from
 * the fill mode, opening a master lookup clone or master relation for per-master filling. Tick is
 * then called once per row, advancing lookups, generators and the master, and
 * GetFinishedGenerating compares the counters. Unprepare releases the master before the item can
 * be prepared again. Each kind also builds the SQL text that its fields are bound into.
 */
#include "filler/project/korFillable.h"

#include <limits>

#include "db/korDBAccess.h"
#include "db/korDBConnectivityFactory.h"
#include "filler/generation/korDataGen.h"
#include "filler/project/korFillProject.h"
#include "filler/project/korFillStructureEngine.h"
#include "foundation/korFormat.h"
#include "foundation/korRandom.h"
#include "foundation/korText.h"
#include "schema/korDBObjects.h"

namespace kor {

namespace {
// CR LF separates the lines of generated statements and of multi-line error messages.
const char* const LineBreak = "\r\n";

// A draw in [0, n); n must fit the random generator's 32-bit range.
std::int64_t DrawBelow(std::int64_t n) {
  // n of 0 or below gives 0 without drawing; n above 2147483647 raises ERangeError rather than
  // being cut down to 32 bits.
  if (n > std::numeric_limits<std::int32_t>::max()) throw ERangeError();
  return n <= 0 ? 0 : Rng().Random(static_cast<std::uint32_t>(n));
}
// A name from a project document goes into SQL text only as an identifier: a name that
// holds a double quote must be one well-formed quoted identifier.
void CheckIdentifier(const std::string& name) {
  // A name without any double quote passes unchanged; the caller quotes it afterwards.
  if (name.find('"') == std::string::npos) return;
  bool wellFormed = name.size() >= 2 && name.front() == '"' && name.back() == '"';
  // Inside the outer quotes every quote must be doubled: tracing "a""b" (six characters), the
  // quote at index 2 is followed by another at index 3, the loop skips past it, and the name
  // passes; a"b fails at once for lacking the outer quotes.
  for (std::size_t i = 1; wellFormed && i + 1 < name.size(); ++i)
    if (name[i] == '"') {
      wellFormed = i + 2 < name.size() && name[i + 1] == '"';
      ++i;
    }
  if (!wellFormed) throw EKORProject(Format("\"%s\" is not a valid table or view name.", name));
}

}  // namespace

// The master table or view of an item that runs once per master row. It is walked on a
// connection of its own, so that its open cursor and transaction stay apart from the writer's.
class TkorMasterRelation {
public:
  // The members are initialised in declaration order, so connection_ exists before the transaction
  // and dataset are created on it. The query is opened at once, for Tick to walk with Next.
  TkorMasterRelation(const TZPL_Connection& source, const std::string& sql)
      : connection_(CloneConnection(source, true)),
        transaction_(CreateTransaction(*connection_)),
        dataset_(CreateDataset(*connection_)) {
    dataset_->SetTransaction(transaction_.get());
    transaction_->StartTransaction();
    dataset_->SetSQL(sql);
    dataset_->Open();
  }

  ~TkorMasterRelation() {
    // Teardown closes the dataset and commits, frees the dataset before the transaction it uses,
    // and closes the connection last; each step is guarded, so a failing step neither skips the
    // rest nor escapes the destructor.
    IgnoreErrors([&] { dataset_->Close(); });
    IgnoreErrors([&] { transaction_->Commit(); });
    dataset_.reset();
    transaction_.reset();
    IgnoreErrors([&] { CloseConnection(*connection_); });
  }

  TZPL_Dataset& Dataset() const { return *dataset_; }

private:
  template <class Action>
  static void IgnoreErrors(Action action) noexcept {
    try {
      action();
    } catch (...) {
    }
  }

  std::unique_ptr<TZPL_Connection> connection_;
  std::unique_ptr<TZPL_Transaction> transaction_;
  std::unique_ptr<TZPL_Dataset> dataset_;
};

// Both bounds start at the project's default rows, so a new item draws a fixed count until RowsTo
// is changed.
TkorFillable::TkorFillable(TkorFillProject& project)
    : Rows(project.GetDefaultRows()),
      RowsTo(project.GetDefaultRows()),
      RowsPerTransaction(project.GetDefaultRowsPerTransaction()),
      project_(project),
      engine_(project.GetStructureEngine()) {
  // Fields, schema, quoting and reference values all go through the engine, so an item cannot
  // exist without one.
  KOR_ASSERT(engine_ != nullptr, "TkorFillable: the project has no structure engine");
}

TkorFillable::~TkorFillable() = default;

TZPL_Dataset* TkorFillable::GetMasterDataset() const {
  return masterRelation_ ? &masterRelation_->Dataset() : nullptr;
}

TFillFieldList& TkorFillable::GetFields() {
  // Built on the first call only; later calls return the same list, with its settings, until
  // RebuildFields.
  if (!fieldsBuilt_) {
    fields_.clear();
    BuildFields(fields_);
    fieldsBuilt_ = true;
  }
  return fields_;
}

void TkorFillable::RebuildFields() {
  // Discards the current fields, and with them their fill settings, then builds them again from
  // the schema as it is now.
  fieldsBuilt_ = false;
  fields_.clear();
  GetFields();
}

TCustomDataLookup* TkorFillable::FindLookup(std::string_view name) const {
  TCustomDataLookup* found = nullptr;
  // Compared with SameText, so case is ignored; with duplicate names the loop keeps going and the
  // last match wins.
  for (const auto& lookup : lookups_)
    if (SameText(lookup->GetName(), name)) found = lookup.get();
  return found;
}

void TkorFillable::SetFillMode(std::uint8_t mode) {
  FillMode = mode;
  // Fields not built yet hold no settings to reset.
  if (mode == fmForEachMaster || !fieldsBuilt_) return;
  for (const auto& field : fields_) {
    if (field->GetFillType() == fltValueFromMaster) field->SetFillType(fltNothing);
    field->ResetForEachMaster = false;
  }
}

bool TkorFillable::HasFillTypes() const { return FilledFieldCount() > 0; }

int TkorFillable::FilledFieldCount() const {
  // Unbuilt fields count as zero, so HasFillTypes is false until GetFields has run.
  int count = 0;
  if (fieldsBuilt_)
    for (const auto& field : fields_)
      if (field->GetFillType() != fltNothing) ++count;
  return count;
}

void TkorFillable::ClearSettings(bool freeLookups) {
  Fill = false;
  if (fieldsBuilt_)
    for (const auto& field : fields_) field->ClearFillType();
  // With freeLookups false, the lookups stay defined and only the fill settings are cleared.
  if (freeLookups) lookups_.clear();
}

TCustomDataLookup& TkorFillable::AddLookup(std::unique_ptr<TCustomDataLookup> lookup) {
  lookups_.push_back(std::move(lookup));
  return *lookups_.back();
}

void TkorFillable::RemoveLookup(TCustomDataLookup& lookup) {
  // The name is copied first because erase_if destroys the lookup that this reference names.
  // Fields are matched to it by exact comparison.
  std::string name = lookup.GetName();
  if (fieldsBuilt_)
    for (const auto& field : fields_)
      if (field->LookupName == name) {
        field->LookupName.clear();
        field->LookupColumn.clear();
      }
  // Only this very object is removed, never another lookup that shares its name.
  std::erase_if(lookups_, [&](const auto& entry) { return entry.get() == &lookup; });
}

IZPL_Schema& TkorFillable::GetSchema() const { return engine_->GetSchema(); }

std::string TkorFillable::GetExternalFolder() const { return project_.ExternalFolder; }

bool TkorFillable::GetTextsFitColumns() const { return project_.Options.GetBoolean(TEXT_FIT_COLUMN); }

void TkorFillable::ReferenceValues(const std::string& table, const std::string& column,
                                   std::vector<std::string>& values, const std::vector<std::string>& orderBy,
                                   const std::string& where) {
  // Unlike the engine's method, which only appends, this clears the caller's list first.
  values.clear();
  engine_->ReferenceValues(table, column, values, orderBy, where);
}

std::string TkorFillable::GetQualifiedName() const {
  // Table or Procedure is set only while the fields are built, so this needs GetFields to have run
  // for those kinds.
  IZPL_SchemaObject* object = SchemaObject();
  KOR_ASSERT(object != nullptr, "TkorFillable.GetQualifiedName: no schema object");
  return object->GetQualifiedName();
}

IZPL_SchemaObject* TkorFillableRelation::SchemaObject() const {
  return Table;
}

IZPL_SchemaObject* TkorFillableStoredProcedure::SchemaObject() const {
  return Procedure;
}

// Uses Name and every field, filled or not: fields A and B of item T give "insert into T", "(", "
// A, ", "  B", ")", "values", "(", "  :A, ", "  :B", ")" on separate lines.
std::string TkorFillable::GetReadableInsertText() {
  std::string columns;
  std::string values;
  const TFillFieldList& fields = GetFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const char* separator = i > 0 ? ", " : "";
    columns += separator + std::string(LineBreak) + "  " + fields[i]->GetName();
    values += separator + std::string(LineBreak) + "  :" + fields[i]->GetName();
  }
  return Format("insert into %s%s(%s%s)", Name, LineBreak, columns, LineBreak) + LineBreak + "values" + LineBreak +
         "(" + values + LineBreak + ")";
}

std::int64_t TkorFillable::DrawPerMasterRows() const {
  // An upper bound below the lower one counts as equal to it.
  if (!RowsDistribution.IsUniform()) return RowsDistribution.DrawWhole(Rows, std::max(RowsTo, Rows));
  // For example, Rows 2 and RowsTo 5 give 2 + DrawBelow(4), so a count from 2 to 5; RowsTo 1 gives
  // DrawBelow(1), which is 0, so always 2.
  return Rows + DrawBelow(std::max(RowsTo, Rows) + 1 - Rows);
}

void TkorFillable::Prepare() {
  // The counters are reset so that a re-prepared item starts counting again from zero.
  RowsGenerated = 0;
  PerMasterCounter = 0;
  const TFillFieldList& fields = GetFields();
  // GetFields runs before HasFillTypes so the check sees built fields.
  if (!HasFillTypes())
    throw EDataGeneratorException(Format("Item \"%s\" has to have fields to fill - cannot continue.", Name));

  for (const auto& lookup : lookups_) {
    try {
      // A lookup's own error is rethrown with the lookup's name and a line break in front of its
      // text.
      lookup->Prepare(ItemMessage);
    } catch (const std::exception& e) {
      throw EDataGeneratorException(
          Format("Error while preparing data lookup \"%s\": %s%s", lookup->GetName(), LineBreak, e.what()));
    }
    // The lookup that gives the item's rows may give none: the item then inserts none.
    if (lookup->RowCount() == 0 && !(FillMode == fmAllFromLookup && SameText(lookup->GetName(), AllFromLookupName)))
      throw EDataGeneratorException(
          Format("There are no items available for lookup \"%s\" - cannot continue.", lookup->GetName()));
  }

  if (FillMode == fmRandomRows || FillMode == fmForEachMaster) {
    // The distribution is checked against the span of whole counts: Rows 3 and RowsTo 7 give 5
    // values, and an inverted range such as 10 to 5 is clamped to 1.
    const std::string unsuitable = RowsDistribution.Unsuitable(
        static_cast<std::uint64_t>(std::max<std::int64_t>(RowsTo - Rows, 0) + 1), true, true);
    if (!unsuitable.empty()) throw EKORProject(Format("Item \"%s\": %s.", Name, unsuitable));
  }
  switch (FillMode) {
    case fmFixedRows:
      RowsToGenerate = Rows;
      break;
    case fmRandomRows:
      RowsToGenerate = RowsDistribution.IsUniform() ? Rows + DrawBelow(std::max(RowsTo, Rows) - Rows)
                                                    : RowsDistribution.DrawWhole(Rows, std::max(RowsTo, Rows));
      break;
    case fmForEachMaster:
      // The first master row's count is drawn here; Tick draws the next count each time the master
      // moves on.
      PerMasterRows = DrawPerMasterRows();
      switch (MasterObjectType) {
        case motLookup: {
          TCustomDataLookup* master = FindLookup(MasterObject);
          if (!master)
            throw EKORProject(
                Format("Master DataLookup \"%s\" cannot be found in the list of defined lookups.", MasterObject));
          // The item works on a clone, so the lookup in lookups_ is not the one walked as master;
          // RowsToGenerate becomes the master's row count, one per master row.
          masterLookup_ = master->Clone();
          masterLookup_->GetMode = 1;
          masterLookup_->Prepare(ItemMessage);
          masterLookup_->GenerateRowPointer();
          RowsToGenerate = masterLookup_->RowCount();
          break;
        }
        case motRelation:
          PrepareMasterRelation();
          break;
        default:
          throw EKORProject("Unhandled MasterObjectType in TFillProject.Prepare");
      }
      break;
    case fmAllFromLookup: {
      TCustomDataLookup* lookup = FindLookup(AllFromLookupName);
      if (!lookup)
        throw EKORProject(
            Format("DataLookup \"%s\" cannot be found in the list of defined lookups.", AllFromLookupName));
      // Here RowsToGenerate is the lookup's row count, not Rows.
      lookup->Wrap = false;
      RowsToGenerate = lookup->RowCount();
      // Keys made of the values not yet in the table run out after many runs: said before the
      // first row, with the numbers; a warning once none are left.
      if (RowsToGenerate < Rows) {
        const std::string text = Format("Item \"%s\": the lookup \"%s\" gives %d rows, fewer than the %d set for the item%s.",
                                        Name, lookup->GetName(), RowsToGenerate, Rows,
                                        RowsToGenerate == 0 ? ", so the item inserts none" : "");
        // For example, a lookup of 0 rows against Rows 100 adds ", so the item inserts none" and
        // goes to ItemWarning when one is set, otherwise to the log; 40 rows against 100 is only
        // logged.
        if (RowsToGenerate == 0 && ItemWarning) ItemWarning(text);
        else LogNote(text);
      }
      break;
    }
    default:
      throw EKORProject(Format("Unhandled \"fill mode\" in %s.Prepare", ClassName()));
  }

  // advancing_ is rebuilt on every Prepare, so it never holds the generators of an earlier run.
  advancing_.clear();
  for (const auto& field : fields) {
    // Fields not filled on insert are neither prepared nor given a generator.
    if (!field->FilledOnInsert()) continue;
    if (FillMode != fmForEachMaster) field->ResetForEachMaster = false;
    try {
      field->PrepareInsert();
      field->PrepareGenerator();
    } catch (const std::exception& e) {
      throw EFieldNotPrepared(Format("Error while preparing for column/parameter \"%s\": %s", field->GetName(), e.what()),
                              field->GetName());
    }
    TCustomDataGenerator* generator = field->GetGenerator();
    // Only generators that HearsOfAdvances are collected, for AdvanceGenerators to notify.
    if (generator && generator->HearsOfAdvances()) advancing_.push_back(generator);
  }
}

void TkorFillable::PrepareMasterRelation() {
  // The name is checked before it is quoted and put into SQL text.
  CheckIdentifier(MasterObject);
  TZPL_Connection* connection = engine_->GetConnection();
  KOR_ASSERT(connection != nullptr, "TkorFillable.Prepare: the structure engine has no connection");
  std::string relation = engine_->QuoteName(MasterObject);
  {
    // The count runs in its own transaction on the engine's connection; on failure that
    // transaction is rolled back and the error rethrown, and an empty result counts as 0 rows.
    std::unique_ptr<TZPL_Transaction> transaction = CreateTransaction(*connection);
    std::unique_ptr<TZPL_Cursor> count = CreateCursor(*connection);
    count->SetTransaction(transaction.get());
    transaction->StartTransaction();
    try {
      count->SetSQL("select count(*) from " + relation);
      count->Open();
      RowsToGenerate = count->GetEof() ? 0 : count->FieldAsInt64(0);
      count->Close();
    } catch (...) {
      transaction->Rollback();
      throw;
    }
    transaction->Commit();
  }
  // masterRelation_ is cleared only by Unprepare, so Unprepare must run between two Prepares.
  KOR_ASSERT(!masterRelation_, "TkorFillable.Prepare: the master connection is open already");
  // The row walk opens on a clone of the engine's connection, not on the engine's own connection.
  masterRelation_ = std::make_unique<TkorMasterRelation>(*connection, "select * from " + relation);
}

void TkorFillable::AdvanceGenerators() {
  for (TCustomDataGenerator* generator : advancing_) generator->MasterHasAdvanced();
}

void TkorFillable::Tick() {
  // Every lookup advances its row pointer on every tick, whatever the mode.
  for (const auto& lookup : lookups_) lookup->GenerateRowPointer();
  switch (FillMode) {
    case fmFixedRows:
    case fmRandomRows:
    case fmAllFromLookup:
      // The first row does not advance the generators; every later row does.
      if (RowsGenerated > 0) AdvanceGenerators();
      ++RowsGenerated;
      break;
    case fmForEachMaster: {
      // Tracing PerMasterRows 2: the first two ticks only count up to 2; the third moves the
      // master on, makes itself row 1 of the new master and draws the next count. RowsGenerated
      // therefore counts master moves, matching RowsToGenerate's master row count.
      if (PerMasterCounter < PerMasterRows) {
        ++PerMasterCounter;
        return;
      }
      PerMasterCounter = 1;
      bool exhausted = false;
      if (masterLookup_) {
        masterLookup_->GenerateRowPointer();
        exhausted = masterLookup_->IsExhausted();
      } else if (masterRelation_) {
        masterRelation_->Dataset().Next();
        exhausted = masterRelation_->Dataset().GetEof();
      }
      AdvanceGenerators();
      PerMasterRows = DrawPerMasterRows();
      ++RowsGenerated;
      // This row belongs to no master row: the run skips it.
      if (PerMasterRows == 0 || exhausted) throw EAbort();
      break;
    }
    default:
      throw EKORProject(Format("Unhandled \"fill mode\" in %s.Tick", ClassName()));
  }
}

bool TkorFillable::GetFinishedGenerating() const {
  // Any fill mode value above fmAllFromLookup raises here.
  if (FillMode > fmAllFromLookup)
    throw EKORProject("Unhandled \"fill mode\" in TFillProject.GetFinishedGenerating");
  return RowsGenerated >= RowsToGenerate;
}

void TkorFillable::Unprepare() {
  // The master relation is released last, closing its own connection after the fields and lookups
  // have been unprepared.
  masterLookup_.reset();
  if (fieldsBuilt_)
    for (const auto& field : fields_) field->UnprepareInsert();
  for (const auto& lookup : lookups_) lookup->Unprepare();
  masterRelation_.reset();
}

// ---- table items

void TkorFillableRelation::BuildFields(TFillFieldList& fields) {
  GetStructureEngine().PrepareRelationFields(*this, fields);
}

namespace {

// The generator whose next value the field takes in the INSERT, or empty.
std::string InsertGenerator(const TCustomFillField& field) {
  // Only a numeric field filled by fltLinkToSequence names a generator; every other field answers
  // empty.
  auto* numeric = AsField<TNumericFillField>(&field);
  return numeric && field.GetFillType() == fltLinkToSequence ? numeric->GeneratorName : std::string();
}

}  // namespace

std::vector<TZPL_InsertColumn> TkorFillableRelation::GetInsertColumns() {
  std::vector<TZPL_InsertColumn> columns;
  for (const auto& field : GetFields())
    if (field->FilledOnInsert()) columns.push_back(TZPL_InsertColumn{field->GetName(), InsertGenerator(*field)});
  return columns;
}

std::string TkorFillableRelation::GetStatementText() {
  TFillStructureEngine& engine = GetStructureEngine();
  std::string columns;
  std::string values;
  // A value given for an identity column the database always numbers must say so.
  bool overriding = false;
  const TFillFieldList& fields = GetFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const TCustomFillField& field = *fields[i];
    if (!field.FilledOnInsert()) continue;
    // One such identity column is enough to add the clause for the whole statement.
    overriding = overriding || (field.Column && field.Column->GetIdentity() == zidAlways);
    if (!columns.empty()) {
      columns += ", ";
      values += ", ";
    }
    columns += engine.QuoteName(field.GetName());
    const std::string generator = InsertGenerator(field);
    // Placeholders keep each field's index in the full list, so unfilled fields leave gaps: with
    // field 0 unfilled and field 1 filled, the values read ":P1".
    if (!generator.empty())
      values += Format("Gen_ID(%s,1)", engine.QuoteName(generator));
    else
      values += Format(":P%u", i);
  }
  return Format("insert into %s (", GetQualifiedName()) + columns + ")" + LineBreak +
         (overriding ? std::string("overriding system value") + LineBreak : std::string()) + "values (/* PARAMS */ " +
         values + ")" + LineBreak;
}

// ---- stored-procedure items

void TkorFillableStoredProcedure::BuildFields(TFillFieldList& fields) {
  GetStructureEngine().PrepareProcedureFields(*this, fields);
}

std::string TkorFillableStoredProcedure::GetStatementText() {
  TFillStructureEngine& engine = GetStructureEngine();
  // Every parameter keeps its position in the call, so indexes here have no gaps.
  std::string text = Format("execute procedure %s (", GetQualifiedName()) + LineBreak;
  const TFillFieldList& fields = GetFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const TCustomFillField& field = *fields[i];
    if (i > 0) text += std::string(",") + LineBreak;
    auto* numeric = AsField<TNumericFillField>(&field);
    // Unfilled parameters are passed as NULL; a sequence field without a generator name falls
    // through to a placeholder.
    if (!field.FilledOnInsert())
      text += "NULL";
    else if (numeric && field.GetFillType() == fltLinkToSequence && !numeric->GeneratorName.empty())
      text += Format("Gen_ID(%s,1)", engine.QuoteName(numeric->GeneratorName));
    else
      text += Format(":P%u /* %s */", i, field.GetName());
    text += LineBreak;
  }
  return text + ")" + LineBreak;
}

// ---- free SQL statements

const TParameterInfo& TkorFillableSQLCommand::GetParam(int index) const {
  // The index must lie in 0 to ParamCount() - 1.
  KOR_ASSERT(index >= 0 && index < ParamCount(), "TkorFillableSQLCommand.GetParam: index out of range");
  return params_[static_cast<std::size_t>(index)];
}

void TkorFillableSQLCommand::SetParamCount(int count) {
  KOR_ASSERT(count >= 0, "TkorFillableSQLCommand.SetParamCount: negative count");
  // Resizing replaces every entry with a default TParameterInfo, so earlier settings are lost.
  params_.assign(static_cast<std::size_t>(count), TParameterInfo());
}

void TkorFillableSQLCommand::SetParam(int index, const TParameterInfo& info) {
  KOR_ASSERT(index >= 0 && index < ParamCount(), "TkorFillableSQLCommand.SetParam: index out of range");
  params_[static_cast<std::size_t>(index)] = info;
}

void TkorFillableSQLCommand::BuildFields(TFillFieldList& fields) {
  // One field per parameter, taking the parameter's data type and name.
  for (const TParameterInfo& param : params_)
    fields.push_back(CreateFillFieldForSQLParameter(this, param.DataType, param.Name));
}

}  // namespace kor
