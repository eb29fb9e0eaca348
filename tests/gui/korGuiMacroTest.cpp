// The list of values and the macro editor as a user drives them, headless, with the settings
// in a temp KORVANE_HOME.

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <cstdlib>
#include <functional>
#include <memory>

#include "app/korProgramStart.h"
#include "filler/generation/korMaskedValue.h"
#include "foundation/korText.h"
#include "gui/fAddListValues.h"
#include "gui/fMacroEditor.h"
#include "gui/fValueList.h"
#include "gui/korApplication.h"
#include "korTestSupport.h"

namespace kor::test {

namespace {
// Acts on the next modal dialog of that class when it comes up.
template <typename T>
void OnModal(std::function<void(T*)> act) {
  // The timer is parented to the application, not to the slot, so it lives on and keeps firing
  // every 20 ms inside the event loop that the modal dialog's exec runs while the slot waits in
  // trigger or EditMacro.
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    // Until a modal widget of class T is active, each tick returns and the timer keeps polling; an
    // active modal of another class is passed over, so a message box does not consume a wait meant
    // for a dialog.
    if (!dialog) return;
    // Stopped before act runs, so an act that opens a further modal, or arms its own answerer as
    // EditMacroOpensCommands does, is not caught again by this timer; deleteLater defers the
    // delete because the lambda is still running on the timer's signal.
    timer->stop();
    timer->deleteLater();
    act(dialog);
  });
  timer->start(20);
}

// Presses a button of the next message box and keeps its text.
void AnswerBox(QMessageBox::StandardButton button, QString* text = nullptr) {
  // The text is read before the click, because clicking the button closes the box.
  OnModal<QMessageBox>([button, text](QMessageBox* box) {
    if (text) *text = box->text();
    // The button asked for must be one the box shows; QMessageBox::button returns null for any
    // other.
    box->button(button)->click();
  });
}

// Lets an expected list be written as literals and compared with Values() in one QCOMPARE.
std::vector<std::string> Strings(std::initializer_list<const char*> values) { return {values.begin(), values.end()}; }

// Clearing first means rows selected by an earlier step do not remain; an empty rows list leaves
// nothing selected, which the modify test relies on.
void Select(QListWidget* list, std::initializer_list<int> rows) {
  list->clearSelection();
  for (int row : rows) list->item(row)->setSelected(true);
}

// Entry captions in list order, one entry per command of the macro.
QStringList EntryNames(const TfrmMacroEditor& editor) {
  QStringList names;
  for (int i = 0; i < editor.lstCommands->count(); ++i) names << editor.lstCommands->item(i)->text();
  return names;
}

// Rows come out ascending, so comparing with an expected list also checks which rows stay selected
// after a move.
std::vector<int> SelectedRows(QListWidget* list) {
  std::vector<int> rows;
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->isSelected()) rows.push_back(i);
  return rows;
}
}  // namespace

class TGuiMacroTest : public QObject {
  Q_OBJECT

private:
  // Owns the temp folder for the whole run; its "home" is KORVANE_HOME and the load and save test
  // writes its files beside it.
  std::unique_ptr<TempFolder> folder_;

private slots:
  void initTestCase() {
    folder_ = std::make_unique<TempFolder>();
    const std::string home = folder_->File("home");
    // Must be set before StartProgram so that the settings it reads and writes are those in the
    // temp folder; the 1 replaces any KORVANE_HOME already in the environment.
    setenv("KORVANE_HOME", home.c_str(), 1);
    StartProgram();
  }

