/*
 * Lists each project's stored run logs in one tree and shows the chosen log's messages in a
 * second, flat tree below it. Selecting a log node points selectedLog_ at the log stored in the
 * node's data, and FillEntries then rebuilds the message rows through the kind filter. Selecting a
 * message row puts its full text in the read-only memo. Message rows hold references into the
 * log's entries, so every path that drops or deletes logs (refresh, deletion, destruction) clears
 * those rows first. Sorting is done only by header clicks, never by the tree itself.
 */
#include "gui/fListProjectLogsFrame.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "config/korDataGenLog.h"
#include "config/korFillProjectInfo.h"
#include "foundation/korDateTime.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"
#include "gui/fMessage.h"
#include "gui/korHelp.h"
#include "gui/korIcons.h"
#include "gui/korQtText.h"

namespace kor {

namespace {
// Column indices of the entries tree; TEntryRow's comparison switches on these values.
enum TEntryColumn { colTimestamp, colItem, colMessage };
// Item data roles starting at Qt::UserRole. Project nodes carry only roleProject, while log nodes
// carry both roleProject and roleLog.
enum TNodeRole { roleProject = Qt::UserRole, roleLog, roleEntry };

// Reads back a void* stored with QVariant::fromValue and casts it to T. A null node gives null,
// and so does a role the node never got: asking a project node for roleLog yields an invalid
// variant, whose value<void*>() is null.
template <class T>
T* Pointer(const QTreeWidgetItem* node, int role) {
  return node ? static_cast<T*>(node->data(0, role).value<void*>()) : nullptr;
}

// A message row sorts by its timestamp (ties in stored order), its item or its text.
class TEntryRow : public QTreeWidgetItem {
public:
  TEntryRow(QTreeWidget* tree, const TDataGenMessage& entry) : QTreeWidgetItem(tree), entry_(entry) {}
  const TDataGenMessage& Entry() const { return entry_; }
  bool operator<(const QTreeWidgetItem& other) const override {
    // The cast assumes every item in treeLogEntries is a TEntryRow, which holds because
    // FillEntries creates nothing else.
    const TDataGenMessage& that = static_cast<const TEntryRow&>(other).entry_;
    switch (treeWidget()->sortColumn()) {
      case colTimestamp:
        // For example, two entries with the same Timestamp and LogItemID 4 and 7 sort 4 before 7
        // in ascending order.
        return entry_.Timestamp != that.Timestamp ? entry_.Timestamp < that.Timestamp : entry_.LogItemID < that.LogItemID;
      // The item and message columns compare case-insensitively, so "Abc" and "abc" tie.
      case colItem: return Q(entry_.Detail).compare(Q(that.Detail), Qt::CaseInsensitive) < 0;
      default: return Q(entry_.Text).compare(Q(that.Text), Qt::CaseInsensitive) < 0;
    }
  }

private:
  // This is a reference, valid only while the owning log and its entry list live. That is why rows
  // are cleared before any log is released or deleted.
  const TDataGenMessage& entry_;
};

// ISO, as the entries of a log show their moments.
std::string LogDateTimeText(TDateTime moment) { return FormatDateTime("yyyy-mm-dd hh:nn:ss", moment); }
}  // namespace

// The Delete action starts disabled; LogSelected enables it once any node is selected. It appears
// both on the toolbar and in the logs tree's context menu.
TfrmListProjectLogsFrame::TfrmListProjectLogsFrame(QWidget* parent) : TfrmKORFrame(parent) {
  SetHelpContext(this, 330);
  aDeleteLog = new QAction("&Delete Log", this);
  SetThemeIcons({{aDeleteLog, "edit-delete"}});
  aDeleteLog->setToolTip("Delete Log");
  aDeleteLog->setStatusTip("Delete Log");
  aDeleteLog->setEnabled(false);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The logs go in the top pane and the entries in the bottom one. Stretch factor 1 gives the
  // entries pane any extra height, starting from 200/420.
  auto* splitter = new QSplitter(Qt::Vertical, this);
  layout->addWidget(splitter);

  auto* logs = new QGroupBox("Project Logs", splitter);
  auto* logsLayout = new QVBoxLayout(logs);
  auto* logsBar = MakeToolBar(logs);
  logsBar->addAction(aDeleteLog);
  logsLayout->addWidget(logsBar);
  treeLogList = new QTreeWidget(logs);
  treeLogList->setObjectName("treeLogList");
  treeLogList->setHeaderLabels({"Name", "Timestamp"});
  treeLogList->setColumnWidth(0, 320);
  treeLogList->setContextMenuPolicy(Qt::ActionsContextMenu);
  treeLogList->addAction(aDeleteLog);
  logsLayout->addWidget(treeLogList);

  auto* entries = new QGroupBox("Log Entries", splitter);
  auto* entriesLayout = new QVBoxLayout(entries);
  auto* entriesBar = new QToolBar(entries);
  entriesBar->addWidget(new QLabel(" Show entries of type ", entriesBar));
  cbLogFilter = new QComboBox(entriesBar);
  // The combo's indices are turned into message kinds by FilterKinds, in exactly this order.
  cbLogFilter->addItems({"[all]", "messages", "warnings", "errors", "warnings & errors"});
  entriesBar->addWidget(cbLogFilter);
  entriesLayout->addWidget(entriesBar);
  // The message list sits over the full-text memo, sharing the height 3:1.
  auto* entriesSplitter = new QSplitter(Qt::Vertical, entries);
  treeLogEntries = new QTreeWidget(entriesSplitter);
  treeLogEntries->setObjectName("treeLogEntries");
  treeLogEntries->setHeaderLabels({"Timestamp", "Item", "Message"});
  treeLogEntries->setRootIsDecorated(false);
  treeLogEntries->setAllColumnsShowFocus(true);
  treeLogEntries->setColumnWidth(colTimestamp, 200);
  treeLogEntries->setColumnWidth(colItem, 130);
  // Header clicks drive sorting through EntriesHeaderClicked. Sorting is not enabled on the tree,
  // so rows stay in stored order until a click.
  treeLogEntries->header()->setSectionsClickable(true);
  memError = new QPlainTextEdit(entriesSplitter);
  memError->setReadOnly(true);
  entriesSplitter->setStretchFactor(0, 3);
  entriesSplitter->setStretchFactor(1, 1);
  entriesLayout->addWidget(entriesSplitter);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({200, 420});

  connect(treeLogList, &QTreeWidget::itemSelectionChanged, this, &TfrmListProjectLogsFrame::LogSelected);
  connect(cbLogFilter, &QComboBox::currentIndexChanged, this, &TfrmListProjectLogsFrame::FillEntries);
  connect(treeLogEntries->header(), &QHeaderView::sectionClicked, this, &TfrmListProjectLogsFrame::EntriesHeaderClicked);
  // The memo shows the first selected row's text without the line-break flattening applied in the
  // Message column. It is emptied when nothing is selected.
  connect(treeLogEntries, &QTreeWidget::itemSelectionChanged, this, [this] {
    const QList<QTreeWidgetItem*> rows = treeLogEntries->selectedItems();
    memError->setPlainText(rows.isEmpty() ? QString() : Q(static_cast<TEntryRow*>(rows.first())->Entry().Text));
  });
  connect(aDeleteLog, &QAction::triggered, this, &TfrmListProjectLogsFrame::DeleteLog);
}

TfrmListProjectLogsFrame::~TfrmListProjectLogsFrame() {
  // The rows refer to the logs' entries: they go first.
  treeLogEntries->clear();
  TkorFillProjectManager::Instance().ReleaseAllLogs();
}

// Clears the entry rows and selectedLog_ before rebuilding the log tree, so nothing refers to log
// entries during the rebuild. A project node reads "Alias @ DefaultAlias": a project "Demo" whose
// default database is "Test" shows "Demo @ Test", and without a default database just "Demo".
void TfrmListProjectLogsFrame::RefreshFrame() {
  treeLogEntries->clear();
  selectedLog_ = nullptr;
  treeLogList->clear();
  TkorFillProjectManager& projects = TkorFillProjectManager::Instance();
  for (int i = 0; i < projects.Count(); ++i) {
    TkorFillProjectInfo& project = projects.GetItem(i);
    std::string name = project.Alias;
    if (project.DefaultDatabase) name += " @ " + project.DefaultDatabase->Alias;
    auto* node = new QTreeWidgetItem(treeLogList, {Q(name)});
    // Both project and log nodes keep the project pointer, so DeleteLog finds the project from
    // either kind of node.
    node->setData(0, roleProject, QVariant::fromValue(static_cast<void*>(&project)));
    TDataGenLogList& logs = project.RunLogs();
    for (int j = 0; j < logs.Count(); ++j) {
      TDataGenLog& log = logs.GetLog(j);
      auto* child = new QTreeWidgetItem(node, {Q(log.ProjectName), Q(LogDateTimeText(log.Timestamp))});
      child->setData(0, roleProject, QVariant::fromValue(static_cast<void*>(&project)));
      child->setData(0, roleLog, QVariant::fromValue(static_cast<void*>(&log)));
    }
  }
  // After the rebuild nothing is selected, so this empties the entries and disables Delete.
  LogSelected();
}

// Kind 0 is a warning, 1 an error and 2 a message, matching the icon order in FillEntries. For
// example, index 4 "warnings & errors" gives {0, 1}. Any other index throws, including -1 from an
// empty combo.
std::vector<std::uint8_t> TfrmListProjectLogsFrame::FilterKinds(int index) {
  switch (index) {
    case 0: return {0, 1, 2};
    case 1: return {2};
    case 2: return {0};
    case 3: return {1};
    case 4: return {0, 1};
  }
  throw Exception("Unknown filter entry.");
}

void TfrmListProjectLogsFrame::LogSelected() {
  const QList<QTreeWidgetItem*> nodes = treeLogList->selectedItems();
  QTreeWidgetItem* node = nodes.isEmpty() ? nullptr : nodes.first();
  // A project node has no roleLog, so selecting one leaves selectedLog_ null and the entry list
  // empty. Delete still becomes enabled, and then removes all of that project's logs.
  selectedLog_ = Pointer<TDataGenLog>(node, roleLog);
  FillEntries();
  aDeleteLog->setEnabled(node != nullptr);
}

// Also runs whenever the filter changes. Resetting sortColumn_ to -1 makes the next header click
// sort ascending, and the refilled rows start in stored order.
void TfrmListProjectLogsFrame::FillEntries() {
  treeLogEntries->clear();
  sortColumn_ = -1;
  treeLogEntries->header()->setSortIndicatorShown(false);
  memError->clear();
  if (!selectedLog_) return;
  const std::vector<std::uint8_t> kinds = FilterKinds(cbLogFilter->currentIndex());
  const QIcon icons[] = {style()->standardIcon(QStyle::SP_MessageBoxWarning),
                         style()->standardIcon(QStyle::SP_MessageBoxCritical),
                         style()->standardIcon(QStyle::SP_MessageBoxInformation)};
  for (const TDataGenMessage& entry : selectedLog_->Entries()) {
    // Entries whose Kind is not in the filter's list get no row.
    if (std::ranges::find(kinds, entry.Kind) == kinds.end()) continue;
    auto* row = new TEntryRow(treeLogEntries, entry);
    // The guard keeps the icon lookup inside the three-element array.
    if (entry.Kind < 3) row->setIcon(colTimestamp, icons[entry.Kind]);
    // Rows show milliseconds, while the log list shows whole seconds.
    row->setText(colTimestamp, Q(FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", entry.Timestamp)));
    row->setText(colItem, Q(entry.Detail));
    // Both "\n\r" and "\r\n" pairs become single spaces so each message stays on one row.
    row->setText(colMessage, Q(StringReplaceAll(StringReplaceAll(entry.Text, "\n\r", " "), "\r\n", " ")));
  }
}

// Clicking a new column sorts ascending; clicking the same column again flips the order. For
// example, three clicks on Item give ascending, then descending, then ascending, since the third
// sees sortAscending_ false.
void TfrmListProjectLogsFrame::EntriesHeaderClicked(int column) {
  sortAscending_ = !(column == sortColumn_ && sortAscending_);
  sortColumn_ = column;
  treeLogEntries->header()->setSortIndicatorShown(true);
  treeLogEntries->sortItems(column, sortAscending_ ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void TfrmListProjectLogsFrame::DeleteLog() {
  const QList<QTreeWidgetItem*> nodes = treeLogList->selectedItems();
  if (nodes.isEmpty()) return;
  QTreeWidgetItem* node = nodes.first();
  auto* project = Pointer<TkorFillProjectInfo>(node, roleProject);
  auto* log = Pointer<TDataGenLog>(node, roleLog);
  // A node without a log is a project node, so the whole project's logs are deleted.
  if (!log) {
    if (!AskQuestion(this, Q(Format("Are you sure you want to delete all logs for \"%s\"?", project->Alias)),
                     "log.delete_all", true))
      return;
    // Shows the wait cursor and pauses repaints; the catch block restores both before rethrowing,
    // so a failure does not leave the cursor stuck.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    treeLogList->setUpdatesEnabled(false);
    try {
      treeLogEntries->clear();
      selectedLog_ = nullptr;
      project->DeleteLogs();
      // takeChildren detaches all log nodes and qDeleteAll frees them. The project node itself
      // stays and remains selected.
      qDeleteAll(node->takeChildren());
    } catch (...) {
      treeLogList->setUpdatesEnabled(true);
      QApplication::restoreOverrideCursor();
      throw;
    }
    treeLogList->setUpdatesEnabled(true);
    QApplication::restoreOverrideCursor();
    // With the project node still selected, the entries stay empty and Delete stays enabled.
    LogSelected();
    return;
  }
  if (!AskQuestion(this, Q(Format("Are you sure you want to delete the log \"%s\"?", log->ProjectName)), "log.delete",
                   true))
    return;
  // The rows refer to this log's entries, so they are dropped before the log is deleted.
  treeLogEntries->clear();
  selectedLog_ = nullptr;
  project->DeleteLog(*log);
  // Deleting the item removes it from the tree; clearSelection plus LogSelected then empties the
  // entries and disables Delete.
  delete node;
  treeLogList->clearSelection();
  LogSelected();
}

}  // namespace kor
