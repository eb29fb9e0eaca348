/*
 * Builds the settings pages for a number column, one page per fill type obtained through PageForm.
 * Each control gets a lambda that returns a reference to a member of the TFloatFillField behind
 * Field(), and the base frame reads and writes the value through that reference.
 */
#include "gui/fNumberFieldFrame.h"

#include <QFormLayout>
#include <QSpinBox>

#include "filler/generation/korFillFields.h"
#include "schema/korDBObjects.h"

namespace kor {

TfraNumberFieldFrame::TfraNumberFieldFrame(QWidget* parent) : TfraFieldFrame(parent) {
  // Field() is cast on each access, which assumes this frame is only shown for float fill fields.
  auto number = [this]() -> TFloatFillField& { return static_cast<TFloatFillField&>(*Field()); };
  NumberEdit(PageForm(fltFixedValue), "Fixed value", [number]() -> long double& { return number().FixedValue; });
  QFormLayout* random = PageForm(fltRandomValues);
  NumberEdit(random, "Between", [number]() -> long double& { return number().RandomFrom; });
  NumberEdit(random, "and", [number]() -> long double& { return number().RandomTo; });
  NumberEdit(random, "Round to", [number]() -> long double& { return number().RoundTo; });
  Check(random, "Truncate to whole numbers", [number]() -> bool& { return number().Truncate; });
  // The spin box holds a percentage, so it is limited to the range 0 to 100.
  QSpinBox* specials = Count(random, "NaN and ±Infinity, %", [number]() -> int& { return number().SpecialPercentage; });
  specials->setRange(0, 100);
  specials->setToolTip("The share of random values that are NaN, Infinity or -Infinity, in equal parts");
  // Only decimal floats hold them.
  OnLoad([this, random, specials] {
    const IZPL_TypedObject* typed = Field()->GetTypedObject();
    // The row is also hidden when the field has no typed object.
    random->setRowVisible(specials, typed && IsDecFloat(typed->GetDataType()));
  });
  QFormLayout* increasing = PageForm(fltIncreasingValues);
  // The increasing page reuses fields of the other fill types: RandomFrom holds the start and
  // FixedValue holds the step.
  NumberEdit(increasing, "Start at", [number]() -> long double& { return number().RandomFrom; });
  NumberEdit(increasing, "Step", [number]() -> long double& { return number().FixedValue; });
  NameChoice(PageForm(fltLinkToSequence), "Generator", [this] { return SequenceNames(); },
             [number]() -> std::string& { return number().GeneratorName; });
}

}  // namespace kor
