// The list of values and the macro editor as a user drives them, headless, with the settings
// in a temp KORVANE_HOME.

#include <QAction>
#include <QApplication>
#include <QInputDialog>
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

#include "commandline/korProgramStart.h"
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
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!dialog) return;
    timer->stop();
    timer->deleteLater();
    act(dialog);
  });
  timer->start(20);
}

// Presses a button of the next message box and keeps its text.
void AnswerBox(QMessageBox::StandardButton button, QString* text = nullptr) {
  OnModal<QMessageBox>([button, text](QMessageBox* box) {
    if (text) *text = box->text();
    box->button(button)->click();
  });
}

std::vector<std::string> Strings(std::initializer_list<const char*> values) { return {values.begin(), values.end()}; }

void Select(QListWidget* list, std::initializer_list<int> rows) {
  list->clearSelection();
  for (int row : rows) list->item(row)->setSelected(true);
}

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
  std::unique_ptr<TempFolder> folder_;

private slots:
  void initTestCase() {
    folder_ = std::make_unique<TempFolder>();
    const std::string home = folder_->File("home");
    setenv("KORVANE_HOME", home.c_str(), 1);
    StartProgram();
  }

  // Values typed a line each are appended or replace the list; the check drops what it
  // refuses and says so; setting values is no change.
  void ValueListAddsValues() {
    TfraValueList list;
    QSignalSpy changed(&list, &TfraValueList::Changed);
    list.SetValueCheck([](const std::string& value) { return value.size() <= 3; });
    list.SetValues(Strings({"a", "b"}));
    QCOMPARE(changed.count(), 0);

    OnModal<TfrmAddListValues>([](TfrmAddListValues* dialog) {
      QCOMPARE(dialog->windowTitle(), QString("Add List Values"));
      QVERIFY(dialog->rbAppend->isChecked());
      dialog->memValues->setPlainText("c\n\ntoo long\nd\n");
      dialog->accept();
    });
    QString told;
    AnswerBox(QMessageBox::Ok, &told);
    list.aAddValues->trigger();
    QCOMPARE(list.Values(), Strings({"a", "b", "c", "d"}));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(told, QString("One or more values were not valid, those values have been removed."));

    list.SetRefusalMessages("", nullptr);
    OnModal<TfrmAddListValues>([](TfrmAddListValues* dialog) {
      dialog->memValues->setPlainText("x\nlong one");
      dialog->rbReplace->setChecked(true);
      dialog->accept();
    });
    list.aAddValues->trigger();  // nothing told: no message box may be waiting
    QCOMPARE(list.Values(), Strings({"x"}));

    OnModal<TfrmAddListValues>([](TfrmAddListValues* dialog) {
      dialog->memValues->setPlainText("y");
      dialog->reject();
    });
    list.aAddValues->trigger();
    QCOMPARE(list.Values(), Strings({"x"}));
    QCOMPARE(changed.count(), 2);
  }

  // The dialog's file round trip keeps the lines (a Windows file's CR LF included) and sorts.
  void AddDialogLoadsSavesAndSorts() {
    TfrmAddListValues dialog;
    WriteFile(folder_->File("values.txt"), "pear\r\napple\r\n\r\nFig\r\n");
    dialog.LoadFromFile(folder_->File("values.txt"));
    QCOMPARE(dialog.Values(), Strings({"pear", "apple", "Fig"}));
    dialog.SortValues();
    QCOMPARE(dialog.memValues->toPlainText(), QString("apple\nFig\npear"));
    dialog.SaveToFile(folder_->File("sorted.txt"));
    QCOMPARE(ReadFile(folder_->File("sorted.txt")), std::string("apple\r\nFig\r\npear\r\n"));
    QVERIFY_THROWS_EXCEPTION(std::exception, dialog.LoadFromFile(folder_->File("missing.txt")));
  }

  // Modifying needs one selected value; the check's refusal is told and the value stays.
  void ValueListModifiesOneValue() {
    TfraValueList list;
    QSignalSpy changed(&list, &TfraValueList::Changed);
    list.SetValueCheck([](const std::string& value) {
      std::int32_t number;
      return TryStrToInt(value, number);
    });
    list.SetValues(Strings({"1", "2", "3"}));
    for (auto rows : {std::initializer_list<int>{}, {0, 2}}) {
      Select(list.List(), rows);
      QString told;
      AnswerBox(QMessageBox::Ok, &told);
      list.aModifyValue->trigger();
      QCOMPARE(told, QString("Select a single item from the list in order to modify it."));
    }
    Select(list.List(), {1});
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
    QCOMPARE(list.Values(), Strings({"1", "2", "3"}));
    QCOMPARE(changed.count(), 0);

    OnModal<QInputDialog>([](QInputDialog* dialog) {
      dialog->setTextValue("20");
      dialog->accept();
    });
    emit list.List()->itemDoubleClicked(list.List()->item(1));
    QCOMPARE(list.Values(), Strings({"1", "20", "3"}));
    QCOMPARE(changed.count(), 1);
  }

  // Deleting asks first; No keeps the values.
  void ValueListDeletesSelected() {
    TfraValueList list;
    list.SetValues(Strings({"a", "b", "c", "d"}));
    Select(list.List(), {1, 3});
    QString asked;
    AnswerBox(QMessageBox::No, &asked);
    list.aDeleteValues->trigger();
    QCOMPARE(asked, QString("Delete selected values?"));
    QCOMPARE(list.Values().size(), std::size_t(4));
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
    QTest::newRow("one up") << -1 << QList<int>{2} << "acbde" << QList<int>{1};
    QTest::newRow("two apart up") << -1 << QList<int>{1, 3} << "badce" << QList<int>{0, 2};
    QTest::newRow("top stays") << -1 << QList<int>{0, 1, 3} << "abdce" << QList<int>{0, 1, 2};
    QTest::newRow("one down") << 1 << QList<int>{0} << "bacde" << QList<int>{1};
    QTest::newRow("bottom stays") << 1 << QList<int>{2, 3, 4} << "abcde" << QList<int>{2, 3, 4};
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
    for (const std::string& value : list.Values()) values += QString::fromStdString(value);
    QCOMPARE(values, order);
    std::vector<int> rows = SelectedRows(list.List());
    QCOMPARE(QList<int>(rows.begin(), rows.end()), selectedAfter);
  }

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

  // The default macro opens as seven commands; OK returns the text, Cancel leaves it.
  void EditMacroOpensCommands() {
    OnModal<TfrmMacroEditor>([](TfrmMacroEditor* editor) {
      QCOMPARE(editor->windowTitle(), QString("Edit Macro"));
      QStringList names;
      for (int i = 0; i < editor->lstCommands->count(); ++i) names << editor->lstCommands->item(i)->text();
      QCOMPARE(names, QStringList({"Uppercase Alpha Character", "Uppercase Alpha Character", "Uppercase Alpha Character",
                                   "Random Digit", "Random Digit", "Random Digit", "Constant Value"}));
      QCOMPARE(editor->edtCommands->text(), QString("AAANNN[CONSTANT]"));
      editor->accept();
    });
    std::string macro = "AAANNN[CONSTANT]";
    QVERIFY(EditMacro(nullptr, macro));
    QCOMPARE(macro, std::string("AAANNN[CONSTANT]"));

    OnModal<TfrmMacroEditor>([](TfrmMacroEditor* editor) { editor->reject(); });
    macro = "nN";
    QVERIFY(!EditMacro(nullptr, macro));
    QCOMPARE(macro, std::string("nN"));

    macro = "{C:0}";
    QVERIFY_THROWS_EXCEPTION(std::exception, EditMacro(nullptr, macro));
    QCOMPARE(macro, std::string("{C:0}"));
  }
};

}  // namespace kor::test

int main(int argc, char* argv[]) {
  kor::TKorApplication app(argc, argv);
  kor::test::TGuiMacroTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "korGuiMacroTest.moc"
