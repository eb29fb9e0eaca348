// The desktop program as a user drives it: welcome page, project list, the run window with its
// live lines, abort, a database that is down, and the message dialog's cut.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <regex>

#include "app/korAppDatabases.h"
#include "app/korAppProjects.h"
#include "app/korProgramStart.h"
#include "config/korFillProjectInfo.h"
#include "filler/project/korFillProject.h"
#include "foundation/korFolders.h"
#include "foundation/lxIniFile.h"
#include "foundation/lxSettings.h"
#include "gui/fAbout.h"
#include "gui/fCommandLineRunFrame.h"
#include "gui/fFieldFrame.h"
#include "gui/fListProjectsFrame.h"
#include "gui/fMain.h"
#include "gui/fMessage.h"
#include "gui/fProjectEditor.h"
#include "gui/fRunProject.h"
#include "gui/fSplash.h"
#include "gui/fWelcomeFrame.h"
#include "gui/korApplication.h"
#include "gui/korHelp.h"
#include "gui/korProjectItemsModel.h"
#include "korCountRows.h"
#include "korGuiFixture.h"
#include "korGuiModal.h"
#include "korProcess.h"

namespace kor::test {

namespace {
constexpr int mrYes = 6, mrNo = 7;

// Clicks the button of that caption in the next message box, and keeps the box's text.
void PressButton(const QString& caption, QString* text = nullptr) {
  OnModal<QMessageBox>([caption, text](QMessageBox* box) {
    if (text) *text = box->text();
    for (QAbstractButton* button : box->buttons())
      if (button->text() == caption) button->click();
  });
}

std::int64_t Count(const std::string& database, const std::string& select) { return CountRows(database, select); }

QStringList MemoLines(const TfrmRunProject& window) {
  return window.memProgressLines->toPlainText().split('\n');
}

// The lines without their time stamps.
QStringList Unstamped(const QStringList& lines) {
  QStringList out;
  for (const QString& line : lines) out << QString(line).remove(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d: "));
  return out;
}

void SetRunAnswer(int answer) {
  SetDSAShow("", "project.runsingle", false);
  SetDSAModalResult("", "project.runsingle", answer);
}

// The memo is cleared when a run starts, and its last lines are the totals.
bool WaitForRunEnd(TfrmRunProject& window) {
  return QTest::qWaitFor(
      [&] { return !window.IsRunning() && window.memProgressLines->toPlainText().contains("Finished run for"); }, 120000);
}
}  // namespace

// Takes the pages the program opens in the desktop's browser, so that tests open none.
class TOpenedUrls : public QObject {
  Q_OBJECT
public:
  QList<QUrl> Urls;
public slots:
  void Open(const QUrl& url) { Urls << url; }
};

class TGuiTest : public TGuiTestBase {
  Q_OBJECT

private:
  TOpenedUrls opened_;
  std::string shop_;


  TkorFillProjectInfo& Project(const std::string& name) {
    TkorFillProjectInfo* header = FindProjectByName(name);
    if (!header) qFatal("no project %s", name.c_str());
    return *header;
  }

  QTreeWidgetItem* NavigationItem(const QString& caption) {
    auto found = main_->NavigationBar()->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
  }

private slots:
  void initTestCase() {
    MakeStore();
    // The stored projects: the shop, a big one to abort, and one whose database goes away.
    shop_ = RegisterShop();
    QCOMPARE(Korvane("project import '" + ShopProject + "' --database shop").exitCode, 0);
    std::string big = ReadFile(ShopProject);
    big = std::regex_replace(big, std::regex("ROWS=\"20\""), "ROWS=\"5000000\"", std::regex_constants::format_first_only);
    WriteFile(folder_->File("big.xml"), big);
    QCOMPARE(Korvane("project import '" + folder_->File("big.xml") + "' --database shop --name Big").exitCode, 0);
    std::string gone = RegisterShop("gone", "gone.fdb");
    QCOMPARE(Korvane("project import '" + ShopProject + "' --database gone --name Gone").exitCode, 0);
    std::filesystem::remove(gone);

    QDesktopServices::setUrlHandler("file", &opened_, "Open");
    StartMain();
  }

