/*
 * Reads an InterBase/Firebird database's system tables (rdb$ relations) into the generic schema
 * objects: relations, columns, domains, indices, constraints, triggers, procedures, generators,
 * external functions, character sets and collations. LoadList and LoadObject dispatch to the Load*
 * methods. Each one assembles SQL from string pieces, runs it through RunQuery and turns cursor
 * rows into objects. Rows that share a name (array dimensions, index segments, key columns,
 * parameters, arguments) are folded into the object its first row created. The version info read
 * in OnConnectionSet decides which catalogue columns and package filters the queries use.
 */
#include "interbase/uIBSDatabase.h"

#include "foundation/korFormat.h"
#include "foundation/korText.h"
#include "schema/korDBSchemaFactory.h"

namespace kor {
namespace {

// System-table names are CHAR columns padded with blanks.
std::string NameField(TZPL_Cursor& cursor, std::string_view field) { return TrimRight(cursor.FieldAsString(field)); }

std::int32_t IntField(TZPL_Cursor& cursor, std::string_view field) { return cursor.FieldAsInteger(field); }

bool IsNull(TZPL_Cursor& cursor, std::string_view field) { return cursor.FieldIsNull(field); }

std::vector<std::string> SourceLines(const std::string& text) { return SplitLines(text); }

// Leading blanks and the first "DEFAULT" with the character after it go.
std::string DefaultText(const std::string& source, bool wasNull) {
  // The keyword is found in an upper-cased copy, and 8 characters go: "DEFAULT" plus the blank
  // after it. For example, "  default 0" gives "0". When the source was null, an empty result
  // stays empty.
  std::string text = TrimLeft(source);
  std::size_t position = UpperCase(text).find("DEFAULT");
  if (position != std::string::npos) text.erase(position, 8);
  // A non-null source that becomes empty, such as "DEFAULT " alone, turns into the empty string
  // literal "''".
  if (text.empty() && !wasNull) return "''";
  return text;
}

// Maps the rule text of rdb$ref_constraints: NO ACTION and RESTRICT both become rrRestrict. Any
// other text throws, which ends the whole foreign-key load.
TZPL_ReferentialRule GetReferentialRuleFromString(const std::string& rule) {
  std::string text = UpperCase(Trim(rule));
  if (text == "RESTRICT" || text == "NO ACTION") return rrRestrict;
  if (text == "CASCADE") return rrCascade;
  if (text == "SET NULL") return rrSetNull;
  if (text == "SET DEFAULT") return rrSetDefault;
  throw EZPL_SchemaError("(GetReferentialRuleFromString): unknown rule: " + rule);
}

}  // namespace

// Embeds a name in the loaders' SQL text by doubling quotes, e.g. O'Brien gives 'O''Brien'.
std::string IBStringLiteral(std::string_view text) { return "'" + StringReplaceAll(text, "'", "''") + "'"; }

void RegisterInterBaseSchema() {
  RegisterSchemaCreator(ZPL_SchemaTypeInterBase, [] { return std::make_unique<TIBSDatabase>(); });
}

// ---- classification and names

void TIBSDatabase::OnConnectionSet() {
  // info_ is read first because QuoteName, AssignServerType and every catalogue-dependent query
  // use it. The one-row query that follows then takes the database's default character set and
  // description.
  info_ = GetServerVersionInfo(DBTypeCatalogue(), GetConnection()->DatabaseInfo.Value("VERSION"), "3",
                               *GetConnection());
  RunQuery({"select rdb$character_set_name, rdb$description from rdb$database"}, [&](TZPL_Cursor& cursor) {
    SetDefaultCharacterSet(NameField(cursor, "rdb$character_set_name"));
    description_ = cursor.FieldAsString("rdb$description");
  });
}

std::string TIBSDatabase::QuoteName(std::string_view name, bool force) const {
  return QuoteIdentifier(name, force, info_.Dialect3);
}

// An empty name marks types this schema does not present. Sequences appear as Generators and
// external functions as UDFs, and otColumn stays singular even when plural is asked for.
std::string TIBSDatabase::GetObjectTypeName(TZPL_ObjectType type, bool plural) const {
  switch (type) {
    case otSequence: return plural ? "Generators" : "Generator";
    case otExternalFunction: return plural ? "UDFs" : "UDF";
    case otColumn: return "Column";
    case otGroup:
    case otUser:
    case otDependency:
    case otModule:
    case otServerRole:
    case otDefault:
    case otRule:
    case otSchema: return {};
    case otServerUser: return plural ? "Users" : "User";
    default: return TZPL_Schema::GetObjectTypeName(type, plural);
  }
}

// Relies on the enum's order: every type between otTable and otProcedure, and between otConstraint
// and otDataFile, counts as supported.
bool TIBSDatabase::SupportsObjectType(TZPL_ObjectType type) const {
  return (type >= otTable && type <= otProcedure) || type == otRole || type == otSequence ||
         (type >= otConstraint && type <= otDataFile);
}

// Every kind from ckCheck through ckForeignKey in enum order is supported.
bool TIBSDatabase::SupportsConstraintKind(TZPL_ConstraintKind kind) const { return kind >= ckCheck && kind <= ckForeignKey; }

std::string TIBSDatabase::GetTypeAlias(TZPL_DataType dataType) const {
  // Only the date-time type has an alias. GetTypeFromAlias maps it back case-insensitively, and
  // any other alias gives zdtUnknown.
  return dataType == zdtDateTime ? "TimeStamp" : std::string();
}

TZPL_DataType TIBSDatabase::GetTypeFromAlias(std::string_view alias) const {
  return SameText(alias, "TIMESTAMP") ? zdtDateTime : zdtUnknown;
}

// A linear search of the collation list, matched on the pair of character set ID and collation ID.
// No match gives nullptr.
IZPL_Collation* TIBSDatabase::FindCollation(std::int32_t characterSetID, std::int32_t collationID) {
  for (IZPL_Collation& collation : ListOf<IZPL_Collation>(GetCollations()))
    if (collation.GetCharacterSetID() == characterSetID && collation.GetCollationID() == collationID) return &collation;
  return nullptr;
}

std::string TIBSDatabase::CharacterSetName(std::int32_t id) {
  for (IZPL_CharacterSet& set : ListOf<IZPL_CharacterSet>(GetCharacterSets()))
    if (set.GetCharacterSetID() == id) return set.GetName();
  // An ID missing from the list gives an empty name.
  return {};
}

std::string TIBSDatabase::CollationName(std::int32_t characterSetID, std::int32_t collationID) {
  if (IZPL_Collation* collation = FindCollation(characterSetID, collationID)) return collation->GetName();
  // An unknown collation gives a placeholder that carries its ID rather than raising, so a column
  // or domain still loads.
  return Format("[Unknown Collation (ID: %d) - perhaps not installed?]", collationID);
}

void TIBSDatabase::AssignServerType(TZPL_FieldDef& field, int fieldType, int subType) const {
  // Both the storage type and the displayed type come from the catalogue's type numbers, mapped
  // with the server version and dialect held in info_.
  field.SetServerType(MapServerStorageType(fieldType, subType, info_.ServerVersion, info_.Dialect3),
                      MapServerType(fieldType, subType, info_.ServerVersion, info_.Dialect3));
}

// ---- list loading

void TIBSDatabase::LoadList(TZPL_SchemaList list) {
  switch (list) {
    // Every list loads in full (empty condition). Passing nullptr lets LoadRelations sort rows
    // into the tables, views, system tables and relations lists itself.
    case slRelations: LoadRelations({}, nullptr); break;
    case slDomains: LoadDomains({}, GetDomains()); break;
    case slExternalFunctions: LoadExternalFunctions({}, GetExternalFunctions()); break;
    case slIndices: LoadIndices(false, {}, GetIndices()); break;
    case slConstraintIndices: LoadIndices(true, {}, GetConstraintIndices()); break;
    case slConstraints: LoadConstraints(); break;
    case slPrimaryKeys: LoadPrimaryKeys(); break;
    case slTriggers: LoadTriggers({}, GetTriggers()); break;
    case slProcedures: LoadProcedures({}, GetProcedures()); break;
    case slSequences: LoadGenerators({}, GetSequences()); break;
    case slCollations: LoadCollations(); break;
    case slCharacterSets: LoadCharacterSets(); break;
    default: break;
  }
}

std::string TIBSDatabase::DisplayNameOf(const TZPL_SchemaObject& object) const {
  const auto* procedure = dynamic_cast<const IZPL_Procedure*>(&object);
  // A packaged procedure shows as package.procedure, both parts quoted; every other object uses
  // its plain quoted name.
  if (!procedure || procedure->GetPackage().empty()) return object.GetQuotedName();
  return QuoteName(procedure->GetPackage()) + "." + object.GetQuotedName();
}

// Returns false for types with no loader. Each condition is shaped for the SQL it is appended to:
// domains and relations get a full where clause, indices and triggers a leading "and", functions a
// "where" after the join, and generators just the literal.
bool TIBSDatabase::LoadObject(TZPL_ObjectType type, const std::string& name, TZPL_InterfaceList& target) {
  std::string literal = IBStringLiteral(name);
  switch (type) {
    case otDomain: LoadDomains("where f.rdb$field_name = " + literal, target); return true;
    case otExternalFunction: LoadExternalFunctions(" where f.rdb$function_name = " + literal, target); return true;
    case otIndex: LoadIndices(false, " and i.rdb$index_name = " + literal, target); return true;
    case otTable:
    case otView:
    case otRelation: {
      // When the target is one of the schema's own relation lists, the loader files the row
      // itself; any other list receives the row alone.
      bool own = &target == &GetRelations() || &target == &GetTables() || &target == &GetViews();
      LoadRelations("where rel.rdb$relation_name = " + literal, own ? nullptr : &target);
      return true;
    }
    case otSequence: LoadGenerators(literal, target); return true;
    case otProcedure:
      // A name alone is a procedure of its own.
      LoadProcedures(
          "p.rdb$procedure_name = " + literal + (info_.Firebird3Catalogue ? " and p.rdb$package_name is null" : ""),
          target);
      return true;
    case otTrigger: LoadTriggers(" and rdb$trigger_name = " + literal, target); return true;
    default: return false;
  }
}

void TIBSDatabase::LoadRelations(const std::string& condition, TZPL_InterfaceList* target) {
  // The left join to the PRIMARY KEY constraint gives the key's name, or null for relations
  // without one. A null view source separates tables from views.
  std::vector<std::string> sql = {
      "select rc.rdb$constraint_name, rel.rdb$relation_name, rel.rdb$description, rel.rdb$external_file, "
      "rel.rdb$system_flag, rel.rdb$view_source, rel.rdb$owner_name",
      "from rdb$relations rel",
      "left outer join rdb$relation_constraints rc on (rc.rdb$relation_name = rel.rdb$relation_name and "
      "rc.rdb$constraint_type = 'PRIMARY KEY')"};
  // The condition goes between the joins and the order by, so it must be a complete where clause.
  if (!condition.empty()) sql.push_back(condition);
  sql.push_back("order by rel.rdb$relation_name");
  // The loading flag is reset on both the normal and the exception path, and the exception is
  // rethrown.
  SetLoading(true);
  try {
    RunQuery(sql, [&](TZPL_Cursor& cursor) {
      std::string name = NameField(cursor, "rdb$relation_name");
      if (IsNull(cursor, "rdb$view_source")) {
        auto table = std::make_unique<TZPL_Table>();
        table->SetSchema(this);
        table->BeginLoad();
        table->SetName(name);
        table->SetDescription(cursor.FieldAsString("rdb$description"));
        table->SetSystem(IntField(cursor, "rdb$system_flag") == 1);
        table->SetOwner(NameField(cursor, "rdb$owner_name"));
        table->SetExternalFile(TrimRight(cursor.FieldAsString("rdb$external_file")));
        if (!IsNull(cursor, "rdb$constraint_name")) table->SetPrimaryKeyName(NameField(cursor, "rdb$constraint_name"));
        table->SetClean();
        if (target) {
          target->AddUnique(std::move(table));
        } else if (table->IsSystem()) {
          GetSystemTables().AddUnique(std::move(table));
        } else {
          // The pointer is taken before the move. It is added to relations only when the tables
          // list reports a non-negative result from AddUnique.
          IZPL_Table* added = table.get();
          if (GetTables().AddUnique(std::move(table)) >= 0) GetRelations().AddUnique(added);
        }
      } else {
        auto view = std::make_unique<TZPL_View>();
        view->SetSchema(this);
        view->BeginLoad();
        view->SetName(name);
        view->SetDescription(cursor.FieldAsString("rdb$description"));
        view->SetSource(SourceLines(cursor.FieldAsString("rdb$view_source")));
        view->SetOwner(NameField(cursor, "rdb$owner_name"));
        view->SetClean();
        if (target) {
          target->AddUnique(std::move(view));
        } else {
          IZPL_View* added = view.get();
          if (GetViews().AddUnique(std::move(view)) >= 0) GetRelations().AddUnique(added);
        }
      }
    });
  } catch (...) {
    SetLoading(false);
    throw;
  }
  SetLoading(false);
}

void TIBSDatabase::LoadColumns(TZPL_Relation& relation) {
  // Everything a row looks up is read before the cursor opens: it is the only one.
  GetDomains();
  GetCharacterSets();
  GetCollations();
  TZPL_InterfaceList& columns = relation.GetColumns();
  // The left join to rdb$field_dimensions yields one row per array dimension. Ordering by position
  // and then dimension keeps a column's rows together and its bounds in order.
  std::vector<std::string> sql = {
      "select rf.rdb$field_name, f.rdb$field_type, f.rdb$field_sub_type, rf.rdb$description, ",
      "       rf.rdb$null_flag, rf.rdb$default_source as field_default, f.rdb$default_source as domain_default,",
      "       f.rdb$field_scale, f.rdb$computed_source, rf.rdb$field_position, ",
      "       f.rdb$field_length, f.rdb$character_length, rf.rdb$field_source, rdb$segment_length,",
      "       f.rdb$character_set_id, rf.rdb$collation_id as field_collation, f.rdb$collation_id as domain_collation, ",
      "       f.rdb$dimensions, fd.rdb$upper_bound, fd.rdb$lower_bound"};
  // Optional select items start with a comma because they follow the last fixed line.
  if (ReadsPrecision()) sql.push_back(", f.rdb$field_precision");
  if (info_.Firebird3Catalogue) sql.push_back(", rf.rdb$identity_type");
  sql.insert(sql.end(), {"from rdb$fields f left outer join rdb$field_dimensions fd on f.rdb$field_name = fd.rdb$field_name, ",
                         "     rdb$relation_fields rf ",
                         "where f.rdb$field_name = rf.rdb$field_source and",
                         "      rf.rdb$relation_name = " + IBStringLiteral(relation.GetName()),
                         "order by rf.rdb$field_position, fd.rdb$dimension"});
  RunQuery(sql, [&](TZPL_Cursor& cursor) {
    std::string name = NameField(cursor, "rdb$field_name");
    // A further row for a column already built only adds that dimension's bounds.
    if (auto* column = ListOf<IZPL_Column>(columns).FindByName(name)) {
      column->AddArrayBounds(IntField(cursor, "rdb$lower_bound"), IntField(cursor, "rdb$upper_bound"));
      return;
    }
    auto column = std::make_unique<TZPL_Column>();
    column->SetRelation(&relation);
    column->BeginLoad();
    column->SetDescription(cursor.FieldAsString("rdb$description"));
    column->SetName(name);
    column->SetDomainName(NameField(cursor, "rdb$field_source"));
    // A NOT NULL on the column's domain makes the column NOT NULL even when its own flag is not 1.
    bool domainNotNull = column->GetDomain() && column->GetDomain()->GetNotNull();
    column->SetNotNull(domainNotNull || IntField(cursor, "rdb$null_flag") == 1);
    AssignServerType(*column, IntField(cursor, "rdb$field_type"), IntField(cursor, "rdb$field_sub_type"));
    // The catalogue scale is negated, e.g. -2 becomes "2".
    column->SetScale(IntToStr(-IntField(cursor, "rdb$field_scale")));
    column->SetComputedSource(cursor.FieldAsString("rdb$computed_source"));
    // Non-computed character columns report their length in characters. For example, a UTF8
    // VARCHAR(10) has field length 40 and character length 10, giving "10". Everything else uses
    // the byte length.
    if (column->IsCharacterType() && !column->IsComputed() && !IsNull(cursor, "rdb$character_length"))
      column->SetSize(IntToStr(IntField(cursor, "rdb$character_length")));
    else
      column->SetSize(IntToStr(IntField(cursor, "rdb$field_length")));
    // For a BLOB the size is overwritten with the segment length.
    if (column->GetDataType() == zdtBLOB) column->SetSize(IntToStr(IntField(cursor, "rdb$segment_length")));
    column->SetSubType(IntToStr(IntField(cursor, "rdb$field_sub_type")));
    column->SetPosition(IntField(cursor, "rdb$field_position"));
    // Guarded by the same ReadsPrecision test that added the column to the select.
    if (ReadsPrecision()) column->SetPrecision(IntToStr(IntField(cursor, "rdb$field_precision")));
    // 0 always, 1 by default; Firebird 3 knows only the second.
    if (info_.Firebird3Catalogue && !IsNull(cursor, "rdb$identity_type"))
      column->SetIdentity(IntField(cursor, "rdb$identity_type") == 0 ? zidAlways : zidByDefault);
    // The first row of an array column carries its first dimension's bounds; later rows come
    // through the lookup above.
    if (IntField(cursor, "rdb$dimensions") > 0)
      column->AddArrayBounds(IntField(cursor, "rdb$lower_bound"), IntField(cursor, "rdb$upper_bound"));
    if (!IsNull(cursor, "rdb$character_set_id")) {
      std::int32_t characterSetID = IntField(cursor, "rdb$character_set_id");
      column->SetCharacterSet(CharacterSetName(characterSetID), characterSetID);
      // The column's own collation wins, and the domain's applies when the column has none.
      std::int32_t collationID = IsNull(cursor, "field_collation") ? IntField(cursor, "domain_collation")
                                                                    : IntField(cursor, "field_collation");
      column->SetCollation(CollationName(characterSetID, collationID), collationID);
    }
    std::string fieldDefault = cursor.FieldAsString("field_default");
    // The column's default is taken only when it has a domain name and a non-empty default that
    // differs from the domain's. For example, "DEFAULT 5" against the domain's "DEFAULT 0" chooses
    // field_default.
    bool fieldWins = !column->GetDomainName().empty() && !fieldDefault.empty() &&
                     fieldDefault != cursor.FieldAsString("domain_default");
    std::string chosen = fieldWins ? "field_default" : "domain_default";
    // chosen holds the alias, so both the text and its null flag come from the same default
    // column.
    column->SetDefault(DefaultText(cursor.FieldAsString(chosen), IsNull(cursor, chosen)));
    column->SetClean();
    columns.Add(std::unique_ptr<IZPL_BaseInterface>(std::move(column)));
  });
  // The schema is added as a listener only after every column has been added.
  columns.AddListener(this);
}

std::vector<std::string> TIBSDatabase::LoadBaseRelations(TZPL_View& view) {
  std::vector<std::string> names;
  RunQuery({"select rdb$relation_name from rdb$view_relations where rdb$view_name = " +
                IBStringLiteral(view.GetName()) + " order by 1"},
           [&](TZPL_Cursor& cursor) { names.push_back(NameField(cursor, "rdb$relation_name")); });
  return names;
}

// gen_id with step 0 reads the generator without changing it. With no row, the value stays
// ZPL_SequenceValueNotRead.
std::int64_t TIBSDatabase::LoadSequenceValue(TZPL_Sequence& sequence) {
  std::int64_t value = ZPL_SequenceValueNotRead;
  RunQuery({"select gen_id(" + sequence.GetQuotedName() + ", 0) as GenValue from rdb$database"},
           [&](TZPL_Cursor& cursor) { value = cursor.FieldAsInt64("GenValue"); });
  return value;
}

void TIBSDatabase::LoadDomains(const std::string& condition, TZPL_InterfaceList& target) {
  GetCharacterSets();
  GetCollations();
  std::vector<std::string> sql = {
      "select f.rdb$field_name, rdb$description, ",
      "       rdb$field_scale, rdb$field_type, rdb$field_sub_type,",
      "       rdb$field_length, rdb$null_flag, rdb$character_set_id, rdb$collation_id, rdb$character_length, ",
      "       rdb$default_source, rdb$validation_source, rdb$segment_length, f.rdb$dimensions, fd.rdb$upper_bound, "
      "fd.rdb$lower_bound"};
  if (ReadsPrecision()) sql.push_back(", f.rdb$field_precision");
  sql.push_back("from rdb$fields f left outer join rdb$field_dimensions fd on f.rdb$field_name = fd.rdb$field_name");
  // The default filter drops system domains and RDB$ names. A given condition replaces it, so a
  // domain is loaded by name whatever its system flag.
  sql.push_back(condition.empty() ? "where rdb$system_flag <> 1 and f.rdb$field_name not like 'RDB$%'" : condition);
  // As with columns, the dimension join repeats a domain once per dimension, and ordering keeps
  // those rows adjacent.
  sql.push_back("order by f.rdb$field_name, fd.rdb$dimension");
  RunQuery(sql, [&](TZPL_Cursor& cursor) {
    std::string name = NameField(cursor, "rdb$field_name");
    if (auto* domain = ListOf<IZPL_Domain>(target).FindByName(name)) {
      domain->AddArrayBounds(IntField(cursor, "rdb$lower_bound"), IntField(cursor, "rdb$upper_bound"));
      return;
    }
    auto domain = std::make_unique<TZPL_Domain>(this);
    domain->BeginLoad();
    domain->SetDescription(cursor.FieldAsString("rdb$description"));
    domain->SetName(name);
    AssignServerType(*domain, IntField(cursor, "rdb$field_type"), IntField(cursor, "rdb$field_sub_type"));
    domain->SetScale(IntToStr(-IntField(cursor, "rdb$field_scale")));
    // Character length applies only to CHAR and VARCHAR with a non-null value; other types keep
    // the byte length.
    bool characterLength = (domain->GetDataType() == zdtChar || domain->GetDataType() == zdtVarChar) &&
                           !IsNull(cursor, "rdb$character_length");
    domain->SetSize(IntToStr(IntField(cursor, characterLength ? "rdb$character_length" : "rdb$field_length")));
    domain->SetNotNull(IntField(cursor, "rdb$null_flag") == 1);
    domain->SetCheckSource(cursor.FieldAsString("rdb$validation_source"));
    domain->SetSegmentLength(IntField(cursor, "rdb$segment_length"));
    domain->SetSubType(IntToStr(IntField(cursor, "rdb$field_sub_type")));
    if (ReadsPrecision()) domain->SetPrecision(IntToStr(IntField(cursor, "rdb$field_precision")));
    if (!IsNull(cursor, "rdb$character_set_id")) {
      std::int32_t characterSetID = IntField(cursor, "rdb$character_set_id");
      std::int32_t collationID = IntField(cursor, "rdb$collation_id");
      domain->SetCharacterSet(CharacterSetName(characterSetID), characterSetID);
      domain->SetCollation(CollationName(characterSetID, collationID), collationID);
    }
    domain->SetDefault(DefaultText(cursor.FieldAsString("rdb$default_source"), IsNull(cursor, "rdb$default_source")));
    if (IntField(cursor, "rdb$dimensions") > 0)
      domain->AddArrayBounds(IntField(cursor, "rdb$lower_bound"), IntField(cursor, "rdb$upper_bound"));
    domain->SetClean();
    target.Add(std::move(domain));
  });
}

// Each row is one index segment, ordered by index name and field position, so columns are added in
// key order.
void TIBSDatabase::LoadIndices(bool constraintIndices, const std::string& condition, TZPL_InterfaceList& target) {
  TZPL_InterfaceList& tables = GetTables();
  std::vector<std::string> sql;
  if (constraintIndices) {
    sql = {"select idx.rdb$field_name, i.rdb$index_name, i.rdb$description, i.rdb$unique_flag, i.rdb$index_inactive, "
           "i.rdb$relation_name, i.rdb$index_type ",
           " from rdb$indices i join rdb$index_segments idx on idx.rdb$index_name = i.rdb$index_name ",
           " left outer join rdb$relation_constraints rc on i.rdb$index_name = rc.rdb$index_name and "
           "rc.rdb$constraint_type is not null ",
           " order by i.rdb$index_name, idx.rdb$field_position "};
  } else {
    // The left join with "constraint_type is null" keeps only non-system indices that no
    // constraint uses. The condition follows with a leading "and".
    sql = {"select idx.rdb$field_name, i.rdb$index_name, i.rdb$description, i.rdb$unique_flag, i.rdb$index_inactive, "
           "i.rdb$relation_name",
           ", i.rdb$index_type ",
           "from rdb$indices i left outer join rdb$relation_constraints rc on i.rdb$index_name = rc.rdb$index_name,",
           " rdb$index_segments idx",
           "where idx.rdb$index_name = i.rdb$index_name and (i.rdb$system_flag is null or i.rdb$system_flag = 0) and "
           "rc.rdb$constraint_type is null " + condition,
           " order by i.rdb$index_name, idx.rdb$field_position"};
  }
  RunQuery(sql, [&](TZPL_Cursor& cursor) {
    std::string relationName = NameField(cursor, "rdb$relation_name");
    // Any relation whose upper-cased name contains RDB$ anywhere is skipped.
    if (UpperCase(relationName).find("RDB$") != std::string::npos) return;
    std::string name = NameField(cursor, "rdb$index_name");
    auto* index = ListOf<IZPL_Index>(target).FindByName(name);
    if (!index) {
      auto created = std::make_unique<TZPL_Index>();
      created->SetSchema(this);
      created->BeginLoad();
      created->SetName(name);
      created->SetUnique(IntField(cursor, "rdb$unique_flag") == 1);
      created->SetRelationName(relationName);
      created->SetDescription(cursor.FieldAsString("rdb$description"));
      created->SetActive(IntField(cursor, "rdb$index_inactive") == 0);
      created->SetIndexType(IntField(cursor, "rdb$index_type"));
      created->SetConstraintIndex(constraintIndices);
      created->SetClean();
      index = created.get();
      // Only plain indices are attached to a listed table; constraint indices stay in the target
      // list alone.
      if (!constraintIndices)
        if (auto* table = ListOf<IZPL_Table>(tables).FindByName(relationName)) table->AddIndex(index);
      target.Add(std::move(created));
    }
    index->AddColumnName(NameField(cursor, "rdb$field_name"));
    if (auto* object = index->GetObject()) object->SetClean();
  });
}

void TIBSDatabase::LoadPrimaryKeys() {
  TZPL_InterfaceList& tables = GetTables();
  TZPL_InterfaceList& keys = GetPrimaryKeys();
  // One row per primary-key column, ordered by constraint and field position.
  RunQuery({"select rc.rdb$constraint_name as constraint_name,", "       rc.rdb$relation_name as relation_name,",
            "       rc.rdb$index_name as index_name,", "       ixs.rdb$field_name as prim_key_field",
            "from rdb$relation_constraints rc, rdb$index_segments ixs", "where rc.rdb$constraint_type = 'PRIMARY KEY'",
            "and rc.rdb$index_name = ixs.rdb$index_name", "order by rc.rdb$constraint_name, ixs.rdb$field_position"},
           [&](TZPL_Cursor& cursor) {
             std::string relationName = NameField(cursor, "relation_name");
             auto* table = ListOf<IZPL_Table>(tables).FindByName(relationName);
             // Keys of system tables belong to no listed table.
             if (!table && GetSystemTables().FindByName(relationName)) return;
             // A key on a relation that is in neither the tables list nor the system tables list
             // raises and ends the load.
             if (!table) throw EZPL_SchemaError("Table " + relationName + " not found.");
             std::string name = NameField(cursor, "constraint_name");
             auto* key = ListOf<TZPL_PrimaryKey>(keys).FindByName(name);
             if (!key) {
               auto created = std::make_unique<TZPL_PrimaryKey>();
               created->SetSchema(this);
               created->BeginLoad();
               created->SetName(name);
               created->SetIndexName(NameField(cursor, "index_name"));
               created->SetClean();
               key = created.get();
               keys.Add(std::move(created));
             }
             // Each column added to an existing key is wrapped in BeginLoad and SetClean, as at
             // creation.
             key->BeginLoad();
             key->SetTable(table);
             key->AddColumn(NameField(cursor, "prim_key_field"));
             key->SetClean();
             table->SetPrimaryKeyName(name);
           });
}

void TIBSDatabase::LoadConstraints() {
  TZPL_InterfaceList& tables = GetTables();
  TZPL_InterfaceList& all = GetConstraints();
  TZPL_InterfaceList& checks = GetCheckConstraints();
  TZPL_InterfaceList& uniques = GetUniqueConstraints();
  TZPL_InterfaceList& foreignKeys = GetForeignKeys();
  TZPL_InterfaceList& primaryKeys = GetPrimaryKeys();
  // Primary keys go into the list of all constraints first, so the foreign-key query below can
  // find a referenced key by name there.
  for (int i = 0; i < primaryKeys.Count(); ++i) all.AddUnique(primaryKeys.Get(i));
  // Constraints of system tables belong to no listed table: nullptr.
  auto tableOf = [&](const std::string& relationName) {
    auto* table = ListOf<IZPL_Table>(tables).FindByName(relationName);
    if (!table && !GetSystemTables().FindByName(relationName))
      throw EZPL_SchemaError("Table not found: " + relationName);
    return table;
  };

  // One check constraint per name, though the server keeps a trigger per checked action.
  RunQuery({"select rc.rdb$constraint_name as constraint_name,", "       rc.rdb$relation_name as relation_name,",
            "       cc.rdb$trigger_name as trigger_name,", "       tr.rdb$trigger_source",
            "from rdb$relation_constraints rc,", "     rdb$check_constraints cc,", "     rdb$triggers tr",
            "where rc.rdb$constraint_type = 'CHECK'", "  and rc.rdb$constraint_name = cc.rdb$constraint_name",
            "  and tr.rdb$trigger_name = cc.rdb$trigger_name", "order by rc.rdb$constraint_name"},
           [&](TZPL_Cursor& cursor) {
             std::string name = NameField(cursor, "constraint_name");
             if (checks.FindByName(name)) return;
             IZPL_Table* table = tableOf(NameField(cursor, "relation_name"));
             // Constraints on system tables are skipped.
             if (!table) return;
             auto check = std::make_unique<TZPL_CheckConstraint>();
             check->SetSchema(this);
             check->BeginLoad();
             check->SetName(name);
             check->SetCheckSource(cursor.FieldAsString("rdb$trigger_source"));
             check->SetTable(table);
             check->SetClean();
             IZPL_Constraint* added = check.get();
             checks.Add(std::move(check));
             table->AddConstraint(added);
             all.AddUnique(added);
           });

  // One row per column of a UNIQUE constraint. The first row creates the constraint and attaches
  // it to its table, and every row adds its column.
  RunQuery({"select rc.rdb$constraint_name, rc.rdb$relation_name, idx.rdb$field_name, idx.rdb$index_name",
            " from rdb$relation_constraints rc, rdb$index_segments idx ",
            " where rc.rdb$constraint_type = 'UNIQUE' and rc.rdb$index_name = idx.rdb$index_name",
            "order by rc.rdb$constraint_name, rc.rdb$relation_name, idx.rdb$field_position"},
           [&](TZPL_Cursor& cursor) {
             std::string name = NameField(cursor, "rdb$constraint_name");
             IZPL_Table* table = tableOf(NameField(cursor, "rdb$relation_name"));
             if (!table) return;
             auto* unique = ListOf<TZPL_UniqueConstraint>(uniques).FindByName(name);
             if (!unique) {
               auto created = std::make_unique<TZPL_UniqueConstraint>();
               created->SetSchema(this);
               created->BeginLoad();
               created->SetName(name);
               created->SetIndexName(NameField(cursor, "rdb$index_name"));
               created->SetTable(table);
               unique = created.get();
               uniques.Add(std::move(created));
               table->AddConstraint(unique);
               all.AddUnique(unique);
             }
             unique->BeginLoad();
             unique->AddColumn(NameField(cursor, "rdb$field_name"));
             unique->SetClean();
           });

  // Joining rdb$ref_constraints restricts the rows to foreign keys. Ordering is by field position
  // only, so rows of different keys interleave, and the name lookup groups them.
  RunQuery({"select rc.rdb$constraint_name, rc.rdb$constraint_type, rc.rdb$relation_name, rc.rdb$index_name, "
            "idx.rdb$index_inactive,",
            "    idxs.rdb$field_name, ref.rdb$const_name_uq, ref.rdb$update_rule, ref.rdb$delete_rule",
            "from rdb$relation_constraints rc, rdb$ref_constraints ref, rdb$index_segments idxs, rdb$indices idx",
            "where rc.rdb$constraint_name = ref.rdb$constraint_name and idxs.rdb$index_name = rc.rdb$index_name and",
            "     idxs.rdb$index_name = idx.rdb$index_name", "order by idxs.rdb$field_position"},
           [&](TZPL_Cursor& cursor) {
             std::string name = NameField(cursor, "rdb$constraint_name");
             IZPL_Table* table = tableOf(NameField(cursor, "rdb$relation_name"));
             if (!table) return;
             auto* key = ListOf<TZPL_ForeignKey>(foreignKeys).FindByName(name);
             if (!key) {
               auto created = std::make_unique<TZPL_ForeignKey>();
               created->SetSchema(this);
               created->BeginLoad();
               created->SetName(name);
               created->SetReferencedConstraintName(NameField(cursor, "rdb$const_name_uq"));
               created->SetIndexName(NameField(cursor, "rdb$index_name"));
               // NameField trims the padded rule text before mapping, so "CASCADE   " matches.
               created->SetUpdateRule(GetReferentialRuleFromString(NameField(cursor, "rdb$update_rule")));
               created->SetDeleteRule(GetReferentialRuleFromString(NameField(cursor, "rdb$delete_rule")));
               created->SetTable(table);
               key = created.get();
               foreignKeys.Add(std::move(created));
               all.AddUnique(key);
               table->AddConstraint(key);
             }
             key->BeginLoad();
             key->AddColumn(NameField(cursor, "rdb$field_name"));
             // The referenced constraint must be in the list of all constraints: primary keys,
             // checks and uniques loaded before. Its table and columns are copied again on every
             // row of the key. If it is missing, the call raises.
             auto* referenced = ListOf<IZPL_UniqueConstraint>(all).FindByName(key->GetReferencedConstraintName());
             if (!referenced) throw EZPL_SchemaError("Refering constraint not found: " + key->GetReferencedConstraintName());
             key->SetReferencedTableName(referenced->GetTableName());
             key->SetReferencedColumnNames(referenced->GetColumnNames());
             key->SetClean();
           });
}

void TIBSDatabase::LoadTriggers(const std::string& condition, TZPL_InterfaceList& target) {
  TZPL_InterfaceList& relations = GetRelations();
  TZPL_InterfaceList& systemTables = GetSystemTables();
  // Leaves out system triggers, the triggers behind non-NOT NULL constraints listed in
  // rdb$check_constraints, and any name beginning with CHECK. The condition follows with a leading
  // "and".
  RunQuery({"select rdb$trigger_name, rdb$trigger_type, rdb$trigger_sequence, rdb$description, ",
            "       rdb$trigger_source, rdb$trigger_inactive, rdb$relation_name ", "from rdb$triggers ",
            "where (rdb$system_flag = 0 or rdb$system_flag is null) ", "  and rdb$trigger_name not in ",
            "     (select cc.rdb$trigger_name", "        from rdb$check_constraints cc,",
            "             rdb$relation_constraints rc", "       where rc.rdb$constraint_type <> 'NOT NULL'",
            "         and rc.rdb$constraint_name = cc.rdb$constraint_name)",
            " and rdb$trigger_name not like 'CHECK%' " + condition, "order by rdb$trigger_name"},
           [&](TZPL_Cursor& cursor) {
             std::string relationName = NameField(cursor, "rdb$relation_name");
             auto* relation = ListOf<IZPL_Relation>(relations).FindByName(relationName);
             if (!relation) relation = ListOf<IZPL_Relation>(systemTables).FindByName(relationName);
             // Database-level triggers have no relation and are not listed.
             if (!relation) return;
             // Trigger types 1 to 6 index this table, e.g. type 3 gives entry 2, before update.
             static const std::pair<TZPL_TriggerTime, TZPL_TriggerEvent> types[] = {
                 {ttBefore, teInsert}, {ttAfter, teInsert}, {ttBefore, teUpdate},
                 {ttAfter, teUpdate},  {ttBefore, teDelete}, {ttAfter, teDelete}};
             std::int32_t type = IntField(cursor, "rdb$trigger_type");
             // Any other type number raises, which ends the whole trigger load.
             if (type < 1 || type > 6) throw EZPL_SchemaError("Unknown trigger type number.");
             auto trigger = std::make_unique<TZPL_Trigger>();
             trigger->SetSchema(this);
             trigger->BeginLoad();
             trigger->SetName(NameField(cursor, "rdb$trigger_name"));
             trigger->SetActive(IntField(cursor, "rdb$trigger_inactive") == 0);
             trigger->SetTriggerType(types[type - 1].first, types[type - 1].second);
             trigger->SetSource(SourceLines(cursor.FieldAsString("rdb$trigger_source")));
             trigger->SetSequence(IntField(cursor, "rdb$trigger_sequence"));
             trigger->SetRelationName(relationName);
             trigger->SetDescription(cursor.FieldAsString("rdb$description"));
             trigger->SetRelation(relation);
             trigger->SetClean();
             IZPL_Trigger* added = trigger.get();
             // The relation gets the trigger only when the target accepted it.
             if (target.AddUnique(std::move(trigger)) >= 0) relation->AddTrigger(added);
           });
}

void TIBSDatabase::LoadProcedures(const std::string& condition, TZPL_InterfaceList& target) {
  GetCharacterSets();
  // A package's procedures (Firebird 3 and later) are called through the package, and one may
  // share a standalone procedure's name: a procedure is its package and its name, and its
  // parameters are those of both.
  const bool packages = info_.Firebird3Catalogue;
  // The left join to the parameters yields one row per parameter. A procedure without parameters
  // gives a single row with null parameter columns.
  std::vector<std::string> sql = {
      "select p.rdb$procedure_name, p.rdb$description, ",
      "       p.rdb$procedure_id, p.rdb$owner_name, ",
      "       p.rdb$procedure_source,",
      "       pp.rdb$parameter_name, pp.rdb$parameter_type, pp.rdb$parameter_number, f.rdb$character_set_id, ",
      "       f.rdb$field_type, f.rdb$field_sub_type, f.rdb$field_length, f.rdb$character_length,  f.rdb$field_scale "};
  if (ReadsPrecision()) sql.push_back(", f.rdb$field_precision");
  // Before Firebird 3 a null package column is selected, so the rows have the same shape either
  // way.
  sql.push_back(packages ? ", p.rdb$package_name" : ", cast(null as char(1)) as rdb$package_name");
  sql.insert(
      sql.end(),
      {"from rdb$procedures p left outer join rdb$procedure_parameters pp on p.rdb$procedure_name = "
       "pp.rdb$procedure_name" +
           std::string(packages ? " and pp.rdb$package_name is not distinct from p.rdb$package_name " : " "),
       "left outer join rdb$fields f on pp.rdb$field_source = f.rdb$field_name ",
       "where (p.rdb$system_flag = 0 or p.rdb$system_flag is null)" + (condition.empty() ? "" : " and " + condition),
       // Each procedure's rows together, procedures of their own first.
       std::string("order by ") + (packages ? "p.rdb$package_name nulls first, " : "") +
           "p.rdb$procedure_name, pp.rdb$parameter_number"});
  // Holds the procedure of the previous row across callbacks. Because of the ordering, a change of
  // name or package means a new procedure.
  TZPL_Procedure* procedure = nullptr;
  RunQuery(sql, [&](TZPL_Cursor& cursor) {
    std::string name = NameField(cursor, "rdb$procedure_name");
    std::string package = IsNull(cursor, "rdb$package_name") ? std::string() : NameField(cursor, "rdb$package_name");
    if (!procedure || procedure->GetName() != name || procedure->GetPackage() != package) {
      auto created = std::make_unique<TZPL_Procedure>();
      created->SetSchema(this);
      created->BeginLoad();
      created->SetName(name);
      created->SetPackage(package);
      created->SetOwner(NameField(cursor, "rdb$owner_name"));
      created->SetDescription(cursor.FieldAsString("rdb$description"));
      created->SetSource(SourceLines(cursor.FieldAsString("rdb$procedure_source")));
      created->SetClean();
      procedure = created.get();
      target.Add(std::move(created));
    }
    // The single row of a procedure without parameters ends here, once the procedure exists.
    if (IsNull(cursor, "rdb$parameter_name")) return;
    auto parameter = std::make_unique<TZPL_Parameter>();
    parameter->SetProcedure(procedure);
    parameter->BeginLoad();
    parameter->SetName(NameField(cursor, "rdb$parameter_name"));
    parameter->SetNumber(IntField(cursor, "rdb$parameter_number"));
    // Parameter type 0 is input; any other value is taken as output.
    parameter->SetDirection(IntField(cursor, "rdb$parameter_type") == 0 ? pdInput : pdOutput);
    AssignServerType(*parameter, IntField(cursor, "rdb$field_type"), IntField(cursor, "rdb$field_sub_type"));
    parameter->SetScale(IntToStr(-IntField(cursor, "rdb$field_scale")));
    bool characterLength = (parameter->GetDataType() == zdtChar || parameter->GetDataType() == zdtVarChar) &&
                           !IsNull(cursor, "rdb$character_length");
    parameter->SetSize(IntToStr(IntField(cursor, characterLength ? "rdb$character_length" : "rdb$field_length")));
    // After the size, which stands in for the precision of exact numerics until this is set.
    if (ReadsPrecision() && IntField(cursor, "rdb$field_precision") > 0)
      parameter->SetPrecision(IntToStr(IntField(cursor, "rdb$field_precision")));
    if (!IsNull(cursor, "rdb$character_set_id")) {
      std::int32_t characterSetID = IntField(cursor, "rdb$character_set_id");
      parameter->SetCharacterSet(CharacterSetName(characterSetID), characterSetID);
    }
    parameter->SetClean();
    procedure->AddParameter(std::move(parameter));
  });
}

void TIBSDatabase::LoadGenerators(const std::string& literal, TZPL_InterfaceList& target) {
  // An empty literal loads every non-system generator; otherwise one generator is loaded by that
  // name.
  std::string sql = literal.empty()
                        ? "select rdb$generator_name from rdb$generators where rdb$system_flag is null or "
                          "rdb$system_flag = 0"
                        : "select rdb$generator_name from rdb$generators where (rdb$system_flag is null or rdb$system_flag = 0) and "
                          "rdb$generator_name = " + literal;
  RunQuery({sql}, [&](TZPL_Cursor& cursor) {
    auto generator = std::make_unique<TZPL_Sequence>();
    generator->SetSchema(this);
    generator->BeginLoad();
    generator->SetName(NameField(cursor, "rdb$generator_name"));
    generator->SetClean();
    target.AddUnique(std::move(generator));
  });
}

void TIBSDatabase::LoadExternalFunctions(const std::string& condition, TZPL_InterfaceList& target) {
  // The inner join drops functions with no argument rows. Each row is one argument, ordered by
  // position.
  std::vector<std::string> sql = {
      "select f.rdb$system_flag, f.rdb$function_name, f.rdb$module_name, f.rdb$entrypoint, f.rdb$return_argument,",
      "fa.rdb$argument_position, fa.rdb$mechanism, fa.rdb$field_sub_type, fa.rdb$field_type, fa.rdb$field_scale,",
      "fa.rdb$field_length, fa.rdb$character_set_id"};
  if (ReadsPrecision()) sql.push_back(", fa.rdb$field_precision");
  // A package's functions are called through the package, and one may share a standalone
  // function's name: they are left out, arguments and all.
  sql.push_back(
      "from rdb$functions f join rdb$function_arguments fa on f.rdb$function_name = fa.rdb$function_name " +
      std::string(info_.Firebird3Catalogue ? "and f.rdb$package_name is null and fa.rdb$package_name is null " : "") +
      condition);
  sql.push_back("order by f.rdb$function_name, fa.rdb$argument_position");
  RunQuery(sql, [&](TZPL_Cursor& cursor) {
    std::string name = NameField(cursor, "rdb$function_name");
    auto* function = ListOf<TZPL_ExternalFunction>(target).FindByName(name);
    if (!function) {
      auto created = std::make_unique<TZPL_ExternalFunction>();
      created->SetSchema(this);
      created->BeginLoad();
      created->SetName(name);
      // The module, entry point and return-argument position come from the function's first row.
      created->SetEntry(TrimRight(cursor.FieldAsString("rdb$module_name")), NameField(cursor, "rdb$entrypoint"),
                        IntField(cursor, "rdb$return_argument"));
      created->SetClean();
      function = created.get();
      target.Add(std::move(created));
    }
    // Each row contributes one argument. Its type is mapped the same way as a column's display
    // type, and its scale is negated as for columns.
    TZPL_FunctionArgument argument;
    argument.Mechanism = IntField(cursor, "rdb$mechanism");
    argument.Position = IntField(cursor, "rdb$argument_position");
    argument.CharacterSetID = IntField(cursor, "rdb$character_set_id");
    argument.Scale = IntToStr(-IntField(cursor, "rdb$field_scale"));
    argument.Length = IntField(cursor, "rdb$field_length");
    argument.DataType = MapServerType(IntField(cursor, "rdb$field_type"), IntField(cursor, "rdb$field_sub_type"),
                                      info_.ServerVersion, info_.Dialect3);
    if (ReadsPrecision()) argument.Precision = IntToStr(IntField(cursor, "rdb$field_precision"));
    function->BeginLoad();
    function->AddArgument(argument);
    function->SetClean();
  });
}

void TIBSDatabase::LoadCharacterSets() {
  TZPL_InterfaceList& target = GetCharacterSets();
  // The character sets are kept sorted by name; CharacterSetName searches them by ID.
  RunQuery({"select rdb$character_set_name, rdb$character_set_id, rdb$default_collate_name from rdb$character_sets "
            "order by rdb$character_set_name"},
           [&](TZPL_Cursor& cursor) {
             auto set = std::make_unique<TZPL_CharacterSet>(this, IntField(cursor, "rdb$character_set_id"),
                                                            NameField(cursor, "rdb$default_collate_name"));
             set->BeginLoad();
             set->SetName(NameField(cursor, "rdb$character_set_name"));
             set->SetClean();
             target.Add(std::move(set));
           });
}

void TIBSDatabase::LoadCollations() {
  TZPL_InterfaceList& target = GetCollations();
  // All collations are loaded sorted by name; FindCollation and CollationName search them by the
  // pair of IDs.
  RunQuery({"select rdb$character_set_id, rdb$collation_id, rdb$collation_name from rdb$collations order by "
            "rdb$collation_name"},
           [&](TZPL_Cursor& cursor) {
             auto collation = std::make_unique<TZPL_Collation>(this, IntField(cursor, "rdb$character_set_id"),
                                                               IntField(cursor, "rdb$collation_id"));
             collation->BeginLoad();
             collation->SetName(NameField(cursor, "rdb$collation_name"));
             collation->SetClean();
             target.Add(std::move(collation));
           });
}

}  // namespace kor
