/*
 * Names the program and installs the icon fallback before any window exists, and turns a
 * std::exception thrown while an event is delivered into an error dialog over the active window.
 */
#include "gui/korApplication.h"

#include "gui/fMessage.h"
#include "gui/korIcons.h"

namespace kor {

TKorApplication::TKorApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationDisplayName("Korvane 3 for InterBase");
  InstallIconFallback();
}

bool TKorApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    TfrmMessage::ShowError(activeWindow(), e.what());
  }
  return false;
}

}  // namespace kor
