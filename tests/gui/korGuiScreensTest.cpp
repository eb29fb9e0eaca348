// The database screens, the project logs and the transfer dialogs as a user drives them, on a
// store of their own with the example shop registered and its project imported twice.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>

#include "app/korAppProjects.h"
#include "app/korProgramStart.h"
#include "config/korConfigDBImportExport.h"
#include "config/korDBRegistrationManager.h"
#include "config/korFillProjectInfo.h"
#include "foundation/korDateTime.h"
#include "foundation/lxSettings.h"
#include "gui/fConfigDBExport.h"
#include "gui/fConfigDBImport.h"
#include "gui/fDatabaseDependencies.h"
#include "gui/fListDatabasesBaseFrame.h"
#include "gui/fListDatabasesFrame.h"
#include "gui/fListProjectLogsFrame.h"
#include "gui/fListProjectsFrame.h"
#include "gui/fMain.h"
#include "gui/fProjectEditor.h"
#include "gui/fMessage.h"
#include "gui/fPreferences.h"
#include "gui/fRegisterDatabase.h"
#include "gui/fSelectRegisteredDB.h"
#include "gui/korApplication.h"
#include "korFirebirdTestServer.h"
#include "korIBTestDatabase.h"
#include "korGuiFixture.h"
#include "korProcess.h"

namespace kor::test {

namespace {

// The modal windows to come, answered in order: each step gets the active modal window and
// says whether it was the one it waits for.
class TModalScript {
public:
  using TStep = std::function<bool(QWidget*)>;
  // Polls on a timer instead of waiting for a signal, because the code that opens a modal window
  // blocks in that window's own event loop. The timer still fires inside that loop, so steps must
  // be queued with Then before the call that opens the window. Only the front step is offered the
  // active modal window; a step that returns false stays queued and is offered the window again on
  // the next tick.
  TModalScript() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      // A step's own modal windows come while it runs: it is not started again.
      if (busy_) return;
      QWidget* modal = QApplication::activeModalWidget();
      busy_ = true;
      // A window already answered is not offered again, so a window that is still the active modal
      // one on a later tick, before it has closed, is not answered twice.
      if (modal && !steps_.empty() && modal != last_ && steps_.front()(modal)) {
        last_ = modal;
        steps_.pop_front();
      }
      busy_ = false;
      // Stopping on an empty queue lets a later Then restart the same script, as the tests do when
      // they reuse one script object for several actions.
      if (steps_.empty()) timer_.stop();
    });
  }
  // Restarting the 20 ms timer on every call keeps a finished script polling again. Returning the
  // script lets steps be chained in the order their windows will appear.
  TModalScript& Then(TStep step) {
    steps_.push_back(std::move(step));
    timer_.start(20);
    return *this;
  }
  // True once every queued step has matched a window; checked after the blocking call returns, to
  // show that each expected window really came.
  bool Done() const { return steps_.empty(); }

  // A message box: its text is kept and the button pressed.
  static TStep Box(QMessageBox::StandardButton button, QString* text = nullptr) {
    // Captures by value, so the text pointer must stay valid until the box appears. A window of
    // another class returns false, so the step waits for its box.
    return [=](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (!box) return false;
      if (text) *text = box->text();
      // The click ends the box, which hands control back to the code that showed it.
      box->button(button)->click();
      return true;
    };
  }
  // The messages window: its text is kept and it is closed.
  static TStep Messages(QString* text) {
    return [=](QWidget* modal) {
      auto* messages = qobject_cast<TfrmMessage*>(modal);
      if (!messages) return false;
      *text = messages->AllText();
      // Accepting closes the messages window and lets its caller continue.
      messages->accept();
      return true;
    };
  }
  // Matches the first modal window of class TDialog and hands it to drive. The step counts as done
  // once drive returns, and the code that opened the dialog continues only once drive has ended
  // it, for example by clicking Finish or calling reject.
  template <class TDialog>
  static TStep Dialog(std::function<void(TDialog&)> drive) {
    return [=](QWidget* modal) {
      auto* dialog = qobject_cast<TDialog*>(modal);
      if (!dialog) return false;
      drive(*dialog);
      return true;
    };
  }

private:
  // Owned by the script, so a nested script made inside a step has its own timer and keeps
  // answering while the outer script is held by busy_.
  QTimer timer_;
  // The front step waits for the next window; a step is removed only after it has accepted a
  // window.
  std::deque<TStep> steps_;
  // Watched: a window made later may get the address of one that went.
  QPointer<QWidget> last_;
  // Set while a step runs, since a step such as one calling TestConnection spins a nested event
  // loop in which this timer fires again.
  bool busy_ = false;
};

