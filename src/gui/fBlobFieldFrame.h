#pragma once
// Large binary columns: one file, or the files of a folder.

#include "gui/fFieldFrame.h"

namespace kor {

class TfraBlobFieldFrame : public TfraFieldFrame {
  Q_OBJECT
public:
  explicit TfraBlobFieldFrame(QWidget* parent = nullptr);
};

}  // namespace kor
