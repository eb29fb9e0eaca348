/*
 * Builds the GUID frame's fixed-value page: a line bound to the field's FixedValue, and a button
 * that puts a newly created GUID into both that line and the field.
 */
#include "gui/fGUIDFieldFrame.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "filler/generation/korFillFields.h"
#include "foundation/korGUID.h"

namespace kor {

TfraGUIDFieldFrame::TfraGUIDFieldFrame(QWidget* parent) : TfraFieldFrame(parent) {
  auto guid = [this]() -> TGUIDFillField& { return static_cast<TGUIDFillField&>(*Field()); };
  QFormLayout* fixed = PageForm(fltFixedValue);
  QLineEdit* value = TextEdit(fixed, "Fixed value", [guid]() -> std::string& { return guid().FixedValue; });
  auto* generate = new QPushButton("Generate GUID Value", this);
  generate->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  fixed->addRow(QString(), generate);
  // The line shows the new GUID first; Store then writes the same text into the field and emits
  // Changed, unless a field is being shown at that moment.
  connect(generate, &QPushButton::clicked, this, [this, value, guid] {
    const std::string made = GUIDToString(CreateGUID());
    value->setText(QString::fromStdString(made));
    Store([&] { guid().FixedValue = made; });
  });
}

}  // namespace kor
