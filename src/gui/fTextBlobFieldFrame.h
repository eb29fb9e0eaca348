#pragma once
// Large text columns: a fixed text, the files of a folder, or random paragraphs, each between a prefix and a suffix.

#include "gui/fFieldFrame.h"

namespace kor {

class TfraTextBlobFieldFrame : public TfraFieldFrame {
  Q_OBJECT
public:
  explicit TfraTextBlobFieldFrame(QWidget* parent = nullptr);
};

}  // namespace kor