  // Values typed a line each are appended or replace the list; the check drops what it
  // refuses and says so; setting values is no change.
  void ValueListAddsValues() {
    TfraValueList list;
    // The spy counts Changed; SetValues below must not emit it, which the count of 0 checks.
    QSignalSpy changed(&list, &TfraValueList::Changed);
    // With this check, the pasted "too long" is refused, and the blank lines disappear without
    // counting as refusals, so only c and d are appended.
    list.SetValueCheck([](const std::string& value) { return value.size() <= 3; });
    list.SetValues(Strings({"a", "b"}));
    QCOMPARE(changed.count(), 0);

    // Armed before trigger because trigger runs the dialog modally and returns only once it has
    // closed.
    OnModal<TfrmAddListValues>([](TfrmAddListValues* dialog) {
      QCOMPARE(dialog->windowTitle(), QString("Add List Values"));
      QVERIFY(dialog->rbAppend->isChecked());
      dialog->memValues->setPlainText("c\n\ntoo long\nd\n");
      dialog->accept();
    });
    QString told;
    // The refusal message comes up after the add dialog has closed, still within the same trigger,
    // so its answerer is armed beforehand too.
    AnswerBox(QMessageBox::Ok, &told);
    list.aAddValues->trigger();
    QCOMPARE(list.Values(), Strings({"a", "b", "c", "d"}));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(told, QString("One or more values were not valid, those values have been removed."));

    // An empty refusal text stops refusals from being reported, so "long one" below is dropped
    // without a box.
    list.SetRefusalMessages("", nullptr);
    OnModal<TfrmAddListValues>([](TfrmAddListValues* dialog) {
      dialog->memValues->setPlainText("x\nlong one");
      // Replace makes the accepted lines the whole list: "x" stays and "long one", over three
      // bytes, is dropped.
      dialog->rbReplace->setChecked(true);
      dialog->accept();
    });
    list.aAddValues->trigger();  // nothing told: no message box may be waiting
    QCOMPARE(list.Values(), Strings({"x"}));

    OnModal<TfrmAddListValues>([](TfrmAddListValues* dialog) {
      dialog->memValues->setPlainText("y");
      // Rejecting keeps the list and emits nothing, so Changed stays at 2: one for the append and
      // one for the replace.
      dialog->reject();
    });
    list.aAddValues->trigger();
    QCOMPARE(list.Values(), Strings({"x"}));
    QCOMPARE(changed.count(), 2);
  }

  // The dialog's file round trip keeps the lines (a Windows file's CR LF included) and sorts.
  void AddDialogLoadsSavesAndSorts() {
    TfrmAddListValues dialog;
    // CR LF endings and an empty line; Values() drops the empty line and the carriage returns.
    WriteFile(folder_->File("values.txt"), "pear\r\napple\r\n\r\nFig\r\n");
    dialog.LoadFromFile(folder_->File("values.txt"));
    QCOMPARE(dialog.Values(), Strings({"pear", "apple", "Fig"}));
    // The result puts "Fig" between "apple" and "pear", so the sort ignores case; plain byte order
    // would put "Fig" first.
    dialog.SortValues();
    QCOMPARE(dialog.memValues->toPlainText(), QString("apple\nFig\npear"));
    // Written with CR LF after every line, the last included.
    dialog.SaveToFile(folder_->File("sorted.txt"));
    QCOMPARE(ReadFile(folder_->File("sorted.txt")), std::string("apple\r\nFig\r\npear\r\n"));
    // A missing file throws instead of leaving the dialog empty.
    QVERIFY_THROWS_EXCEPTION(std::exception, dialog.LoadFromFile(folder_->File("missing.txt")));
  }

  // Modifying needs one selected value; the check's refusal is told and the value stays.
  void ValueListModifiesOneValue() {
    TfraValueList list;
    QSignalSpy changed(&list, &TfraValueList::Changed);
    // Only text TryStrToInt reads as a 32-bit integer passes, so "two" is refused below and "20"
    // accepted.
    list.SetValueCheck([](const std::string& value) {
      std::int32_t number;
      return TryStrToInt(value, number);
    });
    list.SetValues(Strings({"1", "2", "3"}));
    // No selection and a two-row selection both get the same message; a fresh answerer is armed on
    // each pass because each one stops after a single box.
    for (auto rows : {std::initializer_list<int>{}, {0, 2}}) {
      Select(list.List(), rows);
      QString told;
      AnswerBox(QMessageBox::Ok, &told);
      list.aModifyValue->trigger();
      QCOMPARE(told, QString("Select a single item from the list in order to modify it."));
    }
    Select(list.List(), {1});
    // The dialog starts from the selected value, "2", before the edit replaces it.
    OnModal<QInputDialog>([](QInputDialog* dialog) {
      QCOMPARE(dialog->windowTitle(), QString("Modify Value"));
      QCOMPARE(dialog->labelText(), QString("Enter value"));
      QCOMPARE(dialog->textValue(), QString("2"));
      dialog->setTextValue("two");
      dialog->accept();
    });
    QString told;
    AnswerBox(QMessageBox::Ok, &told);
    list.aModifyValue->trigger();
    QCOMPARE(told, QString("Invalid value."));
    // A refused edit keeps the old value and emits no Changed.
    QCOMPARE(list.Values(), Strings({"1", "2", "3"}));
    QCOMPARE(changed.count(), 0);

    OnModal<QInputDialog>([](QInputDialog* dialog) {
      dialog->setTextValue("20");
      dialog->accept();
    });
    // A double click on a row edits it as Modify does, without going through the action.
    emit list.List()->itemDoubleClicked(list.List()->item(1));
    QCOMPARE(list.Values(), Strings({"1", "20", "3"}));
    QCOMPARE(changed.count(), 1);
  }

