/*
 * Shows and edits the settings of one template. pgClasses page 0 is the "no template" label; each
 * following page belongs to one data type and holds a value-type combo over stacked sub-pages, one
 * per fill type, in the same order. Each field helper creates a control and registers a loader in
 * loaders_, keyed by data type, that copies the setting into the control. It also connects the
 * control's change signal to Write, which applies the change to preset_ and emits Changed.
 * ShowPreset sets preset_, runs the loaders for its type with loading_ set, then selects the value
 * type and page. The frame does not own preset_, so the preset must outlive its display here.
 */
#include "gui/fPresetOptionsFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <typeinfo>

#include "config/korPresetObjects.h"
#include "foundation/korEncoding.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"
#include "gui/fFieldFrame.h"
#include "gui/fMacroEditor.h"
#include "gui/fMessage.h"
#include "gui/fValueList.h"

namespace kor {

namespace {
// TextLimit is the maximum length, counted in code points, of fixed texts, macros and list
// strings.
constexpr int TextLimit = 255;
constexpr const char* kTextFilter = "Text Files (*.txt);;All Files (*)";

// Characters counts code points, not bytes: "é" is two UTF-8 bytes but one character.
std::size_t Characters(const std::string& text) { return UTF8ToCodePoints(text).size(); }

QFormLayout* NewForm(QWidget* page) {
  auto* form = new QFormLayout(page);
  form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
  return form;
}

// Row puts the widgets in one margin-free row with a trailing stretch. The list must not be empty,
// because its first element is dereferenced.
QWidget* Row(std::initializer_list<QWidget*> widgets) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  for (QWidget* widget : widgets) layout->addWidget(widget);
  layout->addStretch();
  row->setFocusProxy(*widgets.begin());  // the label's mnemonic reaches the first control
  return row;
}
}  // namespace

TfrmPresetOptionsFrame::TfrmPresetOptionsFrame(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  pgClasses = new QStackedWidget(this);
  auto* none = new QLabel("[ no template selected ]");
  none->setAlignment(Qt::AlignCenter);
  pgClasses->addWidget(none);
  layout->addWidget(pgClasses);
  // The build order sets the page numbers: Text 1, Integer 2, Number 3, DateTime 4, LargeBinary 5,
  // LargeText 6. The classes_ index is the page number minus one, which ShowPreset and
  // ValueTypeBox depend on.
  BuildText();
  BuildInteger();
  BuildNumber();
  BuildDateTime();
  BuildLargeBinary();
  BuildLargeText();
}

// The combo items, fillTypes and the sub-pages share one index, so callers must add sub-pages in
// the order of fillTypes. For Text: fixed is 0, random 1, increasing 2 and list 3.
QStackedWidget* TfrmPresetOptionsFrame::AddClassPage(TDataType dataType, std::vector<TFillType> fillTypes) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* form = new QFormLayout;
  auto* valueType = new QComboBox(page);
  for (TFillType fillType : fillTypes) valueType->addItem(QString::fromStdString(FillTypeText(fillType)));
  form->addRow("&Value type", valueType);
  layout->addLayout(form);
  auto* subPages = new QStackedWidget(page);
  layout->addWidget(subPages, 1);
  pgClasses->addWidget(page);
  classes_.push_back({dataType, valueType, subPages, fillTypes});
  // Index -1 hides the sub-pages and writes nothing. Any other index stores the matching fill
  // type, except while loading, when Write drops it.
  connect(valueType, &QComboBox::currentIndexChanged, this, [this, fillTypes, subPages](int index) {
    subPages->setCurrentIndex(index);
    subPages->setVisible(index >= 0);
    if (index >= 0)
      Write([&](TCustomPreset& preset) { preset.SetFillType(fillTypes[static_cast<std::size_t>(index)]); });
  });
  return subPages;
}

void TfrmPresetOptionsFrame::OnLoad(TDataType dataType, std::function<void(const TCustomPreset&)> load) {
  // Loaders run in the order they were registered.
  loaders_.emplace_back(dataType, std::move(load));
}

void TfrmPresetOptionsFrame::Write(const std::function<void(TCustomPreset&)>& write) {
  // Loaders set controls, and that fires the same signals as user edits. Without loading_, every
  // ShowPreset would write the values back and emit Changed. With no preset shown, edits are
  // dropped.
  if (loading_ || !preset_) return;
  write(*preset_);
  emit Changed();
}

