// Drives the program's own windows on a real display (scripts/screenshots.sh runs it under
// xvfb-run) and saves what they show: the welcome page, the project list, the run window
// after a run of the first stored project, the macro editor and the template screens.

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include <cstdio>
#include <string>
#include <vector>

#include "app/korAppProjects.h"
#include "commandline/korProgramStart.h"
#include "foundation/lxSettings.h"
#include "gui/fListPresetsFrame.h"
#include "gui/fMacroEditor.h"
#include "gui/fMain.h"
#include "gui/fNewPreset.h"
#include "gui/fPresetOptionsFrame.h"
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
  QTest::qWaitFor([&] { return !window->IsRunning() && window->aSaveLog->isEnabled(); }, 120000);
  if (!Save(*window, out.filePath("run-window.png"))) return 1;
  window->accept();

  // The macro editor on a macro of several kinds, the sequence's options shown.
  kor::TfrmMacroEditor editor("[INV-]AAA#S:6:1;[-]{C:2:r}", {"ID", "NAME", "CODE"}, 2, &main);
  editor.show();
  editor.lstCommands->setCurrentRow(4);
  if (!Save(editor, out.filePath("macro-editor.png"))) return 1;
  editor.reject();

  // The template list with a macro template's details, and the wizard on a new text template.
  main.aTemplateList->trigger();
  auto* templates = qobject_cast<kor::TfrmListPresetsFrame*>(main.CurrentFrame());
  if (!templates) return 1;
  auto found = templates->treePresets->findItems("Postcode: UK", Qt::MatchExactly | Qt::MatchRecursive);
  if (!found.isEmpty()) templates->treePresets->setCurrentItem(found.first());
  if (!Save(main, out.filePath("template-list.png"))) return 1;
  kor::TfrmNewPreset wizard(&main);
  wizard.show();
  wizard.btnNext->click();
  wizard.edPresetName->setText("Invoice number");
  wizard.frmOptions->ValueTypeBox()->setCurrentText("Random values");
  wizard.frmOptions->edtMacro->setText("[INV-]#S:6:1;");
  for (QRadioButton* radio : wizard.frmOptions->findChildren<QRadioButton*>())
    if (radio->text() == "Macro:" && radio->isVisibleTo(&wizard)) radio->setChecked(true);
  if (!Save(wizard, out.filePath("template-wizard.png"))) return 1;
  wizard.reject();
  return 0;
}
