#pragma once
// Integer columns: fixed, random between bounds, increasing, and the next value of a sequence.

#include "gui/fFieldFrame.h"

namespace kor {

class TfraIntegerFieldFrame : public TfraFieldFrame {
  Q_OBJECT
public:
  explicit TfraIntegerFieldFrame(QWidget* parent = nullptr);
};

}  // namespace kor
