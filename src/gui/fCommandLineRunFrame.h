#pragma once
// The progress frame of the unattended switches: one memo line per step.

#include <string>

#include "gui/fKORFrame.h"

class QLabel;
class QPlainTextEdit;

namespace kor {

class TfrmCommandLineRun : public TfrmKORFrame {
  Q_OBJECT
public:
  explicit TfrmCommandLineRun(QWidget* parent = nullptr);
  ~TfrmCommandLineRun() override;
  // The one frame that exists, or nullptr.
  static TfrmCommandLineRun* Running();

  // An empty text adds an empty line.
  void AddLine(const std::string& text);

  QPlainTextEdit* memCmdLineProgress;
  QLabel* lblStatus;
};

}  // namespace kor