template <class T>
QSpinBox* TfrmPresetOptionsFrame::IntField(QFormLayout* form, const QString& label, TDataType dataType,
                                           T TFillPreset::*field, int minimum) {
  auto* box = new QSpinBox;
  box->setRange(minimum, INT_MAX);
  // A null label adds no row, and the caller places the box, for example inside a Row.
  if (!label.isNull()) form->addRow(label, box);
  OnLoad(dataType, [box, field](const TCustomPreset& preset) {
    // QSpinBox holds only int, so a 64-bit setting is clamped on load; 5000000000 shows as
    // INT_MAX.
    box->setValue(static_cast<int>(std::clamp<std::int64_t>(preset.Settings().*field, INT_MIN, INT_MAX)));
  });
  connect(box, &QSpinBox::valueChanged, this, [this, field](int value) {
    Write([&](TCustomPreset& preset) { preset.Set(field, static_cast<T>(value)); });
  });
  return box;
}

QDoubleSpinBox* TfrmPresetOptionsFrame::FloatField(QFormLayout* form, const QString& label, TDataType dataType,
                                                   long double TFillPreset::*field) {
  auto* box = new QDoubleSpinBox;
  // Values outside plus or minus 1e15 are clamped by the box, and the long double setting is
  // narrowed to double for display.
  box->setRange(-1e15, 1e15);
  box->setDecimals(6);
  form->addRow(label, box);
  OnLoad(dataType,
         [box, field](const TCustomPreset& preset) { box->setValue(static_cast<double>(preset.Settings().*field)); });
  connect(box, &QDoubleSpinBox::valueChanged, this, [this, field](double value) {
    Write([&](TCustomPreset& preset) { preset.Set(field, static_cast<long double>(value)); });
  });
  return box;
}

QLineEdit* TfrmPresetOptionsFrame::TextField(QFormLayout* form, const QString& label, TDataType dataType,
                                             std::string TFillPreset::*field, int maxLength) {
  auto* edit = new QLineEdit;
  edit->setMaxLength(maxLength);
  if (!label.isNull()) form->addRow(label, edit);
  OnLoad(dataType, [edit, field](const TCustomPreset& preset) {
    edit->setText(QString::fromStdString(preset.Settings().*field));
  });
  // textChanged also fires for text set by code, such as the browse buttons, so those changes are
  // stored too.
  connect(edit, &QLineEdit::textChanged, this, [this, field](const QString& text) {
    Write([&](TCustomPreset& preset) { preset.Set(field, text.toStdString()); });
  });
  return edit;
}

QCheckBox* TfrmPresetOptionsFrame::CheckField(QFormLayout* form, const QString& label, TDataType dataType,
                                              bool TFillPreset::*field) {
  auto* check = new QCheckBox(label);
  // The checkbox carries its own label and takes the whole row.
  form->addRow(check);
  OnLoad(dataType, [check, field](const TCustomPreset& preset) { check->setChecked(preset.Settings().*field); });
  connect(check, &QCheckBox::toggled, this,
          [this, field](bool on) { Write([&](TCustomPreset& preset) { preset.Set(field, on); }); });
  return check;
}

QLineEdit* TfrmPresetOptionsFrame::DistributionField(QFormLayout* form, TDataType dataType) {
  auto* edit = new QLineEdit;
  edit->setAccessibleName("Distribution");
  edit->setPlaceholderText("uniform");
  form->addRow("&Distribution", edit);
  OnLoad(dataType, [edit](const TCustomPreset& preset) {
    edit->setText(QString::fromStdString(preset.Settings().Distribution.Text()));
    MarkInvalid(edit, false);
  });
  // Only user typing is parsed, because textEdited does not fire for the loader's setText. Text
  // that fails to parse marks the box invalid and shows the error as a tooltip, and the preset
  // keeps its last valid distribution.
  connect(edit, &QLineEdit::textEdited, this, [this, edit](const QString& text) {
    try {
      TDistribution shape = TDistribution::Parse(text.toStdString());
      MarkInvalid(edit, false);
      Write([&](TCustomPreset& preset) { preset.Set(&TFillPreset::Distribution, std::move(shape)); });
    } catch (const EConvertError& e) {
      MarkInvalid(edit, true);
      edit->setToolTip(QString::fromStdString(e.what()));
    }
  });
  return edit;
}

