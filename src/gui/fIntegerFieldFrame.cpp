#include "gui/fIntegerFieldFrame.h"

#include <QFormLayout>

#include "filler/generation/korFillFields.h"

namespace kor {

TfraIntegerFieldFrame::TfraIntegerFieldFrame(QWidget* parent) : TfraFieldFrame(parent) {
  auto integer = [this]() -> TIntegerFillField& { return static_cast<TIntegerFillField&>(*Field()); };
  IntegerEdit(PageForm(fltFixedValue), "Fixed value", [integer]() -> std::int64_t& { return integer().FixedValue; });
  QFormLayout* random = PageForm(fltRandomValues);
  IntegerEdit(random, "Between", [integer]() -> std::int64_t& { return integer().RandomFrom; });
  IntegerEdit(random, "and", [integer]() -> std::int64_t& { return integer().RandomTo; });
  IntegerEdit(random, "Round to", [integer]() -> std::int64_t& { return integer().RoundTo; });
  QFormLayout* increasing = PageForm(fltIncreasingValues);
  IntegerEdit(increasing, "Start at", [integer]() -> std::int64_t& { return integer().RandomFrom; });
  IntegerEdit(increasing, "Step", [integer]() -> std::int64_t& { return integer().FixedValue; });
  Check(increasing, "Reset for each \"master\"", [this]() -> bool& { return Field()->ResetForEachMaster; });
  NameChoice(PageForm(fltLinkToSequence), "Generator", [this] { return SequenceNames(); },
             [integer]() -> std::string& { return integer().GeneratorName; });
}

}  // namespace kor
