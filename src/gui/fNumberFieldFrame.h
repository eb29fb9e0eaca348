#pragma once
// Number columns: fixed, random between bounds (rounded or truncated), increasing, and the next value of a sequence.

#include "gui/fFieldFrame.h"

namespace kor {

class TfraNumberFieldFrame : public TfraFieldFrame {
  Q_OBJECT
public:
  explicit TfraNumberFieldFrame(QWidget* parent = nullptr);
};

}  // namespace kor