// Reads the texts in the tree's current display order, so after a header click it gives the sorted
// order. With a parent it reads that item's direct children, otherwise the top-level items.
QStringList Column(const QTreeWidget& tree, int column, const QTreeWidgetItem* parent = nullptr) {
  QStringList texts;
  const int count = parent ? parent->childCount() : tree.topLevelItemCount();
  for (int i = 0; i < count; ++i) texts << (parent ? parent->child(i) : tree.topLevelItem(i))->text(column);
  return texts;
}

QTreeWidgetItem* Row(const QTreeWidget& tree, const QString& text) {
  // Searches column 0 at every level for a case-insensitive prefix and returns the first hit in
  // tree order, so "Served" also finds "Served (On thetest server)". Returns null when nothing
  // matches.
  auto found = tree.findItems(text, Qt::MatchStartsWith | Qt::MatchRecursive);
  return found.isEmpty() ? nullptr : found.first();
}

TDataGenMessage Message(std::uint8_t kind, TDateTime at, const char* text, const char* detail = "") {
  // The kind decides the filter the message falls under: the filter cases in ProjectLogs put 2
  // under "messages", 0 under "warnings" and 1 under "errors".
  return {kind, at, text, detail, 0};
}

void Fill(TfrmRegisterDatabase& dialog, const std::string& alias, const std::string& database,
          const std::string& password = "", const std::string& characterSet = "") {
  // Next goes first, moving from page 0, the connectivity page, to the details page, as a user
  // would. The username is always SYSDBA, and an empty password or character set is passed on as
  // it is.
  dialog.btnNext->click();
  dialog.edIBAlias->setText(QString::fromStdString(alias));
  dialog.edIBConnectString->setText(QString::fromStdString(database));
  dialog.edIBUsername->setText("SYSDBA");
  dialog.edIBPassword->setText(QString::fromStdString(password));
  dialog.SelectCharacterSet(characterSet);
}
}  // namespace

// The slots run in declaration order and share one store and one main window, so each test starts
// from what the earlier ones left. For example, "embedded" is renamed to "Zeta" and then deleted,
// "Served" is exported, and projects.korx is written by ExportProjects and read by
// ImportRefusedAndPartialFiles.
class TGuiScreensTest : public TGuiTestBase {
  Q_OBJECT

private:


  TfrmListDatabasesFrame* DatabaseList() {
    // Triggering the action is what switches the main window to the list frame. qFatal ends the
    // whole run, since none of the later checks can work without the frame.
    main_->aDatabaseList->trigger();
    auto* frame = qobject_cast<TfrmListDatabasesFrame*>(main_->CurrentFrame());
    if (!frame) qFatal("no database list");
    return frame;
  }

  void Select(QTreeWidget& tree, const QString& text) {
    QTreeWidgetItem* row = Row(tree, text);
    if (!row) qFatal("no row %s", qPrintable(text));
    // Making the row current is what enables the actions that need a selection, such as edit,
    // delete and test.
    tree.setCurrentItem(row);
  }

private slots:
  void initTestCase() {
    // Both imports go through the command line on database shop: once under the project's own
    // name, which later tests find as shop-project, and once named Quiet. This gives the shop
    // registration two dependent projects, and the main window is started last so it loads them.
    MakeStore();
    RegisterShop();
    QCOMPARE(Korvane("project import '" + ShopProject + "' --database shop").exitCode, 0);
    QCOMPARE(Korvane("project import '" + ShopProject + "' --database shop --name Quiet").exitCode, 0);
    StartMain();
  }

  // Destroys the main window at the end of the run, before the test object itself goes.
  void cleanupTestCase() { main_.reset(); }

