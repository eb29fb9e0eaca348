// Drives the program's own windows on a real display (scripts/screenshots.sh runs it under
// xvfb-run) and saves what they show: the welcome page, the project list, the run window
// after a run of the first stored project, the database screens, the project logs, the
// transfer dialogs, the preferences, the macro editor, the template screens, and the
// project editor with its lookup wizard and a column's histogram of values.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "app/korAppDatabases.h"
#include "app/korAppProjects.h"
#include "app/korProgramStart.h"
#include "config/korFillProjectInfo.h"
#include "filler/project/korFillProject.h"
#include "foundation/lxSettings.h"
#include "gui/fConfigDBExport.h"
#include "gui/fFieldFrame.h"
#include "gui/fConfigDBImport.h"
#include "gui/fCustomSQL.h"
#include "gui/fDatabaseDependencies.h"
#include "gui/fDefineLookup.h"
#include "gui/fListDatabasesBaseFrame.h"
#include "gui/fListDatabasesFrame.h"
#include "gui/fListPresetsFrame.h"
#include "gui/fListProjectLogsFrame.h"
#include "gui/fMacroEditor.h"
#include "gui/fMain.h"
#include "gui/fNewPreset.h"
#include "gui/fPreferences.h"
#include "gui/fPresetOptionsFrame.h"
#include "gui/fProjectEditor.h"
#include "gui/fRegisterDatabase.h"
#include "gui/fRunProject.h"
#include "gui/fSelectRegisteredDB.h"
#include "gui/korApplication.h"
#include "gui/korProjectItemsModel.h"

namespace {
// Waits 300 ms so pending paints and timers settle before the widget's pixels are grabbed; a
// failed write names the file on stderr and returns false, and each caller then ends the program
// with exit code 1.
bool Save(QWidget& window, const QString& file) {
  QTest::qWait(300);
  if (window.grab().save(file)) return true;
  std::fprintf(stderr, "Cannot write %s\n", qPrintable(file));
  return false;
}
}  // namespace

