/*
 * Builds the main window and routes every menu command and navigation click through one set of
 * actions into the single content frame on the right. ShowFrame keeps the shown frame when it
 * already has the requested class; otherwise ReplaceFrame deletes the old frame, wires the signals
 * the new one sends, marks its navigation entry and refreshes it. The constructor builds the
 * actions before the menu and navigation bar, since both read them, and opens the configuration
 * store before the first frame shows. The command-line host methods let the switches, started
 * after the first show, drive a progress frame through local event loops.
 */
#include "gui/fMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>
#include <QVBoxLayout>

#include "app/korAppDatabases.h"
#include "app/korProgramStart.h"
#include "config/dUser.h"
#include "config/korDBRegistrationManager.h"
#include "foundation/korFolders.h"
#include "foundation/korFormat.h"
#include "gui/fAbout.h"
#include "gui/fCommandLineRunFrame.h"
#include "gui/fConfigDBExport.h"
#include "gui/fConfigDBImport.h"
#include "gui/fListDatabasesFrame.h"
#include "gui/fListPresetsFrame.h"
#include "gui/fListProjectLogsFrame.h"
#include "gui/fListProjectsFrame.h"
#include "gui/fMessage.h"
#include "gui/fPreferences.h"
#include "gui/fWelcomeFrame.h"
#include "gui/korHelp.h"
#include "gui/korIcons.h"