  // An embedded file and a server database with a password: tested, registered, listed.
  void RegisterAndTestConnections() {
    TfrmListDatabasesFrame* frame = DatabaseList();
    QCOMPARE(Column(*frame->List()->treeDBList, 0), QStringList({"shop"}));
    // With no row selected the edit action is off.
    QVERIFY(!frame->aDBEdit->isEnabled());

    const std::string embedded = CreateShop(*folder_, "embedded.fdb");
    {
      // Built without exec: its methods are called directly, and only the message windows they
      // open are modal and answered by the script.
      TfrmRegisterDatabase dialog(main_.get());
      QCOMPARE(dialog.pages->currentIndex(), 0);
      QVERIFY(!dialog.btnFinish->isEnabled());
      QCOMPARE(dialog.cbConnectivityType->count(), 1);
      QCOMPARE(dialog.cbConnectivityType->currentText(), QString("InterBase"));
      QCOMPARE(dialog.cbIBCharacterset->count(), 31);
      Fill(dialog, "embedded", folder_->File("missing.fdb"));
      QString failed;
      TModalScript script;
      script.Then(TModalScript::Box(QMessageBox::Ok, &failed));
      // The failed test returns false and shows a box whose text names the missing file.
      QVERIFY(!dialog.TestConnection());
      QVERIFY2(failed.contains("missing.fdb"), qPrintable(failed));
      // Nor can it be registered after the failed test.
      QString refused;
      script.Then(TModalScript::Messages(&refused));
      // Finish checks the file again and refuses through the messages window, so nothing is
      // registered.
      QVERIFY(!dialog.Finish());
      QCOMPARE(refused, QString("The database file \"%1\" does not exist. Create it first, or correct the connect string.")
                            .arg(QString::fromStdString(folder_->File("missing.fdb"))));
      QVERIFY(!FindRegistrationByAlias("embedded"));
      dialog.edIBConnectString->setText(QString::fromStdString(embedded));
      // The character set is chosen as "utf8" and read back as "UTF8".
      dialog.SelectCharacterSet("utf8");
      QCOMPARE(dialog.CharacterSet(), std::string("UTF8"));
      QString succeeded;
      script.Then(TModalScript::Box(QMessageBox::Ok, &succeeded));
      QVERIFY(dialog.TestConnection());
      QCOMPARE(succeeded, QString("Connection test succeeded!"));
      QVERIFY(dialog.Finish());
      QCOMPARE(dialog.Registration()->Alias, std::string("embedded"));
      QCOMPARE(dialog.Registration()->Options.Value("CHARACTERSET"), std::string("UTF8"));
      // No client library was set, so that option holds an empty value.
      QCOMPARE(dialog.Registration()->Options.Value("CLIENT_LIBRARY"), std::string());
    }

    // Through the frame: the wizard, then the question about a new project; No.
    TFirebirdTestServer server;
    // The server object lives until the end of the test, with a UTF8 database made on it.
    TIBTestDatabase served("UTF8", server.ConnectPrefix(), server.Password());
    TModalScript script;
    QString wrong, asked;
    // The wizard step answers its own two connection boxes through the nested scripts refusal and
    // success, while busy_ keeps the outer script from re-entering. The step ends the wizard with
    // Finish, after which the frame asks the new-project question.
    script
        .Then(TModalScript::Dialog<TfrmRegisterDatabase>([&](TfrmRegisterDatabase& dialog) {
          Fill(dialog, "Served", served.Name(), "wrong-password");
          TModalScript refusal;
          refusal.Then(TModalScript::Box(QMessageBox::Ok, &wrong));
          QVERIFY(!dialog.TestConnection());
          dialog.edIBPassword->setText(QString::fromStdString(server.Password()));
          TModalScript success;
          success.Then(TModalScript::Box(QMessageBox::Ok));
          QVERIFY(dialog.TestConnection());
          dialog.memIBDescription->setPlainText("On the\ntest server");
          dialog.btnFinish->click();
        }))
        .Then(TModalScript::Box(QMessageBox::No, &asked));
    // Blocks until both the wizard and the question are answered.
    frame->aDBRegister->trigger();
    QVERIFY(script.Done());
    QVERIFY(!wrong.isEmpty());
    // The error shown for the wrong password must not echo the correct one.
    QVERIFY(!wrong.contains(QString::fromStdString(server.Password())));
    QCOMPARE(asked, QString("Do you want to create a new project for this database?"));
    // Aliases sort without regard to case: embedded, Served, shop.
    QCOMPARE(Column(*frame->List()->treeDBList, 0), QStringList({"embedded", "Served", "shop"}));
    // The description's line break shows as a space in the list column.
    QCOMPARE(Column(*frame->List()->treeDBList, 2), QStringList({"", "On the test server", ""}));
    // Looked up as "served" though registered as "Served", because the alias lookup ignores case.
    // The stored description keeps its line break.
    TCustomDBRegistration* registration = FindRegistrationByAlias("served");
    QVERIFY(registration);
    QCOMPARE(registration->Password, server.Password());
    QCOMPARE(registration->Description, std::string("On the\ntest server"));
    // The list's own test of the stored registration, on the server.
    Select(*frame->List()->treeDBList, "Served");
    QString connected;
    script.Then(TModalScript::Box(QMessageBox::Ok, &connected));
    // The list's test uses the stored registration and has its own wording, unlike the dialog's
    // "Connection test succeeded!".
    frame->aDBTestConnection->trigger();
    QCOMPARE(connected, QString("Connection succeeded!"));
  }

