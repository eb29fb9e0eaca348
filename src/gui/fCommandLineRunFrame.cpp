/*
 * Keeps one command-line progress frame reachable through Running. The constructor stores itself
 * in a file-level pointer, the destructor clears it, and AddLine appends to the read-only memo.
 */
#include "gui/fCommandLineRunFrame.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "foundation/korException.h"

namespace kor {

namespace {
TfrmCommandLineRun* running = nullptr;
}

TfrmCommandLineRun::TfrmCommandLineRun(QWidget* parent) : TfrmKORFrame(parent) {
  // Only one frame may exist at a time, since a second would overwrite the pointer Running
  // returns.
  KOR_ASSERT(running == nullptr, "A second command-line progress frame");
  running = this;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  memCmdLineProgress = new QPlainTextEdit(this);
  memCmdLineProgress->setReadOnly(true);
  layout->addWidget(memCmdLineProgress, 1);
  lblStatus = new QLabel(this);
  layout->addWidget(lblStatus);
}

TfrmCommandLineRun::~TfrmCommandLineRun() { running = nullptr; }

TfrmCommandLineRun* TfrmCommandLineRun::Running() { return running; }

void TfrmCommandLineRun::AddLine(const std::string& text) {
  memCmdLineProgress->appendPlainText(QString::fromStdString(text));
  // Processing events after each line lets the new line show even while the caller's steps keep it
  // away from the event loop.
  QApplication::processEvents();
}

}  // namespace kor
