// Drives the program's own windows on a real display (scripts/screenshots.sh runs it under
// xvfb-run) and saves what they show: the welcome page, the project list and the run window
// after a run of the first stored project.

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTest>

#include <cstdio>
#include <string>
#include <vector>

#include "app/korAppProjects.h"
#include "app/korProgramStart.h"
#include "foundation/lxSettings.h"
#include "gui/fMain.h"
#include "gui/fRunProject.h"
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
  window->accept();
  return 0;
}