  // Alias and Type sort without regard to case, the same column again flips, Description
  // keeps the order.
  void RegistrationListSorts() {
    TfrmListDatabasesBaseFrame* list = DatabaseList()->List();
    QHeaderView* header = list->treeDBList->header();
    // The list starts ascending by alias, so the first click on Alias turns it descending.
    // Clicking Description leaves that order, and Alias again brings back ascending.
    emit header->sectionClicked(0);
    QCOMPARE(Column(*list->treeDBList, 0), QStringList({"shop", "Served", "embedded"}));
    emit header->sectionClicked(2);
    QCOMPARE(Column(*list->treeDBList, 0), QStringList({"shop", "Served", "embedded"}));
    emit header->sectionClicked(0);
    QCOMPARE(Column(*list->treeDBList, 0), QStringList({"embedded", "Served", "shop"}));
  }

  // Editing starts on the details, refuses a taken alias leaving the registration as it was,
  // and a saved change shows in its row and its place.
  void EditRegistration() {
    TfrmListDatabasesFrame* frame = DatabaseList();
    TCustomDBRegistration* registration = FindRegistrationByAlias("embedded");
    {
      // An existing registration opens straight on the details page, with Back off so the
      // connectivity page can't be reached.
      TfrmRegisterDatabase dialog(main_.get(), registration);
      QCOMPARE(dialog.pages->currentIndex(), 1);
      QVERIFY(!dialog.btnBack->isEnabled());
      QCOMPARE(dialog.edIBAlias->text(), QString("embedded"));
      QCOMPARE(dialog.CharacterSet(), std::string("UTF8"));
      // "SHOP" clashes with "shop" only when case is ignored, and the refusal leaves the stored
      // alias untouched.
      dialog.edIBAlias->setText("SHOP");
      QString refused;
      TModalScript script;
      script.Then(TModalScript::Messages(&refused));
      QVERIFY(!dialog.Finish());
      QVERIFY2(refused.startsWith("Cannot save this database registration with alias \"SHOP\""), qPrintable(refused));
      QCOMPARE(registration->Alias, std::string("embedded"));
    }
    Select(*frame->List()->treeDBList, "embedded");
    TModalScript script;
    script.Then(TModalScript::Dialog<TfrmRegisterDatabase>([](TfrmRegisterDatabase& dialog) {
      dialog.edIBAlias->setText("Zeta");
      dialog.SelectCharacterSet("");
      dialog.btnFinish->click();
    }));
    // A double click on the row opens the same editor as the edit action.
    emit frame->List()->treeDBList->itemDoubleClicked(frame->List()->treeDBList->currentItem(), 0);
    QVERIFY(script.Done());
    // The renamed row moves to its sorted place after shop.
    QCOMPARE(Column(*frame->List()->treeDBList, 0), QStringList({"Served", "shop", "Zeta"}));
    QCOMPARE(registration->Alias, std::string("Zeta"));
    // Saved without a character set: no CHARACTERSET option.
    QVERIFY(registration->Options.Lines().empty());
    frame->List()->treeDBList->clearSelection();
    // Clearing the selection turns the edit action off again.
    QVERIFY(!frame->aDBEdit->isEnabled());
  }

  // A registration projects use stays and the dependency dialog names them; an unused one goes.
  void DeleteRegistration() {
    TfrmListDatabasesFrame* frame = DatabaseList();
    QTreeWidget* tree = frame->List()->treeDBList;
    // Both imported projects use shop, so after Yes the dependency dialog appears instead of the
    // removal. Rejecting it keeps the registration.
    Select(*tree, "shop");
    QString asked, label;
    QStringList projects, defaults;
    TModalScript script;
    script.Then(TModalScript::Box(QMessageBox::Yes, &asked))
        .Then(TModalScript::Dialog<TfrmDatabaseDependencies>([&](TfrmDatabaseDependencies& dialog) {
          label = dialog.lbInfo->text();
          projects = Column(*dialog.treeProjectList, 0);
          defaults = Column(*dialog.treeProjectList, 1);
          dialog.reject();
        }));
    frame->aDBDeleteRegistration->trigger();
    QVERIFY(script.Done());
    QCOMPARE(asked, QString("Are you sure you want to remove registered database \"shop\"?"));
    QCOMPARE(label, QString("The database registration \"shop\" is in use by the following project(s):"));
    // Only the names are checked, not the dialog's order. Both default databases are shop, so the
    // second column needs no sorting.
    projects.sort();
    QCOMPARE(projects, QStringList({"Quiet", "shop-project"}));
    QCOMPARE(defaults, QStringList({"shop", "shop"}));
    QVERIFY(FindRegistrationByAlias("shop"));
    QVERIFY(Row(*tree, "shop"));

    Select(*tree, "Zeta");
    // Zeta has no projects, so one Yes removes it without a dependency dialog.
    script.Then(TModalScript::Box(QMessageBox::Yes));
    frame->aDBDeleteRegistration->trigger();
    QVERIFY(script.Done());
    QVERIFY(!FindRegistrationByAlias("Zeta"));
    QCOMPARE(Column(*tree, 0), QStringList({"Served", "shop"}));
    // With the deleted row gone nothing is selected, so the delete action is off.
    QVERIFY(!frame->aDBDeleteRegistration->isEnabled());
  }

