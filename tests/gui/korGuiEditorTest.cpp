// The project editor as a user drives it, on a real embedded target database: a project built
// through the editor, saved, opened again and run; the document it stores is the one the
// project classes write for the same settings; the validations answer with their messages.

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/korAppDatabases.h"
#include "app/korAppProjects.h"
#include "app/korAppRun.h"
#include "app/korProgramStart.h"
#include "config/korDBRegistrationManager.h"
#include "config/korFillProjectInfo.h"
#include "db/korDBConnectivityFactory.h"
#include "filler/generation/korDataLookup.h"
#include "filler/project/korFillProject.h"
#include "filler/project/korFillProjectDocument.h"
#include "filler/project/korFillStructureEngine.h"
#include "foundation/korDateTime.h"
#include "foundation/korText.h"
#include "gui/fCustomSQL.h"
#include "gui/fDefineLookup.h"
#include "gui/fFieldFrame.h"
#include "gui/fListDatabasesBaseFrame.h"
#include "gui/fListProjectsFrame.h"
#include "gui/fMain.h"
#include "gui/fMessage.h"
#include "gui/fOrderBy.h"
#include "gui/fProjectEditor.h"
#include "gui/fSelectLookups.h"
#include "gui/fSelectRegisteredDB.h"
#include "gui/fTextFieldFrame.h"
#include "gui/fValueList.h"
#include "gui/korApplication.h"
#include "gui/korProjectItemsModel.h"
#include "korCountRows.h"
#include "korFirebirdTestServer.h"
#include "korProcess.h"

namespace kor::test {

namespace {
// Tables of every data type, a view, a procedure with input parameters, sequences and
// foreign keys.
const char* TargetDDL = R"(
CREATE SEQUENCE GEN_CHILD;
CREATE TABLE PARENT (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(30) NOT NULL, CODE VARCHAR(250));
CREATE TABLE CHILD (
  ID INTEGER NOT NULL PRIMARY KEY,
  PARENT_ID INTEGER NOT NULL REFERENCES PARENT (ID),
  AMOUNT NUMERIC(10, 2),
  CREATED TIMESTAMP,
  ACTIVE BOOLEAN,
  LABEL VARCHAR(40),
  NOTE BLOB SUB_TYPE TEXT,
  PICTURE BLOB SUB_TYPE BINARY);
CREATE TABLE NOTE_LOG (ID INTEGER, TEXT VARCHAR(50));
CREATE VIEW PARENT_NAMES (ID, NAME) AS SELECT ID, NAME FROM PARENT;
SET TERM ^ ;
CREATE PROCEDURE ADD_NOTE (ID INTEGER, TEXT VARCHAR(50)) AS BEGIN INSERT INTO NOTE_LOG VALUES (:ID, :TEXT); END^
SET TERM ; ^
COMMIT;
)";

// Types only Firebird 4 and later have, for the run on Firebird 5's client.
const char* NewTypesDDL = R"(
CREATE TABLE RATES (RATE DECFLOAT(34), AMOUNT NUMERIC(10, 2), SEEN TIMESTAMP WITH TIME ZONE, AT_TIME TIMESTAMP);
COMMIT;
)";

// True when the Firebird this process uses is not the Firebird 3 object. The two are compared by
// address, not by version. It decides whether NewTypesDDL joins the target database and whether
// RowsOfTheNewTypes runs here or starts this program again on Firebird 5.
bool OnFirebird5() {
  return &ProcessFirebird() != &Firebird3();
}

// Converts a std::string from the project classes into a QString so QCOMPARE can print both sides.
// The text is read as UTF-8 by QString::fromStdString.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// Runs the handler on the next modal dialog once it is up; the timer waits until then.
QPointer<QTimer> WhenModal(std::function<void(QWidget*)> handler) {
  // The timer's parent is the application, so it outlives the caller's scope. It must still be
  // polling while the caller sits blocked in the exec loop of the dialog it opened. It checks for
  // a modal widget every 20 ms, and the returned QPointer reads null once the timer has been
  // deleted.
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, [timer, handler] {
    QWidget* modal = QApplication::activeModalWidget();
    // While no modal is up yet, a tick does nothing and the timer keeps polling. So it may be
    // armed before the action that opens the dialog.
    if (!modal) return;
    // The timer is stopped and scheduled for deletion before the handler runs. A handler that
    // opens another modal, or arms a second WhenModal, blocks inside this slot and must not be
    // answered a second time by this timer.
    timer->stop();
    timer->deleteLater();
    handler(modal);
  });
  timer->start(20);
  return timer;
}

// Answers the next message box or message dialog and keeps its text.
QPointer<QTimer> AnswerNext(QString* text, QMessageBox::StandardButton button = QMessageBox::Ok) {
  // Only a QMessageBox or a TfrmMessage is answered. Any other modal widget is left open, and this
  // timer has already stopped by then. A null text pointer answers without keeping the text.
  return WhenModal([text, button](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      if (text) *text = box->text();
      // When the box lacks the requested button, its default button is clicked instead. So the
      // default Ok also answers Yes/No questions.
      box->button(button) ? box->button(button)->click() : box->defaultButton()->click();
    } else if (auto* messages = qobject_cast<TfrmMessage*>(modal)) {
      // A TfrmMessage is accepted whatever button was asked for. Its whole text, from AllText, is
      // what the caller gets.
      if (text) *text = messages->AllText();
      messages->accept();
    }
  });
}

// The control beside the caption on a form page.
template <class T>
T* Control(QWidget* page, const QString& caption, int which = 0) {
  // Works only on pages laid out with a QFormLayout; any other layout gives nullptr. `which` picks
  // among rows with the same caption, and it counts down only on a match because of the &&
  // short-circuit. For example, with which = 1 the first match leaves `which` at 0, and the second
  // match is returned.
  auto* form = qobject_cast<QFormLayout*>(page->layout());
  for (int row = 0; form && row < form->rowCount(); ++row) {
    QLayoutItem* label = form->itemAt(row, QFormLayout::LabelRole);
    QLayoutItem* field = form->itemAt(row, QFormLayout::FieldRole);
    QString text;
    // The caption is read only from a QLabel in the label role. A row with no label keeps an empty
    // caption and can match only through a check box's own text.
    if (label && qobject_cast<QLabel*>(label->widget())) text = static_cast<QLabel*>(label->widget())->text();
    if (!field) continue;
    // A check box sits in the field role with its caption on itself, so it is matched by its text
    // rather than by a label.
    if (auto* check = qobject_cast<QCheckBox*>(field->widget()); check && check->text() == caption && which-- == 0)
      return qobject_cast<T*>(check);
    // qobject_cast yields nullptr when the widget is not a T. Asking for the wrong control type
    // fails visibly at the caller instead of returning some other widget.
    if (text == caption && which-- == 0) return qobject_cast<T*>(field->widget());
  }
  return nullptr;
}

// Replaces the text as a user would. It selects all, deletes, then types key by key, so the edit's
// validator and textEdited handlers see each keystroke. That is why "1a2" typed into the rows line
// ends up as "12" later.
void Type(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

// Compares the row's decoration, drawn at 16 pixels, with the style's standard warning icon at the
// same size. A row without a decoration never counts as a warning.
bool ShowsWarning(const QModelIndex& line) {
  const QImage warning = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16).toImage();
  const QVariant shown = line.data(Qt::DecorationRole);
  // Both sides become QImages so the comparison is of pixels, not of icon objects.
  return !shown.isNull() && shown.value<QIcon>().pixmap(16).toImage() == warning;
}

// qFatal stops the whole test program when the item is missing. The callers therefore never handle
// a null item.
TkorFillable& ItemOf(TkorFillProject& project, const std::string& name) {
  TkorFillable* item = project.FindItem(name);
  if (!item) qFatal("no item %s", name.c_str());
  return *item;
}

// Returns the first field with that name, by a linear search over the item's fields. qFatal does
// not return, so the function needs no return after the loop.
TCustomFillField& FieldOf(TkorFillProject& project, const std::string& item, const std::string& field) {
  for (const auto& each : ItemOf(project, item).GetFields())
    if (each->GetName() == field) return *each;
  qFatal("no field %s.%s", item.c_str(), field.c_str());
}

// Opens the registered database for this one query. The opened database is a temporary that lives
// until the end of the statement, so each count reads whatever the run has stored by then.
std::int64_t Count(const TCustomDBRegistration& registration, const std::string& select) {
  return CountRows(*OpenDatabase(registration).Connection, select);
}
}  // namespace

// Qt Test runs the private slots in the order they are declared. initTestCase must come first, and
// CopyCancelledLeavesNoTrace depends on the project "Built" that BuildSaveReopenRun stores. The
// members below are shared by every slot.
class TGuiEditorTest : public QObject {
  Q_OBJECT

private:
  // The temporary folder holds the program's home, the test databases and the files some slots
  // write. It lives as long as the test object.
  std::unique_ptr<TempFolder> folder_;
  // The main window is the parent of every editor made here and the source of the projects list.
  // It is destroyed in cleanupTestCase.
  std::unique_ptr<TfrmMain> main_;
  // The registration of the database registered as "target" in initTestCase. It is looked up, not
  // owned here.
  TCustomDBRegistration* target_ = nullptr;
  // SetFixedNow is given this member's address, so the member must outlive every use of the fixed
  // clock. cleanupTestCase hands nullptr back before the object goes.
  TDateTime now_ = 0;

  // Brings the projects list frame forward in the main window and returns it, so its actions can
  // be triggered.
  TfrmListProjectsFrame* ListFrame() { return main_->ShowFrame<TfrmListProjectsFrame>(); }

  // The editor on a new project of the target database, shown as a user sees it or not;
  // nullptr when it does not come up.
  std::unique_ptr<TfrmProjectEditor> NewEditor(std::unique_ptr<TkorFillProjectInfo>& header, bool shown = false) {
    // The header is handed back through the parameter because the editor is made on *header. The
    // caller's header must outlive the editor.
    header = TkorFillProjectManager::Instance().NewHeader();
    header->SetDefaultDatabase(target_);
    std::unique_ptr<TfrmProjectEditor> editor = TfrmProjectEditor::Create(main_.get(), *header);
    // A hidden editor is enough for driving controls through code. Tests that need focus, keyboard
    // input or visibility checks pass shown = true.
    if (!editor || !shown) return editor;
    editor->show();
    // qWaitForWindowExposed returns false on timeout. In that case the editor is dropped and
    // nullptr comes back, just as when Create refuses.
    return QTest::qWaitForWindowExposed(editor.get()) ? std::move(editor) : nullptr;
  }

