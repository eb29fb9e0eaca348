// The template screens as a user drives them, headless, against a real configuration database
// in a temp KORVANE_HOME; what they store is read back by the command line.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QtTest>
#include <cstdlib>
#include <memory>
#include <regex>

#include "app/korProgramStart.h"
#include "config/korPresetObjects.h"
#include "gui/fAddListValues.h"
#include "gui/fListPresetsFrame.h"
#include "gui/fMain.h"
#include "gui/fNewPreset.h"
#include "gui/fPresetDependencies.h"
#include "gui/fPresetOptionsFrame.h"
#include "gui/fValueList.h"
#include "gui/korApplication.h"
#include "korGuiFixture.h"
#include "korGuiModal.h"
#include "korProcess.h"

namespace kor::test {

namespace {
// A sample template in the Text group; the stored project uses it, and the copy and delete tests
// work on it.
const char* const SixDigits = "Sequence, 6 digits leading zeros";
// The category name column of the example project, a macro there.
const char* const CategoryNameColumn =
    "<COLUMN NAME=\"NAME\" FILL_TYPE=\"5\" STATIC_VALUE=\"\\[Category \\]#S:2;\"[^>]*>";

// First match anywhere in the tree by exact caption, or null; group captions match too, which is
// why SelectTemplate checks for a parent.
QTreeWidgetItem* Node(QTreeWidget* tree, const QString& caption) {
  auto found = tree->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
  return found.isEmpty() ? nullptr : found.first();
}
}  // namespace

class TGuiPresetTest : public TGuiTestBase {
  Q_OBJECT

private:
  // Set in ListShowsTemplatesByType and used by every slot after it, so these slots depend on
  // running in the order they are declared.
  TfrmListPresetsFrame* frame_ = nullptr;

  // Asks the command line, through the same KORVANE_HOME, so what is checked is what was stored
  // and not what the widgets show.
  std::string Shown(const std::string& name) { return Korvane("preset show '" + name + "'").output; }

  void SelectTemplate(const QString& name) {
    QTreeWidgetItem* node = Node(frame_->treePresets, name);
    // A node without a parent is a group, not a template.
    QVERIFY2(node && node->parent(), qPrintable(name));
    frame_->treePresets->setCurrentItem(node);
  }

private slots:
  void initTestCase() {
    // Comes first because RegisterShop and Korvane both use the environment it builds.
    MakeStore();
    // A stored project whose category names come from a sample template.
    RegisterShop();
    // The project's category NAME column, a macro, becomes fill type 9 with SixDigits as its
    // PRESET; regex_replace returns the text unchanged when nothing matches, so the find below
    // checks that the swap took place.
    std::string project =
        std::regex_replace(ReadFile(ShopProject), std::regex(CategoryNameColumn),
                           std::string("<COLUMN NAME=\"NAME\" FILL_TYPE=\"9\" PRESET=\"") + SixDigits + "\">");
    QVERIFY(project.find(SixDigits) != std::string::npos);
    WriteFile(folder_->File("uses-template.xml"), project);
    // Stored as "Catalogue" on the alias shop, which is the project the dependencies dialog names
    // in DeleteTemplates.
    ProcessResult imported =
        Korvane("project import '" + folder_->File("uses-template.xml") + "' --database shop --name Catalogue");
    QVERIFY2(imported.exitCode == 0, imported.output.c_str());

    // Started after the import, so the main window opens on a store that already holds the
    // project.
    StartMain();
  }

  void cleanupTestCase() { main_.reset(); }

