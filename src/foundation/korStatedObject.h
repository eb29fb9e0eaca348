#pragma once
// A small persistence state carried by objects that are loaded, stored or copied, and the
// rule that decides whether a change marks them as modified.

#include <cstdint>
#include <functional>

namespace kor {

enum TObjectState : std::uint8_t {
  osUndefined,
  osNew,
  osModified,
  osClean,
  osLoading,
  osInactive,
  osCopying,
};

class TStatedObject {
public:
  TStatedObject() = default;
  virtual ~TStatedObject() = default;

  std::function<void(TStatedObject&)> OnChange;

  TObjectState State() const { return state_; }
  bool Changed() const { return changed_; }
  bool WasNew() const { return wasNew_; }
  bool IsNew() const { return state_ == osNew; }

  // A change while new, loading, inactive or copying leaves the state alone;
  // otherwise the object becomes modified. The change event fires in every case.
  virtual void Change();
  virtual void SetClean();
  virtual void MarkStored() { SetClean(); }
  virtual void SetNew();
  virtual void SetInactive() { state_ = osInactive; }
  void BeginLoad() { state_ = osLoading; }

protected:
  virtual void DoChange();

  TObjectState state_ = osUndefined;
  bool wasNew_ = false;
  bool changed_ = false;
};

// For objects that are handed around through interfaces (schema objects, configuration
// objects): they also remember whether they were new at their first store, and can be copied.
class TStatedInterfaceObject : public TStatedObject {
public:
  bool IsCopy() const { return isCopy_; }
  bool IsClean() const { return state_ == osClean; }
  bool IsLoading() const { return state_ == osLoading; }
  bool IsCopying() const { return state_ == osCopying; }
  virtual bool IsModified() const { return state_ == osModified; }

  // An object that was new reports WasNew after its first store; the next store clears it.
  void SetClean() override;
  void SetNew() override;
  virtual void Reset() { SetNew(); }
  virtual void BeginCopy();
  virtual void EndCopy();

private:
  bool isCopy_ = false;
};

}  // namespace kor