// The event loop is never entered through exec: events run only inside the QTest waits, so every
// step here must wait before it reads what a window shows.
int main(int argc, char* argv[]) {
  kor::TKorApplication app(argc, argv);
  // Exactly one argument, the output folder, is taken; anything else exits with 2, apart from the
  // 1 that any failed step returns.
  if (argc != 2) {
    std::fprintf(stderr, "usage: gui_screenshots FOLDER\n");
    return 2;
  }
  // filePath only joins names, so the folder is neither made nor checked here; a missing folder
  // shows up as the first failed save.
  const QDir out(argv[1]);
  kor::StartProgram();
  // The main window is given no command-line switches, so it opens on its welcome page.
  kor::TfrmMain main(std::vector<std::string>{});
  main.show();
  // Grabbing before the window is mapped would give an empty picture, so a window that never shows
  // ends the program.
  if (!QTest::qWaitForWindowExposed(&main)) return 1;
  if (!Save(main, out.filePath("welcome.png"))) return 1;
  main.aProjectList->trigger();
  if (!Save(main, out.filePath("project-list.png"))) return 1;

  // The screenshot shows the run, not the question before it.
  kor::SetDSAShow("", "project.runsingle", false);
  // With the question hidden, 6 is the answer it gets, the Yes that starts the run as soon as the
  // window opens.
  kor::SetDSAModalResult("", "project.runsingle", 6);
  std::unique_ptr<kor::TfrmRunProject> window =
      kor::TfrmRunProject::Create(&main, *kor::FindProjectByName("shop-project"), false);
  // Create gives no window when the run cannot be set up, and then the program ends.
  if (!window) return 1;
  window->show();
  // Both conditions are waited for, up to 120000 ms, so the picture shows the ended run with Save
  // Log already enabled.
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

  // A run stopped part way: where it stopped and what stays.
  {
    // The block lets the unique_ptr destroy this window at its end, before the database screens.
    std::unique_ptr<kor::TfrmRunProject> big = kor::TfrmRunProject::Create(&main, *kor::FindProjectByName("Big"), false);
    if (!big) return 1;
    big->show();
    // The first item's start is waited for, then 1.5 s more, so the run is stopped part way with
    // some rows made.
    if (!QTest::qWaitFor([&] { return big->memProgressLines->toPlainText().contains("Starting processing item"); }, 60000))
      return 1;
    QTest::qWait(1500);
    // Abort stops the run directly, with no question box.
    big->Abort();
    if (!QTest::qWaitFor([&] { return !big->IsRunning() && big->aSaveLog->isEnabled(); }, 60000)) return 1;
    if (!Save(*big, out.filePath("run-window-aborted.png"))) return 1;
    // accept opens a box here; the timer presses its No button so accept can return.
    QTimer::singleShot(300, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->button(QMessageBox::No)->click();
    });
    big->accept();
  }

  main.aDatabaseList->trigger();
  // The frame is reached through CurrentFrame after the trigger switched it.
  auto* databases = qobject_cast<kor::TfrmListDatabasesFrame*>(main.CurrentFrame());
  QTreeWidget* registrations = databases->List()->treeDBList;
  // The first registration is selected so the picture shows its details.
  registrations->setCurrentItem(registrations->topLevelItem(0));
  if (!Save(main, out.filePath("database-list.png"))) return 1;
  kor::TCustomDBRegistration* shop = kor::FindRegistrationByAlias("shop");
  {
    // Each dialog lives only in its block: it is shown, saved and destroyed, never run with exec.
    kor::TfrmRegisterDatabase dialog(&main, shop);
    dialog.show();
    if (!Save(dialog, out.filePath("register-database.png"))) return 1;
  }
  {
    // The same shop registration is given to this dialog and to the registration dialog above.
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
  // A log is selected only when the first project has one, and an entry only when the entries list
  // has rows.
  if (project->childCount() > 0) logs->treeLogList->setCurrentItem(project->child(0));
  if (logs->treeLogEntries->topLevelItemCount() > 0)
    logs->treeLogEntries->setCurrentItem(logs->treeLogEntries->topLevelItem(0));
  if (!Save(main, out.filePath("project-logs.png"))) return 1;

  // The export file is written into the output folder, read by the import dialog and removed
  // again, so only pictures stay there.
  const QString exported = out.filePath("screenshots.korx");
  {
    kor::TfrmConfigDBExport dialog(&main);
    dialog.treeConfigContents->expandAll();
    // Items 1 and 2 and the first child of item 0 are ticked, so the picture shows a choice of
    // part of the data.
    for (int i = 1; i < 3; ++i) dialog.treeConfigContents->topLevelItem(i)->setCheckState(0, Qt::Checked);
    dialog.treeConfigContents->topLevelItem(0)->child(0)->setCheckState(0, Qt::Checked);
    dialog.show();
    if (!Save(dialog, out.filePath("export-user-data.png"))) return 1;
    // The file is written after the picture, so the import dialog below has a file to open.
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

  // The macro editor on a macro of several kinds, the sequence's options shown.
  kor::TfrmMacroEditor editor("[INV-]AAA#S:6:1;[-]{C:2:r}", {"ID", "NAME", "CODE"}, 2, &main);
  editor.show();
  editor.lstCommands->setCurrentRow(4);
  if (!Save(editor, out.filePath("macro-editor.png"))) return 1;
  // reject closes the editor without keeping the macro.
  editor.reject();

  // The template list with a macro template's details, and the wizard on a new text template.
  main.aTemplateList->trigger();
  auto* templates = qobject_cast<kor::TfrmListPresetsFrame*>(main.CurrentFrame());
  // Unlike the earlier frames, this cast is checked; a missing frame ends the program.
  if (!templates) return 1;
  auto found = templates->treePresets->findItems("Postcode: UK", Qt::MatchExactly | Qt::MatchRecursive);
  // A missing template only leaves the list without a selection.
  if (!found.isEmpty()) templates->treePresets->setCurrentItem(found.first());
  if (!Save(main, out.filePath("template-list.png"))) return 1;
  kor::TfrmNewPreset wizard(&main);
  wizard.show();
  // The first page is left before the name and options are filled in.
  wizard.btnNext->click();
  wizard.edPresetName->setText("Invoice number");
  wizard.frmOptions->ValueTypeBox()->setCurrentText("Random values");
  wizard.frmOptions->edtMacro->setText("[INV-]#S:6:1;");
  // The visibility test leaves any hidden radio of the same caption unticked.
  for (QRadioButton* radio : wizard.frmOptions->findChildren<QRadioButton*>())
    if (radio->text() == "Macro:" && radio->isVisibleTo(&wizard)) radio->setChecked(true);
  if (!Save(wizard, out.filePath("template-wizard.png"))) return 1;
  wizard.reject();

  // The project editor on the frame of every data type, its item settings with the preview,
  // and the lookup wizard.
  {
    std::unique_ptr<kor::TfrmProjectEditor> editor =
        kor::TfrmProjectEditor::Create(&main, *kor::FindProjectByName("shop-project"));
    if (!editor) return 1;
    kor::TkorFillProject& project = editor->Project();
    // Two free SQL parameters show the frames the shop's tables have no column for.
    auto blobs = std::make_unique<kor::TkorFillableSQLCommand>(project);
    blobs->Name = "ADD_ATTACHMENT";
    blobs->Statement = "execute procedure ADD_ATTACHMENT(:TOKEN, :CONTENT)";
    blobs->SetParamCount(2);
    blobs->SetParam(0, {"TOKEN", kor::dtGUID});
    blobs->SetParam(1, {"CONTENT", kor::dtLargeBinary});
    blobs->RebuildFields();
    blobs->GetFields()[0]->SetFillType(kor::fltFixedValue);
    static_cast<kor::TGUIDFillField&>(*blobs->GetFields()[0]).FixedValue = "{6F9619FF-8B86-D011-B42D-00C04FC964FF}";
    blobs->GetFields()[1]->SetFillType(kor::fltFilesFromFolder);
    static_cast<kor::TBlobFillField&>(*blobs->GetFields()[1]).Folder = "/srv/pictures";
    project.AddItem(std::move(blobs));
    // The items tree is reloaded so that it lists the statement just added.
    editor->ItemsModel().Reload();
    // A fixed size keeps every editor picture the same size.
    editor->resize(1240, 820);
    editor->show();
    if (!QTest::qWaitForWindowExposed(editor.get())) return 1;
    editor->tabs->setCurrentIndex(0);
    if (!Save(*editor, out.filePath("editor-project-settings.png"))) return 1;
    editor->tabs->setCurrentIndex(1);
    // The lookup is a linear search by name; an unknown name throws, and nothing catches it, so
    // the program ends.
    auto field = [&project](const std::string& item, const std::string& name) -> kor::TCustomFillField& {
      for (const auto& each : project.FindItem(item)->GetFields())
        if (each->GetName() == name) return *each;
      throw std::runtime_error("no field " + item + "." + name);
    };
    editor->SelectItem(*project.FindItem("ORDER_LINE"));
    editor->tvItems->expand(editor->ItemsModel().IndexOf(*project.FindItem("ORDER_LINE")));
    // A preview that never fills only gives a warning; the picture is still saved.
    if (!QTest::qWaitFor([&] { return editor->tblPreview->rowCount() > 0; }, 20000))
      std::fprintf(stderr, "The preview shows no rows\n");
    if (!Save(*editor, out.filePath("editor-item-settings.png"))) return 1;
    // Prices spread as prices do: the number column's histogram shows the shape.
    field("PRODUCT", "PRICE").Distribution = kor::TDistribution::Parse("lognormal(50, 1)");
    const std::vector<std::tuple<std::string, std::string, QString>> shots = {
        {"CUSTOMER", "FIRST_NAME", "editor-text.png"},     {"CATEGORY", "ID", "editor-integer.png"},
        {"PRODUCT", "PRICE", "editor-number.png"},          {"CUSTOMER", "CREATED", "editor-date.png"},
        {"PRODUCT", "ACTIVE", "editor-boolean.png"},        {"PRODUCT", "DESCRIPTION", "editor-large-text.png"},
        {"ADD_ATTACHMENT", "TOKEN", "editor-guid.png"},     {"ADD_ATTACHMENT", "CONTENT", "editor-large-binary.png"},
        {"ORDERS", "STATUS", "editor-value-list.png"},      {"PRODUCT", "CATEGORY_ID", "editor-referential-link.png"},
    };
    for (const auto& [item, name, file] : shots) {
      editor->SelectField(field(item, name));
      // The preview of the item comes from its worker: its columns' headings tell it is there.
      QStringList columns;
      // Only fields filled on insert are expected as preview columns, in field order.
      for (const auto& each : project.FindItem(item)->GetFields())
        if (each->FilledOnInsert()) columns << QString::fromStdString(each->GetName());
      const bool previewed = QTest::qWaitFor(
          [&] {
            QStringList shown;
            for (int c = 0; c < editor->tblPreview->columnCount(); ++c)
              if (QTableWidgetItem* heading = editor->tblPreview->horizontalHeaderItem(c)) shown << heading->text();
            // The headings must equal that list exactly, so the preview of the item selected
            // before does not count.
            return shown == columns;
          },
          10000);
      if (!previewed)
        std::fprintf(stderr, "The preview of %s did not come; the picture shows it empty.\n", item.c_str());
      // 200 ms more so that the frame settles before Save's own wait.
      QTest::qWait(200);
      if (!Save(*editor, out.filePath(file))) return 1;
    }
    // A fixed text typed over a suggested rule: the preview has it.
    editor->SelectField(field("CUSTOMER", "CITY"));
    editor->ChooseFillType(kor::fltFixedValue);
    // The first visible line edit of the page is taken; selectAll lets the typed text replace the
    // suggested value, and keyClicks sends key events, so textEdited fires as it does for typing.
    for (QLineEdit* edit : editor->FieldFrame()->CurrentPage()->findChildren<QLineEdit*>())
      if (edit->isVisible()) {
        edit->selectAll();
        QTest::keyClicks(edit, "Lisbon");
        break;
      }
    // One second for the preview to show the new value.
    QTest::qWait(1000);
    if (!Save(*editor, out.filePath("editor-fixed-text.png"))) return 1;

    kor::TfrmDefineLookup wizard(editor.get(), *project.FindItem("ORDERS"));
    wizard.show();
    if (!Save(wizard, out.filePath("lookup-wizard-type.png"))) return 1;
    // Each lookup type is shown the same way: choose the type, go to its page, fill it in, save;
    // Back returns to the type page before the next type.
    wizard.SetLookupType(kor::ltTable);
    wizard.Next();
    wizard.cbRelation->setCurrentText("CUSTOMER");
    wizard.edOrderBy->setText("LAST_NAME, FIRST_NAME");
    wizard.edWhere->setText("CITY is not null");
    if (!Save(wizard, out.filePath("lookup-wizard-table.png"))) return 1;
    const QString csv = QDir(QDir::tempPath()).filePath("korvane-cities.csv");
    QFile file(csv);
    file.open(QIODevice::WriteOnly);
    // Semicolon-separated with CRLF line ends, a heading line and one quoted value holding a
    // semicolon.
    file.write("city;country;inhabitants\r\nAmsterdam;NL;921402\r\nBerlin;DE;3677472\r\nLisbon;PT;545796\r\n"
               "\"Frankfurt; Main\";DE;773068\r\nOslo;NO;709037\r\n");
    file.close();
    wizard.Back();
    wizard.SetLookupType(kor::ltCSVFile);
    wizard.Next();
    wizard.cbColumnDelimiter->setCurrentIndex(1);
    // The first line holds headings, so it is skipped.
    wizard.chkSkipHeader->setChecked(true);
    wizard.edFile->setText(csv);
    // The preview is read from the file before the picture, and the file is removed right after
    // it.
    wizard.RefreshPreview();
    wizard.grdPreview->item(0, 1)->setCheckState(Qt::Unchecked);
    if (!Save(wizard, out.filePath("lookup-wizard-csv.png"))) return 1;
    QFile::remove(csv);
    wizard.Back();
    wizard.SetLookupType(kor::ltSQLStatement);
    wizard.Next();
    wizard.edIdentifier->setText("BIG_SPENDERS");
    wizard.edSQL->setPlainText("select C.ID, C.EMAIL\nfrom CUSTOMER C\nwhere exists (select 1 from ORDERS O where O.CUSTOMER_ID = C.ID)");
    // The statement's columns are fetched before the picture so that it shows them.
    wizard.GetColumns();
    if (!Save(wizard, out.filePath("lookup-wizard-sql.png"))) return 1;
    wizard.reject();

    // The statement dialog is given the ORDERS item of the changed project.
    kor::TfrmCustomSQL statement(editor.get(), project, nullptr, project.FindItem("ORDERS"));
    statement.show();
    if (!Save(statement, out.filePath("custom-sql.png"))) return 1;
    statement.reject();
    // The statement added for the pictures is not kept.
    QTimer::singleShot(300, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->button(QMessageBox::No)->click();
    });
    // Rejecting the editor opens the box the timer above answers with No.
    editor->reject();
  }
  // A new project's first view: the offer of suggestions, the preview saying what to do.
  {
    // The new header is not stored; it gets its database before the editor is made, since Create
    // takes it as it is.
    std::unique_ptr<kor::TkorFillProjectInfo> header = kor::TkorFillProjectManager::Instance().NewHeader();
    header->SetDefaultDatabase(kor::FindRegistrationByAlias("shop"));
    std::unique_ptr<kor::TfrmProjectEditor> editor = kor::TfrmProjectEditor::Create(&main, *header);
    if (!editor) return 1;
    editor->resize(1240, 820);
    editor->show();
    if (!QTest::qWaitForWindowExposed(editor.get())) return 1;
    QTest::qWait(700);  // the preview's hint comes after its timer
    if (!Save(*editor, out.filePath("editor-new-project.png"))) return 1;
    // Hidden here; the editor and the header are destroyed at the end of the block.
    editor->hide();
  }
  // Reached only when every step has succeeded.
  return 0;
}
