/*
 * Shows a boolean field's fixed value as a two-item choice: index 0, "Not Set", is false and index
 * 1, "Set", is true.
 */
#include "gui/fBooleanFieldFrame.h"

#include <QFormLayout>

#include "filler/generation/korFillFields.h"

namespace kor {

TfraBooleanFieldFrame::TfraBooleanFieldFrame(QWidget* parent) : TfraFieldFrame(parent) {
  auto boolean = [this]() -> TBooleanFillField& { return static_cast<TBooleanFillField&>(*Field()); };
  Choice(PageForm(fltFixedValue), "Fixed value", {"Not Set", "Set"}, [boolean] { return boolean().FixedValue ? 1 : 0; },
         [boolean](int index) { boolean().FixedValue = index == 1; });
}

}  // namespace kor