  // What the test sets through the editor, set with the project classes.
  static void SetWithProjectClasses(TkorFillProject& project, const std::string& presetID) {
    // This must stay step for step in line with BuildInEditor. BuildSaveReopenRun compares the two
    // stored documents, so any setting made in one and not the other fails that comparison.
    TkorFillable& parent = ItemOf(project, "PARENT");
    parent.Fill = true;
    parent.Rows = 5;
    auto& id = static_cast<TIntegerFillField&>(FieldOf(project, "PARENT", "ID"));
    id.SetFillType(fltIncreasingValues);
    // Both values here are 1, matching the 1 typed as "Start at" and the 1 typed as "Step" in
    // BuildInEditor.
    id.RandomFrom = 1;
    id.FixedValue = 1;
    auto& name = static_cast<TTextFillField&>(FieldOf(project, "PARENT", "NAME"));
    name.SetFillType(fltRandomValues);
    name.StringFillType = sftMacro;
    // The run later checks that all five names end in "-X" after at least three characters,
    // through LIKE '___%-X'.
    name.Macro = "AAANNN[-X]";
    TCustomFillField& code = FieldOf(project, "PARENT", "CODE");
    code.SetFillType(fltTemplate);
    // The preset is whichever one the editor listed first. Its identifier is not known in advance,
    // so BuildInEditor reads it back and passes it here.
    code.PresetID = presetID;

    TkorFillable& child = ItemOf(project, "CHILD");
    child.Fill = true;
    child.Rows = 10;
    auto& childID = static_cast<TIntegerFillField&>(FieldOf(project, "CHILD", "ID"));
    childID.SetFillType(fltLinkToSequence);
    childID.GeneratorName = "GEN_CHILD";
    TCustomFillField& parentID = FieldOf(project, "CHILD", "PARENT_ID");
    parentID.SetFillType(fltReferentialLink);
    parentID.RefTable = "PARENT";
    parentID.RefColumn = "ID";
    // Stands for the "NAME, ID" typed into the Order By box, which is stored as one term per
    // entry.
    parentID.RefOrderBy = {"NAME", "ID"};
    auto& amount = static_cast<TFloatFillField&>(FieldOf(project, "CHILD", "AMOUNT"));
    amount.SetFillType(fltRandomValues);
    amount.RandomFrom = 1;
    amount.RandomTo = 100;
    amount.IncludeNulls = true;
    // The tree then describes AMOUNT with ", 25% NULLs" after the fill type text.
    amount.NullPercentage = 25;
    auto& created = static_cast<TDateFillField&>(FieldOf(project, "CHILD", "CREATED"));
    created.SetFillType(fltRandomValues);
    created.DateFrom = EncodeDate(2020, 1, 1);
    created.DateTo = EncodeDate(2020, 12, 31);
    auto& active = static_cast<TBooleanFillField&>(FieldOf(project, "CHILD", "ACTIVE"));
    active.SetFillType(fltFixedValue);
    // Matches index 1 of the "Fixed value" combo in BuildInEditor. The run's count query requires
    // ACTIVE on all ten children.
    active.FixedValue = true;
    // Matches the wizard path: a view lookup on PARENT_NAMES with ID unticked, which leaves NAME
    // as its only column. LABEL then draws parent names, and the run checks that every label is
    // among them.
    auto names = std::make_unique<TViewDataLookup>(&child);
    names->RelationName = "PARENT_NAMES";
    names->Columns.Add("NAME=1");
    child.AddLookup(std::move(names));
    TCustomFillField& label = FieldOf(project, "CHILD", "LABEL");
    label.SetFillType(fltValueFromLookup);
    label.LookupName = "PARENT_NAMES";
    label.LookupColumn = "NAME";
  }

  // The statement the editor adds after ordering the tables.
  static void AddStatementWithProjectClasses(TkorFillProject& project) {
    // Called only after ShuffleTables, so the statement lands after the ordered tables, where the
    // editor added it. SetParamCount comes before SetParam, and RebuildFields creates the two
    // fields indexed below.
    auto notes = std::make_unique<TkorFillableSQLCommand>(project);
    notes->Name = "NOTES";
    notes->Statement = "insert into NOTE_LOG (ID, TEXT) values (:ID, :TEXT)";
    notes->SetParamCount(2);
    notes->SetParam(0, {"ID", dtInteger});
    notes->SetParam(1, {"TEXT", dtText});
    notes->RebuildFields();
    notes->Fill = true;
    notes->Rows = 3;
    notes->GetFields()[0]->SetFillType(fltIncreasingValues);
    notes->GetFields()[1]->SetFillType(fltFixedValue);
    static_cast<TTextFillField&>(*notes->GetFields()[1]).FixedValue = "note";
    project.AddItem(std::move(notes));
  }

  // Sets through the editor's controls what SetWithProjectClasses sets.
  void BuildInEditor(TfrmProjectEditor* editor, std::string& presetID) {
    // The QCOMPARE and QVERIFY calls here return from this function on the first failure. The
    // caller tests QTest::currentTestFailed to close the editor instead of saving.
    TkorFillProject& project = editor->Project();
    TProjectItemsModel& model = editor->ItemsModel();
    // Items in run order: the tables, then the procedure.
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.index(0, 0).data().toString(), QString("1. CHILD"));
    QCOMPARE(model.index(3, 0).data().toString(), QString("4. ADD_NOTE"));
    // Hiding procedures takes ADD_NOTE out of the tree, so three rows are left.
    editor->chkHideProcedures->setChecked(true);
    QCOMPARE(model.rowCount(), 3);
    Type(editor->edName, "Built");

    TkorFillable& parent = ItemOf(project, "PARENT");
    editor->SelectItem(parent);
    // Ticking through the model's check state is how a user's click turns the item's Fill on.
    QVERIFY(model.setData(model.IndexOf(parent), Qt::Checked, Qt::CheckStateRole));
    // The combo's indices follow the fill method enumeration, so setting fmFixedRows picks that
    // method.
    editor->cbMethod->setCurrentIndex(fmFixedRows);
    Type(editor->edRows, "5");
    // Column 1 of an item's row shows its rows setting. It updates as soon as the rows are typed.
    QCOMPARE(model.IndexOf(parent).siblingAtColumn(1).data().toString(), QString("5 rows"));

    editor->SelectField(FieldOf(project, "PARENT", "ID"));
    // ChooseFillType returns false when the editor refuses the fill type; the Validations slot
    // shows such refusals.
    QVERIFY(editor->ChooseFillType(fltIncreasingValues));
    // The field frame switches pages with the fill type, so the page is fetched again after each
    // choice.
    QWidget* page = editor->FieldFrame()->CurrentPage();
    Type(Control<QLineEdit>(page, "Start at"), "1");
    Type(Control<QLineEdit>(page, "Step"), "1");

    editor->SelectField(FieldOf(project, "PARENT", "NAME"));
    QVERIFY(editor->ChooseFillType(fltRandomValues));
    page = editor->FieldFrame()->CurrentPage();
    // The string kind is chosen by clicking the radio button with that caption, as a user would.
    for (QRadioButton* kind : page->findChildren<QRadioButton*>())
      if (kind->text() == "Macro:") kind->click();
    Type(page->findChild<QLineEdit*>("edMacro"), "AAANNN[-X]");

    editor->SelectField(FieldOf(project, "PARENT", "CODE"));
    QVERIFY(editor->ChooseFillType(fltTemplate));
    auto* presets = Control<QComboBox>(editor->FieldFrame()->CurrentPage(), "Template");
    QVERIFY(presets->count() > 0);
    // Whichever preset is listed first is taken. Its identifier, read back from the field, feeds
    // SetWithProjectClasses.
    presets->setCurrentIndex(0);
    presetID = FieldOf(project, "PARENT", "CODE").PresetID;
    QVERIFY(!presetID.empty());

    TkorFillable& child = ItemOf(project, "CHILD");
    editor->SelectItem(child);
    QVERIFY(model.setData(model.IndexOf(child), Qt::Checked, Qt::CheckStateRole));
    Type(editor->edRows, "10");
    editor->SelectField(FieldOf(project, "CHILD", "ID"));
    QVERIFY(editor->ChooseFillType(fltLinkToSequence));
    // The generator is chosen by name, matching GeneratorName in SetWithProjectClasses.
    Control<QComboBox>(editor->FieldFrame()->CurrentPage(), "Generator")->setCurrentText("GEN_CHILD");
    editor->SelectField(FieldOf(project, "CHILD", "PARENT_ID"));
    QVERIFY(editor->ChooseFillType(fltReferentialLink));
    page = editor->FieldFrame()->CurrentPage();
    Control<QComboBox>(page, "Source")->setCurrentText("PARENT");
    // The column combo is filled from the source just chosen. Finding NAME shows that the list
    // comes from PARENT.
    QVERIFY(Control<QComboBox>(page, "Column")->findText("NAME") >= 0);
    Control<QComboBox>(page, "Column")->setCurrentText("ID");
    // The Order By control is a composite widget; the typed text goes into its inner line edit.
    Type(Control<QWidget>(page, "Order By")->findChild<QLineEdit*>(), "NAME, ID");
    // A table's link may be set after the rows; its settings follow the box.
    auto* later = page->findChild<QCheckBox*>("cbLinkLater");
    // The depth spin box is enabled only while "link later" is ticked.
    auto* depth = page->findChild<QSpinBox*>("seLinkLaterDepth");
    QVERIFY(later && depth && later->isVisibleTo(page));
    QVERIFY(!depth->isEnabled());
    later->setChecked(true);
    QVERIFY(depth->isEnabled());
    depth->setValue(4);
    // Once ticked, the field's Later setting holds the depth 4 just set. The tree label adds ",
    // after the rows".
    QVERIFY((FieldOf(project, "CHILD", "PARENT_ID").Later == TLaterLink{true, 10, 0, 4, false}));
    QCOMPARE(model.IndexOf(FieldOf(project, "CHILD", "PARENT_ID")).siblingAtColumn(1).data().toString(),
             Q(FillTypeText(fltReferentialLink) + " (PARENT.ID, after the rows)"));
    later->setChecked(false);
    editor->SelectField(FieldOf(project, "CHILD", "AMOUNT"));
    QVERIFY(editor->ChooseFillType(fltRandomValues));
    page = editor->FieldFrame()->CurrentPage();
    Type(Control<QLineEdit>(page, "Between"), "1");
    Type(Control<QLineEdit>(page, "and"), "100");
    editor->chkIncludeNulls->setChecked(true);
    // The NULL controls belong to the editor itself, not to the field frame's page, so they are
    // reached through the editor.
    editor->edNullPercentage->setValue(25);
    editor->SelectField(FieldOf(project, "CHILD", "CREATED"));
    QVERIFY(editor->ChooseFillType(fltRandomValues));
    page = editor->FieldFrame()->CurrentPage();
    // Only the dates are set, matching DateFrom and DateTo in SetWithProjectClasses.
    Control<QDateTimeEdit>(page, "Between")->setDate(QDate(2020, 1, 1));
    Control<QDateTimeEdit>(page, "and")->setDate(QDate(2020, 12, 31));
    editor->SelectField(FieldOf(project, "CHILD", "ACTIVE"));
    QVERIFY(editor->ChooseFillType(fltFixedValue));
    // Index 1 is the value SetWithProjectClasses states as true.
    Control<QComboBox>(editor->FieldFrame()->CurrentPage(), "Fixed value")->setCurrentIndex(1);
    // LABEL takes a parent's name from a lookup defined through the wizard.
    editor->SelectItem(child);
    // Armed before the action because triggering aDefineLookup blocks in the wizard's own loop.
    // Any other dialog is rejected so the trigger returns instead of hanging.
    WhenModal([](QWidget* modal) {
      auto* wizard = qobject_cast<TfrmDefineLookup*>(modal);
      if (!wizard) return static_cast<QDialog*>(modal)->reject();
      wizard->SetLookupType(ltView);
      wizard->Next();
      wizard->cbRelation->setCurrentText("PARENT_NAMES");
      // Unticking the first column, ID, leaves NAME, which becomes "NAME=1" as in
      // SetWithProjectClasses.
      wizard->lbColumns->item(0)->setCheckState(Qt::Unchecked);  // ID
      wizard->Next();
      wizard->btnFinish->click();
    });
    // Returns only after the wizard has closed, so the lookup list can be checked right away.
    editor->aDefineLookup->trigger();
    QCOMPARE(editor->lvLookups->topLevelItemCount(), 1);
    // Column 1 of the lookups list shows the lookup type text.
    QCOMPARE(editor->lvLookups->topLevelItem(0)->text(1), Q(LookupTypeText(ltView)));
    editor->SelectField(FieldOf(project, "CHILD", "LABEL"));
    QVERIFY(editor->ChooseFillType(fltValueFromLookup));
    page = editor->FieldFrame()->CurrentPage();
    Control<QComboBox>(page, "Lookup")->setCurrentText("PARENT_NAMES");
    // With NAME the lookup's only column, the column combo selects it by itself.
    QCOMPARE(Control<QComboBox>(page, "Column")->currentText(), QString("NAME"));

