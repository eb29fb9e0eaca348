#pragma once
// GUID columns: the fixed value, or a new one generated.

#include "gui/fFieldFrame.h"

namespace kor {

class TfraGUIDFieldFrame : public TfraFieldFrame {
  Q_OBJECT
public:
  explicit TfraGUIDFieldFrame(QWidget* parent = nullptr);
};

}  // namespace kor
