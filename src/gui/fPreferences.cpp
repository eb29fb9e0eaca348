/*
 * Shows the user's preferences: a checkbox stored in the program settings as "1" or "0", and a
 * button that clears every "Don't ask me again" answer. The checkbox value is written and the
 * settings saved only on OK. The reset is applied as soon as the button is clicked, and Cancel
 * does not undo it.
 */
#include "gui/fPreferences.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/korProgramStart.h"
#include "foundation/lxSettings.h"

namespace kor {

TfrmPreferences::TfrmPreferences(QWidget* parent) : TfrmKORForm(parent) {
  setWindowTitle("Preferences");
  auto* layout = new QVBoxLayout(this);
  auto* messages = new QGroupBox("Messages", this);
  auto* messagesLayout = new QVBoxLayout(messages);
  chkDontShowForMessagesOnly = new QCheckBox("Don't show the messages window when there are only messages", messages);
  messagesLayout->addWidget(chkDontShowForMessagesOnly);
  layout->addWidget(messages);
  auto* questions = new QGroupBox("Questions", this);
  auto* questionsLayout = new QVBoxLayout(questions);
  auto* explanation = new QLabel("Questions answered with \"Don't ask me again\" are not asked any more; "
                                 "the answer given then is used.",
                                 questions);
  explanation->setWordWrap(true);
  questionsLayout->addWidget(explanation);
  btnResetQuestions = new QPushButton("&Ask All Questions Again", questions);
  questionsLayout->addWidget(btnResetQuestions, 0, Qt::AlignLeft);
  layout->addWidget(questions);
  layout->addStretch();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons);

  TProgramSettings& settings = StartProgram();
  // Any stored value other than "1" shows the box unticked.
  chkDontShowForMessagesOnly->setChecked(settings.DontShowForMessagesOnly->GetValue() == "1");
  connect(btnResetQuestions, &QPushButton::clicked, this, [this] {
    // The reset takes effect at once, and the button stays disabled for the rest of the dialog.
    ResetDSAAnswers("");
    btnResetQuestions->setEnabled(false);
  });
  connect(buttons, &QDialogButtonBox::accepted, this, [this, &settings] {
    settings.DontShowForMessagesOnly->SetValue(chkDontShowForMessagesOnly->isChecked() ? "1" : "0");
    // The new value is saved to storage before the dialog closes.
    settings.Settings.Save();
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  resize(440, 260);
}

}  // namespace kor