  // The navigation bar and the menu reach the list; six groups hold the templates by type,
  // and a selected template shows read-only below.
  void ListShowsTemplatesByType() {
    // The navigation bar must offer the template list, enabled.
    QTreeWidgetItem* show = Node(main_->NavigationBar(), "Show Template List");
    QVERIFY(show && (show->flags() & Qt::ItemIsEnabled));
    // "New Template..." shows the list under its wizard.
    bool listUnderWizard = false;
    // The check runs while the wizard is open, recording whether the list frame was already
    // current beneath it.
    OnModal<TfrmNewPreset>([&](TfrmNewPreset* wizard) {
      listUnderWizard = qobject_cast<TfrmListPresetsFrame*>(main_->CurrentFrame()) != nullptr;
      wizard->reject();
    });
    main_->aNewTemplate->trigger();
    QVERIFY(listUnderWizard);
    // Home first, so that the navigation click is the step that brings the list back.
    main_->aHome->trigger();
    emit main_->NavigationBar()->itemClicked(show, 0);
    frame_ = qobject_cast<TfrmListPresetsFrame*>(main_->CurrentFrame());
    QVERIFY(frame_);
    QStringList groups;
    for (int i = 0; i < frame_->treePresets->topLevelItemCount(); ++i)
      groups << frame_->treePresets->topLevelItem(i)->text(0);
    QCOMPARE(groups, QStringList({"Text Templates", "Integer Templates", "Number Templates", "Date/Time Templates",
                                  "Large Binary Templates", "Large Text Templates"}));
    QTreeWidgetItem* sixDigits = Node(frame_->treePresets, SixDigits);
    QVERIFY(sixDigits);
    QCOMPARE(sixDigits->parent()->text(0), QString("Text Templates"));
    QCOMPARE(sixDigits->text(1), QString("Increasing values"));
    QCOMPARE(Node(frame_->treePresets, "Postcode: UK")->text(1), QString("Random values: Macro"));

    // Nothing selected yet: Edit is disabled and the details show page 0.
    QVERIFY(!frame_->aPresetEdit->isEnabled());
    QCOMPARE(frame_->frmDetails->pgClasses->currentIndex(), 0);
    SelectTemplate(SixDigits);
    for (QAction* action : {frame_->aPresetEdit, frame_->aPresetCopy, frame_->aDeletePreset})
      QVERIFY(action->isEnabled());
    QCOMPARE(frame_->frmDetails->ValueTypeBox()->currentText(), QString("Increasing values"));
    // The details of a selected template are read-only: the type box disabled, the text read-only
    // and the list's Add disabled.
    QVERIFY(!frame_->frmDetails->ValueTypeBox()->isEnabled());
    QVERIFY(frame_->frmDetails->edtFixedText->isReadOnly());
    QVERIFY(!frame_->frmDetails->lstStrings->aAddValues->isEnabled());
    // Selecting a group disables Copy and returns the details to page 0.
    frame_->treePresets->setCurrentItem(frame_->treePresets->topLevelItem(1));
    QVERIFY(!frame_->aPresetCopy->isEnabled());
    QCOMPARE(frame_->frmDetails->pgClasses->currentIndex(), 0);
  }