QDateTimeEdit* TfrmPresetOptionsFrame::DateField(QFormLayout* form, const QString& label, TDataType dataType,
                                                 double TFillPreset::*field) {
  auto* edit = new QDateTimeEdit;
  edit->setCalendarPopup(true);
  edit->setDisplayFormat("yyyy-MM-dd HH:mm:ss");
  // The earliest date that can be entered is 1 January of year 100.
  edit->setMinimumDateTime(QDateTime(QDate(100, 1, 1), QTime(0, 0)));
  if (!label.isNull()) form->addRow(label, edit);
  OnLoad(dataType,
         [edit, field](const TCustomPreset& preset) { edit->setDateTime(ToQDateTime(preset.Settings().*field)); });
  connect(edit, &QDateTimeEdit::dateTimeChanged, this, [this, field](const QDateTime& value) {
    Write([&](TCustomPreset& preset) { preset.Set(field, FromQDateTime(value)); });
  });
  return edit;
}

void TfrmPresetOptionsFrame::FolderFields(QFormLayout* form, TDataType dataType, const QString& maxLabel) {
  // The folder edit has no row of its own; it is placed beside its browse button below.
  QLineEdit* folder = TextField(form, QString(), dataType, &TFillPreset::Folder);
  auto* browse = new QToolButton;
  browse->setText("...");
  browse->setToolTip("Choose the directory");
  form->addRow("Use &directory", Row({folder, browse}));
  folder->setMinimumWidth(260);
  connect(browse, &QToolButton::clicked, this, [this, folder] {
    QString chosen = QFileDialog::getExistingDirectory(this, "Use directory", folder->text());
    // If the chooser is cancelled it returns an empty string, which leaves the folder unchanged.
    // Otherwise setText triggers textChanged, which stores the folder.
    if (!chosen.isEmpty()) folder->setText(chosen);
  });
  TextField(form, "File &filter", dataType, &TFillPreset::FileFilter);
  // The minimum is 0 because 0 means all files in the directory.
  QSpinBox* most = IntField(form, QString(), dataType, &TFillPreset::MaxFiles, 0);
  form->addRow(maxLabel, Row({most, new QLabel("files (0 = all files in directory)")}));
}

TfraValueList* TfrmPresetOptionsFrame::MakeValueList(QWidget* parent, TDataType dataType) {
  auto* list = new TfraValueList(parent);
  // Text values must be at most TextLimit code points. Other values must parse as 32-bit integers,
  // so "12a" is refused. Only text values get a per-value message that gives the length.
  if (dataType == dtText) {
    list->SetValueCheck([](const std::string& value) { return Characters(value) <= TextLimit; });
    list->SetRefusalMessages(
        QString::fromStdString(
            Format("One or more values were longer than %d characters, those values have been removed.", TextLimit)),
        [](const std::string& value) {
          return QString::fromStdString(
              Format("Value cannot be longer than %d characters, this value is %d characters long.", TextLimit,
                     static_cast<int>(Characters(value))));
        });
    list->SetDeleteQuestion("Delete selected strings?");
  } else {
    list->SetValueCheck([](const std::string& value) {
      std::int32_t number;
      return TryStrToInt(value, number);
    });
    list->SetRefusalMessages("One or more values were no proper integer values, these values have been removed.",
                             nullptr);
    list->SetDeleteQuestion("Delete selected Integers?");
  }
  // The loader replaces the list contents with the preset's value list.
  OnLoad(dataType, [list](const TCustomPreset& preset) { list->SetValues(preset.Settings().ValueList); });
  connect(list, &TfraValueList::Changed, this,
          [this, list] { Write([&](TCustomPreset& preset) { preset.SetValueList(list->Values()); }); });
  return list;
}

