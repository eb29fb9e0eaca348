#include "gui/fMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "app/korAppDatabases.h"
#include "commandline/korProgramStart.h"
#include "config/dUser.h"
#include "foundation/korFolders.h"
#include "foundation/korFormat.h"
#include "gui/fAbout.h"
#include "gui/fCommandLineRunFrame.h"
#include "gui/fListProjectsFrame.h"
#include "gui/fMessage.h"
#include "gui/fWelcomeFrame.h"

namespace kor {

namespace {
// The screens of later versions: their actions are there, disabled, and say why.
constexpr const char* kNotYet = "Not available yet: comes with the %s in a later version.";

QAction* Later(QAction* action, const char* screens) {
  action->setEnabled(false);
  const QString hint = QString::fromStdString(Format(kNotYet, screens));
  action->setStatusTip(hint);
  action->setToolTip(hint);
  return action;
}

constexpr const char* kBackupFilter = "KOR Data Backup Files (*.korbak);;All Files (*)";
}  // namespace

TfrmMain::TfrmMain(std::vector<std::string> args) : args_(std::move(args)) {
  setWindowTitle(QString::fromStdString(Format("%s %s - %s", "Korvane", "3.1", "InterBase Zuzirir")));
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
  resize(1000, 650);

  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    // The store is checked and upgraded, and gets the sample presets, when first opened.
    OpenConfigStore();
  } catch (...) {
    QApplication::restoreOverrideCursor();
    throw;
  }
  QApplication::restoreOverrideCursor();
  ShowFrame<TfrmWelcomeFrame>();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::BuildActions() {
  auto make = [this](const char* caption, auto slot) {
    auto* action = new QAction(caption, this);
    connect(action, &QAction::triggered, this, slot);
    return action;
  };
  aHome = make("&Home", [this] { ShowFrame<TfrmWelcomeFrame>(); });
  aNewProject = make("&New Project...", [this] { ShowFrame<TfrmListProjectsFrame>()->NewProject(); });
  aNewProject->setStatusTip("Create a new project for a registered database");
  aProjectList = make("Project &List", [this] { ShowFrame<TfrmListProjectsFrame>(); });
  aProjectLogs = Later(new QAction("Project L&ogs", this), "log screens");
  aRegisterDatabase = Later(new QAction("&Register Database", this), "database screens");
  aDatabaseList = Later(new QAction("&Database List", this), "database screens");
  aNewTemplate = Later(new QAction("&New Template...", this), "template screens");
  aTemplateList = Later(new QAction("&Template List", this), "template screens");
  aPreferences = Later(new QAction("&Preferences...", this), "preferences screen");
  aExportUserData = Later(new QAction("&Export User Data...", this), "transfer screens");
  aImportUserData = Later(new QAction("&Import User Data...", this), "transfer screens");
  aBackupUserData = make("&Backup User Data", [this] { BackupUserData(); });
  aRestoreUserData = make("&Restore User Data", [this] { RestoreUserData(); });
  aExit = make("E&xit", [this] { close(); });
  aHelp = make("&Help", [this] { ShowHelp(0); });
  aContextHelp = make("&Context Help", [this] { ShowHelp(0); });
  aContextHelp->setShortcut(Qt::Key_F1);
  aHowTo = make("How to &generate...", [this] { ShowHelp(9000); });
  aAbout = make("&About...", [this] { About(); });
  aBackupUserData->setStatusTip("Back up projects, templates and registered databases to a file");
  aRestoreUserData->setStatusTip("Replace projects, templates and registered databases by a backup");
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
    auto* top = new QTreeWidgetItem(navigation_, {group.Caption});
    QFont bold = top->font(0);
    bold.setBold(true);
    top->setFont(0, bold);
    top->setFlags(Qt::ItemIsEnabled);
    for (const TItem& item : group.Items) {
      auto* entry = new QTreeWidgetItem(top, {item.Caption});
      entry->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<QObject*>(item.Action)));
      const QString hint = item.Action->statusTip();
      entry->setToolTip(0, hint);
      entry->setStatusTip(0, hint);
      if (!item.Action->isEnabled()) entry->setFlags(entry->flags() & ~Qt::ItemIsEnabled);
    }
  }
  navigation_->expandAll();
  auto trigger = [](QTreeWidgetItem* entry) {
    if (auto* action = qobject_cast<QAction*>(entry->data(0, Qt::UserRole).value<QObject*>())) action->trigger();
  };
  connect(navigation_, &QTreeWidget::itemClicked, this, trigger);
  connect(navigation_, &QTreeWidget::itemActivated, this, trigger);
}