namespace kor {

namespace {
constexpr const char* kBackupFilter = "KOR Data Backup Files (*.korbak);;All Files (*)";
constexpr const char* kExportFilter = "Config Database Exports (*.korx)";
}  // namespace

TfrmMain::TfrmMain(std::vector<std::string> args) : args_(std::move(args)) {
  setWindowTitle(QString::fromStdString(Format("%s %s - %s", "Korvane", "3.1", "InterBase Zuzirir")));
  // Order matters: the menu and the navigation bar both read the actions, and the navigation
  // entries copy their icons and status tips, so the actions must exist fully configured first.
  BuildActions();
  BuildMenu();
  auto* splitter = new QSplitter(this);
  BuildNavigationBar();
  splitter->addWidget(navigation_);
  content_ = new QWidget(splitter);
  auto* contentLayout = new QVBoxLayout(content_);
  contentLayout->setContentsMargins(0, 0, 0, 0);
  splitter->addWidget(content_);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({230, 770});
  setCentralWidget(splitter);
  statusBar();
  resize(1100, 680);

  // Override cursors stack, so every set needs exactly one restore; the catch restores before
  // rethrowing so a failing store does not leave the wait cursor behind.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    // The store is checked and upgraded, and gets the sample presets, when first opened.
    OpenConfigStore();
  } catch (...) {
    QApplication::restoreOverrideCursor();
    throw;
  }
  QApplication::restoreOverrideCursor();
  // The welcome page is shown only after the store opened, so frame_ is never null once the
  // constructor returns.
  ShowFrame<TfrmWelcomeFrame>();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::BuildActions() {
  // The action is parented to the window and the slot runs with the window as context, so the
  // connection ends when the window is destroyed.
  auto make = [this](const char* caption, auto slot) {
    auto* action = new QAction(caption, this);
    connect(action, &QAction::triggered, this, slot);
    return action;
  };
  aHome = make("&Home", [this] { ShowFrame<TfrmWelcomeFrame>(); });
  aNewProject = make("&New Project...", [this] { ShowFrame<TfrmListProjectsFrame>()->NewProject(); });
  aNewProject->setStatusTip("Create a new project for a registered database");
  aProjectList = make("Project &List", [this] { ShowFrame<TfrmListProjectsFrame>(); });
  aProjectLogs = make("Project L&ogs", [this] { ShowFrame<TfrmListProjectLogsFrame>(); });
  // Shows the database list (or keeps it if already shown) and then fires that frame's own
  // register action, so registration runs from the list it updates.
  aRegisterDatabase = make("&Register Database", [this] { ShowFrame<TfrmListDatabasesFrame>()->aDBRegister->trigger(); });
  aDatabaseList = make("&Database List", [this] { ShowFrame<TfrmListDatabasesFrame>(); });
  aNewTemplate = make("&New Template...", [this] { ShowFrame<TfrmListPresetsFrame>()->aPresetNew->trigger(); });
  aTemplateList = make("&Template List", [this] { ShowFrame<TfrmListPresetsFrame>(); });
  aPreferences = make("&Preferences...", [this] { TfrmPreferences(this).exec(); });
  aExportUserData = make("&Export User Data...", [this] { ExportUserData(); });
  aImportUserData = make("&Import User Data...", [this] {
    // A cancelled dialog returns an empty string, which the trimmed check below turns into doing
    // nothing.
    const QString file = QFileDialog::getOpenFileName(this, "Import User Data", {}, kExportFilter);
    if (!file.trimmed().isEmpty()) ImportUserData(file);
  });
  aBackupUserData = make("&Backup User Data", [this] { BackupUserData(); });
  aRestoreUserData = make("&Restore User Data", [this] { RestoreUserData(); });
  aExit = make("E&xit", [this] { close(); });
  aHelp = make("&Help", [this] { ShowHelp(0); });
  aContextHelp = make("&Context Help", [this] {
    QWidget* focus = QApplication::focusWidget();
    // Falls back to the current frame when no widget has focus, so F1 always resolves some help
    // context.
    ShowHelp(HelpContextOf(focus ? focus : frame_));
  });
  aContextHelp->setShortcut(Qt::Key_F1);
  aHowTo = make("How to &generate...", [this] { ShowHelp(9000); });
  aAbout = make("&About...", [this] { About(); });
  SetThemeIcons({{aHome, "go-home"}, {aNewProject, "document-new"}, {aProjectList, "system-file-manager"},
                 {aProjectLogs, "document-open-recent"}, {aRegisterDatabase, "list-add"},
                 {aDatabaseList, "network-transmit-receive"}, {aNewTemplate, "document-new"},
                 {aTemplateList, "accessories-text-editor"}, {aPreferences, "preferences-system"},
                 {aExportUserData, "document-save-as"}, {aImportUserData, "document-open"},
                 {aBackupUserData, "document-save"}, {aRestoreUserData, "document-revert"},
                 {aExit, "application-exit"}, {aHelp, "help-contents"}, {aContextHelp, "help-browser"},
                 {aHowTo, "help-faq"}, {aAbout, "help-about"}});
  // These tips are set before BuildNavigationBar runs; the navigation entries copy them then, and
  // later changes here would not reach the tree.
  aBackupUserData->setStatusTip("Back up projects, templates and registered databases to a file");
  aRestoreUserData->setStatusTip("Replace projects, templates and registered databases by a backup");
  aProjectLogs->setStatusTip("Browse and delete the stored run logs of the projects");
  aRegisterDatabase->setStatusTip("Register a database to fill with test data");
  aDatabaseList->setStatusTip("The registered databases: register, edit, test and delete");
  aPreferences->setStatusTip("Edit the preferences");
  aExportUserData->setStatusTip("Write templates, registered databases and projects into an export file");
  aImportUserData->setStatusTip("Read templates, registered databases and projects from an export file");
}

void TfrmMain::BuildMenu() {
  QMenu* file = menuBar()->addMenu("&File");
  file->addAction(aHome);
  file->addAction(aPreferences);
  QMenu* userData = file->addMenu("&User Data");
  userData->addAction(aImportUserData);
  userData->addAction(aExportUserData);
  userData->addSeparator();
  userData->addAction(aBackupUserData);
  userData->addAction(aRestoreUserData);
  file->addSeparator();
  file->addAction(aExit);
  QMenu* projects = menuBar()->addMenu("&Projects");
  projects->addAction(aNewProject);
  projects->addAction(aProjectList);
  projects->addAction(aProjectLogs);
  QMenu* databases = menuBar()->addMenu("&Databases");
  databases->addAction(aRegisterDatabase);
  databases->addAction(aDatabaseList);
  QMenu* templates = menuBar()->addMenu("&Templates");
  templates->addAction(aNewTemplate);
  templates->addAction(aTemplateList);
  QMenu* help = menuBar()->addMenu("&Help");
  help->addAction(aHelp);
  help->addAction(aContextHelp);
  help->addAction(aHowTo);
  help->addSeparator();
  help->addAction(aAbout);
}

void TfrmMain::BuildNavigationBar() {
  navigation_ = new QTreeWidget(this);
  navigation_->setHeaderHidden(true);
  navigation_->setRootIsDecorated(false);
  navigation_->setMouseTracking(true);
  struct TItem {
    const char* Caption;
    QAction* Action;
  };
  struct TGroup {
    const char* Caption;
    std::vector<TItem> Items;
  };
  const std::vector<TGroup> groups = {
      {"Projects", {{"Create New Project", aNewProject}, {"Show Project List", aProjectList}, {"Show Project Logs", aProjectLogs}}},
      {"Databases", {{"Show Database List", aDatabaseList}, {"Register Database", aRegisterDatabase}}},
      {"Templates", {{"Create New Template", aNewTemplate}, {"Show Template List", aTemplateList}}},
      {"Configuration & Help",
       {{"Show Help", aHelp},
        {"Edit Preferences", aPreferences},
        {"Export User Data", aExportUserData},
        {"Import User Data", aImportUserData},
        {"Backup User Data", aBackupUserData},
        {"Restore User Data", aRestoreUserData}}},
  };
  for (const TGroup& group : groups) {
    // Group headers carry no action in UserRole, so clicking one finds nothing to trigger below.
    auto* top = new QTreeWidgetItem(navigation_, {group.Caption});
    QFont bold = top->font(0);
    bold.setBold(true);
    top->setFont(0, bold);
    // Only enabled, not selectable: headers cannot become the current item.
    top->setFlags(Qt::ItemIsEnabled);
    for (const TItem& item : group.Items) {
      auto* entry = new QTreeWidgetItem(top, {item.Caption});
      // Stores the action as a QObject pointer so the click handler can recover it with
      // qobject_cast.
      entry->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<QObject*>(item.Action)));
      entry->setIcon(0, item.Action->icon());
      const QString hint = item.Action->statusTip();
      entry->setToolTip(0, hint);
      entry->setStatusTip(0, hint);
      // The enabled state is copied once; an action disabled later keeps an enabled entry.
      if (!item.Action->isEnabled()) entry->setFlags(entry->flags() & ~Qt::ItemIsEnabled);
    }
  }
  navigation_->expandAll();
  // Only these four frame classes mark an entry; the welcome and progress frames leave the bar
  // with nothing selected.
  pageActions_ = {{&TfrmListProjectsFrame::staticMetaObject, aProjectList},
                  {&TfrmListProjectLogsFrame::staticMetaObject, aProjectLogs},
                  {&TfrmListDatabasesFrame::staticMetaObject, aDatabaseList},
                  {&TfrmListPresetsFrame::staticMetaObject, aTemplateList}};
  auto trigger = [](QTreeWidgetItem* entry) {
    if (auto* action = qobject_cast<QAction*>(entry->data(0, Qt::UserRole).value<QObject*>())) action->trigger();
  };
  connect(navigation_, &QTreeWidget::itemClicked, this, trigger);
  // Activation adds the keyboard path to the mouse click; both end in the same action trigger.
  connect(navigation_, &QTreeWidget::itemActivated, this, trigger);
}