// The list page of text and integer templates.
QWidget* TfrmPresetOptionsFrame::SubPage(TDataType dataType, TFillType fillType) {
  auto* page = new QWidget;
  // Only the list fill type builds controls here; any other fill type gets an empty page.
  if (fillType != fltValuesFromList) return page;
  QFormLayout* form = NewForm(page);
  TfraValueList* list = MakeValueList(page, dataType);
  (dataType == dtText ? lstStrings : lstIntegers) = list;
  form->addRow(dataType == dtText ? "List of strings" : "List of values", list);
  auto* mode = new QComboBox(page);
  // The combo index and TItemGetMode are cast into each other on load and on write, so each item's
  // position must equal its enum value.
  for (TItemGetMode value : {igmRandom, igmSequential, igmUnique})
    mode->addItem(QString::fromStdString(ItemGetModeText(value)));
  form->addRow("Select-&mode", mode);
  OnLoad(dataType, [mode](const TCustomPreset& preset) { mode->setCurrentIndex(preset.Settings().ItemGetMode); });
  connect(mode, &QComboBox::currentIndexChanged, this, [this](int index) {
    Write([&](TCustomPreset& preset) { preset.Set(&TFillPreset::ItemGetMode, static_cast<TItemGetMode>(index)); });
  });
  CheckField(form, "&Wrap?", dataType, &TFillPreset::Wrap);
  DistributionField(form, dataType);
  return page;
}

void TfrmPresetOptionsFrame::BuildText() {
  QStackedWidget* pages =
      AddClassPage(dtText, {fltFixedValue, fltRandomValues, fltIncreasingValues, fltValuesFromList});
  auto* fixed = new QWidget;
  edtFixedText = TextField(NewForm(fixed), "&Fixed value", dtText, &TFillPreset::FixedText, TextLimit);
  pages->addWidget(fixed);

  auto* random = new QWidget;
  QFormLayout* form = NewForm(random);
  // Both length bounds have a minimum of 1.
  IntField(form, "&length", dtText, &TFillPreset::LengthFrom, 1);
  IntField(form, "&to", dtText, &TFillPreset::LengthTo, 1);
  auto* kinds = new QButtonGroup(random);
  const std::pair<const char*, TStringFillType> radios[] = {{"Random values", sftRandom},
                                                            {"Random GUID", sftGUID},
                                                            {"Random URLs", sftURL},
                                                            {"Random E-mail addresses", sftEmail},
                                                            {"Random addresses (street + number)", sftStreetAddresses},
                                                            {"Random full names (first && last name)", sftFullNames},
                                                            {"Random words", sftWords},
                                                            {"Macro:", sftMacro}};
  for (const auto& [caption, kind] : radios) {
    auto* radio = new QRadioButton(caption, random);
    // Each radio's group id is its TStringFillType value, which idToggled passes back to be
    // stored.
    kinds->addButton(radio, kind);
    // The Macro radio gets no row of its own; it becomes the label of the macro edit's row.
    if (kind != sftMacro) form->addRow(radio);
  }
  // The macro edit and the fixed-value edit are both bound to FixedText, so they show and write
  // the same setting.
  edtMacro = TextField(form, QString(), dtText, &TFillPreset::FixedText, TextLimit);
  auto* macroButton = new QToolButton(random);
  macroButton->setText("...");
  macroButton->setToolTip("Edit Macro");
  form->addRow(kinds->button(sftMacro), Row({edtMacro, macroButton}));
  edtMacro->setMinimumWidth(260);
  OnLoad(dtText, [kinds](const TCustomPreset& preset) {
    if (QAbstractButton* radio = kinds->button(preset.Settings().StringFillType))
      radio->setChecked(true);
    else
      for (QAbstractButton* button : kinds->buttons()) button->setChecked(false);
  });
  // idToggled fires for the radio switched off as well. Only the one switched on writes, so each
  // switch stores one value.
  connect(kinds, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (on)
      Write([&](TCustomPreset& preset) { preset.Set(&TFillPreset::StringFillType, static_cast<TStringFillType>(id)); });
  });
  connect(macroButton, &QToolButton::clicked, this, [this] {
    std::string macro = edtMacro->text().toStdString();
    // The macro is edited on a copy. An accepted result goes into the edit, and textChanged then
    // stores it.
    if (EditMacro(this, macro)) edtMacro->setText(QString::fromStdString(macro));
  });
  pages->addWidget(random);

  auto* increasing = new QWidget;
  form = NewForm(increasing);
  IntField(form, "&Start at", dtText, &TFillPreset::IncStart);
  IntField(form, "S&tep", dtText, &TFillPreset::IncStep);
  // A digit count of 0 is allowed, while the start and step boxes use the helper's default
  // minimum.
  IntField(form, "&Digits", dtText, &TFillPreset::Digits, 0);
  CheckField(form, "&Include leading zeros", dtText, &TFillPreset::LeadingZeros);
  pages->addWidget(increasing);
  pages->addWidget(SubPage(dtText, fltValuesFromList));
}

