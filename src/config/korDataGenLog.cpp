/*
 * Stores one data generation run as a LOG row and its messages as LOG_ITEM rows. A stored log
 * reads its messages from the configuration database only when they are first asked for. Saving
 * follows the base object's order: BeforeSave assigns the ID, brings the messages into memory and
 * removes the stored items; the LOG row is written with GetSaveSQL and SetSaveParams; AfterSave
 * inserts the items again, numbered from 1.
 */
#include "config/korDataGenLog.h"

#include <algorithm>

#include "config/dUser.h"

namespace kor {

std::unique_ptr<TDataGenLog> TDataGenLog::FromRun(const std::string& projectGID, const std::string& projectName,
                                                  const std::vector<TDataGenMessage>& messages) {
  KOR_ASSERT(!messages.empty(), "A run log needs at least one message.");
  auto log = std::make_unique<TDataGenLog>();
  // SetNew comes before Entries(), so Entries() creates an empty vector instead of querying the
  // database, and the messages then replace it.
  log->SetNew();
  log->ProjectGID = projectGID;
  log->ProjectName = projectName;
  log->Timestamp = messages.front().Timestamp;
  log->Entries() = messages;
  return log;
}

std::vector<TDataGenMessage>& TDataGenLog::Entries() {
  if (entries_) return *entries_;
  entries_ = std::make_unique<std::vector<TDataGenMessage>>();
  // A new log, or one without a database, has nothing stored, so it gets an empty list, which is
  // still cached.
  if (IsNew() || !database_) return *entries_;
  database_->ReadRows(
      "select logitemid, logid, msg_type, msg_relation, item_timestamp, item_msg from log_item where logid = :logid "
      "order by logitemid",
      [&](TZPL_Statement& query) { query.SetParamAsInt64(query.ParamIndex("LOGID"), ID); },
      [&](TZPL_Cursor& row) {
        TDataGenMessage message;
        message.Kind = static_cast<std::uint8_t>(row.FieldAsInteger("MSG_TYPE"));
        message.Timestamp = row.FieldAsDateTime("ITEM_TIMESTAMP");
        message.Text = row.FieldAsString("ITEM_MSG");
        message.Detail = row.FieldAsString("MSG_RELATION");
        message.LogItemID = row.FieldAsInteger("LOGITEMID");
        entries_->push_back(std::move(message));
      });
  return *entries_;
}

bool TDataGenLog::HasKinds(std::initializer_list<std::uint8_t> kinds) {
  // True when any message's Kind is among kinds. An empty kinds list, or a log without messages,
  // gives false. A stored log's messages may be read here.
  return std::ranges::any_of(Entries(), [&](const TDataGenMessage& message) {
    return std::ranges::find(kinds, message.Kind) != kinds.end();
  });
}

void TDataGenLog::BeforeSave(IkorConfigDatabase& database) {
  EnsureID(database);
  // The stored messages are loaded before their rows are deleted, so AfterSave, which reads
  // entries_ directly, finds them in memory and inserts them again.
  Entries();
  // Saved again, the log's messages replace the stored ones instead of clashing with them.
  TkorParams& params = database.GetParams("DELETE FROM LOG_ITEM WHERE LOGID = :LOGID");
  params.Set("LOGID", ID);
  database.ExecuteParams(params);
}

std::string TDataGenLog::GetSaveSQL() const {
  return "UPDATE OR INSERT INTO LOG\r\n(\r\n LOGID, PRJ_NAME, LOG_TIMESTAMP, FPID\r\n)\r\nVALUES\r\n"
         "(:LOGID, :PRJ_NAME, :LOG_TIMESTAMP, :FPID)\r\nMATCHING (LOGID)";
}

void TDataGenLog::SetSaveParams(TkorParams& params) {
  params.Set("LOGID", ID);
  params.Set("PRJ_NAME", ProjectName);
  params.Set("LOG_TIMESTAMP", TVarDateTime{Timestamp});
  params.Set("FPID", ProjectGID);
}

void TDataGenLog::AfterSave(IkorConfigDatabase& database) {
  TkorParams& params = database.GetParams(
      "INSERT INTO LOG_ITEM\r\n(\r\n LOGITEMID,\r\n LOGID,\r\n MSG_TYPE,\r\n MSG_RELATION,\r\n ITEM_TIMESTAMP,\r\n"
      " ITEM_MSG\r\n)\r\nVALUES\r\n(\r\n :LOGITEMID,\r\n :LOGID,\r\n :MSG_TYPE,\r\n :MSG_RELATION,\r\n"
      " :ITEM_TIMESTAMP,\r\n :ITEM_MSG\r\n)");
  std::int32_t position = 0;
  for (TDataGenMessage& message : *entries_) {
    params.Set("LOGID", ID);
    // Items are renumbered 1, 2, 3 in list order on every save, and each message's LogItemID is
    // set to match.
    params.Set("LOGITEMID", std::int64_t{++position});
    params.Set("MSG_TYPE", std::int64_t{message.Kind});
    params.Set("MSG_RELATION", message.Detail);
    params.Set("ITEM_MSG", message.Text);
    params.Set("ITEM_TIMESTAMP", TVarDateTime{message.Timestamp});
    database.ExecuteParams(params);
    message.LogItemID = position;
  }
}

void TDataGenLog::LoadFromDataset(TZPL_Cursor& row) {
  ID = row.FieldAsInt64("LOGID");
  ProjectName = row.FieldAsString("PRJ_NAME");
  Timestamp = row.FieldAsDateTime("LOG_TIMESTAMP");
  ProjectGID = row.FieldAsString("FPID");
}

void TDataGenLog::AssignTo(TkorBasePersistentObject& target, int mode) const {
  TkorBasePersistentObject::AssignTo(target, mode);
  if (auto* log = dynamic_cast<TDataGenLog*>(&target)) {
    log->ProjectName = ProjectName;
    log->Timestamp = Timestamp;
    log->ProjectGID = ProjectGID;
    log->database_ = database_;
    // The message list is copied, not shared, so the copy can change its entries without touching
    // this log; a log whose messages were never read stays unread in the copy.
    log->entries_ = entries_ ? std::make_unique<std::vector<TDataGenMessage>>(*entries_) : nullptr;
  }
}

std::unique_ptr<TkorBasePersistentObject> TDataGenLog::NewInstance() const {
  return std::make_unique<TDataGenLog>(database_);
}

bool TDataGenLogList::AnyHasKinds(std::initializer_list<std::uint8_t> kinds) const {
  // Stops at the first log that has one of the kinds; each log checked may load its messages.
  for (TDataGenLog& log : OfClass<TDataGenLog>())
    if (log.HasKinds(kinds)) return true;
  return false;
}

}  // namespace kor