  // New from the integer group: the wizard preselects Integer; a name taken by a template of
  // that type (in any case) keeps the wizard open with the message; then it is stored.
  void CreateTemplate() {
    // With the integer group selected, the wizard preselects Integer.
    frame_->treePresets->setCurrentItem(Node(frame_->treePresets, "Integer Templates"));
    QString refused;
    bool secondPage = false;
    OnModal<TfrmNewPreset>([&](TfrmNewPreset* wizard) {
      QCOMPARE(wizard->cbxDataType->currentText(), QString("Integer"));
      QVERIFY(!wizard->btnBack->isEnabled());
      wizard->btnNext->click();
      secondPage = wizard->pages->currentIndex() == 1;
      QCOMPARE(wizard->grpPreset->title(), QString("Integer Template"));
      QVERIFY(!wizard->edPresetName->isReadOnly());
      QCOMPARE(wizard->edPresetName->maxLength(), 80);
      wizard->frmOptions->ValueTypeBox()->setCurrentText("Random values");
      // Armed inside the wizard's act before each Finish that is to be refused; each answerer
      // takes one box.
      AnswerBox(QMessageBox::Ok, &refused);
      wizard->btnFinish->click();
      QCOMPARE(refused, QString("Enter a name for the template."));
      // A name an Integer template already has, so Finish is refused with the message checked
      // after trigger.
      wizard->edPresetName->setText("sequence, starting at 1");
      AnswerBox(QMessageBox::Ok, &refused);
      wizard->btnFinish->click();
      // After a refusal the wizard is still open on the same page.
      QVERIFY(wizard->isVisible());
      wizard->edPresetName->setText("Dice");
      // A free name: Finish stores the template and closes the wizard, ending trigger.
      wizard->btnFinish->click();
    });
    frame_->aPresetNew->trigger();
    QVERIFY(secondPage);
    QCOMPARE(refused,
             QString("A preset \"sequence, starting at 1\" for datatype \"Integer\" already exists, enter a different "
                     "name in order to create this preset."));
    QTreeWidgetItem* dice = Node(frame_->treePresets, "Dice");
    QVERIFY(dice);
    QCOMPARE(dice->parent()->text(0), QString("Integer Templates"));
    const std::string shown = Shown("Dice");
    QVERIFY2(shown.find("Fill type: Random values") != std::string::npos, shown.c_str());
  }

  // Settings go into the template as they change: a random integer's bounds, a list whose
  // refused values are reported.
  void TemplateSettingsAndLists() {
    OnModal<TfrmNewPreset>([&](TfrmNewPreset* wizard) {
      // A Text template with values from a list.
      wizard->cbxDataType->setCurrentText("Text");
      wizard->btnNext->click();
      wizard->edPresetName->setText("Colours");
      wizard->frmOptions->ValueTypeBox()->setCurrentText("Values from list");
      QString told;
      OnModal<TfrmAddListValues>([](TfrmAddListValues* dialog) {
        // The middle line has 300 characters, over the limit of 255, and is removed.
        dialog->memValues->setPlainText(QString("red\n") + QString(300, 'x') + "\ngreen");
        dialog->accept();
      });
      AnswerBox(QMessageBox::Ok, &told);
      wizard->frmOptions->lstStrings->aAddValues->trigger();
      QCOMPARE(told, QString("One or more values were longer than 255 characters, those values have been removed."));
      QCOMPARE(wizard->frmOptions->lstStrings->Values(), (std::vector<std::string>{"red", "green"}));
      // The limit counts characters, not bytes.
      TfraValueList* list = wizard->frmOptions->lstStrings;
      // The QChar 0xE9 value is repeated 256 times, which is refused, then 255 times, which is
      // accepted.
      for (int length : {256, 255}) {
        list->List()->setCurrentRow(0);
        OnModal<QInputDialog>([length](QInputDialog* dialog) {
          dialog->setTextValue(QString(length, QChar(0xE9)));
          dialog->accept();
        });
        told.clear();
        // Armed only for the 256 pass, since the 255 pass shows no box.
        if (length > 255) AnswerBox(QMessageBox::Ok, &told);
        list->aModifyValue->trigger();
        if (length > 255)
          QCOMPARE(told, QString("Value cannot be longer than 255 characters, this value is 256 characters long."));
      }
      QCOMPARE(QString::fromStdString(list->Values()[0]), QString(255, QChar(0xE9)));
      // Row 0 is set back to "red", so the stored list reads red, then green.
      list->List()->setCurrentRow(0);
      OnModal<QInputDialog>([](QInputDialog* dialog) {
        dialog->setTextValue("red");
        dialog->accept();
      });
      list->aModifyValue->trigger();
      wizard->btnFinish->click();
    });
    frame_->aPresetNew->trigger();
    std::string shown = Shown("Colours");
    QVERIFY2(shown.find("Value: red\n  Value: green") != std::string::npos, shown.c_str());

    // A template without a value type shows none until one is chosen.
    TfrmPresetOptionsFrame options;
    // A fresh integer template with no fill type, so the box shows no value type and no list.
    std::unique_ptr<TCustomPreset> integers = TPresetManager::CreatePreset(dtInteger);
    options.ShowPreset(integers.get());
    QCOMPARE(options.ValueTypeBox()->currentIndex(), -1);
    QVERIFY(!options.lstIntegers->isVisibleTo(&options));
    // Choosing a type writes it into the template at once.
    options.ValueTypeBox()->setCurrentText("Values from list");
    QCOMPARE(integers->GetFillType(), fltValuesFromList);
    QVERIFY(options.lstIntegers->isVisibleTo(&options));
    QString told;
    OnModal<TfrmAddListValues>([](TfrmAddListValues* dialog) {
      // "abc" is not a number and 2147483648 is one past the largest 32-bit integer, so both are
      // refused; -2147483648, the smallest, is kept.
      dialog->memValues->setPlainText("1\nabc\n-2147483648\n2147483648");
      dialog->accept();
    });
    AnswerBox(QMessageBox::Ok, &told);
    options.lstIntegers->aAddValues->trigger();
    QCOMPARE(told, QString("One or more values were no proper integer values, these values have been removed."));
    QCOMPARE(integers->Settings().ValueList, (std::vector<std::string>{"1", "-2147483648"}));
    // The list's shape: one that reads is kept, one that does not is marked and kept out.
    QLineEdit* shape = nullptr;
    // Only a visible Distribution line is taken, so the one on the list's page is found and not a
    // line on a hidden page.
    for (QLineEdit* line : options.findChildren<QLineEdit*>())
      if (line->accessibleName() == "Distribution" && line->isVisibleTo(&options)) shape = line;
    QVERIFY(shape);
    shape->setText("weighted(3, 1)");
    // textEdited is emitted by hand because setText alone does not emit it.
    emit shape->textEdited(shape->text());
    QCOMPARE(integers->Settings().Distribution.Text(), std::string("weighted(3, 1)"));
    // Text that does not parse leaves the stored shape as it was and sets a tooltip on the line.
    shape->setText("weighted(3,");
    emit shape->textEdited(shape->text());
    QCOMPARE(integers->Settings().Distribution.Text(), std::string("weighted(3, 1)"));
    QVERIFY(!shape->toolTip().isEmpty());
  }

