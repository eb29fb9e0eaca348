// korvane-gui: the desktop program.

#include <QMessageBox>

#include <string>
#include <vector>

#include "app/korCommandLineSwitches.h"
#include "app/korProgramStart.h"
#include "gui/fMain.h"
#include "gui/fMessage.h"
#include "gui/fSplash.h"
#include "gui/korApplication.h"

int main(int argc, char* argv[]) {
  kor::TKorApplication app(argc, argv);
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!kor::FindCmdLineSwitch(args, "nosplash")) {
    (new kor::TfrmSplash)->show();
    QApplication::processEvents();
  }
  std::unique_ptr<kor::TfrmMain> window;
  try {
    kor::StartProgram();
    window = std::make_unique<kor::TfrmMain>(args);
  } catch (const std::exception& e) {
    // Before the main window there is no settings store to read the message dialog's from.
    QMessageBox::critical(nullptr, "Korvane", kor::TfrmMessage::CutStatement(e.what()).c_str());
    return 1;
  }
  window->show();
  return app.exec();
}
