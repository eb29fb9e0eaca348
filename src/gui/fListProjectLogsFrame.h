#pragma once
// The project logs: the stored run logs per project, their messages filtered by kind and
// sortable, and the deletion of one log or of all of a project's logs.

#include <cstdint>
#include <vector>

#include "gui/fKORFrame.h"

class QAction;
class QComboBox;
class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace kor {

class TDataGenLog;
struct TDataGenMessage;

class TfrmListProjectLogsFrame : public TfrmKORFrame {
  Q_OBJECT
public:
  explicit TfrmListProjectLogsFrame(QWidget* parent = nullptr);
  // The headers' loaded logs are let go.
  ~TfrmListProjectLogsFrame() override;
  void RefreshFrame() override;

  // The kinds an index of the filter shows; raises "Unknown filter entry." outside the list.
  static std::vector<std::uint8_t> FilterKinds(int index);

  // "Name", "Timestamp": a node per project, a child per stored log.
  QTreeWidget* treeLogList;
  // "Timestamp", "Item", "Message": the selected log's messages that pass the filter.
  QTreeWidget* treeLogEntries;
  QPlainTextEdit* memError;
  QComboBox* cbLogFilter;
  QAction* aDeleteLog;

private:
  void LogSelected();
  void FillEntries();
  void EntriesHeaderClicked(int column);
  void DeleteLog();

  TDataGenLog* selectedLog_ = nullptr;
  int sortColumn_ = -1;
  bool sortAscending_ = true;
};

}  // namespace kor