void TfrmMain::ReplaceFrame(TfrmKORFrame* frame) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The old frame is destroyed before the new one is laid out, so nothing may keep a pointer to it
  // across a frame change.
  delete frame_;
  frame_ = frame;
  content_->layout()->addWidget(frame);
  if (auto* welcome = qobject_cast<TfrmWelcomeFrame*>(frame))
    connect(welcome, &TfrmWelcomeFrame::KorMessage, this, &TfrmMain::KorMessage);
  // Queued: the frame that asks goes away when the project list replaces it.
  if (auto* databases = qobject_cast<TfrmListDatabasesFrame*>(frame))
    connect(databases, &TfrmListDatabasesFrame::CreateProject, this, &TfrmMain::CreateProjectFor, Qt::QueuedConnection);
  frame->show();
  MarkNavigation(frame);
  QApplication::restoreOverrideCursor();
  // Refreshed after the cursor is restored, so a slow refresh runs under the normal cursor.
  frame->RefreshFrame();
}

// The navigation bar shows which page is up, however it was reached.
void TfrmMain::MarkNavigation(const TfrmKORFrame* frame) {
  QAction* shown = nullptr;
  // Compares exact meta-objects, so a subclass of a listed frame would not match.
  for (const auto& [page, action] : pageActions_)
    if (frame->metaObject() == page) shown = action;
  // Clearing first makes a frame without an entry leave no stale selection.
  navigation_->clearSelection();
  for (QTreeWidgetItemIterator it(navigation_); *it; ++it)
    if (shown && (*it)->data(0, Qt::UserRole).value<QObject*>() == shown) navigation_->setCurrentItem(*it);
}

void TfrmMain::KorMessage(int message, int parameter) {
  switch (message) {
    case wmDBRegister: aRegisterDatabase->trigger(); statusBar()->showMessage(aRegisterDatabase->statusTip()); break;
    case wmCreateProject: {
      // A non-zero parameter would name the registration; the welcome page sends 0.
      ShowFrame<TfrmListProjectsFrame>()->NewProject();
      break;
    }
    // Stores the context too, so LastHelpContext reports it.
    case wmCallHelp: ShowHelp(parameter); break;
    case wmSampleScripts:
      // Only a parameter of 1 opens the folder; other values are ignored.
      if (parameter == 1) OpenLocalPath(this, QString::fromStdString(Folders().SampleDataFolder), "The sample scripts folder");
      break;
  }
}

