#pragma once
// Stored run logs: a LOG row per run and a LOG_ITEM row per message, numbered from 1.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "db/korBaseObject.h"
#include "filler/project/korDataGenRunner.h"

namespace kor {

class TdmUser;

// Identified by ID from the generator OBJECTID.
class TDataGenLog : public TkorBasePersistentObject {
public:
  // database: where a stored log's messages are read from on first use.
  explicit TDataGenLog(TdmUser* database = nullptr) : database_(database) {}

  // A new log of a run: stamped with the project and the time of the run's first message,
  // holding a copy of the messages (there is at least one).
  static std::unique_ptr<TDataGenLog> FromRun(const std::string& projectGID, const std::string& projectName,
                                              const std::vector<TDataGenMessage>& messages);

  std::string ProjectName;
  TDateTime Timestamp = 0;
  std::string ProjectGID;

  // A stored log reads its messages on first use; a new one starts empty.
  std::vector<TDataGenMessage>& Entries();
  int EntryCount() { return static_cast<int>(Entries().size()); }
  TDataGenMessage GetEntry(int index) { return Entries().at(static_cast<std::size_t>(index)); }
  bool HasKinds(std::initializer_list<std::uint8_t> kinds);

  void BeforeSave(IkorConfigDatabase& database) override;
  std::string GetSaveSQL() const override;
  void SetSaveParams(TkorParams& params) override;
  void AfterSave(IkorConfigDatabase& database) override;
  std::string GetDeleteSQL() const override { return "delete from log where logid = :ID"; }
  void LoadFromDataset(TZPL_Cursor& row) override;
  void AssignTo(TkorBasePersistentObject& target, int mode) const override;

protected:
  std::unique_ptr<TkorBasePersistentObject> NewInstance() const override;

private:
  TdmUser* database_;
  std::unique_ptr<std::vector<TDataGenMessage>> entries_;
};

// The stored logs of one project.
class TDataGenLogList : public TkorBasePersistentObjectList {
public:
  TDataGenLog& GetLog(int index) const { return static_cast<TDataGenLog&>(GetItem(index)); }
  bool AnyHasKinds(std::initializer_list<std::uint8_t> kinds) const;
};

}  // namespace kor