void TfrmPresetOptionsFrame::BuildInteger() {
  QStackedWidget* pages =
      AddClassPage(dtInteger, {fltFixedValue, fltRandomValues, fltIncreasingValues, fltValuesFromList});
  auto* fixed = new QWidget;
  // IntValue1 is shared by the fixed value, Between and Start at, and IntValue2 by "and" and Step.
  // Each box has its own loader, so all of them show the stored value and write the same setting.
  IntField(NewForm(fixed), "&Fixed value", dtInteger, &TFillPreset::IntValue1);
  pages->addWidget(fixed);
  auto* random = new QWidget;
  QFormLayout* form = NewForm(random);
  IntField(form, "&Between", dtInteger, &TFillPreset::IntValue1);
  IntField(form, "&and", dtInteger, &TFillPreset::IntValue2);
  IntField(form, "&Round to", dtInteger, &TFillPreset::IntRoundTo);
  DistributionField(form, dtInteger);
  pages->addWidget(random);
  auto* increasing = new QWidget;
  form = NewForm(increasing);
  IntField(form, "&Start at", dtInteger, &TFillPreset::IntValue1);
  IntField(form, "S&tep", dtInteger, &TFillPreset::IntValue2);
  pages->addWidget(increasing);
  pages->addWidget(SubPage(dtInteger, fltValuesFromList));
}

void TfrmPresetOptionsFrame::BuildNumber() {
  // Number templates have no list page, so their combo offers three value types.
  QStackedWidget* pages = AddClassPage(dtNumber, {fltFixedValue, fltRandomValues, fltIncreasingValues});
  auto* fixed = new QWidget;
  FloatField(NewForm(fixed), "&Fixed value", dtNumber, &TFillPreset::FloatValue1);
  pages->addWidget(fixed);
  auto* random = new QWidget;
  QFormLayout* form = NewForm(random);
  FloatField(form, "&Between", dtNumber, &TFillPreset::FloatValue1);
  FloatField(form, "&and", dtNumber, &TFillPreset::FloatValue2);
  FloatField(form, "&Round to", dtNumber, &TFillPreset::FloatRoundTo);
  CheckField(form, "&Truncate to whole numbers", dtNumber, &TFillPreset::Truncate);
  DistributionField(form, dtNumber);
  pages->addWidget(random);
  auto* increasing = new QWidget;
  form = NewForm(increasing);
  FloatField(form, "&Start at", dtNumber, &TFillPreset::FloatValue1);
  FloatField(form, "S&tep", dtNumber, &TFillPreset::FloatValue2);
  pages->addWidget(increasing);
}

void TfrmPresetOptionsFrame::BuildDateTime() {
  QStackedWidget* pages = AddClassPage(dtDateTime, {fltFixedValue, fltRandomValues, fltIncreasingValues});
  auto* fixed = new QWidget;
  DateField(NewForm(fixed), "&Fixed value", dtDateTime, &TFillPreset::DateValue1);
  pages->addWidget(fixed);
  auto* random = new QWidget;
  QFormLayout* form = NewForm(random);
  DateField(form, "&Between", dtDateTime, &TFillPreset::DateValue1);
  DateField(form, "&and", dtDateTime, &TFillPreset::DateValue2);
  CheckField(form, "Use fi&xed time", dtDateTime, &TFillPreset::UseFixedTime);
  CheckField(form, "Use &separate time boundaries", dtDateTime, &TFillPreset::TimeSeparate);
  DistributionField(form, dtDateTime);
  pages->addWidget(random);

  auto* increasing = new QWidget;
  form = NewForm(increasing);
  auto* absolute = new QRadioButton("fi&xed value", increasing);
  auto* variable = new QRadioButton("&variable value", increasing);
  form->addRow(new QLabel("Start at"));
  // DateField is called with a null label so the edit can sit beside the fixed-value radio.
  form->addRow(absolute, DateField(form, QString(), dtDateTime, &TFillPreset::DateValue1));
  auto* variableValue = new QComboBox(increasing);
  // The items run from vdCurrentDate to vdLastFridayOfThisMonth, and the combo index is cast
  // straight to TVariableType and back, so the item at index i stands for value i.
  for (int value = vdCurrentDate; value <= vdLastFridayOfThisMonth; ++value)
    variableValue->addItem(QString::fromStdString(VariableTypeText(static_cast<TVariableType>(value))));
  form->addRow(variable, variableValue);
  OnLoad(dtDateTime, [absolute, variable, variableValue](const TCustomPreset& preset) {
    (preset.Settings().IncStartAtVariable ? variable : absolute)->setChecked(true);
    variableValue->setCurrentIndex(preset.Settings().VariableValue);
  });
  // Only the variable radio is connected. The two radios share a parent and are auto-exclusive, so
  // choosing fixed value toggles variable off, which stores false.
  connect(variable, &QRadioButton::toggled, this,
          [this](bool on) { Write([&](TCustomPreset& preset) { preset.Set(&TFillPreset::IncStartAtVariable, on); }); });
  connect(variableValue, &QComboBox::currentIndexChanged, this, [this](int index) {
    Write([&](TCustomPreset& preset) { preset.Set(&TFillPreset::VariableValue, static_cast<TVariableType>(index)); });
  });
  // Step i edits Steps[i]: 0 is seconds and 5 is years.
  const char* steps[] = {"Inc. Seconds", "Inc. Minutes", "Inc. Hours", "Inc. Days", "Inc. Months", "Inc. Years"};
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    auto* box = new QSpinBox(increasing);
    box->setRange(INT_MIN, INT_MAX);
    form->addRow(steps[i], box);
    OnLoad(dtDateTime,
           [box, i](const TCustomPreset& preset) { box->setValue(static_cast<int>(preset.Settings().Steps[i])); });
    connect(box, &QSpinBox::valueChanged, this, [this, i](int value) {
      Write([&](TCustomPreset& preset) {
        // Set takes the whole member, so the array is copied, one element changed and the whole
        // array stored.
        auto steps = preset.Settings().Steps;
        steps[i] = value;
        preset.Set(&TFillPreset::Steps, steps);
      });
    });
  }
  pages->addWidget(increasing);
}