    // The tree shows each field's setting, marked when it is complete.
    const QModelIndex amount = model.IndexOf(FieldOf(project, "CHILD", "AMOUNT"));
    // Column 1 of a field's row describes its setting. A decoration appears once the setting is
    // complete.
    QCOMPARE(amount.siblingAtColumn(1).data().toString(), Q(FillTypeText(fltRandomValues) + ", 25% NULLs"));
    QVERIFY(!amount.data(Qt::DecorationRole).isNull());
    QCOMPARE(model.IndexOf(FieldOf(project, "CHILD", "PARENT_ID")).siblingAtColumn(1).data().toString(),
             Q(FillTypeText(fltReferentialLink) + " (PARENT.ID)"));
    // NOTE has no fill setting, so its row carries no mark.
    QVERIFY(model.IndexOf(FieldOf(project, "CHILD", "NOTE")).data(Qt::DecorationRole).isNull());
    // The parent goes first: its rows are there when the child's links are read.
    editor->aOrderTablesToFill->trigger();
    // Ordering moves PARENT to the top because CHILD references it. The editor keeps CHILD
    // selected across the reordering.
    QCOMPARE(model.index(0, 0).data().toString(), QString("1. PARENT"));
    QCOMPARE(editor->SelectedItem(), &ItemOf(project, "CHILD"));