  // OK only with a row; a double click is OK.
  void SelectADatabase() {
    TModalScript script;
    bool okAtFirst = true, okWithRow = false;
    // Queued before SelectDatabase, which blocks in the dialog; the double click accepts the
    // dialog with the current row.
    script.Then(TModalScript::Dialog<TfrmSelectRegisteredDB>([&](TfrmSelectRegisteredDB& dialog) {
      okAtFirst = dialog.OkButton()->isEnabled();
      QTreeWidget* tree = dialog.List()->treeDBList;
      tree->setCurrentItem(Row(*tree, "shop"));
      okWithRow = dialog.OkButton()->isEnabled();
      emit tree->itemDoubleClicked(tree->currentItem(), 0);
    }));
    // Returns the chosen registration, or null when the dialog is rejected, as the second call
    // shows.
    TCustomDBRegistration* chosen = SelectDatabase(main_.get());
    QVERIFY(!okAtFirst);
    QVERIFY(okWithRow);
    QVERIFY(chosen);
    QCOMPARE(chosen->Alias, std::string("shop"));
    script.Then(TModalScript::Dialog<TfrmSelectRegisteredDB>([](TfrmSelectRegisteredDB& dialog) { dialog.reject(); }));
    QVERIFY(!SelectDatabase(main_.get()));
  }

  // Yes to the new-project question opens the project editor on the new registration, from
  // the project list.
  void NewProjectAfterRegistering() {
    TfrmListDatabasesFrame* frame = DatabaseList();
    // A fresh database file, so the new registration gets a name, third, that no other test uses.
    const std::string database = CreateShop(*folder_, "third.fdb");
    QString editedDatabase;
    TModalScript script;
    script
        .Then(TModalScript::Dialog<TfrmRegisterDatabase>([&](TfrmRegisterDatabase& dialog) {
          Fill(dialog, "third", database);
          dialog.btnFinish->click();
        }))
        .Then(TModalScript::Box(QMessageBox::Yes))
        .Then(TModalScript::Dialog<TfrmProjectEditor>([&](TfrmProjectEditor& editor) {
          editedDatabase = editor.lblDatabase->text();
          editor.reject();
        }));
    frame->aDBRegister->trigger();
    // QTRY_VERIFY keeps running the event loop until the condition holds or its timeout passes.
    // This lets the editor step and the switch to the project list frame finish after trigger
    // returns.
    QTRY_VERIFY(script.Done());
    QTRY_VERIFY(qobject_cast<TfrmListProjectsFrame*>(main_->CurrentFrame()));
    // The editor opens on the registration just made.
    QCOMPARE(editedDatabase, QString("third"));
  }

