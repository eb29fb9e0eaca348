/*
 * Edits a list of values in a plain-text memo, one per line. Values and ReplaceValues read the
 * memo and the radio buttons back. Loading replaces the memo's text with a file's lines. Saving
 * writes Values with CR LF line ends. Sorting reorders the memo's non-empty lines without regard
 * to case.
 */
#include "gui/fAddListValues.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/korEncoding.h"
#include "foundation/korText.h"
#include "gui/fMessage.h"

namespace kor {

namespace {
constexpr const char* kTextFilter = "Text Files (*.txt);;All Files (*)";
}

TfrmAddListValues::TfrmAddListValues(QWidget* parent) : TfrmKORForm(parent) {
  setWindowTitle("Add List Values");
  auto* layout = new QVBoxLayout(this);
  auto* prompt = new QLabel("&Enter a value per line", this);
  layout->addWidget(prompt);
  memValues = new QPlainTextEdit(this);
  // NoWrap keeps each value on one visual line, so a long value is never shown as if it were two.
  memValues->setLineWrapMode(QPlainTextEdit::NoWrap);
  prompt->setBuddy(memValues);
  layout->addWidget(memValues);

  auto* tools = new QHBoxLayout;
  auto* load = new QPushButton("&Load from File...", this);
  auto* save = new QPushButton("&Save to File...", this);
  auto* sort = new QPushButton("S&ort", this);
  for (QPushButton* button : {load, save, sort}) {
    // With autoDefault off, focus on a tool button does not make it the default button, so Enter
    // still goes to OK.
    button->setAutoDefault(false);
    tools->addWidget(button);
  }
  tools->addStretch();
  layout->addLayout(tools);

  rbAppend = new QRadioButton("&Append to existing values", this);
  rbReplace = new QRadioButton("&Replace existing values", this);
  // Append is the starting choice, so ReplaceValues is false until the user picks Replace.
  rbAppend->setChecked(true);
  layout->addWidget(rbAppend);
  layout->addWidget(rbReplace);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  // A file that cannot be read or written is told and leaves the dialog open.
  connect(load, &QPushButton::clicked, this, [this] {
    QString file = QFileDialog::getOpenFileName(this, "Load from File", {}, kTextFilter);
    // An empty name means the file dialog was cancelled, and nothing changes.
    if (file.isEmpty()) return;
    try {
      LoadFromFile(file.toStdString());
    } catch (const std::exception& e) {
      TfrmMessage::ShowError(this, e.what());
    }
  });
  connect(save, &QPushButton::clicked, this, [this] {
    QString file = QFileDialog::getSaveFileName(this, "Save to File", {}, kTextFilter);
    if (file.isEmpty()) return;
    try {
      SaveToFile(file.toStdString());
    } catch (const std::exception& e) {
      TfrmMessage::ShowError(this, e.what());
    }
  });
  connect(sort, &QPushButton::clicked, this, &TfrmAddListValues::SortValues);
  resize(420, 360);
}

std::vector<std::string> TfrmAddListValues::Values() const {
  std::vector<std::string> values;
  // Only truly empty lines are dropped: "a", an empty line and "b" give two values. A line of
  // blanks is not empty and is kept as a value.
  for (std::string& line : SplitLines(memValues->toPlainText().toStdString()))
    if (!line.empty()) values.push_back(std::move(line));
  return values;
}

bool TfrmAddListValues::ReplaceValues() const { return rbReplace->isChecked(); }

void TfrmAddListValues::LoadFromFile(const std::string& fileName) {
  QStringList lines;
  // The file's bytes go through DecodeSystemText and SplitLines, and the result replaces the
  // memo's text rather than adding to it. Empty lines from the file stay in the memo until Values
  // drops them.
  for (const std::string& line : SplitLines(DecodeSystemText(ReadFileBytes(fileName))))
    lines << QString::fromStdString(line);
  memValues->setPlainText(lines.join('\n'));
}

void TfrmAddListValues::SaveToFile(const std::string& fileName) const {
  std::string text;
  // Every value ends in CR LF, the last one too. With no values an empty text is written.
  for (const std::string& value : Values()) text += value + "\r\n";
  WriteFileBytes(fileName, text);
}

void TfrmAddListValues::SortValues() {
  // Splitting on '\n' with SkipEmptyParts drops empty lines, so sorting also removes them from the
  // memo.
  QStringList lines = memValues->toPlainText().split('\n', Qt::SkipEmptyParts);
  lines.sort(Qt::CaseInsensitive);
  memValues->setPlainText(lines.join('\n'));
}

}  // namespace kor