    // A free SQL statement with two parameters, after the tables.
    WhenModal([](QWidget* modal) {
      // Typing the statement makes the dialog list its two parameters, :ID and :TEXT. Only the
      // first parameter's type is changed, through the combo in its row, whose indices follow the
      // data type enumeration.
      auto* dialog = qobject_cast<TfrmCustomSQL*>(modal);
      // Any other modal is rejected so aCreateSQL's trigger returns.
      if (!dialog) return static_cast<QDialog*>(modal)->reject();
      dialog->edIdentifier->setText("NOTES");
      dialog->edStatement->setPlainText("insert into NOTE_LOG (ID, TEXT) values (:ID, :TEXT)");
      QCOMPARE(dialog->grdParameters->rowCount(), 2);
      static_cast<QComboBox*>(dialog->grdParameters->cellWidget(0, 1))->setCurrentIndex(dtInteger);
      dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    editor->aCreateSQL->trigger();
    // The new statement becomes an item named by its identifier, and the editor selects it.
    TkorFillable& notes = ItemOf(project, "NOTES");
    QCOMPARE(editor->SelectedItem(), &notes);
    QVERIFY(model.setData(model.IndexOf(notes), Qt::Checked, Qt::CheckStateRole));
    Type(editor->edRows, "3");
    editor->SelectField(*notes.GetFields()[0]);
    // A new statement's fields start with no fill type.
    QCOMPARE(editor->cbGenerate->currentText(), Q(FillTypeText(fltNothing)));
    QVERIFY(editor->ChooseFillType(fltIncreasingValues));
    editor->SelectField(*notes.GetFields()[1]);
    QVERIFY(editor->ChooseFillType(fltFixedValue));
    Type(Control<QLineEdit>(editor->FieldFrame()->CurrentPage(), "Fixed value"), "note");
  }

private slots:
  void initTestCase() {
    // The home folder is set through KORVANE_HOME before anything reads the program's
    // configuration. setenv's last argument overwrites any value already there.
    folder_ = std::make_unique<TempFolder>();
    const std::string home = folder_->File("home");
    setenv("KORVANE_HOME", home.c_str(), 1);
    const std::string database =
        CreateDatabase(*folder_, "target.fdb", std::string(TargetDDL) + (OnFirebird5() ? NewTypesDDL : ""));
    // The database is registered by running the program's command line with the same home. The
    // editor then finds it by alias, as a user's registration would be found.
    QCOMPARE(RunKorvane("env KORVANE_HOME='" + home + "'", "database add target --database '" + database + "'").exitCode, 0);
    // Dates the fields take as their defaults are the same in every project made here.
    now_ = EncodeDateTime(2026, 6, 1, 12, 0, 0, 0);
    // now_ is fixed before the program starts and before the window opens, so every default date
    // taken afterwards sees the same moment.
    SetFixedNow(&now_);
    StartProgram();
    main_ = std::make_unique<TfrmMain>(std::vector<std::string>{});
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
    // The registration is found through the alias the command line gave it.
    target_ = FindRegistrationByAlias("target");
    QVERIFY(target_);
  }

  void cleanupTestCase() {
    // The window goes first, while now_ is still the fixed clock it may read.
    main_.reset();
    SetFixedNow(nullptr);
  }

  // A project made through the editor from "New Project...", saved, opened again and run;
  // the stored document is the one the project classes write for the same settings.
  void BuildSaveReopenRun() {
    // The New Project action opens the database chooser. Its handler picks "target" and arms
    // `build` for the editor that opens after it. Both lambdas run while trigger() below is still
    // on the stack, so their references to presetID and chooser stay valid.
    std::string presetID;
    QString chooser;
    // The editor comes up once the database is chosen; a failure inside it closes it.
    auto build = [this, &presetID](QWidget* modal) {
      // Any modal that is not the editor is rejected so the nested loops can unwind.
      auto* editor = qobject_cast<TfrmProjectEditor*>(modal);
      if (!editor) {
        static_cast<QDialog*>(modal)->reject();
        return;
      }
      QCOMPARE(editor->windowTitle(), QString("Data Generator Project"));
      QCOMPARE(editor->lblDatabase->text(), QString("target"));
      BuildInEditor(editor, presetID);
      // On a failure inside BuildInEditor the editor is rejected so trigger() returns. Otherwise
      // Save stores the project under the name "Built".
      if (QTest::currentTestFailed()) editor->reject();
      else editor->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
    };
    WhenModal([&chooser, build](QWidget* modal) {
      auto* choice = qobject_cast<TfrmSelectRegisteredDB*>(modal);
      // The title is kept before any reject, so the check after trigger() names whichever dialog
      // actually came up.
      chooser = modal->windowTitle();
      if (!choice) return static_cast<QDialog*>(modal)->reject();
      // Selects the row of the "target" registration in the chooser's tree before OK.
      choice->List()->treeDBList->setCurrentItem(choice->List()->RowOf(FindRegistrationByAlias("target")));
      choice->OkButton()->click();
      // Armed inside the chooser's handler, so it waits for the next modal, the editor, once OK
      // has closed the chooser.
      WhenModal(build);
    });
    ListFrame()->aNewProject->trigger();
    QCOMPARE(chooser, QString("Select A Database"));

    // "Built" is the name typed in BuildInEditor. Saving added a header under that name.
    TkorFillProjectInfo* header = FindProjectByName("Built");
    QVERIFY(header);
    QCOMPARE(header->DefaultDatabase, target_);
    {
      // The same settings through the project classes write the same document.
      TOpenDatabase database = OpenDatabase(*target_);
      // The classes build the same project on a new connection and schema. ShuffleTables with
      // smTablesToFill stands for aOrderTablesToFill, and the statement is added after it.
      TFillStructureEngine engine(database.Connection.get(), database.Schema.get());
      TkorFillProject project;
      project.SetNew();
      project.SetStructureEngine(&engine);
      SetWithProjectClasses(project, presetID);
      project.ShuffleTables(smTablesToFill);
      AddStatementWithProjectClasses(project);
      // Compared as QStrings so a failure prints both documents.
      QCOMPARE(Q(header->DocumentText), Q(ProjectDocumentText(project)));
    }
    {
      // Opened again, the editor shows what was saved.
      std::unique_ptr<TfrmProjectEditor> editor = TfrmProjectEditor::Create(main_.get(), *header);
      // Opened again from the stored header, the editor must restore the macro kind and text of
      // PARENT.NAME.
      QVERIFY(editor);
      QCOMPARE(editor->edName->text(), QString("Built"));
      TCustomFillField& name = FieldOf(editor->Project(), "PARENT", "NAME");
      editor->SelectField(name);
      QCOMPARE(editor->cbGenerate->currentText(), Q(FillTypeText(fltRandomValues)));
      QCOMPARE(editor->FieldFrame()->CurrentPage()->findChild<QLineEdit*>("edMacro")->text(), QString("AAANNN[-X]"));
      QCOMPARE(editor->ItemsModel().IndexOf(name).siblingAtColumn(1).data().toString(),
               Q(FillTypeText(fltRandomValues) + ", " + StringFillTypeText(sftMacro)));
    }
    {
      // The project is loaded from the header, started, and waited for. All run messages are
      // joined into the failure text.
      TLoadedProject loaded(*header);
      TProjectRun run(loaded.Project());
      run.Start();
      run.WaitFor();
      std::string messages;
      for (const TDataGenMessage& message : run.Messages()) messages += message.Text + "\n";
      QVERIFY2(!run.HasErrors(), messages.c_str());
    }
    // The counts check the run's result: five parents, ten active children whose labels are parent
    // names, three notes and five names matching the macro.
    QCOMPARE(Count(*target_, "select count(*) from PARENT"), 5);
    QCOMPARE(Count(*target_, "select count(*) from CHILD where ACTIVE and LABEL in (select NAME from PARENT)"), 10);
    QCOMPARE(Count(*target_, "select count(*) from NOTE_LOG where TEXT = 'note'"), 3);
    QCOMPARE(Count(*target_, "select count(*) from PARENT where NAME like '___%-X'"), 5);
  }

  // Cancelling a copy leaves no trace; the copy is offered under the old name and "_Copy".
  void CopyCancelledLeavesNoTrace() {
    // Relies on the project "Built" stored by BuildSaveReopenRun, which runs before this slot.
    TkorFillProjectInfo* header = FindProjectByName("Built");
    QVERIFY(header);
    const std::size_t projects = ProjectsInListOrder().size();
    TfrmListProjectsFrame* frame = ListFrame();
    frame->RefreshFrame();
    // The name is looked for in both of the first two columns, so the row is found whichever of
    // them shows it.
    for (int row = 0; row < frame->View()->model()->rowCount(); ++row)
      if (frame->View()->model()->index(row, 1).data().toString() == "Built" ||
          frame->View()->model()->index(row, 0).data().toString() == "Built")
        frame->View()->selectRow(row);
    QString offered;
    WhenModal([&offered](QWidget* modal) {
      // The copy opens in an editor. Only the offered name is read before rejecting it.
      auto* editor = qobject_cast<TfrmProjectEditor*>(modal);
      QVERIFY(editor);
      offered = editor->edName->text();
      editor->reject();
    });
    frame->aCopyProject->trigger();
    QCOMPARE(offered, QString("Built_Copy"));
    // After the cancel, the number of listed projects is unchanged and no "Built_Copy" exists.
    QCOMPARE(ProjectsInListOrder().size(), projects);
    QVERIFY(!FindProjectByName("Built_Copy"));
  }

  // The validations and their messages.
  void Validations() {
    // The editor is never shown; each case acts through its methods and the answers come from
    // AnswerNext.
    std::unique_ptr<TkorFillProjectInfo> header;
    std::unique_ptr<TfrmProjectEditor> editor = NewEditor(header);
    QVERIFY(editor);
    TkorFillProject& project = editor->Project();
    TkorFillable& child = ItemOf(project, "CHILD");
    auto lookup = std::make_unique<TSQLStatementDataLookup>(&child);
    lookup->LookupName = "PARENTS";
    lookup->SQLText = "select ID, NAME from PARENT";
    lookup->Columns.Add("ID=1");
    lookup->Columns.Add("NAME=2");
    // PARENTS sets no get mode. The all-rows case below expects it refused with the message asking
    // for sequential or unique.
    TCustomDataLookup& parents = child.AddLookup(std::move(lookup));

    struct TCase {
      const char* Name;
      std::function<bool()> Act;
      QString Message;  // empty: none
      bool Accepted;
    };
    // Each case gives an action returning whether the editor accepted, the message expected (empty
    // for none) and the expected acceptance. The cases run in order on one editor, so each starts
    // from the state the one before left.
    const std::vector<TCase> cases = {
        {"a group line is no master",
         [&] {
           editor->SelectItem(child);
           editor->cbMethod->setCurrentIndex(fmForEachMaster);
           return editor->ChooseMaster("Tables");
         },
         "Cannot use this item.", false},
        {"the item is not its own master", [&] { return editor->ChooseMaster("CHILD"); }, "Cannot use this item.", false},
        {"a table is a master",
         [&] { return editor->ChooseMaster("PARENT") && child.MasterObject == "PARENT" && child.GetMasterObjectType() == motRelation; },
         "", true},
        {"a view is a master", [&] { return editor->ChooseMaster("PARENT_NAMES"); }, "", true},
        {"a lookup is a master",
         [&] { return editor->ChooseMaster("PARENTS") && child.GetMasterObjectType() == motLookup; }, "", true},
        {"master values only for each master",
         [&] {
           editor->SelectItem(child);
           editor->cbMethod->setCurrentIndex(fmFixedRows);
           editor->SelectField(FieldOf(project, "CHILD", "LABEL"));
           return editor->ChooseFillType(fltValueFromMaster);
         },
         "This is only allowed when \"Item Settings\" method is \"For each in ...\"", false},
        {"master values with a master",
         [&] {
           editor->SelectItem(child);
           editor->cbMethod->setCurrentIndex(fmForEachMaster);
           editor->SelectField(FieldOf(project, "CHILD", "LABEL"));
           return editor->ChooseFillType(fltValueFromMaster);
         },
         "", true},
        {"all rows from a random lookup",
         [&] {
           editor->SelectItem(child);
           editor->cbMethod->setCurrentIndex(fmAllFromLookup);
           return editor->ChooseAllRowsLookup(Q(parents.GetName()));
         },
         "The lookup for this method should always be of type \"sequential\" or \"unique\".", false},
        {"a category is no library",
         [&] {
           auto& label = static_cast<TTextFillField&>(FieldOf(project, "CHILD", "LABEL"));
           editor->SelectField(label);
           editor->ChooseFillType(fltRandomValues);
           QComboBox* libraries = qobject_cast<TfraTextFieldFrame*>(editor->FieldFrame())->DataLibraries();
           const int library = libraries->itemData(1).toInt();
           libraries->setCurrentIndex(1);
           emit libraries->activated(1);
           emit libraries->activated(0);
           // index 1 is a library and index 0 a category, going by the expected message. The
           // refusal must keep index 1 and the library of entry 1, so Act returns false only when
           // both hold.
           return label.DataLibraryID != library || libraries->currentIndex() != 1;
         },
         "Cannot select a category, please select one of the libraries.", false},
    };
    for (const TCase& test : cases) {
      QString shown;
      QPointer<QTimer> answer = AnswerNext(&shown);
      const bool accepted = test.Act();
      // A case with no message never reaches the handler, and its timer would answer the next
      // case's box. Deleting it stops that, and a timer already gone leaves a null pointer, which
      // delete ignores.
      delete answer.data();  // a case without a message leaves its answer waiting
      QVERIFY2(accepted == test.Accepted, test.Name);
      QVERIFY2(shown == test.Message, qPrintable(QString(test.Name) + ": " + shown));
    }
    // The value-from-master refusal kept the fill type before it.
    QCOMPARE(FieldOf(project, "CHILD", "LABEL").GetFillType(), fltRandomValues);
    (void)parents;
  }

  // A value that is no whole number is kept out of the field and marked.
  void InvalidValuesStayOut() {
    // Each case is text pasted whole, the value the field holds afterwards, and whether the text
    // was valid. The line's tooltip is empty exactly when the text is valid.
    std::unique_ptr<TkorFillProjectInfo> header;
    std::unique_ptr<TfrmProjectEditor> editor = NewEditor(header);
    QVERIFY(editor);
    TCustomFillField& id = FieldOf(editor->Project(), "PARENT", "ID");
    editor->SelectField(id);
    QVERIFY(editor->ChooseFillType(fltFixedValue));
    auto* value = Control<QLineEdit>(editor->FieldFrame()->CurrentPage(), "Fixed value");
    // 2^127 − 1, the largest signed 128-bit value. It is accepted, and one more is refused with
    // the maximum kept.
    const QString max128 = "170141183460469231731687303715884105727";
    // The cases run in order, and a refused text leaves the value before it. For example, "4x2"
    // keeps 42, and "" keeps the -7 left by the trimmed " -7 ".
    const std::vector<std::tuple<QString, std::string, bool>> cases = {
        {"42", "42", true},
        {"4x2", "42", false},
        {" -7 ", "-7", true},
        {"", "-7", false},
        {max128, max128.toStdString(), true},
        {"170141183460469231731687303715884105728", max128.toStdString(), false}};
    for (const auto& [text, kept, valid] : cases) {
      // Pasted, as a whole.
      value->setText(text);
      // setText alone emits no textEdited, so the signal is emitted by hand, as a paste would emit
      // it once.
      emit value->textEdited(text);
      QCOMPARE(Int128ToStr(static_cast<TIntegerFillField&>(id).FixedValue), kept);
      QCOMPARE(value->toolTip().isEmpty(), valid);
    }
  }

  // The rows only some types have: decimal floats' special values, zoned times' zones. The
  // packages' Firebird 3 has neither type, so the test runs again on Firebird 5's client.
  void RowsOfTheNewTypes() {
    // Off Firebird 5, this slot runs again in a copy of this program on Firebird 5's client. Three
    // passes there are initTestCase, this slot and cleanupTestCase.
    if (!OnFirebird5()) {
      const std::optional<TFirebirdInstall> firebird5 = Firebird5();
      // Without a Firebird 5 install the slot is skipped, not failed.
      if (!firebird5) QSKIP(Firebird5Missing);
      auto [exitCode, output] = RunThisProgramOn(*firebird5, "RowsOfTheNewTypes");
      QVERIFY2(exitCode == 0 && output.find("Totals: 3 passed, 0 failed, 0 skipped") != std::string::npos,
               output.c_str());
      return;
    }
    std::unique_ptr<TkorFillProjectInfo> header;
    std::unique_ptr<TfrmProjectEditor> editor = NewEditor(header);
    QVERIFY(editor);
    TkorFillProject& project = editor->Project();
    // The spin box for special values is found by this caption.
    const QString specialsCaption = "NaN and ±Infinity, %";
    auto& rate = static_cast<TFloatFillField&>(FieldOf(project, "RATES", "RATE"));
    editor->SelectField(rate);
    QVERIFY(editor->ChooseFillType(fltRandomValues));
    QWidget* page = editor->FieldFrame()->CurrentPage();
    auto* specials = Control<QSpinBox>(page, specialsCaption);
    // The spin box for special values shows for the DECFLOAT column RATE. Its value goes into
    // SpecialPercentage.
    QVERIFY(specials && specials->isVisibleTo(page));
    specials->setValue(10);
    QCOMPARE(rate.SpecialPercentage, 10);
    editor->SelectField(FieldOf(project, "RATES", "AMOUNT"));
    QVERIFY(editor->ChooseFillType(fltRandomValues));
    // AMOUNT is NUMERIC and uses the same page. The same spin box is now hidden.
    QVERIFY(!specials->isVisibleTo(page));

    auto& seen = static_cast<TDateFillField&>(FieldOf(project, "RATES", "SEEN"));
    editor->SelectField(seen);
    QVERIFY(editor->ChooseFillType(fltRandomValues));
    QLineEdit* zones = nullptr;
    // The zones line has no caption in a form row, so it is found by its placeholder.
    for (QLineEdit* line : editor->FieldFrame()->findChildren<QLineEdit*>())
      if (line->placeholderText() == "the session's zone") zones = line;
    QVERIFY(zones && zones->isVisibleTo(editor->FieldFrame()));
    // The comma-separated zones are split and trimmed into one entry each.
    Type(zones, "Europe/Berlin, +05:30");
    QCOMPARE(seen.TimeZones, (std::vector<std::string>{"Europe/Berlin", "+05:30"}));
    // A zone the time zone database does not know is kept out and marked (pasted as a whole).
    zones->setText("Mars/Olympus");
    // Pasted as a whole through textEdited. The unknown zone is refused, the list before it stays,
    // and the tooltip says why.
    emit zones->textEdited(zones->text());
    QCOMPARE(seen.TimeZones, (std::vector<std::string>{"Europe/Berlin", "+05:30"}));
    QVERIFY(!zones->toolTip().isEmpty());
    QString told;
    // Armed before moving on because leaving the field shows the message as a modal box.
    AnswerNext(&told);
    editor->SelectField(FieldOf(project, "RATES", "AT_TIME"));
    QCOMPARE(
        told,
        QString("RATES.SEEN: \"Mars/Olympus\" is not a valid value for \"Time zones\"; the value before it is kept."));
    // AT_TIME is a plain TIMESTAMP, so the zones line is hidden for it.
    QVERIFY(!zones->isVisibleTo(editor->FieldFrame()));
  }

  // The distribution line: shown for random values and random picks, stored when it reads.
  void DistributionLine() {
    std::unique_ptr<TkorFillProjectInfo> header;
    std::unique_ptr<TfrmProjectEditor> editor = NewEditor(header);
    QVERIFY(editor);
    TkorFillProject& project = editor->Project();
    // Each data type has a frame of its own: the line of the frame shown.
    QLineEdit* shape = nullptr;
    // The line is looked for again on every call because each data type has its own frame. The
    // last match wins, and the search leaves it in `shape` for typing.
    auto shown = [&] {
      for (QLineEdit* line : editor->FieldFrame()->findChildren<QLineEdit*>())
        if (line->accessibleName() == "Distribution") shape = line;
      return shape && shape->isVisibleTo(editor->FieldFrame());
    };
    TCustomFillField& amount = FieldOf(project, "CHILD", "AMOUNT");
    editor->SelectField(amount);
    QVERIFY(editor->ChooseFillType(fltRandomValues));
    QVERIFY(shown());
    // A valid shape is stored as typed.
    Type(shape, "lognormal(50, 1)");
    QCOMPARE(amount.Distribution.Text(), std::string("lognormal(50, 1)"));
    shape->setText("normal(1)");
    // A wrong shape keeps the stored one, and the tooltip gives the reason with an example.
    emit shape->textEdited(shape->text());
    QCOMPARE(amount.Distribution.Text(), std::string("lognormal(50, 1)"));
    QCOMPARE(shape->toolTip(),
             QString("\"normal(1)\": normal takes a mean and a standard deviation, e.g. normal(50, 10)."));
    // Typed valid again before the fill type changes.
    Type(shape, "lognormal(50, 1)");
    QVERIFY(editor->ChooseFillType(fltFixedValue));
    // A fixed value offers no distribution line.
    QVERIFY(!shown());
    // Picks of parents: random ones only.
    editor->SelectField(FieldOf(project, "CHILD", "PARENT_ID"));
    QVERIFY(editor->ChooseFillType(fltReferentialLink));
    QVERIFY(shown());
    // The referential link's line starts empty.
    QCOMPARE(shape->text(), QString());
    Control<QComboBox>(editor->FieldFrame()->CurrentPage(), "Select-mode")->setCurrentIndex(igmSequential);
    // A sequential select mode hides the line, since only random picks use a distribution.
    QVERIFY(!shown());
  }

  // The list of values shows the field's values; a value is checked against the data type.
  void ValueLists() {
    // Each case is a data type, a text and whether ValueFitsDataType must accept it. The 30-digit
    // negative integer, about 1.2 × 10^29, is accepted for dtInteger.
    const std::vector<std::tuple<TDataType, std::string, bool>> cases = {
        {dtInteger, "12", true},     {dtInteger, "1.5", false},
        {dtNumber, "1.5", true},     {dtInteger, "-123456789012345678901234567890", true},
        {dtNumber, "one", false},    {dtDateTime, "2020/01/31", true},
        {dtDateTime, "31st", false}, {dtBoolean, "True", true},
        {dtBoolean, "yes", false},   {dtGUID, "{2B6D5F7A-1C3E-4F20-9A8B-0C1D2E3F4A5B}", true},
        {dtGUID, "2B6D", false},     {dtText, "anything", true},
    };
    for (const auto& [dataType, value, fits] : cases)
      QVERIFY2(ValueFitsDataType(dataType, value) == fits, value.c_str());
    std::unique_ptr<TkorFillProjectInfo> header;
    std::unique_ptr<TfrmProjectEditor> editor = NewEditor(header);
    QVERIFY(editor);
    TCustomFillField& id = FieldOf(editor->Project(), "PARENT", "ID");
    // The values are set before the field is selected so the list frame loads them. Their order,
    // not sorted, must come back unchanged.
    id.Values = {"3", "1", "2"};
    editor->SelectField(id);
    QVERIFY(editor->ChooseFillType(fltValuesFromList));
    // The list frame sits on the page under the object name "fraValueList".
    auto* list = editor->FieldFrame()->CurrentPage()->findChild<TfraValueList*>("fraValueList");
    QVERIFY(list);
    QCOMPARE(list->Values(), id.Values);
  }

  // The "All rows from lookup" answer: fields without a fill type take the lookup's columns
  // in order; one with a fill type keeps it.
  void AllRowsFromLookupAssigns() {
    // The lookup is sequential. The all-rows case in Validations shows that a lookup without such
    // a get mode is refused.
    std::unique_ptr<TkorFillProjectInfo> header;
    std::unique_ptr<TfrmProjectEditor> editor = NewEditor(header);
    QVERIFY(editor);
    TkorFillProject& project = editor->Project();
    TkorFillable& parent = ItemOf(project, "PARENT");
    auto lookup = std::make_unique<TTableDataLookup>(&parent);
    lookup->RelationName = "PARENT_NAMES";
    lookup->GetMode = igmSequential;
    lookup->Columns.Add("ID=1");
    lookup->Columns.Add("NAME=2");
    parent.AddLookup(std::move(lookup));
    // NAME has a fill type beforehand, so the answer must leave it alone.
    FieldOf(project, "PARENT", "NAME").SetFillType(fltFixedValue);
    editor->SelectItem(parent);
    editor->cbMethod->setCurrentIndex(fmAllFromLookup);
    QString asked;
    // Armed before choosing because ChooseAllRowsLookup asks whether to assign columns. Yes is the
    // answer that assigns.
    AnswerNext(&asked, QMessageBox::Yes);
    QVERIFY(editor->ChooseAllRowsLookup("PARENT_NAMES"));
    QCOMPARE(asked, QString("Do you want to assign the lookup columns to the object fields or parameters?"));
    QCOMPARE(parent.AllFromLookupName, std::string("PARENT_NAMES"));
    TCustomFillField& id = FieldOf(project, "PARENT", "ID");
    // ID, which had no fill type, takes the lookup's ID column, with the lookup deciding how rows
    // are picked.
    QCOMPARE(id.GetFillType(), fltValueFromLookup);
    QCOMPARE(id.LookupColumn, std::string("ID"));
    QCOMPARE(id.ItemGetMode, igmLookupDefined);
    QCOMPARE(FieldOf(project, "PARENT", "NAME").GetFillType(), fltFixedValue);
    // CODE stays at no fill type; the lookup has no column named CODE.
    QCOMPARE(FieldOf(project, "PARENT", "CODE").GetFillType(), fltNothing);
    QCOMPARE(editor->ItemsModel().IndexOf(parent).siblingAtColumn(1).data().toString(),
             QString("All from lookup \"PARENT_NAMES\""));
  }

  // The fill types a field is offered follow its data type, in their order.
  void FillTypesFollowTheDataType() {
    // The editor is not shown; each case only selects a field and reads the fill type combo.
    std::unique_ptr<TkorFillProjectInfo> header;
    std::unique_ptr<TfrmProjectEditor> editor = NewEditor(header);
    QVERIFY(editor);
    struct TCase {
      const char* Item;
      const char* Field;
      TDataType DataType;
      bool Sequences;
    };
    // The last value of each case says whether sequences are offered. Table columns CHILD.ID and
    // AMOUNT get them, while the procedure parameter ADD_NOTE.ID does not.
    const std::vector<TCase> cases = {
        {"CHILD", "ID", dtInteger, true},        {"CHILD", "AMOUNT", dtNumber, true},
        {"CHILD", "CREATED", dtDateTime, false}, {"CHILD", "ACTIVE", dtBoolean, false},
        {"CHILD", "LABEL", dtText, false},       {"CHILD", "NOTE", dtLargeText, false},
        {"CHILD", "PICTURE", dtLargeBinary, false},
        // A procedure's parameter takes no sequence.
        {"ADD_NOTE", "ID", dtInteger, false},
    };
    for (const TCase& test : cases) {
      TCustomFillField& field = FieldOf(editor->Project(), test.Item, test.Field);
      QCOMPARE(field.GetDataType(), test.DataType);
      editor->SelectField(field);
      QStringList offered, expected;
      // The combo's texts are compared with FillTypesOffered in the same order, so extra, missing
      // or reordered entries all fail.
      for (int i = 0; i < editor->cbGenerate->count(); ++i) offered << editor->cbGenerate->itemText(i);
      for (TFillType fillType : FillTypesOffered(test.DataType, test.Sequences)) expected << Q(FillTypeText(fillType));
      QCOMPARE(offered, expected);
    }
  }

  // The routine's inputs list its input parameters; a double-click asks for a value, which the
  // field keeps under the parameter's name (changed again, the entry is replaced, not added).
  void StoredRoutineInputs() {
    // RoutineInputs holds "name=value" entries. ID=7 is set before selecting so its row shows 7,
    // while TEXT starts empty.
    std::unique_ptr<TkorFillProjectInfo> header;
    std::unique_ptr<TfrmProjectEditor> editor = NewEditor(header);
    QVERIFY(editor);
    TCustomFillField& code = FieldOf(editor->Project(), "PARENT", "CODE");
    code.RoutineName = "ADD_NOTE";
    code.RoutineInputs = {"ID=7"};
    editor->SelectField(code);
    QVERIFY(editor->ChooseFillType(fltStoredRoutine));
    QWidget* page = editor->FieldFrame()->CurrentPage();
    // The routine's inputs are a tree: column 0 is the parameter name, column 1 the value.
    auto* inputs = Control<QTreeWidget>(page, "Input");
    QVERIFY(inputs);
    QCOMPARE(inputs->topLevelItemCount(), 2);
    QCOMPARE(inputs->topLevelItem(0)->text(0), QString("ID"));
    QCOMPARE(inputs->topLevelItem(0)->text(1), QString("7"));
    QCOMPARE(inputs->topLevelItem(1)->text(0), QString("TEXT"));
    QCOMPARE(inputs->topLevelItem(1)->text(1), QString());
    // Two rounds on the same parameter. After the second, the TEXT entry holds "second" alone,
    // which shows it was replaced and not appended.
    for (const QString& value : {QString("first"), QString("second")}) {
      QString asked, title;
      WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        if (!dialog) return static_cast<QDialog*>(modal)->reject();
        title = dialog->windowTitle();
        asked = dialog->labelText();
        dialog->setTextValue(value);
        dialog->accept();
      });
      // The double-click signal is emitted directly on column 1 of TEXT's row.
      emit inputs->itemDoubleClicked(inputs->topLevelItem(1), 1);
      QCOMPARE(title, QString("Enter Value"));
      QCOMPARE(asked, QString("Enter a value as input for parameter \"TEXT\": "));
      QCOMPARE(inputs->topLevelItem(1)->text(1), value);
      QCOMPARE(code.RoutineInputs, (std::vector<std::string>{"ID=7", "TEXT=" + value.toStdString()}));
    }
    // Another routine shows its own inputs (this one has none).
    Control<QComboBox>(page, "Routine")->setCurrentText("NO_SUCH");
    QCOMPARE(inputs->topLevelItemCount(), 0);
  }

  // "Order By Clause" beside the referential link's and the table lookup's Order By: the terms
  // already there come first and ticked, the other columns follow; the ticked ones, moved and
  // turned descending, go back into the box and from there into the settings.
  void OrderByClause() {
    // The same Order By dialog is opened from the link's page and from a table lookup wizard. The
    // wizard is built directly on the stack, on CHILD.
    std::unique_ptr<TkorFillProjectInfo> header;
    std::unique_ptr<TfrmProjectEditor> editor = NewEditor(header);
    QVERIFY(editor);
    TkorFillable& child = ItemOf(editor->Project(), "CHILD");
    TCustomFillField& link = FieldOf(editor->Project(), "CHILD", "PARENT_ID");
    editor->SelectField(link);
    QVERIFY(editor->ChooseFillType(fltReferentialLink));
    QWidget* page = editor->FieldFrame()->CurrentPage();
    Control<QComboBox>(page, "Source")->setCurrentText("PARENT");
    // The wizard is not run modally. Next and setCurrentText move it to the relation page for
    // PARENT, where its Order By box and button live.
    TfrmDefineLookup wizard(editor.get(), child);
    wizard.SetLookupType(ltTable);
    wizard.Next();
    wizard.cbRelation->setCurrentText("PARENT");
    struct TCase {
      const char* Name;
      QLineEdit* Box;
      QPushButton* Button;
    };
    // Each case pairs an Order By box with the button beside it.
    const std::vector<TCase> cases = {
        {"referential link", Control<QWidget>(page, "Order By")->findChild<QLineEdit*>(),
         page->findChild<QPushButton*>("btnOrderBy")},
        {"table lookup", wizard.edOrderBy, wizard.btnOrderBy},
    };
    for (const TCase& test : cases) {
      QVERIFY2(test.Box && test.Button, test.Name);
      // The box starts at "name", so the dialog must list NAME first and ticked, followed by the
      // other columns.
      Type(test.Box, "name");
      QStringList shown;
      QString title, label;
      WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<TfrmOrderBy*>(modal);
        if (!dialog) return static_cast<QDialog*>(modal)->reject();
        title = dialog->windowTitle();
        label = dialog->findChild<QLabel*>()->text();
        for (int i = 0; i < dialog->lbColumns->count(); ++i)
          shown << dialog->lbColumns->item(i)->text() + (dialog->lbColumns->item(i)->checkState() ? "+" : "");
        // Row 1 is ID. It is ticked, selected, set descending and moved up, so the box must read
        // "ID DESC, NAME".
        dialog->lbColumns->item(1)->setCheckState(Qt::Checked);  // ID
        dialog->lbColumns->setCurrentRow(1);
        dialog->lbColumns->item(1)->setSelected(true);
        dialog->rbDescending->click();
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
          if (button->text() == "Move Up") button->click();
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
      });
      test.Button->click();
      QCOMPARE(title, QString("Order By Clause"));
      QCOMPARE(label, QString("Select the columns and order for ordering the lookup data."));
      QCOMPARE(shown, (QStringList{"NAME+", "ID", "CODE"}));
      QCOMPARE(test.Box->text(), QString("ID DESC, NAME"));
    }
    // The link's order went from the box into RefOrderBy.
    QCOMPARE(link.RefOrderBy, (std::vector<std::string>{"ID DESC", "NAME"}));
    // The wizard finishes after its last page. Its table lookup stores the same order.
    wizard.Next();
    QVERIFY(wizard.Finish());
    auto* made = dynamic_cast<TTableDataLookup*>(wizard.Lookup());
    QVERIFY(made);
    QCOMPARE(made->OrderBy, (std::vector<std::string>{"ID DESC", "NAME"}));
    // The database takes the clause as written.
    made->Prepare({});
  }

  // The wizard: a name the item already has is refused and the wizard stays; a CSV file's
  // fields show in the preview, and the ticked ones are kept under their numbers.
  void LookupWizard() {
    // The first lookup is on table PARENT with all three columns left ticked. They are kept under
    // their positions 1, 2 and 3.
    std::unique_ptr<TkorFillProjectInfo> header;
    std::unique_ptr<TfrmProjectEditor> editor = NewEditor(header);
    QVERIFY(editor);
    TkorFillable& child = ItemOf(editor->Project(), "CHILD");
    TfrmDefineLookup first(editor.get(), child);
    first.SetLookupType(ltTable);
    first.Next();
    first.cbRelation->setCurrentText("PARENT");
    QCOMPARE(first.lbColumns->count(), 3);
    first.Next();
    QVERIFY(first.Finish());
    QCOMPARE(first.Lookup()->Columns.Lines(), (std::vector<std::string>{"ID=1", "NAME=2", "CODE=3"}));

    // A second, SQL statement lookup on the same item is named "parent". Finish refuses it with
    // that name in the message, and the item still has one lookup.
    TfrmDefineLookup twice(editor.get(), child);
    twice.SetLookupType(ltSQLStatement);
    twice.Next();
    twice.edIdentifier->setText("parent");
    twice.edSQL->setPlainText("select NAME from PARENT");
    // GetColumns reads the statement's result columns; here that is only NAME.
    twice.GetColumns();
    QCOMPARE(twice.lbSQLColumns->count(), 1);
    twice.Next();
    QString shown;
    AnswerNext(&shown);
    QVERIFY(!twice.Finish());
    QCOMPARE(shown, QString("A lookup with name \"parent\" already exists."));
    QCOMPARE(child.Lookups().size(), std::size_t(1));
    // A registered database that has gone since the wizard listed it is named, not opened.
    twice.cbSQLDatabase->addItem("gone", "{6F1C2D3E-0000-4000-8000-00000000FFFF}");
    // An entry whose registration data matches no registered database. GetColumns names it in a
    // message rather than opening it.
    twice.cbSQLDatabase->setCurrentIndex(twice.cbSQLDatabase->count() - 1);
    AnswerNext(&shown);
    twice.GetColumns();
    QCOMPARE(shown,
             QString("The registered database {6F1C2D3E-0000-4000-8000-00000000FFFF} of the lookup cannot be found."));

    const std::string file = folder_->File("codes.csv");
    // A header line and two records, with ";" between fields. The first record's quoted field
    // contains a ";" of its own.
    WriteFile(file, "code;name;size\r\nA1;\"Alpha; first\";3\r\nB2;Beta;4\r\n");
    TfrmDefineLookup csv(editor.get(), child);
    csv.SetLookupType(ltCSVFile);
    csv.Next();
    // Index 1 of the delimiter combo is ";", as made->Delimiter checks below.
    csv.cbColumnDelimiter->setCurrentIndex(1);
    csv.chkSkipHeader->setChecked(true);
    csv.edFile->setText(Q(file));
    csv.RefreshPreview();
    QCOMPARE(csv.grdPreview->columnCount(), 3);
    // Row 0 holds the column ticks; each record follows on its own row.
    QCOMPARE(csv.grdPreview->rowCount(), 3);  // the ticks, then two records
    QCOMPARE(csv.grdPreview->horizontalHeaderItem(1)->text(), QString("2: name"));
    QCOMPARE(csv.grdPreview->item(1, 1)->text(), QString("Alpha; first"));
    // Unticking the second column leaves columns 1 and 3. They are stored as "1=1" and "3=2", the
    // file's column number then the lookup's own position.
    csv.grdPreview->item(0, 1)->setCheckState(Qt::Unchecked);
    csv.Next();
    csv.cbSelectMode->setCurrentIndex(igmSequential);
    QVERIFY(csv.Finish());
    auto* made = dynamic_cast<TCSVFileDataLookup*>(csv.Lookup());
    QVERIFY(made);
    QCOMPARE(made->Columns.Lines(), (std::vector<std::string>{"1=1", "3=2"}));
    QCOMPARE(made->Delimiter, std::string(";"));
    QVERIFY(made->SkipHeader);
    QCOMPARE(made->GetMode, std::uint8_t(igmSequential));
    // Prepare reads the file. With the header skipped, two rows remain.
    made->Prepare({});
    QCOMPARE(made->RowCount(), 2);
  }

  // Changing the external folder offers the CSV lookups in the old one; the chosen ones keep
  // only their file's name, to be found in the new folder.
  void ExternalFolderChangeMovesLookups() {
    // Only CSV lookups whose files lie in the old folder are offered. other.csv sits elsewhere and
    // keeps its path.
    std::unique_ptr<TkorFillProjectInfo> header;
    std::unique_ptr<TfrmProjectEditor> editor = NewEditor(header);
    QVERIFY(editor);
    TkorFillProject& project = editor->Project();
    const std::string old = folder_->File("old"), elsewhere = folder_->File("elsewhere");
    project.ExternalFolder = old;
    auto csv = [&](const std::string& item, const std::string& file) -> TCSVFileDataLookup& {
      auto lookup = std::make_unique<TCSVFileDataLookup>(&ItemOf(project, item));
      lookup->FileName = file;
      return static_cast<TCSVFileDataLookup&>(ItemOf(project, item).AddLookup(std::move(lookup)));
    };
    TCSVFileDataLookup& inside = csv("CHILD", old + "/codes.csv");
    TCSVFileDataLookup& declined = csv("PARENT", old + "/names.csv");
    TCSVFileDataLookup& outside = csv("PARENT", elsewhere + "/other.csv");
    QStringList offered;
    WhenModal([&offered](QWidget* modal) {
      auto* select = qobject_cast<TfrmSelectLookups*>(modal);
      if (!select) return static_cast<QDialog*>(modal)->reject();
      for (int i = 0; i < select->lbLookups->count(); ++i) offered << select->lbLookups->item(i)->text();
      // Entry 1, names.csv, is unticked, so its path stays whole. Only codes.csv is cut to its
      // file name.
      select->lbLookups->item(1)->setCheckState(Qt::Unchecked);
      select->accept();
    });
    editor->ChangeExternalFolder(folder_->File("new"));
    QCOMPARE(offered, (QStringList{"codes.csv (CHILD)", "names.csv (PARENT)"}));
    QCOMPARE(inside.FileName, std::string("codes.csv"));
    QCOMPARE(declined.FileName, old + "/names.csv");
    QCOMPARE(outside.FileName, elsewhere + "/other.csv");
    // The folder changes whatever was ticked.
    QCOMPARE(project.ExternalFolder, folder_->File("new"));
  }

  // Suggested settings fill the fields without a rule, leave the others, and say why.
  void SuggestSettings() {
    // NAME is given a rule first. Suggestions on the selected item must keep it.
    std::unique_ptr<TkorFillProjectInfo> header;
    std::unique_ptr<TfrmProjectEditor> editor = NewEditor(header);
    QVERIFY(editor);
    TkorFillProject& project = editor->Project();
    TCustomFillField& name = FieldOf(project, "PARENT", "NAME");
    name.SetFillType(fltFixedValue);
    editor->SelectItem(ItemOf(project, "PARENT"));
    QString reasons;
    // The reasons come in a message box. Each changed field is listed as "ITEM.FIELD: ".
    AnswerNext(&reasons);
    editor->aSuggestSelected->trigger();
    QCOMPARE(name.GetFillType(), fltFixedValue);
    QVERIFY(FieldOf(project, "PARENT", "ID").GetFillType() != fltNothing);
    QVERIFY2(reasons.contains("PARENT.ID: "), qPrintable(reasons));
    QVERIFY(!reasons.contains("PARENT.NAME: "));
    // Suggesting for the selected item leaves CHILD alone.
    QCOMPARE(FieldOf(project, "CHILD", "PARENT_ID").GetFillType(), fltNothing);
    // The tree shows the new settings.
    QCOMPARE(editor->ItemsModel().IndexOf(FieldOf(project, "PARENT", "ID")).siblingAtColumn(1).data().toString(),
             Q(FillDescription(FieldOf(project, "PARENT", "ID"))));
    // Suggesting for all reaches CHILD and links PARENT_ID to its parent.
    AnswerNext(&reasons);
    editor->aSuggestAll->trigger();
    QCOMPARE(FieldOf(project, "CHILD", "PARENT_ID").GetFillType(), fltReferentialLink);
    QVERIFY2(reasons.contains("CHILD.PARENT_ID: "), qPrintable(reasons));
  }

  // The preview under the settings follows them. What fails shows its message in the cell of
  // the column whose value failed, in the row it kept from being made, after the rows before it.
  void PreviewFollowsTheSettings() {
    // The preview is built in the background, so its checks use QTRY with a 20-second timeout. It
    // shows ten rows.
    std::unique_ptr<TkorFillProjectInfo> header;
    std::unique_ptr<TfrmProjectEditor> editor = NewEditor(header);
    QVERIFY(editor);
    TkorFillProject& project = editor->Project();
    editor->SelectField(FieldOf(project, "PARENT", "ID"));
    QVERIFY(editor->ChooseFillType(fltFixedValue));
    Type(Control<QLineEdit>(editor->FieldFrame()->CurrentPage(), "Fixed value"), "7");
    QTableWidget* preview = editor->tblPreview;
    QTRY_COMPARE_WITH_TIMEOUT(preview->rowCount(), 10, 20000);
    QCOMPARE(preview->horizontalHeaderItem(0)->text(), QString("ID"));
    QCOMPARE(preview->item(9, 0)->text(), QString("7"));
    TCustomFillField& name = FieldOf(project, "PARENT", "NAME");
    // Expects `rows` made rows plus one failure row: column 0 empty and not spanned, and the
    // message in column 1, NAME's column. Any other shape gives nullptr, so QTRY keeps waiting.
    auto failedCell = [preview](int rows) -> QTableWidgetItem* {
      if (preview->rowCount() != rows + 1 || preview->columnCount() != 2) return nullptr;
      if (preview->item(rows, 0) || preview->columnSpan(rows, 0) != 1) return nullptr;
      return preview->item(rows, 1);
    };
    // A value that fails after three rows: the list is used up.
    name.Values = {"a", "b", "c"};
    // A sequential list of three values: rows 0 to 2 take a, b and c, and row 3 fails.
    name.ItemGetMode = igmSequential;
    editor->SelectField(name);
    QVERIFY(editor->ChooseFillType(fltValuesFromList));
    QTRY_VERIFY_WITH_TIMEOUT(failedCell(3), 20000);
    QCOMPARE(preview->horizontalHeaderItem(1)->text(), QString("NAME"));
    QCOMPARE(preview->item(2, 1)->text(), QString("c"));
    QCOMPARE(preview->item(2, 0)->text(), QString("7"));
    QVERIFY2(failedCell(3)->text().contains("list exhausted"), qPrintable(failedCell(3)->text()));
    // A field that cannot be prepared fails before any row.
    QVERIFY(editor->ChooseFillType(fltFromFile));
    // ChooseFillType applies to NAME, still selected. A file that does not exist fails at
    // preparation, so the failure row is row 0.
    Type(editor->FieldFrame()->CurrentPage()->findChild<QLineEdit*>(), Q(folder_->File("missing.txt")));
    QTRY_VERIFY_WITH_TIMEOUT(failedCell(0), 20000);
    QVERIFY2(failedCell(0)->text().contains("\"NAME\": ") && failedCell(0)->text().contains("No text values available."),
             qPrintable(failedCell(0)->text()));
  }

  // A file opened on a project with settings merges when the user says so: columns that have
  // a rule keep it, the others take the file's; otherwise the file's settings replace all.
  void OpenFromFileMergesOnRequest() {
    // The file is written by an editor whose NAME and LABEL are fixed. LABEL is the column the
    // later editors leave without a rule.
    const std::string file = folder_->File("settings.xml");
    {
      std::unique_ptr<TkorFillProjectInfo> header;
      std::unique_ptr<TfrmProjectEditor> editor = NewEditor(header);
      QVERIFY(editor);
      auto& name = static_cast<TTextFillField&>(FieldOf(editor->Project(), "PARENT", "NAME"));
      name.SetFillType(fltFixedValue);
      name.FixedValue = "from file";
      auto& label = static_cast<TTextFillField&>(FieldOf(editor->Project(), "CHILD", "LABEL"));
      label.SetFillType(fltFixedValue);
      label.FixedValue = "label";
      SaveProjectToFile(editor->Project(), file);
    }
    // Yes merges: NAME keeps the editor's value, and LABEL, which had no rule, takes the file's.
    // No replaces everything with the file's settings.
    for (const auto& [answer, kept] : {std::pair{QMessageBox::Yes, "in editor"}, std::pair{QMessageBox::No, "from file"}}) {
      std::unique_ptr<TkorFillProjectInfo> header;
      std::unique_ptr<TfrmProjectEditor> editor = NewEditor(header);
      QVERIFY(editor);
      auto& name = static_cast<TTextFillField&>(FieldOf(editor->Project(), "PARENT", "NAME"));
      name.SetFillType(fltFixedValue);
      name.FixedValue = "in editor";
      QString asked;
      // Armed before LoadFile because loading onto a project with settings asks this question
      // modally.
      AnswerNext(&asked, answer);
      editor->LoadFile(file);
      QCOMPARE(asked, QString("The current project is not empty, do you want to merge the current project with the "
                              "contents of the file?"));
      QCOMPARE(static_cast<TTextFillField&>(FieldOf(editor->Project(), "PARENT", "NAME")).FixedValue, std::string(kept));
      QCOMPARE(FieldOf(editor->Project(), "CHILD", "LABEL").GetFillType(), fltFixedValue);
    }
  }

  // Cancel or closing the window with unsaved changes asks to save them: Yes saves and closes,
  // No closes without saving, Cancel stays. Without changes nothing is asked.
  void CancelAsksToSave() {
    // Each case is whether to change something, whether to close the window instead of pressing
    // Cancel, the answer, and the expected visibility and saving.
    struct TCase {
      const char* Name;
      bool Change;
      bool ByClosing;
      QMessageBox::StandardButton Answer;
      bool Open;   // the editor stays
      bool Saved;  // the project was stored in its header
    };
    const std::vector<TCase> cases = {
        {"Close Unchanged", false, false, QMessageBox::NoButton, false, false},
        {"Close Yes", true, false, QMessageBox::Yes, false, true},
        {"Close No", true, true, QMessageBox::No, false, false},
        {"Close Cancel", true, true, QMessageBox::Cancel, true, false},
    };
    for (const TCase& test : cases) {
      std::unique_ptr<TkorFillProjectInfo> header;
      std::unique_ptr<TfrmProjectEditor> editor = NewEditor(header);
      QVERIFY(editor);
      // Shown here, not through NewEditor, so that closing and isVisible act on a real window.
      editor->show();
      QVERIFY(!editor->HasUnsavedChanges());
      if (test.Change) {
        Type(editor->edName, test.Name);
        FieldOf(editor->Project(), "PARENT", "ID").SetFillType(fltIncreasingValues);
      }
      QCOMPARE(editor->HasUnsavedChanges(), test.Change);
      QString asked;
      // The question is asked only with changes. Without changes the answer is not armed and
      // nothing must be shown.
      if (test.Change) AnswerNext(&asked, test.Answer);
      if (test.ByClosing) editor->close();
      else editor->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
      QCOMPARE(asked, test.Change ? QString("Do you want to save the changes to the project?") : QString());
      QVERIFY2(editor->isVisible() == test.Open, test.Name);
      // A saved project fills the header's document, so an empty document means nothing was
      // stored.
      QVERIFY2(header->DocumentText.empty() != test.Saved, test.Name);
      QCOMPARE(editor->Saved(), test.Saved);
      if (test.Saved) QVERIFY(!editor->HasUnsavedChanges());
      editor->hide();
    }
  }

  // A suggested text column switched to a fixed text by hand, as a user does it: the combo
  // chosen by keyboard, the text typed; the preview, the project and the saved document have it.
  void TypedFixedTextIsKept() {
    // Shown because this case uses keyboard focus and mouse clicks.
    std::unique_ptr<TkorFillProjectInfo> header;
    std::unique_ptr<TfrmProjectEditor> editor = NewEditor(header, true);
    QVERIFY(editor);
    TkorFillProject& project = editor->Project();
    // Dismisses the report that suggesting all shows.
    AnswerNext(nullptr);
    editor->SelectItem(ItemOf(project, "PARENT"));
    editor->aSuggestAll->trigger();
    auto& name = static_cast<TTextFillField&>(FieldOf(project, "PARENT", "NAME"));
    QVERIFY(name.GetFillType() != fltFixedValue);
    editor->SelectField(name);
    editor->cbGenerate->setFocus();
    const int fixed = editor->cbGenerate->findData(static_cast<int>(fltFixedValue));
    // Walks the combo with arrow keys until the fixed value entry is current. Each step changes
    // the field's fill type as a user's keystroke would.
    while (editor->cbGenerate->currentIndex() != fixed)
      QTest::keyClick(editor->cbGenerate, editor->cbGenerate->currentIndex() < fixed ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(name.GetFillType(), fltFixedValue);
    auto* value = Control<QLineEdit>(editor->FieldFrame()->CurrentPage(), "Fixed value");
    QVERIFY(value && value->isVisible());
    // The click gives the line focus before the text is typed.
    QTest::mouseClick(value, Qt::LeftButton);
    value->selectAll();
    QTest::keyClicks(value, "Queen");
    QCOMPARE(name.FixedValue, std::string("Queen"));
    // Waits for the preview to show the typed text in NAME's column, column 1, before saving.
    QTRY_VERIFY_WITH_TIMEOUT(editor->tblPreview->rowCount() > 0 && editor->tblPreview->item(0, 1) &&
                                 editor->tblPreview->item(0, 1)->text() == "Queen",
                             20000);
    Type(editor->edName, "Queen");
    QVERIFY(editor->Save());
    QVERIFY2(header->DocumentText.find("Queen") != std::string::npos, header->DocumentText.c_str());
    editor->hide();
  }

  // A project is saved under a name of its own: none, or another project's in any case, is
  // refused with the reason and leaves the stored name as it was; its own name saves again.
  void SaveNeedsAFreeName() {
    std::unique_ptr<TkorFillProjectInfo> takenHeader;
    std::unique_ptr<TfrmProjectEditor> taken = NewEditor(takenHeader);
    QVERIFY(taken);
    Type(taken->edName, "Taken");
    // The saved header is added to the manager, so "Taken" counts as another project's name.
    QVERIFY(taken->Save());
    TkorFillProjectInfo& listed = TkorFillProjectManager::Instance().Add(std::move(takenHeader));
    std::unique_ptr<TkorFillProjectInfo> header;
    std::unique_ptr<TfrmProjectEditor> editor = NewEditor(header);
    QVERIFY(editor);
    Type(editor->edName, "Mine");
    QVERIFY(editor->Save());
    struct TCase {
      const char* Name;
      QString Message;  // empty: saved
    };
    // Each case is a typed name and the refusal expected, empty when the save must succeed. Names
    // are trimmed: " taken " meets "Taken" and is refused, while " Mine " saves as the editor's
    // own name.
    const std::vector<TCase> cases = {
        {"   ", "A project needs a name"},
        {" taken ", "There is already a project named \"taken\""},
        {"Mine", ""},
        {" Mine ", ""},
    };
    for (const TCase& test : cases) {
      Type(editor->edName, test.Name);
      QString shown;
      QPointer<QTimer> answer = AnswerNext(&shown);
      const bool saved = editor->Save();
      delete answer.data();
      QVERIFY2(saved == test.Message.isEmpty(), test.Name);
      QCOMPARE(shown, test.Message);
      // After every case, refused or not, the stored name stays "Mine".
      QCOMPARE(header->Alias, std::string("Mine"));
    }
    // The editor goes before its project is deleted from the list.
    taken.reset();
    DeleteProject(listed);
  }

  // A number line takes no letters; what is left that is not a number stops Save with its
  // name, marks the field in the tree instead of the ready mark, and is named when the user
  // moves on. Enter in a field does not save.
  void InvalidNumbersStopTheSave() {
    // Shown so that Enter reaches the rows line through keyboard focus.
    std::unique_ptr<TkorFillProjectInfo> header;
    std::unique_ptr<TfrmProjectEditor> editor = NewEditor(header, true);
    QVERIFY(editor);
    TkorFillProject& project = editor->Project();
    Type(editor->edName, "Numbers");
    QPushButton* save = editor->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save);

    TkorFillable& parent = ItemOf(project, "PARENT");
    editor->SelectItem(parent);
    editor->cbMethod->setCurrentIndex(fmFixedRows);
    Type(editor->edRows, "1a2");
    // The letter is dropped as it is typed, leaving 12.
    QCOMPARE(editor->edRows->text(), QString("12"));
    QCOMPARE(parent.Rows, 12);
    QString told;
    editor->activateWindow();
    editor->edRows->setFocus();
    // Armed in case Enter opens a message. After 100 ms it is deleted, and no text, an open editor
    // and an unsaved project show that Enter did nothing.
    QPointer<QTimer> answer = AnswerNext(&told);
    QTest::keyClick(editor->edRows, Qt::Key_Return);
    QTest::qWait(100);
    delete answer.data();
    QCOMPARE(told, QString());
    QVERIFY(editor->isVisible());
    QVERIFY(!editor->Saved());

    // An empty field name stands for the item's rows line. Otherwise the fixed value of that
    // PARENT field is set to "-".
    const struct {
      const char* Field;  // empty: the item's rows
      QString Message;
    } cases[] = {
        {"", "PARENT: \"\" is not a valid value for \"Rows to generate\". Correct it before saving."},
        {"ID", "PARENT.ID: \"-\" is not a valid value for \"Fixed value\". Correct it before saving."},
    };
    for (const auto& test : cases) {
      QLineEdit* edit = editor->edRows;
      if (*test.Field) {
        TCustomFillField& field = FieldOf(project, "PARENT", test.Field);
        editor->SelectField(field);
        QVERIFY(editor->ChooseFillType(fltFixedValue));
        edit = Control<QLineEdit>(editor->FieldFrame()->CurrentPage(), "Fixed value");
        Type(edit, "-");
        const QModelIndex line = editor->ItemsModel().IndexOf(field);
        // An invalid value puts the warning icon on the field's tree row.
        QVERIFY(ShowsWarning(line));
      } else {
        Type(edit, "");
      }
      AnswerNext(&told);
      save->click();
      QCOMPARE(told, test.Message);
      QVERIFY(!editor->Saved());
      // Rows are set back to 12 so the next case's message is about ID alone.
      if (!*test.Field) Type(edit, "12");
    }
    // Moving on says that the value before is kept.
    AnswerNext(&told);
    // Leaving the field says the value before it is kept, and the warning leaves the tree row.
    editor->SelectItem(parent);
    QCOMPARE(told, QString("PARENT.ID: \"-\" is not a valid value for \"Fixed value\"; the value before it is kept."));
    QVERIFY(!ShowsWarning(editor->ItemsModel().IndexOf(FieldOf(project, "PARENT", "ID"))));
    editor->hide();
  }

  // A new project opens on an offer of suggestions and a preview that says what to do; once
  // suggested, the preview shows rows, dates in ISO form as the column's type has them.
  void NewProjectOffersSuggestions() {
    // Shown so that isVisible reflects the suggestion panel.
    std::unique_ptr<TkorFillProjectInfo> header;
    std::unique_ptr<TfrmProjectEditor> editor = NewEditor(header, true);
    QVERIFY(editor);
    QVERIFY(editor->pnlSuggest->isVisible());
    QTableWidget* preview = editor->tblPreview;
    // Before any suggestion, the preview's first cell explains that CHILD has no fill setting.
    QTRY_VERIFY(preview->item(0, 0) && preview->item(0, 0)->text().startsWith("No column of CHILD has a fill setting yet"));
    AnswerNext(nullptr);
    editor->btnSuggestAll->click();
    QVERIFY(!editor->pnlSuggest->isVisible());
    editor->SelectItem(ItemOf(editor->Project(), "CHILD"));
    // After suggesting, CHILD's preview shows its ten rows and more than three columns.
    QTRY_VERIFY_WITH_TIMEOUT(preview->rowCount() == 10 && preview->columnCount() > 3, 20000);
    int created = -1;
    for (int c = 0; c < preview->columnCount(); ++c)
      if (preview->horizontalHeaderItem(c)->text() == "CREATED") created = c;
    QVERIFY(created >= 0);
    // Each CREATED value is either NULL or has the form YYYY-MM-DD hh:mm:ss.
    const QRegularExpression timestamp("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$");
    for (int r = 0; r < preview->rowCount(); ++r)
      if (preview->item(r, created)->text() != "NULL")
        QVERIFY2(timestamp.match(preview->item(r, created)->text()).hasMatch(), qPrintable(preview->item(r, created)->text()));
    editor->hide();
  }

  // The person an address belongs to: the columns are typed beside the e-mail kind and stored;
  // a part of that person (a username), of the row's place and a pattern are chosen and stored.
  void PersonAndPlaceOfTheRow() {
    // Each kind is chosen by its radio button's caption. The stored document is read after each
    // choice.
    std::unique_ptr<TkorFillProjectInfo> header;
    std::unique_ptr<TfrmProjectEditor> editor = NewEditor(header);
    QVERIFY(editor);
    auto& code = static_cast<TTextFillField&>(FieldOf(editor->Project(), "PARENT", "CODE"));
    editor->SelectField(code);
    QVERIFY(editor->ChooseFillType(fltRandomValues));
    QWidget* page = editor->FieldFrame()->CurrentPage();
    for (QRadioButton* kind : page->findChildren<QRadioButton*>())
      if (kind->text() == "Random E-mail addresses") kind->click();
    Type(page->findChild<QLineEdit*>("edMailNames"), "NAME");
    // The typed names are stored on the field and written as MAIL_NAMES in the document.
    QCOMPARE(code.NameColumns, std::vector<std::string>{"NAME"});
    QVERIFY(ProjectDocumentText(editor->Project()).find("MAIL_NAMES=\"NAME\"") != std::string::npos);
    auto chooseKind = [&](const QString& caption) {
      for (QRadioButton* kind : page->findChildren<QRadioButton*>())
        if (kind->text() == caption) kind->click();
    };
    // The same person's username: the columns of its names go with it.
    chooseKind("Persons:");
    // Switching from e-mail to persons carries the name columns over. MAIL_NAMES then disappears
    // from the document.
    QCOMPARE(page->findChild<QLineEdit*>("edPersonOf")->text(), QString("NAME"));
    page->findChild<QComboBox*>("cbPersonPart")->setCurrentIndex(psUsername);
    Type(page->findChild<QLineEdit*>("edGenderWords"), "Herr, Frau");
    // The person part combo's indices follow the part enumeration. The gender words are split at
    // the comma.
    QCOMPARE(code.PersonPart, psUsername);
    QCOMPARE(code.GenderWords, (std::vector<std::string>{"Herr", "Frau"}));
    std::string document = ProjectDocumentText(editor->Project());
    for (const char* attribute : {"STR_FILL_TYPE=\"11\"", "PERSON_PART=\"2\"", "PERSON_OF=\"NAME\"", "GENDER_WORDS=\"Herr,Frau\""})
      QVERIFY2(document.find(attribute) != std::string::npos, attribute);
    QVERIFY(document.find("MAIL_NAMES") == std::string::npos);
    // The region of the place drawn in another column.
    chooseKind("Places:");
    page->findChild<QComboBox*>("cbPlacePart")->setCurrentIndex(ppRegion);
    page->findChild<QComboBox*>("cbPlaceOf")->setCurrentText("NAME");
    // The place part and its source column are stored on the field and written as PLACE_PART and
    // PLACE_OF.
    QCOMPARE(code.PlacePart, ppRegion);
    QCOMPARE(code.PlaceOfColumn, std::string("NAME"));
    document = ProjectDocumentText(editor->Project());
    for (const char* attribute : {"PLACE_PART=\"1\"", "PLACE_OF=\"NAME\""})
      QVERIFY2(document.find(attribute) != std::string::npos, attribute);
    // Texts that match a pattern.
    chooseKind("Matching a pattern:");
    Type(page->findChild<QLineEdit*>("edPattern"), "[A-Z]{2}");
    // Typing the pattern stores it and switches the string kind to the pattern kind.
    QCOMPARE(code.StringFillType, sftPattern);
    // Each once.
    page->findChild<QCheckBox*>("cbUniqueValues")->setChecked(true);
    // Ticking the check box turns UniqueValues on, written as UNIQUE_VALUES.
    QVERIFY(code.UniqueValues);
    document = ProjectDocumentText(editor->Project());
    for (const char* attribute : {"STR_FILL_TYPE=\"12\"", "PATTERN=\"[A-Z]{2}\"", "UNIQUE_VALUES=\"1\""})
      QVERIFY2(document.find(attribute) != std::string::npos, attribute);
  }

  // A database that cannot be reached: the message, and no editor.
  void ConnectionFailure() {
    // The registration is made while the file exists. The file is then removed, so connecting
    // fails.
    const std::string gone = CreateDatabase(*folder_, "gone.fdb", "COMMIT;");
    std::string error;
    TCustomDBRegistration* registration = TDBRegistrationManager::Instance().CreateRegistration(
        zctInterBase, "gone", "", "SYSDBA", nullptr, "", gone, &error);
    QVERIFY2(registration, error.c_str());
    std::filesystem::remove(gone);
    std::unique_ptr<TkorFillProjectInfo> header = TkorFillProjectManager::Instance().NewHeader();
    header->SetDefaultDatabase(registration);
    QString shown;
    AnswerNext(&shown);
    // Create returns nullptr, and the message begins with the connection failure text.
    QVERIFY(!TfrmProjectEditor::Create(main_.get(), *header));
    QVERIFY2(shown.startsWith("Connection to database failed, error: "), qPrintable(shown));
  }
};

}  // namespace kor::test

int main(int argc, char* argv[]) {
  // The application object is created before the test object, as widget tests need it. qExec runs
  // the slots in declaration order and returns the number of failures.
  kor::TKorApplication app(argc, argv);
  kor::test::TGuiEditorTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "korGuiEditorTest.moc"