void TfrmPresetOptionsFrame::BuildLargeBinary() {
  QStackedWidget* pages = AddClassPage(dtLargeBinary, {fltFixedValue, fltFilesFromFolder});
  auto* fixed = new QWidget;
  QFormLayout* form = NewForm(fixed);
  QLineEdit* file = TextField(form, QString(), dtLargeBinary, &TFillPreset::FileName);
  file->setMinimumWidth(260);
  auto* browse = new QToolButton;
  browse->setText("...");
  browse->setToolTip("Choose the file");
  form->addRow("Use &file", Row({file, browse}));
  connect(browse, &QToolButton::clicked, this, [this, file] {
    QString chosen = QFileDialog::getOpenFileName(this, "Use file", file->text());
    if (!chosen.isEmpty()) file->setText(chosen);
  });
  pages->addWidget(fixed);
  auto* folder = new QWidget;
  FolderFields(NewForm(folder), dtLargeBinary, "&Maximum of");
  pages->addWidget(folder);
}

void TfrmPresetOptionsFrame::BuildLargeText() {
  QStackedWidget* pages = AddClassPage(dtLargeText, {fltFixedValue, fltRandomValues, fltFilesFromFolder});
  auto* fixed = new QWidget;
  auto* fixedLayout = new QVBoxLayout(fixed);
  memLargeText = new QPlainTextEdit(fixed);
  auto* load = new QPushButton("&Load Text File", fixed);
  fixedLayout->addWidget(new QLabel("Fixed value"));
  fixedLayout->addWidget(memLargeText);
  fixedLayout->addWidget(load, 0, Qt::AlignLeft);
  OnLoad(dtLargeText, [this](const TCustomPreset& preset) {
    memLargeText->setPlainText(QString::fromStdString(preset.Settings().FixedText));
  });
  // After loading from a file, setPlainText fires textChanged, which stores the text. While the
  // loader sets the text, the change is dropped because loading_ is set.
  connect(memLargeText, &QPlainTextEdit::textChanged, this, [this] {
    Write(
        [&](TCustomPreset& preset) { preset.Set(&TFillPreset::FixedText, memLargeText->toPlainText().toStdString()); });
  });
  connect(load, &QPushButton::clicked, this, [this] {
    QString file = QFileDialog::getOpenFileName(this, "Load Text File", {}, kTextFilter);
    if (file.isEmpty()) return;
    try {
      // The file bytes are decoded with DecodeSystemText. A read or decode error is shown, and the
      // text stays as it was.
      memLargeText->setPlainText(QString::fromStdString(DecodeSystemText(ReadFileBytes(file.toStdString()))));
    } catch (const std::exception& e) {
      TfrmMessage::ShowError(this, e.what());
    }
  });
  pages->addWidget(fixed);

  auto* random = new QWidget;
  QFormLayout* form = NewForm(random);
  auto* single = new QRadioButton("&Single random paragraph", random);
  auto* several = new QRadioButton("&Random number of paragraphs", random);
  form->addRow(single);
  form->addRow(several);
  // RandomType 1 means several paragraphs; any other value shows the single-paragraph choice.
  OnLoad(dtLargeText, [single, several](const TCustomPreset& preset) {
    (preset.Settings().RandomType == 1 ? several : single)->setChecked(true);
  });
  // Only the several radio is connected; choosing single toggles it off, which stores 0.
  connect(several, &QRadioButton::toggled, this, [this](bool on) {
    Write([&](TCustomPreset& preset) { preset.Set(&TFillPreset::RandomType, static_cast<std::uint8_t>(on ? 1 : 0)); });
  });
  IntField(form, "&Between", dtLargeText, &TFillPreset::ParagraphsFrom, 1);
  form->addRow("&and",
               Row({IntField(form, QString(), dtLargeText, &TFillPreset::ParagraphsTo, 1), new QLabel("paragraphs")}));
  // The prefix and suffix may each hold up to 1024 characters.
  TextField(form, "&Prefix", dtLargeText, &TFillPreset::ParagraphPrefix, 1024);
  TextField(form, "S&uffix", dtLargeText, &TFillPreset::ParagraphSuffix, 1024);
  pages->addWidget(random);
  auto* folder = new QWidget;
  FolderFields(NewForm(folder), dtLargeText, "Use a &maximum of ");
  pages->addWidget(folder);
}