  void cleanupTestCase() { main_.reset(); }

  // The welcome page first; the navigation bar switches frames, and the frame shown already
  // is not made again.
  // Dates shown and read back keep their wall-clock time in a zone with summer time, and in
  // 1899, when local mean time had no whole-hour offset.
  void DatesKeepTheirWallClockTime() {
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    tzset();
    struct Case {
      TDateTime value;
      QDateTime shown;
    };
    const Case cases[] = {
        {45474.5, QDateTime(QDate(2024, 7, 1), QTime(12, 0))},
        {45292.25, QDateTime(QDate(2024, 1, 1), QTime(6, 0))},
        {0.75, QDateTime(QDate(1899, 12, 30), QTime(18, 0))},
        {-1.25, QDateTime(QDate(1899, 12, 28), QTime(18, 0))},
    };
    for (const Case& c : cases) {
      QCOMPARE(ToQDateTime(c.value), c.shown);
      QCOMPARE(FromQDateTime(c.shown), c.value);
    }
    if (zone.isNull())
      qunsetenv("TZ");
    else
      qputenv("TZ", zone);
    tzset();
  }

  void NavigationSwitchesFrames() {
    QVERIFY(qobject_cast<TfrmWelcomeFrame*>(main_->CurrentFrame()));
    QTreeWidgetItem* list = NavigationItem("Show Project List");
    QVERIFY(list);
    emit main_->NavigationBar()->itemClicked(list, 0);
    auto* frame = qobject_cast<TfrmListProjectsFrame*>(main_->CurrentFrame());
    QVERIFY(frame);
    QPointer<TfrmKORFrame> first = frame;
    emit main_->NavigationBar()->itemClicked(list, 0);
    QVERIFY(first);
    QCOMPARE(main_->CurrentFrame(), first.data());
    QCOMPARE(frame->View()->model()->rowCount(), 3);
    QVERIFY(frame->aNewProject->isEnabled());
    QVERIFY(frame->aEditProject->isEnabled());
    QVERIFY(frame->aRunProject->isEnabled());
    // The bar marks the page shown, however it was reached.
    main_->aDatabaseList->trigger();
    QCOMPARE(main_->NavigationBar()->currentItem(), NavigationItem("Show Database List"));
    main_->aHome->trigger();
    QVERIFY(qobject_cast<TfrmWelcomeFrame*>(main_->CurrentFrame()));
    QVERIFY(main_->NavigationBar()->selectedItems().isEmpty());
  }

  // Every item of the navigation bar and every entry of the main menu leads somewhere.
  void EveryActionIsEnabled() {
    QTreeWidget* bar = main_->NavigationBar();
    for (int g = 0; g < bar->topLevelItemCount(); ++g)
      for (int i = 0; i < bar->topLevelItem(g)->childCount(); ++i) {
        QTreeWidgetItem* item = bar->topLevelItem(g)->child(i);
        QVERIFY2(item->flags() & Qt::ItemIsEnabled, qPrintable(item->text(0)));
        // From the desktop's theme, or the built-in set where it has none.
        QVERIFY2(!item->icon(0).pixmap(16).isNull(), qPrintable(item->text(0)));
      }
    QList<QAction*> entries = main_->menuBar()->actions();
    for (qsizetype i = 0; i < entries.size(); ++i) {
      QVERIFY2(entries[i]->isEnabled(), qPrintable(entries[i]->text()));
      if (QMenu* menu = entries[i]->menu()) entries += menu->actions();
    }
    QVERIFY(entries.size() > 20);
  }

  // kor:: links are answered by the main window and never followed.
  void WelcomeLinksAreMessages() {
    auto* welcome = main_->ShowFrame<TfrmWelcomeFrame>();
    const QUrl page = welcome->Browser()->source();
    emit welcome->Browser()->anchorClicked(QUrl("kor::callhelp_howto"));
    QTRY_COMPARE(main_->LastHelpContext(), 9000);
    QCOMPARE(welcome->Browser()->source(), page);
    QCOMPARE(main_->CurrentFrame(), welcome);
    emit welcome->Browser()->anchorClicked(QUrl("KOR::CALLHELP_SAMPLEVIDEO"));
    QTRY_COMPARE(main_->LastHelpContext(), 120);
    QCOMPARE(opened_.Urls.size(), 2);
    QCOMPARE(opened_.Urls[0].fileName(), QString("howto.htm"));
    QCOMPARE(opened_.Urls[1].fileName(), QString("example-shop.htm"));
    // What cannot be opened is said, with where it is.
    QString said;
    AnswerBox(QMessageBox::Ok, &said);
    OpenLocalPath(main_.get(), "/nowhere/samples", "The sample scripts folder");
    QCOMPARE(said, QString("The sample scripts folder is not there: /nowhere/samples"));
  }

