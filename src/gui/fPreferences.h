#pragma once
// "Preferences": the user's settings that the program's own windows do not change in passing.

#include "gui/fKORForm.h"

class QCheckBox;
class QPushButton;

namespace kor {

class TfrmPreferences : public TfrmKORForm {
  Q_OBJECT
public:
  explicit TfrmPreferences(QWidget* parent = nullptr);

  // DontShowForMessagesOnly: the messages window stays away when it has only messages.
  QCheckBox* chkDontShowForMessagesOnly;
  // Forgets every "Don't ask me again" answer: the questions are asked again.
  QPushButton* btnResetQuestions;
};

}  // namespace kor
