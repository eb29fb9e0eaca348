#pragma once
// Text columns: fixed, from a file, the random kinds (macro and data library among them), increasing texts, and the case conversion.

#include "gui/fFieldFrame.h"

class QComboBox;

namespace kor {

class TfraTextFieldFrame : public TfraFieldFrame {
  Q_OBJECT
public:
  explicit TfraTextFieldFrame(QWidget* parent = nullptr);
  QComboBox* DataLibraries() const { return libraries_; }

private:
  void FillLibraries();
  QComboBox* libraries_;
};

}  // namespace kor
