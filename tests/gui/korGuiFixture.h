#pragma once
// What every GUI test program starts from: a store of its own in a temp KORVANE_HOME, the
// example shop registered through the command line, and the main window as a user starts it.

#include <QObject>
#include <QtTest>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/korProgramStart.h"
#include "gui/fMain.h"
#include "gui/korApplication.h"
#include "korProcess.h"

namespace kor::test {

inline const std::string ShopProject = std::string(KORVANE_SOURCE_DIR) + "/examples/shop/shop-project.xml";

class TGuiTestBase : public QObject {
protected:
  std::unique_ptr<TempFolder> folder_;
  std::string environment_;
  std::unique_ptr<TfrmMain> main_;

  ProcessResult Korvane(const std::string& arguments) { return RunKorvane(environment_, arguments); }

  // The temp KORVANE_HOME, for this program and the command lines it runs.
  void MakeStore() {
    folder_ = std::make_unique<TempFolder>();
    const std::string home = folder_->File("home");
    setenv("KORVANE_HOME", home.c_str(), 1);
    environment_ = "env KORVANE_HOME='" + home + "'";
  }

  // An example shop database registered under the alias; its file.
  std::string RegisterShop(const std::string& alias = "shop", const std::string& file = "shop.fdb") {
    const std::string database = CreateShop(*folder_, file);
    ProcessResult added = Korvane("database add " + alias + " --database '" + database + "'");
    if (added.exitCode != 0) qFatal("database add %s: %s", alias.c_str(), added.output.c_str());
    return database;
  }

  // The program's start: settings, the store, the main window shown.
  void StartMain() {
    StartProgram();
    main_ = std::make_unique<TfrmMain>(std::vector<std::string>{});
    main_->show();
    if (!QTest::qWaitForWindowExposed(main_.get())) qFatal("the main window is not shown");
  }
};

}  // namespace kor::test

// The program's main: the application object the program uses, then the test's slots.
#define KORVANE_GUI_TEST_MAIN(TestClass)          \
  int main(int argc, char* argv[]) {              \
    kor::TKorApplication app(argc, argv);         \
    TestClass test;                               \
    return QTest::qExec(&test, argc, argv);       \
  }