  // Logs per project; the filter, the sort (equal timestamps keep their stored order) and
  // deleting one log or all of a project's.
  void ProjectLogs() {
    const TDateTime at = EncodeDateTime(2026, 5, 1, 10, 0, 0, 0);
    // One second later, as 1/86400 of a day. Three messages share this time, so the sort's
    // handling of ties can be seen.
    const TDateTime same = at + 1.0 / 86400;
    SaveRunLog(*FindProjectByName("shop-project"),
               {Message(2, at, "Started."), Message(2, same, "zeta message", "ITEM"),
                Message(0, same, "Attempting to abort the process.", "CUSTOMER"),
                Message(1, same, "violation of\r\nPRIMARY KEY", "category"), Message(2, at + 2.0 / 86400, "Finished.")});
    // A second log a day later gives shop-project two logs and Quiet none.
    SaveRunLog(*FindProjectByName("shop-project"), {Message(2, at + 1, "Started.")});
    main_->aProjectLogs->trigger();
    auto* frame = qobject_cast<TfrmListProjectLogsFrame*>(main_->CurrentFrame());
    QVERIFY(frame);
    QVERIFY(!frame->aDeleteLog->isEnabled());
    // Project nodes are named "project @ database", and each log is a child of its project.
    QTreeWidgetItem* shop = Row(*frame->treeLogList, "shop-project @ shop");
    QTreeWidgetItem* quiet = Row(*frame->treeLogList, "Quiet @ shop");
    QVERIFY(shop && quiet);
    QCOMPARE(shop->childCount(), 2);
    QCOMPARE(quiet->childCount(), 0);

    // Selecting a project node enables delete but shows no entries, since entries belong to a
    // single log.
    frame->treeLogList->setCurrentItem(quiet);
    QVERIFY(frame->aDeleteLog->isEnabled());
    QCOMPARE(frame->treeLogEntries->topLevelItemCount(), 0);

    // The first child is the five-message log, and its entries come in stored order.
    frame->treeLogList->setCurrentItem(shop->child(0));
    QTreeWidget* entries = frame->treeLogEntries;
    // The entry's CR LF shows as a space in the tree, while the error pane keeps a single line
    // break.
    QCOMPARE(Column(*entries, 2), QStringList({"Started.", "zeta message", "Attempting to abort the process.",
                                               "violation of PRIMARY KEY", "Finished."}));
    QCOMPARE(entries->topLevelItem(0)->text(0), QString("2026-05-01 10:00:00.000"));
    entries->setCurrentItem(entries->topLevelItem(3));
    QCOMPARE(frame->memError->toPlainText(), QString("violation of\nPRIMARY KEY"));

    struct TFilterCase {
      const char* Filter;
      QStringList Items;
    };
    // Column 1 holds the message detail. Each filter keeps only the entries of its kinds, in
    // stored order.
    const TFilterCase filters[] = {
        {"messages", {"", "ITEM", ""}},
        {"warnings", {"CUSTOMER"}},
        {"errors", {"category"}},
        {"warnings & errors", {"CUSTOMER", "category"}},
        {"[all]", {"", "ITEM", "CUSTOMER", "category", ""}},
    };
    for (const TFilterCase& filter : filters) {
      frame->cbLogFilter->setCurrentText(filter.Filter);
      QCOMPARE(Column(*entries, 1), filter.Items);
    }
    // FilterKinds throws Exception for index 5 instead of returning kinds.
    QVERIFY_THROWS_EXCEPTION(Exception, TfrmListProjectLogsFrame::FilterKinds(5));

    QHeaderView* header = entries->header();
    emit header->sectionClicked(2);
    QCOMPARE(Column(*entries, 2), QStringList({"Attempting to abort the process.", "Finished.", "Started.",
                                               "violation of PRIMARY KEY", "zeta message"}));
    // Back to ascending time, where the three entries with the same second keep their stored
    // order: zeta, abort, violation.
    emit header->sectionClicked(0);
    QCOMPARE(Column(*entries, 2), QStringList({"Started.", "zeta message", "Attempting to abort the process.",
                                               "violation of PRIMARY KEY", "Finished."}));
    // Descending time puts Finished first and also reverses the tied entries.
    emit header->sectionClicked(0);
    QCOMPARE(Column(*entries, 2), QStringList({"Finished.", "violation of PRIMARY KEY",
                                               "Attempting to abort the process.", "zeta message", "Started."}));
    // Details sort ascending without regard to case, with empty texts first.
    emit header->sectionClicked(1);
    QCOMPARE(Column(*entries, 1), QStringList({"", "", "category", "CUSTOMER", "ITEM"}));

    // One log: asked, removed from the tree and the store.
    QString asked;
    TModalScript script;
    script.Then(TModalScript::Box(QMessageBox::Yes, &asked));
    frame->treeLogList->setCurrentItem(shop->child(0));
    // Deleting a log node asks by the project's name, drops that child and clears the entries.
    // With the deleted node gone, delete is off again.
    frame->aDeleteLog->trigger();
    QCOMPARE(asked, QString("Are you sure you want to delete the log \"shop-project\"?"));
    QCOMPARE(shop->childCount(), 1);
    QCOMPARE(entries->topLevelItemCount(), 0);
    QVERIFY(!frame->aDeleteLog->isEnabled());
    // The command line sees the change: shop-project appears once in its log list, as one log
    // remains.
    QVERIFY(QString::fromStdString(Korvane("log list shop-project").output).count("shop-project") == 1);

    // Deleting on the project node removes all of its logs. Quiet had none, so the store ends with
    // no log at all.
    frame->treeLogList->setCurrentItem(shop);
    script.Then(TModalScript::Box(QMessageBox::Yes, &asked));
    frame->aDeleteLog->trigger();
    QCOMPARE(asked, QString("Are you sure you want to delete all logs for \"shop-project\"?"));
    QCOMPARE(shop->childCount(), 0);
    QVERIFY(QString::fromStdString(Korvane("log list").output).contains("No log is stored."));
  }

