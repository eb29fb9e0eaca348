/*
 * Runs a fill project from a dialog: it lists the items to fill and the databases to run for,
 * starts a TProjectRun and shows the run's progress and log. Create builds the window and loads
 * the project through Prepare; the first show queues StartRun. StartRun reconnects if needed,
 * applies the ticked databases and items, makes run_ and subscribes to its callbacks. Each
 * callback snapshots the runner's counters on the worker and posts a Do* method to the window's
 * thread. The rsRunEnded status leads to FinishRun, which joins the worker, keeps the run's
 * messages in logs_ and releases the run and the loaded project.
 */
#include "gui/fRunProject.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTime>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/korAppDatabases.h"
#include "app/korAppProjects.h"
#include "app/korAppRun.h"
#include "config/korFillProjectInfo.h"
#include "db/korDBAccess.h"
#include "filler/generation/korFillTypes.h"
#include "filler/project/korFillProject.h"
#include "filler/project/korFillable.h"
#include "foundation/korDateTime.h"
#include "foundation/korFormat.h"
#include "gui/fMessage.h"
#include "gui/korHelp.h"
#include "gui/korIcons.h"
#include "gui/korQtText.h"

namespace kor {

namespace {
// The local wall-clock time that AddTimed puts before each log line.
std::string Stamp() { return QTime::currentTime().toString("hh:mm:ss").toStdString(); }

QLineEdit* ReadOnlyEdit(QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setReadOnly(true);
  return edit;
}
}  // namespace

// Any std::exception from Prepare restores the cursor, shows the error against parent and returns
// nullptr; the half-built window is destroyed by its unique_ptr.
std::unique_ptr<TfrmRunProject> TfrmRunProject::Create(QWidget* parent, TkorFillProjectInfo& header,
                                                        bool allDatabases) {
  std::unique_ptr<TfrmRunProject> window(new TfrmRunProject(parent, header, allDatabases));
  try {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    window->Prepare();
    QApplication::restoreOverrideCursor();
  } catch (const std::exception& e) {
    QApplication::restoreOverrideCursor();
    TfrmMessage::ShowError(parent, e.what());
    return nullptr;
  }
  return window;
}

// exec runs the window modally; it is destroyed when Open returns.
void TfrmRunProject::Open(QWidget* parent, TkorFillProjectInfo& header, bool allDatabases) {
  if (std::unique_ptr<TfrmRunProject> window = Create(parent, header, allDatabases)) window->exec();
}

// Only the widgets are built here; the project is loaded later by Prepare through Connect.
TfrmRunProject::TfrmRunProject(QWidget* parent, TkorFillProjectInfo& header, bool allDatabases)
    : TfrmKORForm(parent), header_(header), allDatabases_(allDatabases) {
  SetHelpContext(this, 320);
  BuildControls();
}

// The run goes first: its driver holds the project, which holds the engine and connection.
TfrmRunProject::~TfrmRunProject() { run_.reset(); }

// Cancel and Save Log start disabled; DoStatus switches the three actions as a run starts and
// ends.
void TfrmRunProject::BuildControls() {
  setWindowTitle("Run Project");
  aRunStart = new QAction("&Start", this);
  aRunStart->setToolTip("Start Process");
  aRunCancel = new QAction("&Cancel", this);
  aRunCancel->setToolTip("Cancel Process");
  aSaveLog = new QAction("Save &Log", this);
  SetThemeIcons({{aRunStart, "media-playback-start"}, {aRunCancel, "process-stop"}, {aSaveLog, "document-save"}});
  aSaveLog->setToolTip("Save Log to Config Database");
  aRunCancel->setEnabled(false);
  aSaveLog->setEnabled(false);
  connect(aRunStart, &QAction::triggered, this, &TfrmRunProject::StartRun);
  connect(aRunCancel, &QAction::triggered, this, &TfrmRunProject::CancelRun);
  connect(aSaveLog, &QAction::triggered, this, &TfrmRunProject::SaveLog);

  auto* layout = new QVBoxLayout(this);
  auto* bar = MakeToolBar(this);
  bar->addAction(aRunStart);
  bar->addAction(aRunCancel);
  bar->addAction(aSaveLog);
  layout->addWidget(bar);

  auto* body = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  auto* items = new QGroupBox("Items to generate data for", this);
  lbProjects = new QListWidget(items);
  (new QVBoxLayout(items))->addWidget(lbProjects);
  left->addWidget(items, 2);
  auto* databases = new QGroupBox("Run For Databases", this);
  lbDatabases = new QListWidget(databases);
  (new QVBoxLayout(databases))->addWidget(lbDatabases);
  left->addWidget(databases, 1);
  body->addLayout(left, 1);

  auto* current = new QGroupBox("Current Item", this);
  auto* form = new QFormLayout;
  edCurrentRelation = ReadOnlyEdit(current);
  edTimesToProcess = ReadOnlyEdit(current);
  edRowsPerTransaction = ReadOnlyEdit(current);
  progressRelation = new QProgressBar(current);
  // A 0..1 range at value 0 shows an empty bar until DoItemStarting sets the item's real range.
  progressRelation->setRange(0, 1);
  progressRelation->setValue(0);
  edRowsInserted = ReadOnlyEdit(current);
  edFailures = ReadOnlyEdit(current);
  form->addRow("Item", edCurrentRelation);
  form->addRow("Times to process", edTimesToProcess);
  form->addRow("Rows per transaction", edRowsPerTransaction);
  form->addRow("Progress", progressRelation);
  form->addRow("Rows generated", edRowsInserted);
  form->addRow("Failures", edFailures);
  auto* currentLayout = new QVBoxLayout(current);
  currentLayout->addLayout(form);
  memProgressLines = new QPlainTextEdit(current);
  memProgressLines->setReadOnly(true);
  // Errors and the abort line are long: they wrap rather than hide behind a scroll bar.
  memProgressLines->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  currentLayout->addWidget(memProgressLines, 1);
  body->addWidget(current, 2);
  layout->addLayout(body, 1);

  auto* status = new QStatusBar(this);
  statusPanel1 = new QLabel(status);
  statusPanel2 = new QLabel(status);
  status->addWidget(statusPanel1, 1);
  status->addPermanentWidget(statusPanel2);
  status->setSizeGripEnabled(false);
  layout->addWidget(status);
  resize(860, 560);
}

void TfrmRunProject::Prepare() {
  // databases_ holds the default database first and then the additional ones; it stays empty when
  // there is no default database. Row i of lbDatabases stands for databases_[i], and StartRun
  // relies on that pairing.
  if (header_.DefaultDatabase) {
    databases_.push_back(header_.DefaultDatabase);
    for (const TCustomDBRegistration* extra : AdditionalDatabases(header_)) databases_.push_back(extra);
  }
  for (std::size_t i = 0; i < databases_.size(); ++i) {
    const TCustomDBRegistration& db = *databases_[i];
    auto* entry = new QListWidgetItem(Q(db.Description.empty() ? db.Alias : db.Alias + " - " + db.Description), lbDatabases);
    // Row 0 is always ticked; the others are ticked only when the window was opened for all
    // databases.
    entry->setCheckState(i == 0 || allDatabases_ ? Qt::Checked : Qt::Unchecked);
    // The writer writes to the default database anyway.
    if (i == 0) entry->setFlags(entry->flags() & ~Qt::ItemIsEnabled);
  }
  // The data target is read once from the loaded project and kept for titles and log lines across
  // runs.
  Connect();
  dataTarget_ = static_cast<TDataTarget>(loaded_->Project().GetDataTarget());
  // Ticked items run; the user unticks the ones to leave out of a run.
  for (const auto& item : loaded_->Project().Items()) {
    if (!item->Fill) continue;
    listed_.push_back(item->Name);
    (new QListWidgetItem(Q(item->Name), lbProjects))->setCheckState(Qt::Checked);
  }
}

// Replaces loaded_; exceptions from LoadProjectForRun go to the caller (Create through Prepare, or
// StartRun).
void TfrmRunProject::Connect() { loaded_ = LoadProjectForRun(header_); }

// False before the first start and after FinishRun resets run_.
bool TfrmRunProject::IsRunning() const { return run_ && run_->Runner.IsRunning(); }

// activated_ limits this to the first show. The queued call runs StartRun only after the show
// event has returned.
void TfrmRunProject::showEvent(QShowEvent* event) {
  TfrmKORForm::showEvent(event);
  if (activated_) return;
  activated_ = true;
  QMetaObject::invokeMethod(this, &TfrmRunProject::StartRun, Qt::QueuedConnection);
}

// Does nothing while a run is active, or when the user declines the question or has ticked no
// item.
void TfrmRunProject::StartRun() {
  if (IsRunning()) return;
  // The totals stay: a second start adds to those of the first.
  setWindowTitle(Q(Format("Run Project \"%s\", data target: %s", header_.Alias, DataTargetText(dataTarget_))));
  if (!AskQuestion(this, Q(Format("Run project \"%s\" for the selected database(s)?", header_.Alias)),
                   "project.runsingle"))
    return;
  bool anyTicked = false;
  for (int i = 0; i < lbProjects->count(); ++i) anyTicked = anyTicked || lbProjects->item(i)->checkState() == Qt::Checked;
  if (!anyTicked) {
    QMessageBox::warning(this, windowTitle(), "Tick at least one item to generate data for.");
    return;
  }
  // The database is attached for a run only, so that other tools can open it in between.
  if (!loaded_) {
    try {
      QApplication::setOverrideCursor(Qt::WaitCursor);
      Connect();
      QApplication::restoreOverrideCursor();
    } catch (const std::exception& e) {
      QApplication::restoreOverrideCursor();
      TfrmMessage::ShowError(this, e.what());
      return;
    }
  }
  TkorFillProject& project = loaded_->Project();
  std::vector<const TCustomDBRegistration*> extras;
  // Starts at row 1 because row 0, the default database, is always written; the ticked rows pick
  // their registrations from databases_ by the same index.
  for (int i = 1; i < lbDatabases->count(); ++i)
    if (lbDatabases->item(i)->checkState() == Qt::Checked) extras.push_back(databases_[i]);
  try {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SetExtraDatabases(project, extras);
    QApplication::restoreOverrideCursor();
  } catch (const std::exception& e) {
    QApplication::restoreOverrideCursor();
    TfrmMessage::ShowError(this, e.what());
    return;
  }
  // The ticks are written back into the items' Fill flags through listed_. Icons from an earlier
  // run are cleared, and a name that FindItem no longer finds is skipped.
  for (int i = 0; i < lbProjects->count(); ++i) {
    QListWidgetItem* entry = lbProjects->item(i);
    entry->setIcon(QIcon());
    if (TkorFillable* item = project.FindItem(listed_[static_cast<std::size_t>(i)]))
      item->Fill = entry->checkState() == Qt::Checked;
  }
  currentItem_.clear();
  userAborted_ = false;
  // Subscribe needs run_ to exist and runs before Start, so every handler is in place when the run
  // begins.
  run_ = std::make_unique<TProjectRun>(project);
  Subscribe();
  logSaved_ = false;
  aRunStart->setEnabled(false);
  run_->Start();
}

// Copies the runner's counters into a value, so the window's thread later reads a copy rather than
// the runner's changing state. ItemIndex is the item's row in listed_, the last match if a name
// occurs twice. Without an item only the run counters are filled.
TfrmRunProject::TRunEvent TfrmRunProject::Snapshot(const TkorFillable* item) const {
  TRunEvent event;
  const TDataGeneratorRunner& runner = run_->Runner;
  event.RowsInserted = runner.RowsInserted;
  event.RowsAttempted = runner.RowsAttempted;
  event.RowsPerSecond = runner.RowsPerSecond;
  if (item) {
    event.HasItem = true;
    event.ItemName = run_->ShownName(*item);
    event.RowsToGenerate = item->RowsToGenerate;
    event.RowsPerTransaction = item->RowsPerTransaction;
    event.ItemProgress = runner.ItemProgress;
    for (std::size_t i = 0; i < listed_.size(); ++i)
      if (listed_[i] == item->Name) event.ItemIndex = static_cast<int>(i);
  }
  return event;
}

// Called on the worker: the reaction runs later on the window's thread, the worker goes on.
void TfrmRunProject::Post(TRunEvent event, void (TfrmRunProject::*reaction)(const TRunEvent&)) {
  // The event is moved into the lambda, and the queued connection runs it on this object's thread
  // when control returns to the event loop.
  QMetaObject::invokeMethod(
      this, [this, event = std::move(event), reaction] { (this->*reaction)(event); }, Qt::QueuedConnection);
}

// Sets six handlers. Status, item start, item end and abort carry a Snapshot; error and message
// events carry only their text, so DoError and DoMessage never touch the counters.
void TfrmRunProject::Subscribe() {
  TDataGeneratorRunner& runner = run_->Runner;
  runner.OnStatus = [this](TkorFillable* item, std::uint8_t code) {
    TRunEvent event = Snapshot(item);
    event.Code = code;
    Post(std::move(event), &TfrmRunProject::DoStatus);
  };
  run_->OnItemStarting = [this](TkorFillable& item) { Post(Snapshot(&item), &TfrmRunProject::DoItemStarting); };
  run_->OnItemFinished = [this](TkorFillable& item) { Post(Snapshot(&item), &TfrmRunProject::DoItemFinished); };
  runner.OnAbort = [this] { Post(Snapshot(nullptr), &TfrmRunProject::DoAbort); };
  runner.OnError = [this](TkorFillable*, const std::string& text) {
    TRunEvent event;
    event.Text = text;
    Post(std::move(event), &TfrmRunProject::DoError);
  };
  runner.OnMessage = [this](const std::string& text) {
    TRunEvent event;
    event.Text = text;
    Post(std::move(event), &TfrmRunProject::DoMessage);
  };
}

void TfrmRunProject::AddLine(const QString& text) { memProgressLines->appendPlainText(text); }

void TfrmRunProject::AddTimed(const std::string& text) { AddLine(Q(Stamp() + ": " + text)); }

// rsProgress only updates the rows-per-second panel. Every status then refreshes the bar and the
// counters; the failure count is attempted minus inserted, so 120 attempted and 115 inserted shows
// 5.
void TfrmRunProject::DoStatus(const TRunEvent& event) {
  const std::string dataTarget = DataTargetText(dataTarget_);
  switch (event.Code) {
    case rsRunStarted:
      memProgressLines->clear();
      AddTimed("Started.");
      AddTimed(Format("Data target: %s", dataTarget));
      AddLine("");
      aRunCancel->setEnabled(true);
      aSaveLog->setEnabled(false);
      aRunStart->setEnabled(false);
      break;
    case rsPreparingItem:
      currentItem_ = event.ItemName;
      edCurrentRelation->setText(Q(event.ItemName));
      statusPanel1->setText(Q(event.ItemName));
      statusPanel2->setText("Preparing...");
      progressRelation->setValue(0);
      edTimesToProcess->setText(QString::number(event.RowsToGenerate));
      edRowsPerTransaction->setText(QString::number(event.RowsPerTransaction));
      edRowsInserted->clear();
      edFailures->clear();
      AddTimed(Format("Preparing for item \"%s\".", event.ItemName));
      break;
    case rsEmptyingTable:
      AddTimed(Format("Emptying relation for item \"%s\".", event.ItemName));
      break;
    case rsProgress:
      statusPanel2->setText(Q(Format("%n rows/s", event.RowsPerSecond)));
      break;
  }
  ShowProgress(event);
  edRowsInserted->setText(QString::number(event.RowsInserted));
  edFailures->setText(QString::number(event.RowsAttempted - event.RowsInserted));
  // The end of the run is handled after the counters are refreshed; the totals printed come from
  // DoItemFinished and DoAbort.
  if (event.Code == rsRunEnded) {
    AddTimed("Finished.");
    AddLine("");
    AddLine(Q(Format("Finished run for %d project", 1)));
    AddLine(Q(Format("Total number of rows attempted: %d", totalAttempted_)));
    AddLine(Q(Format("Total number of rows generated: %d", totalInserted_)));
    AddLine(Q(Format("Total number of failed rows: %d", totalAttempted_ - totalInserted_)));
    AddLine("");
    memProgressLines->verticalScrollBar()->setValue(memProgressLines->verticalScrollBar()->maximum());
    aRunCancel->setEnabled(false);
    aRunStart->setEnabled(true);
    aSaveLog->setEnabled(true);
    FinishRun();
  }
}

// QProgressBar takes an int, so the range is capped: 5,000,000,000 rows to generate gives a range
// of 2147483647.
void TfrmRunProject::DoItemStarting(const TRunEvent& event) {
  currentItem_ = event.ItemName;
  edCurrentRelation->setText(Q(event.ItemName));
  statusPanel1->setText(Q(event.ItemName));
  statusPanel2->clear();
  progressRelation->setRange(0, static_cast<int>(std::min<std::int64_t>(event.RowsToGenerate, INT32_MAX)));
  edTimesToProcess->setText(QString::number(event.RowsToGenerate));
  edRowsPerTransaction->setText(QString::number(event.RowsPerTransaction));
  AddTimed(Format("Starting processing item \"%s\" %d times.", event.ItemName, event.RowsToGenerate));
}

// The end of the run has no item: the bar keeps showing how far the last one came.
void TfrmRunProject::ShowProgress(const TRunEvent& event) {
  if (!event.HasItem) return;
  // The value is clamped to the bar's maximum so that it fits the int cast and never exceeds the
  // range.
  progressRelation->setValue(static_cast<int>(std::min<std::int64_t>(event.ItemProgress, progressRelation->maximum())));
}

void TfrmRunProject::DoItemFinished(const TRunEvent& event) {
  // The tick says what runs; a finished item is marked beside it.
  if (event.ItemIndex >= 0) lbProjects->item(event.ItemIndex)->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
  ShowProgress(event);
  statusPanel1->clear();
  statusPanel2->clear();
  AddTimed(Format("Processing %d times resulted in %d rows for item \"%s\".", event.RowsToGenerate,
                  event.RowsInserted, event.ItemName));
  AddLine("");
  // The snapshot's counters are added to the run totals that the rsRunEnded lines print.
  totalAttempted_ += event.RowsAttempted;
  totalInserted_ += event.RowsInserted;
}

// The counters at the moment of the abort also count toward the totals. currentItem_ is empty when
// the abort came before any item was prepared.
void TfrmRunProject::DoAbort(const TRunEvent& event) {
  totalAttempted_ += event.RowsAttempted;
  totalInserted_ += event.RowsInserted;
  // Where the run stopped and what of that item stays in the target.
  AddLine("");
  // userAborted_ is set only by Abort, so any other abort is reported as a critical error.
  const std::string why = userAborted_ ? "Run aborted by the user" : "Run stopped by a critical error";
  if (currentItem_.empty()) AddTimed(why + ".");
  else
    AddTimed(Format("%s during item \"%s\": %d rows attempted, %d rows kept.", why, currentItem_,
                    event.RowsAttempted, event.RowsInserted));
  AddLine("");
  statusPanel2->setText("Aborted");
}

void TfrmRunProject::DoError(const TRunEvent& event) {
  AddLine("");
  AddTimed(Format(">>ERROR<< : %s", event.Text));
  AddLine("");
}

void TfrmRunProject::DoMessage(const TRunEvent& event) { AddTimed(event.Text); }

// The end-of-run status is the worker's last act: joining it does not wait.
void TfrmRunProject::FinishRun() {
  try {
    run_->WaitFor();
  } catch (const std::exception& e) {
    TRunEvent failure;
    failure.Text = e.what();
    DoError(failure);
  }
  // An open abort question is answered No, so CancelRun does not abort a run that has already
  // ended.
  if (abortQuestion_) abortQuestion_->done(QMessageBox::No);
  // Each run's messages become one entry in logs_, and SaveLog or done saves every entry. run_ is
  // released before loaded_, in the order the destructor keeps.
  logs_.push_back(run_->Messages());
  run_.reset();
  loaded_.reset();
  // Set by RefuseClose when the user chose to abort and close.
  if (closeAfterRun_) close();
}

// abortQuestion_ points to the stack-held box only while it is open, so FinishRun can dismiss it.
void TfrmRunProject::CancelRun() {
  if (!IsRunning()) return;
  // The question goes when the run ends before it is answered.
  QMessageBox question(QMessageBox::Question, QApplication::applicationDisplayName(), "Abort the data generation process?",
                       QMessageBox::Yes | QMessageBox::No, this);
  abortQuestion_ = &question;
  const bool yes = question.exec() == QMessageBox::Yes;
  abortQuestion_ = nullptr;
  if (yes) Abort();
}

// Cancel is disabled so that the abort is asked for only once. userAborted_ is set before
// run_->Abort so that DoAbort reports the user as the cause.
void TfrmRunProject::Abort() {
  if (!IsRunning()) return;
  aRunCancel->setEnabled(false);
  userAborted_ = true;
  run_->Abort();
}

// Each log is written and then cleared, so a later save or done does not store it twice.
void TfrmRunProject::SaveLog() {
  for (const std::vector<TDataGenMessage>& log : logs_) SaveRunLog(header_, log);
  logs_.clear();
  logSaved_ = true;
  aSaveLog->setEnabled(false);
  QMessageBox::information(this, windowTitle(), "Log saved.");
}

void TfrmRunProject::reject() {
  // Esc: the cancel action while running, else close.
  if (IsRunning()) {
    CancelRun();
    return;
  }
  TfrmKORForm::reject();
}

// Ignoring the event keeps the window open while the run goes on.
void TfrmRunProject::closeEvent(QCloseEvent* event) {
  if (IsRunning()) {
    event->ignore();
    RefuseClose();
    return;
  }
  TfrmKORForm::closeEvent(event);
}

// The user may stop the run and have the window close once it has stopped.
void TfrmRunProject::RefuseClose() {
  QMessageBox box(QMessageBox::Warning, windowTitle(), "Cannot close while running.", QMessageBox::NoButton, this);
  box.setInformativeText("Abort the run and close the window once it has stopped?");
  QPushButton* abort = box.addButton("&Abort and Close", QMessageBox::DestructiveRole);
  box.addButton("&Keep Running", QMessageBox::RejectRole);
  box.exec();
  // The box runs its own event loop, so the run may have ended while it was open; then no abort is
  // needed.
  if (box.clickedButton() != abort || !IsRunning()) return;
  closeAfterRun_ = true;
  Abort();
}

// Every accept or reject path ends here, so a run in progress blocks closing. Logs that contain a
// warning or an error are offered for saving once, unless Save Log already stored them.
void TfrmRunProject::done(int result) {
  if (IsRunning()) {
    RefuseClose();
    return;
  }
  const bool problems = std::ranges::any_of(logs_, [](const std::vector<TDataGenMessage>& log) {
    return std::ranges::any_of(log, [](const TDataGenMessage& m) { return m.Kind == mkWarning || m.Kind == mkError; });
  });
  if (problems && !logSaved_ &&
      AskQuestion(this, "There are warnings and/or errors in the log. Do you want to save the log for later reference?",
                  "project.savelogafterrun")) {
    for (const std::vector<TDataGenMessage>& log : logs_) SaveRunLog(header_, log);
    logs_.clear();
    logSaved_ = true;
  }
  TfrmKORForm::done(result);
}

}  // namespace kor
