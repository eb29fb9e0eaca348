#pragma once
// The settings of one template: a page per template class with its "Value type" and one
// sub-page per value type. Every change of a control goes into the template at once.

#include <QWidget>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "filler/generation/korFillTypes.h"

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QDoubleSpinBox;
class QFormLayout;
class QSpinBox;
class QLineEdit;
class QPlainTextEdit;
class QStackedWidget;

namespace kor {

class TCustomPreset;
struct TFillPreset;
class TfraValueList;

class TfrmPresetOptionsFrame : public QWidget {
  Q_OBJECT
public:
  explicit TfrmPresetOptionsFrame(QWidget* parent = nullptr);

  // Shows the template's settings without writing them back; nullptr shows none.
  void ShowPreset(TCustomPreset* preset);
  TCustomPreset* Preset() const { return preset_; }
  void SetReadOnly(bool readOnly);

  // The value type drop-down of the page shown.
  QComboBox* ValueTypeBox() const;
  QStackedWidget* pgClasses;
  TfraValueList* lstStrings;
  TfraValueList* lstIntegers;
  QLineEdit* edtFixedText;
  QLineEdit* edtMacro;
  QPlainTextEdit* memLargeText;

signals:
  void Changed();

private:
  struct TClassPage {
    TDataType dataType;
    QComboBox* valueType;
    QStackedWidget* subPages;
    std::vector<TFillType> fillTypes;
  };
  // One class page; returns the page's sub-page container.
  QStackedWidget* AddClassPage(TDataType dataType, std::vector<TFillType> fillTypes);
  QWidget* SubPage(TDataType dataType, TFillType fillType);
  void BuildText();
  void BuildInteger();
  void BuildNumber();
  void BuildDateTime();
  void BuildLargeBinary();
  void BuildLargeText();
  // A control that shows a setting when a template is shown and writes it back when changed.
  void OnLoad(TDataType dataType, std::function<void(const TCustomPreset&)> load);
  void Write(const std::function<void(TCustomPreset&)>& write);
  TfraValueList* MakeValueList(QWidget* parent, TDataType dataType);
  // The fields: a null label leaves the control for the caller to place.
  template <class T>
  QSpinBox* IntField(QFormLayout* form, const QString& label, TDataType dataType, T TFillPreset::*field,
                     int minimum = INT_MIN);
  QDoubleSpinBox* FloatField(QFormLayout* form, const QString& label, TDataType dataType,
                             long double TFillPreset::*field);
  QLineEdit* TextField(QFormLayout* form, const QString& label, TDataType dataType, std::string TFillPreset::*field,
                       int maxLength = 32767);
  QCheckBox* CheckField(QFormLayout* form, const QString& label, TDataType dataType, bool TFillPreset::*field);
  // The shape of random values or picks; a text that is none is marked and kept out.
  QLineEdit* DistributionField(QFormLayout* form, TDataType dataType);
  QDateTimeEdit* DateField(QFormLayout* form, const QString& label, TDataType dataType, double TFillPreset::*field);
  // "Use directory", "File filter" and the most files of a folder page.
  void FolderFields(QFormLayout* form, TDataType dataType, const QString& maxLabel);

  TCustomPreset* preset_ = nullptr;
  bool loading_ = false;
  bool readOnly_ = false;
  std::vector<TClassPage> classes_;
  std::vector<std::pair<TDataType, std::function<void(const TCustomPreset&)>>> loaders_;
};

}  // namespace kor