void TfrmMain::ReplaceFrame(TfrmKORFrame* frame) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  delete frame_;
  frame_ = frame;
  content_->layout()->addWidget(frame);
  if (auto* welcome = qobject_cast<TfrmWelcomeFrame*>(frame))
    connect(welcome, &TfrmWelcomeFrame::KorMessage, this, &TfrmMain::KorMessage);
  frame->show();
  QApplication::restoreOverrideCursor();
  frame->RefreshFrame();
}

void TfrmMain::KorMessage(int message, int parameter) {
  switch (message) {
    case wmDBRegister: aRegisterDatabase->trigger(); statusBar()->showMessage(aRegisterDatabase->statusTip()); break;
    case wmCreateProject: {
      // A non-zero parameter would name the registration; the welcome page sends 0.
      ShowFrame<TfrmListProjectsFrame>()->NewProject();
      break;
    }
    case wmCallHelp: ShowHelp(parameter); break;
    case wmSampleScripts:
      if (parameter == 1) QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(Folders().SampleDataFolder)));
      break;
  }
}

void TfrmMain::ShowHelp(int context) {
  lastHelpContext_ = context;
  statusBar()->showMessage(QString::fromStdString(
      Format("Help topic %d: the help pages come in a later version; see the README meanwhile.", context)));
}

void TfrmMain::BackupUserData() {
  QString file = QFileDialog::getSaveFileName(this, "Backup User Data", {}, kBackupFilter);
  if (file.isEmpty()) return;
  if (!file.endsWith(".korbak", Qt::CaseInsensitive)) file += ".korbak";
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
  TdmUser::Instance().RestoreConfigDB(file.toStdString());
  QMessageBox::information(this, windowTitle(), "Restore finished, the application will now be restarted.");
  QProcess::startDetached(QApplication::applicationFilePath(), QApplication::arguments().mid(1));
  close();
}

void TfrmMain::About() { (new TfrmAbout(this))->show(); }

void TfrmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!firstActivation_) return;
  firstActivation_ = false;
  QTimer::singleShot(0, this, [this] { HandleCommandLineSwitches(args_, *this); });
}

void TfrmMain::EnterCommandLineMode() {
  navigation_->setEnabled(false);
  menuBar()->setEnabled(false);
  QApplication::processEvents();
  ShowFrame<TfrmCommandLineRun>();
  QApplication::processEvents();
}

void TfrmMain::AddLine(const std::string& text) {
  if (TfrmCommandLineRun* frame = TfrmCommandLineRun::Running()) frame->AddLine(text);
}

void TfrmMain::Pause(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

void TfrmMain::WhileRunning(const TDataGeneratorRunner& runner) {
  while (runner.IsRunning()) Pause(20);
}

void TfrmMain::Terminate() { QTimer::singleShot(0, this, &QWidget::close); }

void TfrmMain::ShowError(const std::string& message) { TfrmMessage::ShowError(this, message); }

void TfrmMain::closeEvent(QCloseEvent* event) {
  try {
    StartProgram().Settings.Save();
  } catch (const std::exception& e) {
    TfrmMessage::ShowError(this, e.what());
  }
  QMainWindow::closeEvent(event);
}

}  // namespace kor
