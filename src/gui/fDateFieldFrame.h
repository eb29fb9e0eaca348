#pragma once
// Date and time columns: fixed, random between bounds, increasing by calendar steps, variable dates, and values based on another column.

#include "gui/fFieldFrame.h"

namespace kor {

class TfraDateFieldFrame : public TfraFieldFrame {
  Q_OBJECT
public:
  explicit TfraDateFieldFrame(QWidget* parent = nullptr);
};

}  // namespace kor