void TfrmPresetOptionsFrame::ShowPreset(TCustomPreset* preset) {
  preset_ = preset;
  // A null preset shows the "no template" page, and because preset_ is now null, Write ignores
  // edits.
  if (!preset) {
    pgClasses->setCurrentIndex(0);
    return;
  }
  auto page = std::ranges::find_if(classes_, [&](const TClassPage& c) { return c.dataType == preset->GetDataType(); });
  if (page == classes_.end())
    throw Exception("Unsupport preset classtype (" + std::string(typeid(*preset).name()) + ")");
  // The combo change below would otherwise store the fill type back into the preset.
  loading_ = true;
  for (auto& [dataType, load] : loaders_)
    if (dataType == preset->GetDataType()) load(*preset);
  const auto fillType = std::ranges::find(page->fillTypes, preset->GetFillType());
  // A fill type not offered for this data type gives -1, which leaves the combo blank and hides
  // the sub-pages.
  const int index = fillType == page->fillTypes.end() ? -1 : static_cast<int>(fillType - page->fillTypes.begin());
  page->valueType->setCurrentIndex(index);
  // The sub-page is set directly because the combo emits no change signal when its index is
  // already the same.
  page->subPages->setCurrentIndex(index);
  page->subPages->setVisible(index >= 0);
  loading_ = false;
  // The +1 skips the "no template" page.
  pgClasses->setCurrentIndex(static_cast<int>(page - classes_.begin()) + 1);
}

QComboBox* TfrmPresetOptionsFrame::ValueTypeBox() const {
  const int index = pgClasses->currentIndex() - 1;
  // This returns null while the "no template" page is shown.
  return index < 0 ? nullptr : classes_[static_cast<std::size_t>(index)].valueType;
}

// Read-only: nothing takes input; the list actions are off.
void TfrmPresetOptionsFrame::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  for (QLineEdit* edit : findChildren<QLineEdit*>()) edit->setReadOnly(readOnly);
  for (QAbstractSpinBox* box : findChildren<QAbstractSpinBox*>()) box->setReadOnly(readOnly);
  for (QPlainTextEdit* memo : findChildren<QPlainTextEdit*>()) memo->setReadOnly(readOnly);
  // Every button is disabled this way, including radios, checkboxes and the browse and macro
  // buttons.
  for (QAbstractButton* button : findChildren<QAbstractButton*>()) button->setEnabled(!readOnly);
  for (QComboBox* box : findChildren<QComboBox*>()) box->setEnabled(!readOnly);
  for (TfraValueList* list : findChildren<TfraValueList*>()) list->SetReadOnly(readOnly);
}

}  // namespace kor