  // Deleting asks first; No keeps the values.
  void ValueListDeletesSelected() {
    TfraValueList list;
    list.SetValues(Strings({"a", "b", "c", "d"}));
    // Rows 1 and 3 are b and d.
    Select(list.List(), {1, 3});
    QString asked;
    AnswerBox(QMessageBox::No, &asked);
    list.aDeleteValues->trigger();
    QCOMPARE(asked, QString("Delete selected values?"));
    QCOMPARE(list.Values().size(), std::size_t(4));
    // Yes removes b and d, and the others close up in order.
    AnswerBox(QMessageBox::Yes);
    list.aDeleteValues->trigger();
    QCOMPARE(list.Values(), Strings({"a", "c"}));
  }

  // Selected values move one place as a block; those already at the end stay and keep the
  // others from jumping over them; the selection moves with the values.
  void ValueListMovesSelected_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QList<int>>("selectedAfter");
    // Each row: step -1 triggers Move Up and 1 Move Down; selected and selectedAfter are row
    // numbers in "abcde", and order is the list afterwards.
    QTest::newRow("one up") << -1 << QList<int>{2} << "acbde" << QList<int>{1};
    // b and d move up one place each, on their own: b to row 0 and d to row 2.
    QTest::newRow("two apart up") << -1 << QList<int>{1, 3} << "badce" << QList<int>{0, 2};
    // a and b are already at the top and stay; d, selected below them, can move only to row 2, not
    // over them.
    QTest::newRow("top stays") << -1 << QList<int>{0, 1, 3} << "abdce" << QList<int>{0, 1, 2};
    QTest::newRow("one down") << 1 << QList<int>{0} << "bacde" << QList<int>{1};
    // e is last and cannot move, and the block above it cannot jump over it, so nothing changes.
    QTest::newRow("bottom stays") << 1 << QList<int>{2, 3, 4} << "abcde" << QList<int>{2, 3, 4};
    // b and c move down together and d, unselected, goes above them.
    QTest::newRow("block down") << 1 << QList<int>{1, 2} << "adbce" << QList<int>{2, 3};
  }
  void ValueListMovesSelected() {
    QFETCH(int, step);
    QFETCH(QList<int>, selected);
    QFETCH(QString, order);
    QFETCH(QList<int>, selectedAfter);
    TfraValueList list;
    list.SetValues(Strings({"a", "b", "c", "d", "e"}));
    list.List()->clearSelection();
    for (int row : selected) list.List()->item(row)->setSelected(true);
    (step < 0 ? list.aMoveUp : list.aMoveDown)->trigger();
    QString values;
    // The values are single letters, so joining them gives the order as one string to compare.
    for (const std::string& value : list.Values()) values += QString::fromStdString(value);
    QCOMPARE(values, order);
    std::vector<int> rows = SelectedRows(list.List());
    QCOMPARE(QList<int>(rows.begin(), rows.end()), selectedAfter);
  }

  // Read-only disables all five actions; turning it off enables them again.
  void ValueListReadOnly() {
    TfraValueList list;
    list.SetValues(Strings({"a"}));
    list.SetReadOnly(true);
    for (QAction* action : {list.aAddValues, list.aModifyValue, list.aDeleteValues, list.aMoveUp, list.aMoveDown})
      QVERIFY(!action->isEnabled());
    emit list.List()->itemDoubleClicked(list.List()->item(0));  // no dialog may come up
    list.SetReadOnly(false);
    QVERIFY(list.aAddValues->isEnabled());
  }

  // The default macro opens as seven commands; OK returns the text, Cancel leaves it, and a
  // macro that does not compile is refused before anything shows.
  void EditMacroOpensCommands() {
    OnModal<TfrmMacroEditor>([](TfrmMacroEditor* editor) {
      QCOMPARE(editor->windowTitle(), QString("Edit Macro"));
      QCOMPARE(EntryNames(*editor),
               QStringList({"Uppercase Alpha Character", "Uppercase Alpha Character", "Uppercase Alpha Character",
                            "Random Digit", "Random Digit", "Random Digit", "Constant Value"}));
      QCOMPARE(editor->edtCommands->text(), QString("AAANNN[CONSTANT]"));
      // Row 6 is the Constant Value entry, so its options show; textEdited is emitted by hand
      // because setText alone does not emit it and the editor updates on that signal.
      editor->lstCommands->setCurrentRow(6);
      editor->edtConstant->setText("X");
      emit editor->edtConstant->textEdited("X");
      editor->accept();
    });
    std::string macro = "AAANNN[CONSTANT]";
    // OK makes EditMacro return true and write the rebuilt text back into macro.
    QVERIFY(EditMacro(nullptr, macro));
    QCOMPARE(macro, std::string("AAANNN[X]"));

    OnModal<TfrmMacroEditor>([](TfrmMacroEditor* editor) {
      editor->lstCommands->setCurrentRow(0);
      // Armed from inside the editor's act, so the delete confirmation is answered while the
      // editor stays open.
      AnswerBox(QMessageBox::Yes);
      editor->aDelete->trigger();
      // "nN" with its first command deleted leaves just "N".
      QCOMPARE(editor->edtCommands->text(), QString("N"));
      editor->reject();
    });
    macro = "nN";
    // Cancel makes EditMacro return false and leaves macro as it was, though a command was deleted
    // in the dialog.
    QVERIFY(!EditMacro(nullptr, macro));
    QCOMPARE(macro, std::string("nN"));

    macro = "{C:0}";
    // "{C:0}" does not compile, so EditMacro throws before any dialog shows and no answerer is
    // armed.
    QVERIFY_THROWS_EXCEPTION(std::exception, EditMacro(nullptr, macro));
    QCOMPARE(macro, std::string("{C:0}"));
  }

  // Each node of the tree adds its command at the end, selected with its options; a group
  // adds nothing.
  void MacroTreeAddsCommands() {
    // An empty macro, no column names and -1 as the editor's third argument.
    TfrmMacroEditor editor("", {}, -1);
    // A top-level node is a group; adding it adds no command.
    editor.AddCommandOfNode(editor.treeCommands->topLevelItem(0));
    QCOMPARE(editor.lstCommands->count(), 0);
    QStringList macros;
    // Walks every command node of every group in tree order; each addition becomes the current row
    // and the only one selected.
    for (int g = 0; g < editor.treeCommands->topLevelItemCount(); ++g)
      for (int n = 0; n < editor.treeCommands->topLevelItem(g)->childCount(); ++n) {
        editor.AddCommandOfNode(editor.treeCommands->topLevelItem(g)->child(n));
        QCOMPARE(editor.lstCommands->currentRow(), editor.lstCommands->count() - 1);
        QCOMPARE(editor.lstCommands->selectedItems().size(), 1);
      }
    // Fifteen command nodes in all; the text is their default forms joined in tree order.
    QCOMPARE(editor.lstCommands->count(), 15);
    QCOMPARE(editor.edtCommands->text(), QString("[]AaCRNH@NH#S;#R;{0}{Fr:}{C:1}"));
    QCOMPARE(editor.lstCommands->item(12)->text(), QString("Data Library Value"));
    // The page shown is the last command's, the other column.
    QCOMPARE(editor.pgOptions->currentWidget(), editor.cbxColumn->parentWidget());
    // Row 1 is a command with no options, so the page shown is the label that says so.
    editor.lstCommands->setCurrentRow(1);
    QVERIFY(qobject_cast<QLabel*>(editor.pgOptions->currentWidget()));
    QCOMPARE(qobject_cast<QLabel*>(editor.pgOptions->currentWidget())->text(), QString("No specific options available."));
    // With nothing selected, Delete is disabled.
    editor.lstCommands->clearSelection();
    QVERIFY(!editor.aDelete->isEnabled());
  }

  // Every option writes into its command at once and the text follows; a sequence or random
  // number with nothing set but trimming is written plain, so that it compiles back to its
  // meaning.
  void MacroOptionsRebuildText_data() {
    QTest::addColumn<QString>("macro");
    QTest::addColumn<std::function<void(TfrmMacroEditor&)>>("edit");
    QTest::addColumn<QString>("text");
    using E = TfrmMacroEditor&;
    // Digits 0 and start 0 leave nothing to write, so "#S:4:7;" is rebuilt as plain "#S;".
    QTest::newRow("sequence start 0") << "#S:4:7;" << std::function([](E e) {
      e.spnSeqDigits->setValue(0);
      e.spnSeqStart->setValue(0);
    }) << "#S;";
    // Trimming alone is not written: "#S;" stays plain.
    QTest::newRow("sequence trim only") << "#S;" << std::function([](E e) { e.chkSeqTrim->setChecked(true); }) << "#S;";
    // With digits set, start and the trim flag are written too.
    QTest::newRow("sequence digits") << "#S;" << std::function([](E e) {
      e.spnSeqDigits->setValue(4);
      e.spnSeqStart->setValue(998);
      e.chkSeqTrim->setChecked(true);
    }) << "#S:4:998:t;";
    QTest::newRow("random trim only") << "#R;" << std::function([](E e) { e.chkRndTrim->setChecked(true); }) << "#R;";
    QTest::newRow("random between") << "#R;" << std::function([](E e) {
      e.spnRndBottom->setValue(100);
      e.spnRndSpan->setValue(50);
      e.chkRndTrim->setChecked(true);
    }) << "#R:3:100:50:t;";
    QTest::newRow("library") << "{4000}" << std::function([](E e) {
      // The library is chosen by its item data, 1061; chkLibRemove adds ":r".
      e.cbxLibrary->setCurrentIndex(e.cbxLibrary->findData(1061));
      e.chkLibRemove->setChecked(true);
    }) << "{1061:r}";
    QTest::newRow("file") << "{F:a.txt}" << std::function([](E e) {
      // File mode index 1 writes the "Fs" form.
      e.edtFileName->setText("C:\\list.txt");
      e.cbxFileMode->setCurrentIndex(1);
    }) << "{Fs:C:\\list.txt}";
    // The editor gets ID, NAME and CODE with 1 as its third argument; the list offers "[none
    // selected]", then 1 - ID and 3 - CODE, NAME not being offered.
    QTest::newRow("column") << "{C:1}" << std::function([](E e) {
      QCOMPARE(e.cbxColumn->currentText(), QString("1 - ID"));
      QStringList items;
      for (int i = 0; i < e.cbxColumn->count(); ++i) items << e.cbxColumn->itemText(i);
      QCOMPARE(items, QStringList({"[none selected]", "1 - ID", "3 - CODE"}));
      e.cbxColumn->setCurrentIndex(2);
      e.chkColRemove->setChecked(true);
    }) << "{C:3:r}";
    // Column 7 has no entry, so the box shows "[none selected]", yet the text keeps 7 when another
    // option changes.
    QTest::newRow("column out of the item") << "{C:7}" << std::function([](E e) {
      QCOMPARE(e.cbxColumn->currentIndex(), 0);
      e.chkColRemove->setChecked(true);
    }) << "{C:7:r}";
  }
  void MacroOptionsRebuildText() {
    QFETCH(QString, macro);
    QFETCH(std::function<void(TfrmMacroEditor&)>, edit);
    QFETCH(QString, text);
    // Each row selects the first command so its option page is the one the edit works on.
    TfrmMacroEditor editor(macro.toStdString(), {"ID", "NAME", "CODE"}, 1);
    editor.lstCommands->setCurrentRow(0);
    edit(editor);
    QCOMPARE(editor.edtCommands->text(), text);
    // The rebuilt text must also compile; a throw here fails the row.
    CompileMacro(text.toStdString());
  }

  // A category line of the library list is refused and the library chosen before stays.
  void MacroLibraryRefusesCategory() {
    TfrmMacroEditor editor("{1061}", {}, -1);
    editor.lstCommands->setCurrentRow(0);
    const int chosen = editor.cbxLibrary->currentIndex();
    QCOMPARE(editor.cbxLibrary->itemData(chosen).toInt(), 1061);
    QString told;
    // The refusal box runs during setCurrentIndex itself, so its answerer is armed first.
    AnswerBox(QMessageBox::Ok, &told);
    editor.cbxLibrary->setCurrentIndex(editor.cbxLibrary->findText("City Names"));
    QCOMPARE(told, QString("Cannot select a category, please select one of the libraries."));
    // After the refusal the box returns to the library chosen before and the text stays "{1061}".
    QCOMPARE(editor.cbxLibrary->currentIndex(), chosen);
    QCOMPARE(editor.edtCommands->text(), QString("{1061}"));
  }

  // Moving and deleting carry the command objects with their entries; delete asks, in the
  // singular or plural, and a double click deletes too.
  void MacroMovesAndDeletes() {
    // Three commands, A, #S:2:5; and [x]; rows 1 and 2 move up as a block over A.
    TfrmMacroEditor editor("A#S:2:5;[x]", {}, -1);
    Select(editor.lstCommands, {1, 2});
    editor.aMoveUp->trigger();
    QCOMPARE(editor.edtCommands->text(), QString("#S:2:5;[x]A"));
    QCOMPARE(EntryNames(editor), QStringList({"Sequential Value", "Constant Value", "Uppercase Alpha Character"}));
    Select(editor.lstCommands, {0});
    QCOMPARE(editor.spnSeqStart->value(), 5);  // the options are the moved command's
    // The sequence, at row 0, moves down one place, below [x].
    editor.aMoveDown->trigger();
    QCOMPARE(editor.edtCommands->text(), QString("[x]#S:2:5;A"));

    // Two rows selected, so the question is in the plural; No keeps all three.
    Select(editor.lstCommands, {0, 2});
    QString asked;
    AnswerBox(QMessageBox::No, &asked);
    editor.aDelete->trigger();
    QCOMPARE(asked, QString("Delete selected commands?"));
    QCOMPARE(editor.lstCommands->count(), 3);
    AnswerBox(QMessageBox::Yes);
    // Yes removes [x] and A, leaving only the sequence.
    editor.aDelete->trigger();
    QCOMPARE(editor.edtCommands->text(), QString("#S:2:5;"));
    Select(editor.lstCommands, {0});
    AnswerBox(QMessageBox::Yes, &asked);
    // A double click deletes too, and with one selected entry the question is in the singular.
    emit editor.lstCommands->itemDoubleClicked(editor.lstCommands->item(0));
    QCOMPARE(asked, QString("Delete selected command?"));
    QCOMPARE(editor.edtCommands->text(), QString(""));
    // The command objects go with their entries, so none are left.
    QCOMPARE(editor.Commands().size(), std::size_t(0));
  }

  // A macro opened in the editor and taken back compiles to what it compiled to before.
  void MacroRoundTrip() {
    // Compiled results are compared, not texts, so a macro the editor writes back in a different
    // form still passes.
    for (const char* macro :
         {"AAANNN[CONSTANT]", "aCcRrNnHh@", "#S;#S:4;#S:4:998:t;#S:2:5;#Sx", "#R;#R:3:100:50;#R:3:100;#R:4:t;#R:2:5:t;",
          "{C:3}{C:1:r}{200}{4000:r}", "{Fs:C:\\list.txt}{F:names.txt}{Fu:/tmp/x:y}[]", "[a b]#S;A"}) {
      TfrmMacroEditor editor(macro, {}, -1);
      QCOMPARE(CompileMacro(editor.Macro()), CompileMacro(macro));
    }
  }
};

}  // namespace kor::test

// The application object is made before the test object, so it exists before any slot creates a
// widget, as in KORVANE_GUI_TEST_MAIN.
int main(int argc, char* argv[]) {
  kor::TKorApplication app(argc, argv);
  kor::test::TGuiMacroTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "korGuiMacroTest.moc"