  // Only the "Projects" root ticked: every project and nothing else, which another
  // installation imports.
  void ExportProjects() {
    TfrmConfigDBExport dialog(main_.get());
    QTreeWidget* tree = dialog.treeConfigContents;
    QCOMPARE(Column(*tree, 0), QStringList({"Templates", "Database Registrations", "Projects"}));
    QVERIFY(!dialog.chkPasswords->isChecked());
    QVERIFY(tree->topLevelItem(0)->childCount() > 0);
    // The export tree joins alias and description, dropping the line break without putting a space
    // in its place.
    QVERIFY(Row(*tree, "Served (On thetest server)"));
    // Nothing is ticked yet, so the export throws and writes no file.
    QVERIFY_THROWS_EXCEPTION(Exception, dialog.ExportTo(folder_->File("none.korx")));
    QVERIFY(!std::filesystem::exists(folder_->File("none.korx")));
    // Only the Projects root is ticked; the counts below show that this exports every project and
    // nothing from the other roots.
    tree->topLevelItem(2)->setCheckState(0, Qt::Checked);
    const std::string file = folder_->File("projects.korx");
    dialog.ExportTo(file);

    TkorBasePersistentObjectList read;
    ImportConfig(file, read, nullptr);
    // Every object read back is a project, one for each project in the store.
    QCOMPARE(read.Count(), TkorFillProjectManager::Instance().Count());
    QCOMPARE(read.CountOfClass<TkorFillProjectInfo>(), read.Count());

    // A registration's password goes into the file only when asked for.
    tree->topLevelItem(2)->setCheckState(0, Qt::Unchecked);
    // Row finds "Served" by its prefix, despite the description in the text.
    Row(*tree, "Served")->setCheckState(0, Qt::Checked);
    for (bool withPasswords : {false, true}) {
      dialog.chkPasswords->setChecked(withPasswords);
      const std::string registrations = folder_->File(withPasswords ? "with.korx" : "without.korx");
      dialog.ExportTo(registrations);
      TkorBasePersistentObjectList regs;
      ImportConfig(registrations, regs, nullptr);
      QCOMPARE(regs.Count(), 1);
      // Served is the only ticked item, so the single object read back is its registration.
      auto& served = static_cast<TCustomDBRegistration&>(regs.GetItem(0));
      QCOMPARE(served.Password, withPasswords ? FindRegistrationByAlias("Served")->Password : std::string());
    }

    const std::string other = folder_->File("other-home");
    // A second installation chosen through KORVANE_HOME, apart from the test's own store, into
    // which the file is imported from the command line.
    const std::string otherEnvironment = "env KORVANE_HOME='" + other + "'";
    const std::string database = CreateShop(*folder_, "other.fdb");
    QCOMPARE(RunKorvane(otherEnvironment, "database add elsewhere --database '" + database + "'").exitCode, 0);
    ProcessResult imported = RunKorvane(otherEnvironment, "config import --yes '" + file + "'");
    // Only the two projects come in, since no registrations or templates were ticked.
    QVERIFY2(imported.output.find("0 database registrations, 0 templates and 2 projects imported.") != std::string::npos,
             imported.output.c_str());
    ProcessResult listed = RunKorvane(otherEnvironment, "project list");
    QVERIFY2(Contains(listed.output, "Quiet") && Contains(listed.output, "shop-project"), listed.output.c_str());
  }

