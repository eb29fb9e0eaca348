#pragma once
// The frame of one column's or parameter's fill settings: a page per fill type. The base
// frame has the pages every data type shares (list of values, referential link, template,
// copy, master, lookup, stored routine, based on); a frame per data type adds its own.
// Every control writes straight into the field it shows.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "filler/generation/korFillTypes.h"
#include "foundation/korDateTime.h"

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QFormLayout;
class QLineEdit;
class QSpinBox;
class QStackedWidget;
class QTimer;
class QTreeWidget;

namespace kor {

class TCustomFillField;
class TValueHistogram;
class TkorFillable;

// A line for a number named by its caption: letters cannot be typed in. A text that is not a
// number yet (empty, a lone sign) is marked; Save refuses while a line is marked.
void MakeNumberLine(QLineEdit* edit, const QString& caption, bool whole);
void MarkInvalid(QLineEdit* edit, bool invalid);
// Marked with the reason as its tooltip, or unmarked with its hint back.
void MarkInvalid(QLineEdit* edit, const std::string& reason, const QString& hint);
// The first marked line below the widget, or nullptr.
QLineEdit* FirstInvalidLine(const QWidget* parent);

class TfraFieldFrame : public QWidget {
  Q_OBJECT
public:
  explicit TfraFieldFrame(QWidget* parent = nullptr);

  // Shows the field's settings on the page of its fill type.
  void SetField(TCustomFillField* field, TkorFillable* item);
  TCustomFillField* Field() const { return field_; }
  TkorFillable* Item() const { return item_; }
  // The page of the fill type; an empty page for a fill type without settings.
  QWidget* Page(TFillType fillType) const;
  QWidget* CurrentPage() const;
  // After the field's fill type changed.
  void ShowFillTypePage();

signals:
  void Changed();
  // A number line was checked: it may have become marked or clean.
  void InputChecked();

protected:
  // A page of captioned controls for the fill type (made on first call).
  QFormLayout* PageForm(TFillType fillType);
  // A row under the pages, shown whatever the page.
  void AddRow(QWidget* row);
  // Reads the field's value into the control when a field is shown, and stores the user's
  // changes into the field. Without a form the caller places the control.
  QLineEdit* TextEdit(QFormLayout* form, const QString& caption, std::function<std::string&()> value);
  // A text that is not a whole number (or not a number) is kept out of the field and marked.
  QLineEdit* IntegerEdit(QFormLayout* form, const QString& caption, std::function<std::int64_t&()> value);
  QLineEdit* IntegerEdit(QFormLayout* form, const QString& caption, std::function<__int128&()> value);
  QLineEdit* NumberEdit(QFormLayout* form, const QString& caption, std::function<long double&()> value);
  QSpinBox* Count(QFormLayout* form, const QString& caption, std::function<int&()> value);
  QCheckBox* Check(QFormLayout* form, const QString& caption, std::function<bool&()> value);
  QComboBox* Choice(QFormLayout* form, const QString& caption, const QStringList& texts, std::function<int()> get,
                    std::function<void(int)> set);
  // A choice of names that the options give when a field is shown.
  QComboBox* NameChoice(QFormLayout* form, const QString& caption, std::function<QStringList()> options,
                        std::function<std::string&()> value);
  QDateTimeEdit* DateTimeEdit(QFormLayout* form, const QString& caption, const QString& displayFormat,
                              std::function<TDateTime&()> value);
  // Runs when a field is shown, after the controls were read.
  // A file or folder name with a button that chooses one.
  QLineEdit* PathEdit(QFormLayout* form, const QString& caption, bool folder, std::function<std::string&()> value);
  void OnLoad(std::function<void()> loader) { loaders_.push_back(std::move(loader)); }
  // Runs the change unless a field is being shown, then tells that the field changed.
  void Store(const std::function<void()>& change);
  bool Loading() const { return loading_; }

  // Names the item offers: its other fields, the columns of a table or view, the lookups.
  QStringList OtherFieldNames() const;
  QStringList RelationNames() const;
  QStringList RelationColumns(const std::string& relation) const;
  QStringList LookupColumns(const std::string& lookup) const;
  QStringList SequenceNames() const;

private:
  void BuildCommonPages();
  // The line of the shape random values and picks take, with the histogram of their spread.
  void BuildDistributionRow();
  // The histogram of the field's values as its settings are now; hidden while a line is marked
  // or the settings make no values.
  void ShowHistogram();
  // The whole-number line of either width.
  template <class Integer>
  QLineEdit* WholeNumberEdit(QFormLayout* form, const QString& caption, std::function<Integer&()> value);
  void SelectMode(QFormLayout* form, bool lookupDefined);
  void ShowRoutineInputs(QTreeWidget* inputs) const;

  TCustomFillField* field_ = nullptr;
  TkorFillable* item_ = nullptr;
  bool loading_ = false;
  QStackedWidget* pages_;
  QWidget* distributionRow_ = nullptr;
  TValueHistogram* histogram_ = nullptr;
  // Typing runs the sample once it pauses, not at every key.
  QTimer* histogramTimer_ = nullptr;
  QWidget* emptyPage_;
  std::map<TFillType, QWidget*> byFillType_;
  std::vector<std::function<void()>> loaders_;
};

// Whether a list value reads as a value of the data type.
bool ValueFitsDataType(TDataType dataType, const std::string& value);

// Shows the page; the stack takes that page's height, not its tallest page's, so that what lies
// under the stack follows the page shown.
void ShowInStack(QStackedWidget* stack, QWidget* page);

// QDateTime and TDateTime both ways, to the millisecond.
QDateTime ToQDateTime(TDateTime value);
TDateTime FromQDateTime(const QDateTime& value);

}  // namespace kor
