// Drives the program's own windows on a real display (scripts/screenshots.sh runs it under
// xvfb-run) and saves what they show: the welcome page, the project list, the run window
// after a run of the first stored project, the database screens, the project logs, the
// transfer dialogs and the preferences.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QTreeWidget>
#include <QPixmap>
#include <QTest>

#include <cstdio>
#include <string>
#include <vector>

#include "app/korAppProjects.h"
#include "app/korProgramStart.h"
#include "foundation/lxSettings.h"
#include "gui/fConfigDBExport.h"
#include "gui/fConfigDBImport.h"
#include "gui/fDatabaseDependencies.h"
#include "gui/fListDatabasesBaseFrame.h"
#include "gui/fListDatabasesFrame.h"
#include "gui/fListProjectLogsFrame.h"
#include "gui/fMain.h"
#include "gui/fPreferences.h"
#include "gui/fRegisterDatabase.h"
#include "gui/fRunProject.h"
#include "gui/fSelectRegisteredDB.h"
#include "gui/korApplication.h"

namespace {
bool Save(QWidget& window, const QString& file) {
  QTest::qWait(300);
  if (window.grab().save(file)) return true;
  std::fprintf(stderr, "Cannot write %s\n", qPrintable(file));
  return false;
}
}  // namespace

int main(int argc, char* argv[]) {
  kor::TKorApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: gui_screenshots FOLDER\n");
    return 2;
  }
  const QDir out(argv[1]);
  kor::StartProgram();
  kor::TfrmMain main(std::vector<std::string>{});
  main.show();
  QTest::qWaitForWindowExposed(&main);
  if (!Save(main, out.filePath("welcome.png"))) return 1;
  main.aProjectList->trigger();
  if (!Save(main, out.filePath("project-list.png"))) return 1;

  // The screenshot shows the run, not the question before it.
  kor::SetDSAShow("", "project.runsingle", false);
  kor::SetDSAModalResult("", "project.runsingle", 6);
  std::unique_ptr<kor::TfrmRunProject> window =
      kor::TfrmRunProject::Create(&main, *kor::ProjectsInListOrder().front(), false);
  if (!window) return 1;
  window->show();
  if (!QTest::qWaitFor([&] { return !window->IsRunning() && window->aSaveLog->isEnabled(); }, 120000)) {
    std::fprintf(stderr, "The run did not end\n");
    return 1;
  }
  if (!Save(*window, out.filePath("run-window.png"))) return 1;
  // The log is kept for the log screen; its "Log saved." box is closed.
  QTimer::singleShot(300, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
  });
  window->SaveLog();
  window->accept();

  main.aDatabaseList->trigger();
  auto* databases = qobject_cast<kor::TfrmListDatabasesFrame*>(main.CurrentFrame());
  QTreeWidget* registrations = databases->List()->treeDBList;
  registrations->setCurrentItem(registrations->topLevelItem(0));
  if (!Save(main, out.filePath("database-list.png"))) return 1;
  kor::TCustomDBRegistration* shop = kor::FindRegistrationByAlias("shop");
  {
    kor::TfrmRegisterDatabase dialog(&main, shop);
    dialog.show();
    if (!Save(dialog, out.filePath("register-database.png"))) return 1;
  }
  {
    kor::TfrmDatabaseDependencies dialog(&main, *shop);
    dialog.show();
    if (!Save(dialog, out.filePath("database-dependencies.png"))) return 1;
  }
  {
    kor::TfrmSelectRegisteredDB dialog(&main);
    dialog.List()->treeDBList->setCurrentItem(dialog.List()->treeDBList->topLevelItem(0));
    dialog.show();
    if (!Save(dialog, out.filePath("select-database.png"))) return 1;
  }

  main.aProjectLogs->trigger();
  auto* logs = qobject_cast<kor::TfrmListProjectLogsFrame*>(main.CurrentFrame());
  logs->treeLogList->expandAll();
  QTreeWidgetItem* project = logs->treeLogList->topLevelItem(0);
  if (project->childCount() > 0) logs->treeLogList->setCurrentItem(project->child(0));
  if (logs->treeLogEntries->topLevelItemCount() > 0)
    logs->treeLogEntries->setCurrentItem(logs->treeLogEntries->topLevelItem(0));
  if (!Save(main, out.filePath("project-logs.png"))) return 1;

  const QString exported = out.filePath("screenshots.korx");
  {
    kor::TfrmConfigDBExport dialog(&main);
    dialog.treeConfigContents->expandAll();
    for (int i = 1; i < 3; ++i) dialog.treeConfigContents->topLevelItem(i)->setCheckState(0, Qt::Checked);
    dialog.treeConfigContents->topLevelItem(0)->child(0)->setCheckState(0, Qt::Checked);
    dialog.show();
    if (!Save(dialog, out.filePath("export-user-data.png"))) return 1;
    dialog.ExportTo(exported.toStdString());
  }
  {
    kor::TfrmConfigDBImport dialog(&main, exported.toStdString());
    dialog.show();
    if (!Save(dialog, out.filePath("import-user-data.png"))) return 1;
  }
  QFile::remove(exported);
  {
    kor::TfrmPreferences dialog(&main);
    dialog.show();
    if (!Save(dialog, out.filePath("preferences.png"))) return 1;
  }
  return 0;
}
