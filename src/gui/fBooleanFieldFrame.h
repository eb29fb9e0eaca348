#pragma once
// Boolean columns: the fixed value.

#include "gui/fFieldFrame.h"

namespace kor {

class TfraBooleanFieldFrame : public TfraFieldFrame {
  Q_OBJECT
public:
  explicit TfraBooleanFieldFrame(QWidget* parent = nullptr);
};

}  // namespace kor