void TfrmMain::ShowHelp(int context) {
  lastHelpContext_ = context;
  OpenHelpPage(this, context);
}

// A new project on the registration just made: the editor opens on it from the project list.
void TfrmMain::CreateProjectFor(const QString& registration) {
  ShowFrame<TfrmListProjectsFrame>()->NewProject(
      TDBRegistrationManager::Instance().FindByGIDString(registration.toStdString()));
}

void TfrmMain::ExportUserData() { TfrmConfigDBExport::Open(this); }

void TfrmMain::ImportUserData(const QString& fileName) {
  try {
    // A false result means nothing was imported, so the frame is not refreshed.
    if (!TfrmConfigDBImport::Run(this, fileName)) return;
  } catch (const std::exception& e) {
    // What was stored before the error stays stored: the frame shows it.
    TfrmMessage::ShowError(this, e.what());
  }
  // Reached after success and after an error alike, so partly imported data shows.
  if (frame_) frame_->RefreshFrame();
}

void TfrmMain::BackupUserData() {
  QString file = QFileDialog::getSaveFileName(this, "Backup User Data", {}, kBackupFilter);
  if (file.isEmpty()) return;
  // The check ignores case: "data.KORBAK" is kept, "data" becomes "data.korbak".
  if (!file.endsWith(".korbak", Qt::CaseInsensitive)) file += ".korbak";
  BackupUserDataTo(file);
}

void TfrmMain::BackupUserDataTo(const QString& file) {
  // Errors of the backup propagate to the caller; the message box shows only on success.
  TdmUser::Instance().BackupConfigDB(file.toStdString());
  QMessageBox::information(this, windowTitle(), "Backup finished.");
}

void TfrmMain::RestoreUserData() {
  if (!AskQuestion(this,
                   "Restoring a previously created data backup will erase all your current projects, templates and "
                   "registered databases.\r\nAre you sure you want to continue?"))
    return;
  QString file = QFileDialog::getOpenFileName(this, "Restore User Data", {}, kBackupFilter);
  if (file.isEmpty()) return;
  RestoreUserDataFrom(file);
}

void TfrmMain::RestoreUserDataFrom(const QString& file) {
  TdmUser::Instance().RestoreConfigDB(file.toStdString());
  QMessageBox::information(this, windowTitle(), "Restore finished, the application will now be restarted.");
  // Restart is a replaceable member; the new process starts before this window closes.
  Restart();
  close();
}

void TfrmMain::About() { (new TfrmAbout(this))->show(); }

void TfrmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The switches run only on the first show, not on later ones after minimizing or hiding.
  if (!firstActivation_) return;
  firstActivation_ = false;
  // The zero-delay timer runs the switches once the event loop is running, after the window is on
  // screen.
  QTimer::singleShot(0, this, [this] { HandleCommandLineSwitches(args_, *this); });
}

void TfrmMain::EnterCommandLineMode() {
  // Menu and navigation stay disabled so the user cannot replace the progress frame during the
  // run; the processEvents calls let the change paint.
  navigation_->setEnabled(false);
  menuBar()->setEnabled(false);
  QApplication::processEvents();
  ShowFrame<TfrmCommandLineRun>();
  QApplication::processEvents();
}

void TfrmMain::AddLine(const std::string& text) {
  // Lines written while no progress frame is running are dropped.
  if (TfrmCommandLineRun* frame = TfrmCommandLineRun::Running()) frame->AddLine(text);
}

void TfrmMain::Pause(int milliseconds) {
  QEventLoop loop;
  // A local event loop keeps the window painting and responding during the wait; the timer quits
  // it.
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

void TfrmMain::WhileRunning(const TDataGeneratorRunner& runner) {
  while (runner.IsRunning()) Pause(20);
}

// Deferred so the caller finishes before the window closes.
void TfrmMain::Terminate() { QTimer::singleShot(0, this, &QWidget::close); }

void TfrmMain::ShowError(const std::string& message) { TfrmMessage::ShowError(this, message); }

void TfrmMain::closeEvent(QCloseEvent* event) {
  try {
    // Settings are saved on each close; a failure is shown but does not stop the close.
    StartProgram().Settings.Save();
  } catch (const std::exception& e) {
    TfrmMessage::ShowError(this, e.what());
  }
  QMainWindow::closeEvent(event);
}

}  // namespace kor
