/*
 * Builds the edit pages of a large text column on the base field frame. Each page is a form from
 * PageForm for one fill kind, and its controls are bound to members of the TTextBLOBFillField
 * through lambdas that return references. OnLoad callbacks copy the field into the controls, and
 * edits write back inside Store. A loaded text file only fills the fixed-value editor; that
 * editor's change handler stores it.
 */
#include "gui/fTextBlobFieldFrame.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "filler/generation/korFillFields.h"
#include "foundation/korEncoding.h"

namespace kor {

TfraTextBlobFieldFrame::TfraTextBlobFieldFrame(QWidget* parent) : TfraFieldFrame(parent) {
  // Casts Field() on every call rather than once, so it always refers to the field loaded at that
  // moment. Field() must really be a TTextBLOBFillField.
  auto large = [this]() -> TTextBLOBFillField& { return static_cast<TTextBLOBFillField&>(*Field()); };
  // The fixed and folder pages each get their own Prefix and Suffix edits, bound to the same two
  // members.
  auto affixes = [this, large](QFormLayout* form) {
    TextEdit(form, "Prefix", [large]() -> std::string& { return large().Prefix; });
    TextEdit(form, "Suffix", [large]() -> std::string& { return large().Suffix; });
  };

  QFormLayout* fixed = PageForm(fltFixedValue);
  affixes(fixed);
  auto* text = new QPlainTextEdit(this);
  fixed->addRow("Fixed value", text);
  OnLoad([text, large] { text->setPlainText(QString::fromStdString(large().FixedText)); });
  connect(text, &QPlainTextEdit::textChanged, this,
          [this, text, large] { Store([&] { large().FixedText = text->toPlainText().toStdString(); }); });
  auto* load = new QPushButton("Load Text File", this);
  fixed->addRow(QString(), load);
  connect(load, &QPushButton::clicked, this, [this, text] {
    const QString file = QFileDialog::getOpenFileName(this, "Load Text File", {}, "Text Files (*.txt);;All Files (*)");
    // The bytes are decoded by their byte order mark, with encUTF8 passed for the case without
    // one. setPlainText emits textChanged, so the handler above stores the text. A cancelled file
    // dialog gives an empty name and changes nothing.
    if (!file.isEmpty()) text->setPlainText(QString::fromStdString(DecodeBufferByBOM(ReadFileBytes(file.toStdString()), encUTF8)));
  });

  QFormLayout* folder = PageForm(fltFilesFromFolder);
  affixes(folder);
  PathEdit(folder, "Use directory", true, [large]() -> std::string& { return large().Folder; });
  TextEdit(folder, "File filter", [large]() -> std::string& { return large().FileFilter; });
  Count(folder, "Use a maximum of ", [large]() -> int& { return large().MaxFiles; })
      ->setSuffix(" files (0 = all files in directory)");

  QFormLayout* random = PageForm(fltRandomValues);
  auto* kinds = new QButtonGroup(this);
  auto* single = new QRadioButton("Single random paragraph", this);
  auto* several = new QRadioButton("Random number of paragraphs", this);
  // The button ids are the TTextBLOBFillType values, so OnLoad finds the button from the stored
  // type, and a toggled id converts straight back to the field's type.
  kinds->addButton(single, tbfParagraph);
  kinds->addButton(several, tbfMultipleParagraphs);
  random->addRow(QString(), single);
  random->addRow(QString(), several);
  Count(random, "Between", [large]() -> int& { return large().ParagraphsFrom; });
  Count(random, "and", [large]() -> int& { return large().ParagraphsTo; })->setSuffix(" paragraphs");
  OnLoad([kinds, large] { kinds->button(large().TextFillType)->setChecked(true); });
  // idToggled fires for the button being unchecked as well as for the one being checked, so only
  // the checked one stores.
  connect(kinds, &QButtonGroup::idToggled, this, [this, large](int id, bool on) {
    if (on) Store([&] { large().TextFillType = static_cast<TTextBLOBFillType>(id); });
  });
}

}  // namespace kor
