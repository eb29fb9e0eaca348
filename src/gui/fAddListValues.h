#pragma once
// "Add List Values": values typed one per line, loaded from or saved to a text file, sorted,
// and appended to or replacing the list they are meant for.

#include <string>
#include <vector>

#include "gui/fKORForm.h"

class QPlainTextEdit;
class QRadioButton;

namespace kor {

class TfrmAddListValues : public TfrmKORForm {
  Q_OBJECT
public:
  explicit TfrmAddListValues(QWidget* parent = nullptr);

  // The lines typed, empty lines left out.
  std::vector<std::string> Values() const;
  bool ReplaceValues() const;

  void LoadFromFile(const std::string& fileName);
  void SaveToFile(const std::string& fileName) const;
  void SortValues();

  QPlainTextEdit* memValues;
  QRadioButton* rbAppend;
  QRadioButton* rbReplace;
};

}  // namespace kor
