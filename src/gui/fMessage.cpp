/*
 * Shows errors, warnings and notes in a list dialog with word-wrapped rows, and asks yes/no
 * questions that can remember their answer. Every row is resized to its wrapped text whenever a
 * message is added or the dialog resizes. ShowError reuses the dialog for one critical message,
 * with cancel and the checkbox hidden or disabled. AskQuestion reads and writes the
 * do-not-ask-again store by key.
 */
#include "gui/fMessage.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/korProgramStart.h"
#include "foundation/korText.h"
#include "foundation/lxSettings.h"

namespace kor {

namespace {
// The stored answers of the do-not-ask-again store.
constexpr int mrYes = 6;
constexpr int mrNo = 7;
}  // namespace

TfrmMessage::TfrmMessage(QWidget* parent) : TfrmKORForm(parent) {
  setWindowTitle("Messages");
  auto* layout = new QVBoxLayout(this);
  list_ = new QListWidget(this);
  list_->setWordWrap(true);
  list_->setIconSize(QSize(32, 32));
  layout->addWidget(list_);
  dontShow_ = new QCheckBox("Don't show this dialog when there are only messages", this);
  TSetting* setting = StartProgram().DontShowForMessagesOnly;
  // The toggle writes the setting at once, so it sticks even when the dialog is cancelled.
  dontShow_->setChecked(setting->GetValue() == "1");
  connect(dontShow_, &QCheckBox::toggled, this, [setting](bool on) { setting->SetValue(on ? "1" : "0"); });
  layout->addWidget(dontShow_);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* copy = buttons->addButton("Copy to Clipboard", QDialogButtonBox::ActionRole);
  QPushButton* resume = buttons->addButton("&Continue", QDialogButtonBox::AcceptRole);
  cancel_ = buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
  resume->setDefault(true);
  connect(copy, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(AllText()); });
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(520, 260);
}

void TfrmMessage::AddMessage(std::uint8_t kind, const std::string& text) {
  // Kind 1 is critical, 0 a warning, any other value information.
  QStyle::StandardPixmap icon = kind == 1   ? QStyle::SP_MessageBoxCritical
                                : kind == 0 ? QStyle::SP_MessageBoxWarning
                                            : QStyle::SP_MessageBoxInformation;
  new QListWidgetItem(style()->standardIcon(icon), QString::fromStdString(text), list_);
  FitRows();
}

int TfrmMessage::RowHeight(int row) const { return list_->item(row)->sizeHint().height(); }

// Every line as high as its wrapped text, so that no message is cut off.
void TfrmMessage::FitRows() {
  // Text width is the viewport minus the icon and 24 pixels of margin, at least 100; a 480 pixel
  // viewport with 32 pixel icons gives 424.
  const int width = std::max(100, list_->viewport()->width() - list_->iconSize().width() - 24);
  const QFontMetrics metrics(list_->font());
  for (int i = 0; i < list_->count(); ++i) {
    QListWidgetItem* item = list_->item(i);
    // A huge height makes the bounding rectangle limited only by the width, so the result is the
    // full wrapped height.
    const int height = metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, item->text()).height();
    // Rows are at least 36 high; text 50 high gets 62.
    item->setSizeHint(QSize(0, std::max(36, height + 12)));
  }
}

void TfrmMessage::resizeEvent(QResizeEvent* event) {
  TfrmKORForm::resizeEvent(event);
  FitRows();
}

QString TfrmMessage::AllText() const {
  QStringList lines;
  for (int i = 0; i < list_->count(); ++i) lines << list_->item(i)->text();
  return lines.join("\n").trimmed();
}

std::string TfrmMessage::CutStatement(const std::string& message) {
  // Without the marker, find gives npos and the whole message is kept; "bad value STATEMENT:
  // insert" becomes "bad value".
  return Trim(message.substr(0, message.find("STATEMENT:")));
}

void TfrmMessage::ShowError(QWidget* parent, const std::string& message) {
  TfrmMessage dialog(parent);
  dialog.AddMessage(1, CutStatement(message));
  dialog.cancel_->setEnabled(false);
  dialog.dontShow_->hide();
  dialog.exec();
}

bool AskQuestion(QWidget* parent, const QString& text, const char* dontAskKey, bool noByDefault) {
  // A stored answer skips the box entirely and returns true only for a stored yes.
  if (dontAskKey && GetDSADontShow("", dontAskKey)) return GetDSAModalResult("", dontAskKey) == mrYes;
  QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), text,
                  noByDefault ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel : QMessageBox::Yes | QMessageBox::No,
                  parent);
  if (noByDefault) box.setDefaultButton(QMessageBox::No);
  QCheckBox* dontAsk = nullptr;
  if (dontAskKey) {
    dontAsk = new QCheckBox("Don't ask me again", &box);
    box.setCheckBox(dontAsk);
  }
  const int answer = box.exec();
  const bool yes = answer == QMessageBox::Yes;
  // Cancel never stores an answer and returns false; Yes or No with the box ticked is remembered
  // for the key.
  if (dontAsk && dontAsk->isChecked() && answer != QMessageBox::Cancel) {
    SetDSAShow("", dontAskKey, false);
    SetDSAModalResult("", dontAskKey, yes ? mrYes : mrNo);
  }
  return yes;
}

}  // namespace kor