  // A copy offers the name with "_Copy", editable, and becomes a template of its own.
  void CopyTemplate() {
    SelectTemplate(SixDigits);
    const std::string original = Shown(SixDigits);
    OnModal<TfrmNewPreset>([&](TfrmNewPreset* wizard) {
      QCOMPARE(wizard->edPresetName->text(), QString(SixDigits) + "_Copy");
      QVERIFY(!wizard->edPresetName->isReadOnly());
      QVERIFY(!wizard->btnBack->isEnabled());
      QCOMPARE(wizard->frmOptions->ValueTypeBox()->currentText(), QString("Increasing values"));
      wizard->btnFinish->click();
    });
    frame_->aPresetCopy->trigger();
    QVERIFY(Node(frame_->treePresets, QString(SixDigits) + "_Copy"));
    const std::string copy = Shown(std::string(SixDigits) + "_Copy");
    // The copy's stored values as preset show prints them.
    QVERIFY2(copy.find("Value: 1,1,6,True") != std::string::npos, copy.c_str());
    QCOMPARE(Shown(SixDigits), original);  // the source keeps its ID and settings
  }

  // Editing works on a copy: Cancel leaves the stored template as it was, Finish stores it
  // and the list shows the change; the name of a stored template is not editable.
  void EditTemplate() {
    SelectTemplate("Dice");
    const std::string before = Shown("Dice");
    // The stored template, with its settings copied to compare after Cancel.
    TCustomPreset* dice = frame_->Selected();
    const TFillPreset settings = dice->Settings();
    OnModal<TfrmNewPreset>([&](TfrmNewPreset* wizard) {
      QVERIFY(wizard->edPresetName->isReadOnly());
      wizard->frmOptions->ValueTypeBox()->setCurrentText("Fixed value");
      // The wizard's template already has the new type while the stored one keeps the old, which
      // the checks after trigger show.
      QVERIFY(wizard->Preset()->GetFillType() == fltFixedValue);
      wizard->reject();
    });
    frame_->aPresetEdit->trigger();
    QVERIFY(dice->Settings() == settings);
    QCOMPARE(Shown("Dice"), before);
    QCOMPARE(frame_->frmDetails->ValueTypeBox()->currentText(), QString("Random values"));

    OnModal<TfrmNewPreset>([&](TfrmNewPreset* wizard) {
      wizard->frmOptions->ValueTypeBox()->setCurrentText("Fixed value");
      wizard->btnFinish->click();
    });
    // A double click on the selected template opens the editing wizard as Edit does.
    emit frame_->treePresets->itemDoubleClicked(frame_->treePresets->currentItem(), 0);
    QCOMPARE(dice->GetFillType(), fltFixedValue);
    QCOMPARE(Node(frame_->treePresets, "Dice")->text(1), QString("Fixed value"));
    QVERIFY(Shown("Dice").find("Fill type: Fixed value") != std::string::npos);
    QCOMPARE(frame_->frmDetails->ValueTypeBox()->currentText(), QString("Fixed value"));
  }