  // F1 opens the page of what has the focus: the frame's, a dialog's, else the contents.
  void ContextHelpOpensThePageOfTheFocus() {
    opened_.Urls.clear();
    auto* list = main_->ShowFrame<TfrmListProjectsFrame>();
    list->View()->setFocus();
    main_->aContextHelp->trigger();
    main_->ShowFrame<TfrmWelcomeFrame>()->setFocus();
    main_->aContextHelp->trigger();
    main_->aHelp->trigger();
    SetRunAnswer(mrNo);
    std::unique_ptr<TfrmRunProject> window = TfrmRunProject::Create(main_.get(), Project("shop-project"), false);
    window->show();
    window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window.get());
    QTest::keyClick(window.get(), Qt::Key_F1);
    const QStringList expected = {"projects.htm#list", "index.htm", "index.htm", "projects.htm#run"};
    QStringList pages;
    for (const QUrl& url : opened_.Urls) {
      QVERIFY2(QFileInfo::exists(url.toLocalFile()), qPrintable(url.toString()));
      pages << url.fileName() + (url.hasFragment() ? "#" + url.fragment() : "");
    }
    QCOMPARE(pages, expected);
  }

  // Every link between the help pages leads to a page and an anchor that exist.
  void HelpPagesLinkToWhatExists() {
    const QDir help(QString::fromStdString(Folders().CommonDataFolder + "Help"));
    const QStringList pages = help.entryList({"*.htm"});
    QVERIFY(pages.contains("index.htm"));
    const QRegularExpression link("href=\"([^\"#:]*)(?:#([^\"]*))?\"");
    for (const QString& page : pages) {
      const QString text = QString::fromStdString(ReadFile(help.filePath(page).toStdString()));
      for (auto match = link.globalMatch(text); match.hasNext();) {
        const auto found = match.next();
        const QString target = found.captured(1).isEmpty() ? page : found.captured(1);
        QVERIFY2(help.exists(target), qPrintable(page + " links to " + target));
        if (!found.captured(2).isEmpty()) {
          const QString anchor = "id=\"" + found.captured(2) + "\"";
          QVERIFY2(QString::fromStdString(ReadFile(help.filePath(target).toStdString())).contains(anchor),
                   qPrintable(page + " links to " + target + "#" + found.captured(2)));
        }
      }
    }
    for (int context : {0, 120, 200, 210, 300, 310, 320, 330, 340, 400, 410, 430, 9000}) {
      const QUrl url = HelpPageUrl(context);
      QVERIFY2(QFileInfo::exists(url.toLocalFile()), qPrintable(url.toString()));
      if (url.hasFragment())
        QVERIFY2(QString::fromStdString(ReadFile(url.toLocalFile().toStdString())).contains("id=\"" + url.fragment() + "\""),
                 qPrintable(url.toString()));
    }
  }

