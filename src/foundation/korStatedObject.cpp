/*
 * Applies the state rules: a change marks the object modified only outside the guarded states,
 * while stores, resets and copies move it to clean or new.
 */
#include "foundation/korStatedObject.h"

#include "foundation/korException.h"

namespace kor {

void TStatedObject::DoChange() {
  if (OnChange) OnChange(*this);
}

void TStatedObject::Change() {
  if (state_ != osNew && state_ != osLoading && state_ != osInactive && state_ != osCopying) {
    state_ = osModified;
    changed_ = true;
  }
  DoChange();
}

void TStatedObject::SetClean() {
  state_ = osClean;
  wasNew_ = false;
}

void TStatedObject::SetNew() {
  state_ = osNew;
  wasNew_ = false;
}

void TStatedInterfaceObject::SetClean() {
  // From new, the first store sets WasNew; the next store finds it set and clears it.
  wasNew_ = wasNew_ ? false : state_ == osNew;
  state_ = osClean;
}

void TStatedInterfaceObject::SetNew() {
  TStatedObject::SetNew();
  isCopy_ = false;
}

void TStatedInterfaceObject::BeginCopy() {
  KOR_ASSERT(state_ == osUndefined || state_ == osClean,
             "Cannot start copying an object unless it's state is \"clean\".");
  state_ = osCopying;
}

void TStatedInterfaceObject::EndCopy() {
  // Runs the interface SetClean; coming from copying, WasNew ends false.
  SetClean();
  isCopy_ = true;
}

}  // namespace kor