  // A template a project uses is deleted only by "Force Delete" in the dialog that names the
  // project; Cancel keeps it; an unused one goes at Yes.
  void DeleteTemplates() {
    SelectTemplate(SixDigits);
    QString asked;
    QStringList projects;
    // Both armed before trigger: the Yes confirmation comes first, then the dialog naming the
    // projects that use the template.
    AnswerBox(QMessageBox::Yes, &asked);
    OnModal<TfrmPresetDependencies>([&](TfrmPresetDependencies* dialog) {
      QTreeWidgetItem* row = dialog->treeProjectList->topLevelItem(0);
      // The first row gives the project's name and its database alias.
      if (row) projects << row->text(0) << row->text(1);
      // Reject is Cancel: the template stays in the tree and in the store.
      dialog->reject();
    });
    frame_->aDeletePreset->trigger();
    QCOMPARE(asked, QString("Are you sure you want to delete preset \"%1\"?").arg(SixDigits));
    QCOMPARE(projects, QStringList({"Catalogue", "shop"}));
    QVERIFY(Node(frame_->treePresets, SixDigits));
    QVERIFY(Shown(SixDigits).find("Template") != std::string::npos);

    SelectTemplate(SixDigits);
    AnswerBox(QMessageBox::Yes);
    // Force Delete removes it although the project uses it.
    OnModal<TfrmPresetDependencies>([](TfrmPresetDependencies* dialog) { dialog->btnForceDelete->click(); });
    frame_->aDeletePreset->trigger();
    QVERIFY(!Node(frame_->treePresets, SixDigits));
    // preset show exits with nonzero for a template no longer stored.
    QVERIFY(Korvane("preset show '" + std::string(SixDigits) + "'").exitCode != 0);
    QVERIFY(!frame_->aDeletePreset->isEnabled());

    SelectTemplate("Dice");
    // No is the default button, so pressing Enter would keep the template.
    OnModal<QMessageBox>([](QMessageBox* box) {
      QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
      box->button(QMessageBox::No)->click();
    });
    frame_->aDeletePreset->trigger();
    QVERIFY(Node(frame_->treePresets, "Dice"));
    AnswerBox(QMessageBox::Yes);
    frame_->aDeletePreset->trigger();
    QVERIFY(!Node(frame_->treePresets, "Dice"));
    QVERIFY(Korvane("preset show Dice").exitCode != 0);
  }
};

}  // namespace kor::test

// Creates the application object before the test object, then runs the slots in order.
KORVANE_GUI_TEST_MAIN(kor::test::TGuiPresetTest)
#include "korGuiPresetTest.moc"