  void ErrorsLoseTheirStatement() {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"violation of PRIMARY KEY\nSTATEMENT:\ninsert into T values (1)", "violation of PRIMARY KEY"},
        {"  no statement here ", "no statement here"},
        {"STATEMENT: select 1", ""},
    };
    for (const auto& [message, shown] : cases) QCOMPARE(TfrmMessage::CutStatement(message), shown);
    QString text;
    AnswerBox(QMessageBox::Ok, &text);
    TfrmMessage::ShowError(main_.get(), "lock conflict STATEMENT: update X");
    QCOMPARE(text, QString("lock conflict"));
  }

  // No to the run question: nothing runs, Start stays enabled.
  void RunQuestionAnsweredNo() {
    SetRunAnswer(mrNo);
    std::unique_ptr<TfrmRunProject> window = TfrmRunProject::Create(main_.get(), Project("shop-project"), false);
    QVERIFY(window);
    window->show();
    QTest::qWait(200);
    QVERIFY(window->aRunStart->isEnabled());
    QVERIFY(!window->IsRunning());
    QVERIFY(window->memProgressLines->toPlainText().isEmpty());
  }

  // A whole run: the lines of every step in order, the totals over two starts, the log saved.
  void RunShowsProgressAndSavesTheLog() {
    SetRunAnswer(mrYes);
    std::unique_ptr<TfrmRunProject> window = TfrmRunProject::Create(main_.get(), Project("shop-project"), false);
    QVERIFY(window);
    QCOMPARE(window->lbDatabases->count(), 1);
    QVERIFY(!(window->lbDatabases->item(0)->flags() & Qt::ItemIsEnabled));
    QCOMPARE(window->lbDatabases->item(0)->checkState(), Qt::Checked);
    window->show();
    QVERIFY(WaitForRunEnd(*window));
    QVERIFY(window->windowTitle().contains("Run Project \"shop-project\", data target: Database"));
    const QStringList lines = Unstamped(MemoLines(*window));
    const QStringList expected = {"Started.",
                                  "Data target: Database",
                                  "Preparing for item \"CATEGORY\".",
                                  "Starting processing item \"CATEGORY\" 20 times.",
                                  "Processing 20 times resulted in 20 rows for item \"CATEGORY\".",
                                  "Preparing for item \"CUSTOMER\".",
                                  "Finished.",
                                  "Finished run for 1 project"};
    int at = 0;
    for (const QString& line : expected) {
      const int found = lines.indexOf(line, at);
      QVERIFY2(found >= 0, qPrintable(line + "\n" + lines.join("\n")));
      at = found + 1;
    }
    QVERIFY(lines.first().startsWith("Started."));
    QVERIFY(MemoLines(*window).first().contains(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d: Started\\.$")));
    const std::int64_t firstTotal = window->TotalInserted();
    const std::int64_t firstAttempted = window->TotalAttempted();
    QVERIFY(firstTotal > 20);
    QVERIFY(lines.contains(QString("Total number of rows generated: %1").arg(firstTotal)));
    QVERIFY(lines.contains(QString("Total number of failed rows: %1").arg(window->TotalAttempted() - firstTotal)));
    for (int i = 0; i < window->lbProjects->count(); ++i)
      QCOMPARE(window->lbProjects->item(i)->checkState(), Qt::Checked);
    QVERIFY(window->aSaveLog->isEnabled());

    window->memProgressLines->clear();
    window->aRunStart->trigger();
    QVERIFY(WaitForRunEnd(*window));
    // The second run meets the first one's keys; its rows still add to the totals.
    // Every item but the order lines makes a fixed number of rows: 670 of them.
    QVERIFY2(window->TotalAttempted() - firstAttempted >= 670,
             qPrintable(QString("%1 %2").arg(window->TotalAttempted()).arg(firstAttempted)));
    QVERIFY(window->TotalInserted() >= firstTotal);
    QVERIFY(Unstamped(MemoLines(*window)).contains(QString("Total number of rows attempted: %1").arg(window->TotalAttempted())));

    QString saved;
    AnswerBox(QMessageBox::Ok, &saved);
    window->aSaveLog->trigger();
    QCOMPARE(saved, QString("Log saved."));
    QVERIFY(!window->aSaveLog->isEnabled());
    ProcessResult logs = Korvane("log list shop-project");
    QCOMPARE(QString::fromStdString(logs.output).count("shop-project"), 2);
    window->accept();
    QVERIFY(!window->isVisible());
    // The window's place is kept for the next time.
    QVERIFY(TIniFile(GetMiscSettingsFileName()).SectionExists("Forms\\TfrmRunProject"));
  }

  // A restore the user does not confirm changes nothing.
  void CancelledRestore() {
    const int projects = static_cast<int>(ProjectsInListOrder().size());
    QString asked;
    AnswerBox(QMessageBox::No, &asked);
    main_->aRestoreUserData->trigger();
    QVERIFY(asked.startsWith("Restoring a previously created data backup will erase all your current projects"));
    QVERIFY(main_->isVisible());
    QCOMPARE(static_cast<int>(ProjectsInListOrder().size()), projects);
  }

  // Closing while the run goes on is refused; the abort question stops it part way.
  void AbortMidRun() {
    SetRunAnswer(mrYes);
    const std::int64_t before = Count(shop_, "select count(*) from CATEGORY");
    std::unique_ptr<TfrmRunProject> window = TfrmRunProject::Create(main_.get(), Project("Big"), false);
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitFor([&] { return window->memProgressLines->toPlainText().contains("Starting processing item \"CATEGORY\""); }, 60000));
    QVERIFY(window->IsRunning());
    QString refused;
    PressButton("&Keep Running", &refused);
    window->close();
    QCOMPARE(refused, QString("Cannot close while running."));
    QVERIFY(window->isVisible());

    QString asked;
    AnswerBox(QMessageBox::Yes, &asked);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QCOMPARE(asked, QString("Abort the data generation process?"));
    QVERIFY(WaitForRunEnd(*window));
    QVERIFY(window->TotalAttempted() < 5000000);
    QVERIFY(window->TotalAttempted() > 0);
    // Where it stopped, and what of that item stays in the database.
    const QStringList lines = Unstamped(MemoLines(*window));
    const std::int64_t kept = Count(shop_, "select count(*) from CATEGORY") - before;
    const int aborted = lines.indexOf(QRegularExpression("Run aborted by the user during item .*"));
    QVERIFY2(aborted > 0, qPrintable(lines.mid(lines.size() - 15).join("\n")));
    QCOMPARE(lines[aborted], QString("Run aborted by the user during item \"CATEGORY\": %1 rows attempted, %2 rows kept.")
                                 .arg(window->TotalAttempted())
                                 .arg(kept));
    QVERIFY(lines.indexOf("Finished.") > aborted);
    // The abort warning makes the close ask about the log; the answer is kept as asked.
    QString question;
    AnswerBox(QMessageBox::No, &question);
    window->close();
    QVERIFY(question.startsWith("There are warnings and/or errors in the log."));
    QVERIFY(!window->isVisible());
  }

  // Closing while running offers to abort: the window goes once the run has stopped.
  void AbortAndClose() {
    SetRunAnswer(mrYes);
    std::unique_ptr<TfrmRunProject> window = TfrmRunProject::Create(main_.get(), Project("Big"), false);
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitFor([&] { return window->memProgressLines->toPlainText().contains("Starting processing item"); }, 60000));
    PressButton("&Abort and Close");
    window->close();
    AnswerBox(QMessageBox::No);  // the log question: the abort is a warning
    QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 60000);
    QVERIFY(!window->IsRunning());
  }

  // Only the ticked items run; the database is attached for the run only, so that other
  // programs can open it before and after.
  void TickedItemsRunAndTheDatabaseIsLetGo() {
    SetRunAnswer(mrNo);
    std::unique_ptr<TfrmRunProject> window = TfrmRunProject::Create(main_.get(), Project("shop-project"), false);
    QVERIFY(window);
    window->show();
    QTest::qWait(200);
    QVERIFY(window->lbProjects->count() > 2);
    for (int i = 0; i < window->lbProjects->count(); ++i)
      window->lbProjects->item(i)->setCheckState(window->lbProjects->item(i)->text() == "CATEGORY" ? Qt::Checked
                                                                                                    : Qt::Unchecked);
    const std::int64_t customers = Count(shop_, "select count(*) from CUSTOMER");
    SetRunAnswer(mrYes);
    window->aRunStart->trigger();
    QVERIFY(WaitForRunEnd(*window));
    const QStringList lines = Unstamped(MemoLines(*window));
    QVERIFY2(lines.contains("Preparing for item \"CATEGORY\"."), qPrintable(lines.join("\n")));
    QVERIFY2(!lines.contains("Preparing for item \"CUSTOMER\"."), qPrintable(lines.join("\n")));
    QVERIFY(!window->IsConnected());
    QCOMPARE(Korvane("database test shop").exitCode, 0);
    QCOMPARE(Count(shop_, "select count(*) from CUSTOMER"), customers);
    // None ticked: nothing runs, the user is told.
    for (int i = 0; i < window->lbProjects->count(); ++i) window->lbProjects->item(i)->setCheckState(Qt::Unchecked);
    QString told;
    AnswerBox(QMessageBox::Ok, &told);
    window->aRunStart->trigger();
    QCOMPARE(told, QString("Tick at least one item to generate data for."));
    QVERIFY(!window->IsRunning());
  }

  // A project suggested from the schema, run twice from one window and once more from a new
  // one: every run adds rows to every table, none meets the keys of a run before.
  void RunsAgainAddRows() {
    const std::string file = folder_->File("suggested.xml");
    QCOMPARE(Korvane("init '" + shop_ + "' --out '" + file + "' --rows 50").exitCode, 0);
    ImportProject(file, *FindRegistrationByAlias("shop"), "Suggested");
    std::vector<std::string> tables;
    for (const char* table : {"CATEGORY", "CUSTOMER", "PRODUCT", "ORDERS", "ORDER_LINE", "REVIEW"})
      tables.push_back(table);
    auto counts = [&] {
      std::vector<std::int64_t> n;
      for (const std::string& table : tables) n.push_back(Count(shop_, "select count(*) from " + table));
      return n;
    };
    SetRunAnswer(mrYes);
    std::vector<std::int64_t> last = counts();
    auto runOnce = [&](TfrmRunProject& window, std::int64_t attemptedBefore, std::int64_t insertedBefore) {
      QVERIFY(WaitForRunEnd(window));
      const std::int64_t failed = (window.TotalAttempted() - attemptedBefore) - (window.TotalInserted() - insertedBefore);
      QVERIFY2(failed == 0, qPrintable(QString("%1 failed rows").arg(failed)));
      const std::vector<std::int64_t> now = counts();
      for (std::size_t i = 0; i < tables.size(); ++i) QVERIFY2(now[i] > last[i], tables[i].c_str());
      last = now;
    };
    std::unique_ptr<TfrmRunProject> window = TfrmRunProject::Create(main_.get(), Project("Suggested"), false);
    QVERIFY(window);
    window->show();
    runOnce(*window, 0, 0);
    const std::int64_t attempted = window->TotalAttempted(), inserted = window->TotalInserted();
    window->aRunStart->trigger();
    runOnce(*window, attempted, inserted);
    window->accept();
    window = TfrmRunProject::Create(main_.get(), Project("Suggested"), false);
    window->show();
    runOnce(*window, 0, 0);
    window->accept();
    // Two starts of the program that run it unattended.
    const std::string number = std::to_string(ProjectNumber(Project("Suggested")));
    for (int start = 0; start < 2; ++start) {
      ProcessResult run = RunProcess(environment_ + " QT_QPA_PLATFORM=offscreen " + KORVANE_GUI_EXE + " -r " + number +
                                     " -s nosplash");
      QVERIFY2(run.exitCode == 0, run.output.c_str());
      const std::vector<std::int64_t> now = counts();
      for (std::size_t i = 0; i < tables.size(); ++i) QVERIFY2(now[i] > last[i], tables[i].c_str());
      last = now;
    }
  }

  // -r on the first activation: the navigation bar goes off and the progress frame shows a
  // line per step while the stored project runs; -s alone closes the window at once.
  void CommandLineSwitches() {
    const std::string number = std::to_string(ProjectNumber(Project("shop-project")));
    TfrmMain unattended({"-r", number});
    unattended.show();
    QVERIFY(QTest::qWaitFor([] { return TfrmCommandLineRun::Running() != nullptr; }, 10000));
    QPlainTextEdit* memo = TfrmCommandLineRun::Running()->memCmdLineProgress;
    QVERIFY(QTest::qWaitFor([&] { return memo->toPlainText().contains("Finished!"); }, 120000));
    QVERIFY(!unattended.NavigationBar()->isEnabled());
    const QStringList lines = memo->toPlainText().split('\n');
    QCOMPARE(lines.first(), QString::fromStdString("Attempting to run project " + number + "..."));
    // The shop holds the rows of the runs before: what is inserted depends on them.
    QVERIFY2(lines.indexOf(QRegularExpression("^CATEGORY: 20 rows attempted, \\d+ inserted$")) > 0,
             qPrintable(lines.join("\n")));
    QVERIFY(unattended.isVisible());

    TfrmMain closing({"-s"});
    closing.show();
    QVERIFY(QTest::qWaitFor([&] { return !closing.isVisible(); }, 10000));
  }

  // The splash goes on its timer, the about dialog on a click; both free themselves.
  void SplashAndAboutGoAway() {
    QPointer<TfrmSplash> splash = new TfrmSplash(50);
    splash->show();
    QTRY_VERIFY(!splash);
    main_->aAbout->trigger();
    auto* about = main_->findChild<TfrmAbout*>();
    QVERIFY(about);
    QPointer<TfrmAbout> watched = about;
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QVERIFY(about->findChild<QLabel*>()->text().isEmpty());
    QTest::mouseClick(about->findChild<QLabel*>(), Qt::LeftButton);
    QTRY_VERIFY(!watched);
  }

  // An error no window handles goes to the message dialog; the program goes on.
  void UnhandledErrorsShowTheMessageDialog() {
    QString shown;
    AnswerBox(QMessageBox::Ok, &shown);
    QTimer::singleShot(0, main_.get(), [] { throw Exception("deadlock\nSTATEMENT: update T set A = 1"); });
    QTRY_COMPARE(shown, QString("deadlock"));
    QVERIFY(main_->isVisible());
  }

  void MessagesGoToTheClipboard() {
    TfrmMessage messages(main_.get());
    messages.AddMessage(0, "  first ");
    messages.AddMessage(2, "second  ");
    QPushButton* copy = nullptr;
    for (QPushButton* button : messages.findChildren<QPushButton*>())
      if (button->text() == "Copy to Clipboard") copy = button;
    QVERIFY(copy);
    copy->click();
    QCOMPARE(QApplication::clipboard()->text(), QString("first \nsecond"));
    QVERIFY(messages.CancelButton()->isEnabled());
    // A long message is as high as its lines, not cut off.
    messages.AddMessage(1, "Connection to database failed, error: \r\nI/O error during \"open\" operation for file "
                           "\"/srv/a/rather/long/path/to/the/database/file/that/does/not/exist/anymore.fdb\"\n"
                           "Error while trying to open file\nNo such file or directory");
    messages.show();
    const int lines = 4;
    QVERIFY2(messages.RowHeight(2) >= lines * messages.fontMetrics().lineSpacing(),
             qPrintable(QString::number(messages.RowHeight(2))));
  }

  // A database that is down: the error, one stored log with it, and no window.
  void DatabaseDown() {
    QString shown;
    AnswerBox(QMessageBox::Ok, &shown);
    std::unique_ptr<TfrmRunProject> window = TfrmRunProject::Create(main_.get(), Project("Gone"), false);
    QVERIFY(!window);
    QVERIFY2(shown.startsWith("Unable to connect to target database, message:"), qPrintable(shown));
    ProcessResult logs = Korvane("log list Gone");
    QCOMPARE(QString::fromStdString(logs.output).count("Gone"), 1);
    QVERIFY2(QString::fromStdString(logs.output).contains("1 errors"), logs.output.c_str());
  }

  // An additional database that is not registered stops the run as on the command line: the
  // error names it, and no window opens.
  void UnregisteredAdditionalDatabase() {
    TkorFillProjectInfo& header = Project("shop-project");
    const std::vector<std::string> before = header.AdditionalDatabaseIDs();
    header.SetAdditionalDatabaseIDs({"{00000000-0000-0000-0000-000000000001}"});
    QString shown;
    AnswerBox(QMessageBox::Ok, &shown);
    std::unique_ptr<TfrmRunProject> window = TfrmRunProject::Create(main_.get(), header, false);
    header.SetAdditionalDatabaseIDs(before);
    QVERIFY(!window);
    QCOMPARE(shown, QString("The project \"shop-project\" names an additional database that is not registered: "
                            "{00000000-0000-0000-0000-000000000001}"));
  }

  // The editor's line for the spread of rows: shown only for rows in a range, stored when it
  // reads, marked with the reason and kept out when it does not; the items list names the shape.
  void RowsDistributionLine() {
    std::unique_ptr<TkorFillProjectInfo> header = TkorFillProjectManager::Instance().NewHeader();
    header->SetDefaultDatabase(FindRegistrationByAlias("shop"));
    std::unique_ptr<TfrmProjectEditor> editor = TfrmProjectEditor::Create(main_.get(), *header);
    QVERIFY(editor);
    TkorFillable* orders = editor->Project().FindItem("ORDERS");
    QVERIFY(orders);
    editor->SelectItem(*orders);
    QLineEdit* shape = editor->edRowsDistribution;
    auto rowsText = [&] { return editor->ItemsModel().IndexOf(*orders).siblingAtColumn(1).data().toString(); };
    auto edit = [](QLineEdit* line, const QString& text) {
      line->setText(text);
      emit line->textEdited(text);
    };
    const std::pair<TItemFillMode, bool> shownFor[] = {
        {fmFixedRows, false}, {fmRandomRows, true}, {fmAllFromLookup, false}, {fmForEachMaster, true}};
    for (const auto& [mode, shown] : shownFor) {
      editor->cbMethod->setCurrentIndex(mode);
      QCOMPARE(shape->isVisibleTo(editor->grpItem), shown);
    }
    QVERIFY(editor->ChooseMaster("CUSTOMER"));
    edit(editor->edRowsFrom, "0");
    edit(editor->edRowsTo, "10");
    QVERIFY(shape->toolTip().contains("poisson(3)"));

    edit(shape, "poisson(3)");
    QCOMPARE(orders->RowsDistribution.Text(), std::string("poisson(3)"));
    QCOMPARE(rowsText(), QString("0 - 10 rows per \"CUSTOMER\", poisson(3)"));
    edit(shape, "normal(1)");
    QCOMPARE(orders->RowsDistribution.Text(), std::string("poisson(3)"));
    QCOMPARE(shape->toolTip(),
             QString("\"normal(1)\": normal takes a mean and a standard deviation, e.g. normal(50, 10)."));
    // Left marked, it is named on the way to another item; back on the item, the stored shape.
    QString told;
    AnswerBox(QMessageBox::Ok, &told);
    editor->SelectItem(*editor->Project().FindItem("CUSTOMER"));
    QCOMPARE(told, QString("ORDERS: \"normal(1)\" is not a valid value for \"Rows distribution\"; the value before it "
                           "is kept."));
    editor->SelectItem(*orders);
    QCOMPARE(shape->text(), QString("poisson(3)"));
    QVERIFY(shape->toolTip().contains("histogram("));
    edit(shape, "");
    QVERIFY(orders->RowsDistribution.IsUniform());
    QCOMPARE(rowsText(), QString("0 - 10 rows per \"CUSTOMER\""));
  }

  // Last, as it closes the main window: a restore brings back what the backup held, then the
  // program starts again.
  void BackupThenRestoreRestarts() {
    const QString file = QString::fromStdString(folder_->File("user.korbak"));
    QString said;
    AnswerBox(QMessageBox::Ok, &said);
    main_->BackupUserDataTo(file);
    QCOMPARE(said, QString("Backup finished."));
    // The program starts again after a restore because its loaded lists are the old ones:
    // the store is read through the command line here.
    auto stored = [&] { return QString::fromStdString(Korvane("project list").output).contains("Big"); };
    QCOMPARE(Korvane("project remove Big").exitCode, 0);
    QVERIFY(!stored());
    int restarts = 0;
    main_->Restart = [&] { ++restarts; };
    AnswerBox(QMessageBox::Ok, &said);
    main_->RestoreUserDataFrom(file);
    QCOMPARE(said, QString("Restore finished, the application will now be restarted."));
    QCOMPARE(restarts, 1);
    QVERIFY(!main_->isVisible());
    QVERIFY(stored());
  }
};

}  // namespace kor::test

KORVANE_GUI_TEST_MAIN(kor::test::TGuiTest)
#include "korGuiTest.moc"
