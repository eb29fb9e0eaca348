/*
 * Builds the integer frame's pages: a fixed value, random bounds with rounding, increasing values,
 * and a link to a sequence. Every control reaches the field through a lambda that casts Field() to
 * TIntegerFillField, so a field of that kind must be set before any control reads or stores.
 */
#include "gui/fIntegerFieldFrame.h"

#include <QFormLayout>

#include "filler/generation/korFillFields.h"

namespace kor {

TfraIntegerFieldFrame::TfraIntegerFieldFrame(QWidget* parent) : TfraFieldFrame(parent) {
  auto integer = [this]() -> TIntegerFillField& { return static_cast<TIntegerFillField&>(*Field()); };
  IntegerEdit(PageForm(fltFixedValue), "Fixed value", [integer]() -> __int128& { return integer().FixedValue; });
  QFormLayout* random = PageForm(fltRandomValues);
  IntegerEdit(random, "Between", [integer]() -> __int128& { return integer().RandomFrom; });
  IntegerEdit(random, "and", [integer]() -> __int128& { return integer().RandomTo; });
  IntegerEdit(random, "Round to", [integer]() -> __int128& { return integer().RoundTo; });
  QFormLayout* increasing = PageForm(fltIncreasingValues);
  // The increasing page reuses RandomFrom as its start and FixedValue as its step, so these lines
  // edit the same members as the random page's "Between" and the fixed page's value.
  IntegerEdit(increasing, "Start at", [integer]() -> __int128& { return integer().RandomFrom; });
  IntegerEdit(increasing, "Step", [integer]() -> __int128& { return integer().FixedValue; });
  Check(increasing, "Reset for each \"master\"", [this]() -> bool& { return Field()->ResetForEachMaster; });
  NameChoice(PageForm(fltLinkToSequence), "Generator", [this] { return SequenceNames(); },
             [integer]() -> std::string& { return integer().GeneratorName; });
}

}  // namespace kor
