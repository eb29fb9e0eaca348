#pragma once
// The message dialog ("Messages"): a list of messages with an icon per kind, and the
// application's error dialog. Also the questions the user may stop being asked.

#include <QString>
#include <cstdint>
#include <string>

#include "gui/fKORForm.h"

class QCheckBox;
class QListWidget;
class QPushButton;

namespace kor {

class TfrmMessage : public TfrmKORForm {
  Q_OBJECT
public:
  explicit TfrmMessage(QWidget* parent = nullptr);

  // Kinds as in a run's log: 0 warning, 1 error, 2 message.
  void AddMessage(std::uint8_t kind, const std::string& text);
  // All messages joined by line breaks, trimmed ("Copy to Clipboard").
  QString AllText() const;
  QPushButton* CancelButton() const { return cancel_; }
  QCheckBox* DontShowCheck() const { return dontShow_; }

  // The application's error dialog: the message without the statement a database error
  // carries after "STATEMENT:".
  static void ShowError(QWidget* parent, const std::string& message);
  static std::string CutStatement(const std::string& message);

  // The height the message's line takes, its text wrapped to the list's width.
  int RowHeight(int row) const;

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  void FitRows();
  QListWidget* list_;
  QCheckBox* dontShow_;
  QPushButton* cancel_;
};

// Asks a Yes/No question unless the user ticked "Don't ask me again" for the key before; then
// the answer given then. True for Yes. A confirmation of something that cannot be undone
// (noByDefault) offers Yes, No and Cancel with No first: Cancel counts as No and is not kept.
bool AskQuestion(QWidget* parent, const QString& text, const char* dontAskKey = nullptr, bool noByDefault = false);

}  // namespace kor