  // A file of another installation: its content fully expanded, stored once; the second time
  // the registration is offered for overwriting and the rest "already exists".
  void ImportTwice() {
    const std::string other = folder_->File("third-home");
    const std::string otherEnvironment = "env KORVANE_HOME='" + other + "'";
    const std::string database = CreateShop(*folder_, "far.fdb");
    QCOMPARE(RunKorvane(otherEnvironment, "database add far --database '" + database + "'").exitCode, 0);
    QCOMPARE(RunKorvane(otherEnvironment, "project import '" + ShopProject + "' --database far --name Faraway").exitCode, 0);
    const std::string file = folder_->File("far.korx");
    QCOMPARE(RunKorvane(otherEnvironment, "config export '" + file + "'").exitCode, 0);

    TfrmListDatabasesFrame* frame = DatabaseList();
    // Checks that every root with children is shown expanded, then ticks every root and accepts,
    // which imports the whole file.
    auto tickAll = [](TfrmConfigDBImport& dialog) {
      QTreeWidget* tree = dialog.treeFileContents;
      for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (tree->topLevelItem(i)->childCount() > 0) QVERIFY(tree->topLevelItem(i)->isExpanded());
        tree->topLevelItem(i)->setCheckState(0, Qt::Checked);
      }
      dialog.accept();
    };
    QString first;
    TModalScript script;
    script.Then(TModalScript::Dialog<TfrmConfigDBImport>([&](TfrmConfigDBImport& dialog) {
            QVERIFY(Row(*dialog.treeFileContents, "Faraway"));
            // Root 1, Database Registrations, holds only far, the single registration of the other
            // installation.
            QCOMPARE(dialog.treeFileContents->topLevelItem(1)->childCount(), 1);
            tickAll(dialog);
          }))
        .Then([&](QWidget* modal) {
          return TModalScript::Box(QMessageBox::Ok, &first)(modal) || TModalScript::Messages(&first)(modal);
        });
    // Opens the import dialog on the file and blocks until the report is closed.
    main_->ImportUserData(QString::fromStdString(file));
    QVERIFY(script.Done());
    QVERIFY2(first.contains("1 database registration, 0 templates and 1 project imported."), qPrintable(first));
    QVERIFY(FindProjectByName("Faraway"));
    // The current frame shows what came in.
    QVERIFY(Row(*frame->List()->treeDBList, "far"));

    QString overwrite, second;
    // The second import finds far already registered and asks whether to overwrite. No keeps the
    // current registration, and the report notes the skipped project.
    script.Then(TModalScript::Dialog<TfrmConfigDBImport>(tickAll))
        .Then(TModalScript::Box(QMessageBox::No, &overwrite))
        .Then(TModalScript::Messages(&second));
    main_->ImportUserData(QString::fromStdString(file));
    QVERIFY(script.Done());
    QCOMPARE(overwrite, QString("Database registration \"far\" already exists, do you want to overwrite the current "
                                "database registration properties?"));
    QVERIFY2(second.contains("Project \"Faraway\" already exists, import skipped."), qPrintable(second));
    QVERIFY2(second.contains("0 database registrations, 0 templates and 0 projects imported."), qPrintable(second));
  }

  // A file that is not an export: the error, nothing imported. A file without templates shows
  // the "Templates" root without children.
  void ImportRefusedAndPartialFiles() {
    const std::string bad = folder_->File("bad.korx");
    // Well-formed XML whose root isn't an export, so the file is refused and nothing is taken from
    // it.
    WriteFile(bad, "<?xml version=\"1.0\"?>\n<SOMETHING_ELSE/>\n");
    const int projects = TkorFillProjectManager::Instance().Count();
    QString error;
    TModalScript script;
    script.Then(TModalScript::Messages(&error));
    main_->ImportUserData(QString::fromStdString(bad));
    QVERIFY(script.Done());
    QCOMPARE(error, QString("File is not a valid configuration export file."));
    // The project count is taken before and compared after, to show that nothing came in.
    QCOMPARE(TkorFillProjectManager::Instance().Count(), projects);

    // projects.korx, written by ExportProjects, holds only projects, yet all three roots are
    // listed, with the first two empty.
    TfrmConfigDBImport dialog(main_.get(), folder_->File("projects.korx"));
    QTreeWidget* tree = dialog.treeFileContents;
    QCOMPARE(Column(*tree, 0), QStringList({"Templates", "Database Registrations", "Projects"}));
    QCOMPARE(tree->topLevelItem(0)->childCount(), 0);
    QCOMPARE(tree->topLevelItem(1)->childCount(), 0);
    QCOMPARE(tree->topLevelItem(2)->childCount(), 2);
  }

  void Preferences() {
    // Hides the delete question, so the reset button is enabled and has something to reset.
    SetDSAShow("", "databases.delete", false);
    TfrmPreferences dialog(main_.get());
    QVERIFY(dialog.btnResetQuestions->isEnabled());
    // Reset brings the question back at once, before OK is pressed.
    dialog.btnResetQuestions->click();
    QVERIFY(!GetDSADontShow("", "databases.delete"));
    // The option is stored as text, "1" when on. It is flipped from whatever it is now, so the
    // check holds in either starting state.
    const bool before = StartProgram().DontShowForMessagesOnly->GetValue() == "1";
    dialog.chkDontShowForMessagesOnly->setChecked(!before);
    // The change is saved only through OK.
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(StartProgram().DontShowForMessagesOnly->GetValue() == "1", !before);
  }
};

}  // namespace kor::test

KORVANE_GUI_TEST_MAIN(kor::test::TGuiScreensTest)
#include "korGuiScreensTest.moc"
