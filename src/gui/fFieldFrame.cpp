/*
 * Shows, in a stack, one page of settings for each fill type of an item's field, with a
 * distribution row and a histogram under every page. Each control is built by a small factory
 * (TextEdit, WholeNumberEdit, NumberEdit, Count, Check, Choice, NameChoice, DateTimeEdit,
 * PathEdit) that takes an accessor to a member of field_, registers a loader through OnLoad, and
 * connects its edit signal to Store. SetField runs every loader with loading_ set, so the signals
 * that filling the controls raises write nothing back, then shows the fill type's page. Store
 * writes the change, marks the project changed and emits Changed, which restarts a single-shot
 * timer that redraws the histogram. Number and distribution lines mark bad input through a widget
 * property and emit InputChecked, and no histogram is drawn while any line is marked.
 */
#include "gui/fFieldFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/korAppLookups.h"
#include "app/korAppPreview.h"
#include "config/korPresetObjects.h"
#include "filler/project/korFillProject.h"
#include "filler/project/korFillable.h"
#include "foundation/korFormat.h"
#include "foundation/korGUID.h"
#include "foundation/korText.h"
#include "gui/fKORFrame.h"
#include "gui/fOrderBy.h"
#include "gui/fValueList.h"
#include "gui/korQtText.h"
#include "gui/korValueHistogram.h"
#include "schema/korDBObjects.h"

namespace kor {

namespace {

// Numbers and dates need no more room than this.
constexpr int NumberWidth = 170;

// 1899-12-30, day 0 of a TDateTime.
constexpr qint64 JulianDayOfZero = 2415019;

// The field keeps a routine's inputs as name=value lines; an empty value is NULL.
void SetRoutineInput(std::vector<std::string>& inputs, const std::string& name, const std::string& value) {
  // The name is the text before the first '='; a line with no '=' is compared whole. For example,
  // with inputs {"A=1", "B"}, setting B to 2 turns the second line into "B=2". Only the first
  // matching line is replaced, and a name not found is appended.
  auto entry = std::ranges::find_if(
      inputs, [&](const std::string& line) { return SameText(std::string_view(line).substr(0, line.find('=')), name); });
  if (entry != inputs.end()) *entry = name + "=" + value;
  else inputs.push_back(name + "=" + value);
}

// Dynamic property that MarkInvalid sets and FirstInvalidLine reads, so marked lines can be found
// without a separate list.
constexpr const char* InvalidProperty = "invalidInput";
}  // namespace

// The validator only stops characters that cannot belong to a number; since every part of the
// pattern is optional, an empty line, a lone sign or "1e" still passes, so the edit handlers parse
// the text themselves and mark it. The decimal pattern takes ',' or '.'.
void MakeNumberLine(QLineEdit* edit, const QString& caption, bool whole) {
  edit->setAccessibleName(caption);
  static const QRegularExpression wholeNumber(R"(\s*[+-]?\d*\s*)");
  static const QRegularExpression number(R"(\s*[+-]?\d*([.,]\d*)?([eE][+-]?\d*)?\s*)");
  edit->setValidator(new QRegularExpressionValidator(whole ? wholeNumber : number, edit));
}

// Clearing (invalid false) removes both the background and the tooltip, and sets the property back
// so FirstInvalidLine skips this line.
void MarkInvalid(QLineEdit* edit, bool invalid) {
  edit->setStyleSheet(invalid ? "QLineEdit { background: #ffd6d6; }" : QString());
  edit->setToolTip(invalid ? "Invalid value." : QString());
  edit->setProperty(InvalidProperty, invalid);
}

// An empty reason means valid and puts the hint back as the tooltip; otherwise the reason replaces
// the generic tooltip the first overload set.
void MarkInvalid(QLineEdit* edit, const std::string& reason, const QString& hint) {
  MarkInvalid(edit, !reason.empty());
  edit->setToolTip(reason.empty() ? hint : Q(reason));
}

// findChildren searches all descendants, so lines on hidden pages count too; the first marked one
// in Qt's child order is returned.
QLineEdit* FirstInvalidLine(const QWidget* parent) {
  for (QLineEdit* edit : parent->findChildren<QLineEdit*>())
    if (edit->property(InvalidProperty).toBool()) return edit;
  return nullptr;
}

// Pages other than the shown one get an Ignored vertical policy, so the stack's size follows the
// shown page rather than the largest one; adjustSize then shrinks it to that.
void ShowInStack(QStackedWidget* stack, QWidget* page) {
  for (int i = 0; i < stack->count(); ++i)
    stack->widget(i)->setSizePolicy(QSizePolicy::Preferred,
                                    stack->widget(i) == page ? QSizePolicy::Preferred : QSizePolicy::Ignored);
  stack->setCurrentWidget(page);
  stack->adjustSize();
}

// Day and time of day apart: counting milliseconds from day 0 in local time would move the
// wall clock by a summer time's hour (and by 1899's local mean time).
QDateTime ToQDateTime(TDateTime value) {
  // Example: 1.5 gives 129 600 000 ms, day 1 and 43 200 000 ms into it, which is 1899-12-31 12:00.
  const auto msecs = static_cast<qint64>(std::llround(value * static_cast<double>(MSecsPerDay)));
  // Floor division: for -0.25, msecs is -21 600 000, the quotient truncates to 0 and the negative
  // remainder makes it day -1; the time is then 64 800 000 ms, 1899-12-29 18:00.
  const qint64 day = msecs / MSecsPerDay - (msecs % MSecsPerDay < 0 ? 1 : 0);
  return QDateTime(QDate::fromJulianDay(JulianDayOfZero + day),
                   QTime(0, 0).addMSecs(static_cast<int>(msecs - day * MSecsPerDay)));
}

// Inverse of ToQDateTime: whole days from day 0 plus the time as a fraction of a day, so
// 1899-12-29 18:00 gives -1 + 0.75 = -0.25 again.
TDateTime FromQDateTime(const QDateTime& value) {
  return static_cast<double>(value.date().toJulianDay() - JulianDayOfZero) +
         static_cast<double>(value.time().msecsSinceStartOfDay()) / static_cast<double>(MSecsPerDay);
}

// The empty page is the stack's first widget and is shown for fill types that have no page of
// their own. The stretch is added last because AddRow inserts before the last item.
TfraFieldFrame::TfraFieldFrame(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  pages_ = new QStackedWidget(this);
  emptyPage_ = new QWidget(pages_);
  pages_->addWidget(emptyPage_);
  layout->addWidget(pages_);
  BuildCommonPages();
  BuildDistributionRow();
  layout->addStretch();
}

void TfraFieldFrame::AddRow(QWidget* row) {
  // Before the closing stretch, which keeps the rows up under the page.
  auto* rows = static_cast<QVBoxLayout*>(layout());
  // With the stack and the stretch (count 2) a row goes in at index 1, between them; with the
  // stack alone (count 1) it is appended, as for the distribution row built before the stretch
  // exists.
  rows->insertWidget(rows->count() > 1 ? rows->count() - 1 : rows->count(), row);
}

void TfraFieldFrame::BuildDistributionRow() {
  // Under every page; shown for the fill types whose values or picks are random.
  distributionRow_ = new QWidget(this);
  // The pages' margins: its caption stands under theirs.
  auto* form = new QFormLayout(distributionRow_);
  // Keeps the form's left and right margins but drops top and bottom, so the row lies flush under
  // the page.
  const QMargins margins = form->contentsMargins();
  form->setContentsMargins(margins.left(), 0, margins.right(), 0);
  auto* shape = new QLineEdit(distributionRow_);
  shape->setAccessibleName("Distribution");
  shape->setPlaceholderText("uniform");
  static const QString hint =
      "How the random values spread: normal(50, 10), lognormal(50, 1.2), exponential(30) (from the lower bound; "
      "-30 from the upper one), poisson(3), histogram(0, 10, 100: 30, 70); picks from a list, parents or a lookup: "
      "zipf(1.1), weighted(70, 20, 10)";
  shape->setToolTip(hint);
  form->addRow("Distribution", shape);
  // Stays hidden until ShowHistogram has a spread to draw.
  histogram_ = new TValueHistogram(distributionRow_);
  form->addRow(QString(), histogram_);
  histogram_->hide();
  AddRow(distributionRow_);
  // Each Changed restarts this single-shot timer, so a burst of edits draws the histogram once,
  // 200 ms after the last change.
  histogramTimer_ = new QTimer(this);
  histogramTimer_->setSingleShot(true);
  histogramTimer_->setInterval(200);
  connect(histogramTimer_, &QTimer::timeout, this, &TfraFieldFrame::ShowHistogram);
  // qOverload<> picks the start() that takes no interval, so the 200 ms set above applies.
  connect(this, &TfraFieldFrame::Changed, histogramTimer_, qOverload<>(&QTimer::start));
  // A marked line hides the picture at once; a line read again brings it back.
  connect(this, &TfraFieldFrame::InputChecked, this, [this] {
    if (FirstInvalidLine(this))
      histogram_->hide();
    else
      histogramTimer_->start();
  });
  // Loading also clears any mark left on the line by the previous field.
  OnLoad([this, shape] {
    shape->setText(Q(field_->Distribution.Text()));
    MarkInvalid(shape, "", hint);
  });
  // textEdited fires only on user typing, not on the loader's setText. Text that does not parse
  // marks the line with the parser's message and leaves the field's last good distribution in
  // place; InputChecked is emitted either way so the histogram reacts.
  connect(shape, &QLineEdit::textEdited, this, [this, shape](const QString& text) {
    try {
      TDistribution parsed = TDistribution::Parse(text.toStdString());
      MarkInvalid(shape, "", hint);
      Store([&] { field_->Distribution = std::move(parsed); });
    } catch (const EConvertError& e) {
      MarkInvalid(shape, e.what(), hint);
    }
    emit InputChecked();
  });
}

// Pages are made on first request and the same form is returned afterwards, so several builders
// can add rows to one fill type's page.
QFormLayout* TfraFieldFrame::PageForm(TFillType fillType) {
  auto found = byFillType_.find(fillType);
  if (found != byFillType_.end()) return static_cast<QFormLayout*>(found->second->layout());
  auto* page = new QWidget(pages_);
  auto* form = new QFormLayout(page);
  form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  pages_->addWidget(page);
  byFillType_[fillType] = page;
  return form;
}

QWidget* TfraFieldFrame::Page(TFillType fillType) const {
  auto found = byFillType_.find(fillType);
  return found == byFillType_.end() ? emptyPage_ : found->second;
}

QWidget* TfraFieldFrame::CurrentPage() const { return pages_->currentWidget(); }

// A null field returns before any loader runs and leaves the controls as they were; item_ and
// field_ are still replaced.
void TfraFieldFrame::SetField(TCustomFillField* field, TkorFillable* item) {
  field_ = field;
  item_ = item;
  if (!field_) return;
  loading_ = true;
  for (const auto& loader : loaders_) loader();
  loading_ = false;
  ShowFillTypePage();
  // Another field's picture goes at once; this one's comes with the timer.
  histogram_->hide();
  // Drawing waits for the timer, so switching fields quickly samples only the last one.
  histogramTimer_->start();
}

void TfraFieldFrame::ShowFillTypePage() {
  if (!field_) return;
  ShowInStack(pages_, Page(field_->GetFillType()));
  // TakesDistribution decides per field, so a change of select-mode can show or hide the row.
  distributionRow_->setVisible(TakesDistribution(*field_));
}

void TfraFieldFrame::ShowHistogram() {
  std::optional<TValueSpread> spread;
  // Sampling needs the item as well as the field, and runs only when no line is marked, since a
  // marked line keeps the field's older value.
  if (field_ && TakesDistribution(*field_) && !FirstInvalidLine(this)) spread = SampleValueSpread(*item_, *field_);
  if (spread) histogram_->SetSpread(*spread);
  histogram_->setVisible(spread.has_value());
}

void TfraFieldFrame::Store(const std::function<void()>& change) {
  // Guards against the signals that loaders raise while filling controls, and against edits with
  // no field loaded.
  if (loading_ || !field_) return;
  change();
  item_->GetProject().Change();
  emit Changed();
}

// The accessor is called on every load and edit and reaches the field through field_, so one
// control serves whichever field is current.
QLineEdit* TfraFieldFrame::TextEdit(QFormLayout* form, const QString& caption, std::function<std::string&()> value) {
  auto* edit = new QLineEdit(this);
  if (form) form->addRow(caption, edit);
  OnLoad([edit, value] { edit->setText(Q(value())); });
  // textEdited rather than textChanged, so the loader's setText is not stored back.
  connect(edit, &QLineEdit::textEdited, this, [this, value](const QString& text) { Store([&] { value() = text.toStdString(); }); });
  return edit;
}

namespace {

// These overloads pick conversion by integer width, so WholeNumberEdit compiles for both 64-bit
// and 128-bit values.
std::string WholeNumberText(std::int64_t value) {
  return IntToStr(value);
}
std::string WholeNumberText(__int128 value) {
  return Int128ToStr(value);
}
bool TryWholeNumber(const std::string& text, std::int64_t& value) {
  return TryStrToInt64(text, value);
}
bool TryWholeNumber(const std::string& text, __int128& value) {
  return TryStrToInt128(text, value);
}

}  // namespace

template <class Integer>
QLineEdit* TfraFieldFrame::WholeNumberEdit(QFormLayout* form, const QString& caption, std::function<Integer&()> value) {
  auto* edit = new QLineEdit(this);
  edit->setMaximumWidth(NumberWidth);
  MakeNumberLine(edit, caption, true);
  if (form) form->addRow(caption, edit);
  OnLoad([edit, value] {
    edit->setText(Q(WholeNumberText(value())));
    MarkInvalid(edit, false);
  });
  connect(edit, &QLineEdit::textEdited, this, [this, edit, value](const QString& text) {
    // Parses the trimmed text; on failure the line is marked and the field keeps its last good
    // value.
    Integer number = 0;
    const bool valid = TryWholeNumber(Trim(text.toStdString()), number);
    MarkInvalid(edit, !valid);
    if (valid) Store([&] { value() = number; });
    emit InputChecked();
  });
  return edit;
}

QLineEdit* TfraFieldFrame::IntegerEdit(QFormLayout* form, const QString& caption,
                                       std::function<std::int64_t&()> value) {
  return WholeNumberEdit(form, caption, std::move(value));
}

QLineEdit* TfraFieldFrame::IntegerEdit(QFormLayout* form, const QString& caption, std::function<__int128&()> value) {
  return WholeNumberEdit(form, caption, std::move(value));
}

// The value is shown and parsed through double in both directions.
QLineEdit* TfraFieldFrame::NumberEdit(QFormLayout* form, const QString& caption, std::function<long double&()> value) {
  auto* edit = new QLineEdit(this);
  edit->setMaximumWidth(NumberWidth);
  MakeNumberLine(edit, caption, false);
  if (form) form->addRow(caption, edit);
  OnLoad([edit, value] {
    edit->setText(Q(FloatToStr(static_cast<double>(value()))));
    MarkInvalid(edit, false);
  });
  connect(edit, &QLineEdit::textEdited, this, [this, edit, value](const QString& text) {
    bool valid = false;
    // A comma is read as the decimal point, so "1,5" is stored as 1.5; "1e" passes the validator
    // but fails here and is marked.
    const double number = QString(text).replace(',', '.').trimmed().toDouble(&valid);
    MarkInvalid(edit, !valid);
    if (valid) Store([&] { value() = number; });
    emit InputChecked();
  });
  return edit;
}

QSpinBox* TfraFieldFrame::Count(QFormLayout* form, const QString& caption, std::function<int&()> value) {
  auto* spin = new QSpinBox(this);
  // Default range; callers narrow it where a percentage or similar is meant.
  spin->setRange(0, 1000000);
  spin->setMaximumWidth(2 * NumberWidth);
  if (form) form->addRow(caption, spin);
  OnLoad([spin, value] { spin->setValue(value()); });
  // setValue in the loader also fires valueChanged, but Store ignores it while loading_ is set;
  // the same holds for the check, choice, name and date controls below.
  connect(spin, &QSpinBox::valueChanged, this, [this, value](int count) { Store([&] { value() = count; }); });
  return spin;
}

QLineEdit* TfraFieldFrame::PathEdit(QFormLayout* form, const QString& caption, bool folder,
                                    std::function<std::string&()> value) {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  // Built without a form so the line gets no row of its own and sits beside the browse button.
  QLineEdit* edit = TextEdit(nullptr, {}, value);
  layout->addWidget(edit);
  QPushButton* browse = MakeChooserButton(row, folder ? "Select a folder" : "Select a file");
  layout->addWidget(browse);
  form->addRow(caption, row);
  connect(browse, &QPushButton::clicked, this, [this, edit, caption, folder, value] {
    // The dialog opens at the current text; cancelling gives an empty string and changes nothing.
    const QString chosen = folder ? QFileDialog::getExistingDirectory(this, caption, edit->text())
                                  : QFileDialog::getOpenFileName(this, caption, edit->text());
    if (chosen.isEmpty()) return;
    // setText does not raise textEdited, so the chosen path is stored explicitly.
    edit->setText(chosen);
    Store([&] { value() = chosen.toStdString(); });
  });
  return edit;
}

QCheckBox* TfraFieldFrame::Check(QFormLayout* form, const QString& caption, std::function<bool&()> value) {
  auto* check = new QCheckBox(caption, this);
  if (form) form->addRow(QString(), check);
  OnLoad([check, value] { check->setChecked(value()); });
  connect(check, &QCheckBox::toggled, this, [this, value](bool on) { Store([&] { value() = on; }); });
  return check;
}

QComboBox* TfraFieldFrame::Choice(QFormLayout* form, const QString& caption, const QStringList& texts,
                                  std::function<int()> get, std::function<void(int)> set) {
  auto* combo = new QComboBox(this);
  combo->addItems(texts);
  if (form) form->addRow(caption, combo);
  OnLoad([combo, get] { combo->setCurrentIndex(get()); });
  connect(combo, &QComboBox::currentIndexChanged, this, [this, set](int index) {
    // A cleared combo reports index -1, which is not stored.
    if (index >= 0) Store([&] { set(index); });
  });
  return combo;
}

QComboBox* TfraFieldFrame::NameChoice(QFormLayout* form, const QString& caption, std::function<QStringList()> options,
                                      std::function<std::string&()> value) {
  auto* combo = new QComboBox(this);
  // Editable with no insertion: a typed name not in the list is stored as typed, and the list
  // stays as the options give it.
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  if (form) form->addRow(caption, combo);
  // Options depend on the item and field, so the list is rebuilt on every load; clearing and
  // refilling it here is not stored because loading_ is set.
  OnLoad([combo, options, value] {
    combo->clear();
    combo->addItems(options());
    combo->setCurrentText(Q(value()));
  });
  connect(combo, &QComboBox::currentTextChanged, this,
          [this, value](const QString& text) { Store([&] { value() = text.toStdString(); }); });
  return combo;
}

QDateTimeEdit* TfraFieldFrame::DateTimeEdit(QFormLayout* form, const QString& caption, const QString& displayFormat,
                                            std::function<TDateTime&()> value) {
  auto* edit = new QDateTimeEdit(this);
  edit->setDisplayFormat(displayFormat);
  edit->setMaximumWidth(NumberWidth);
  // Earliest moment the editor accepts.
  edit->setMinimumDateTime(QDateTime(QDate(100, 12, 30), QTime(0, 0)));
  // The calendar popup is offered only when the format shows a four-digit year.
  edit->setCalendarPopup(displayFormat.contains("yyyy"));
  if (form) form->addRow(caption, edit);
  OnLoad([edit, value] { edit->setDateTime(ToQDateTime(value())); });
  connect(edit, &QDateTimeEdit::dateTimeChanged, this,
          [this, value](const QDateTime& moment) { Store([&] { value() = FromQDateTime(moment); }); });
  return edit;
}

QStringList TfraFieldFrame::OtherFieldNames() const {
  QStringList names;
  if (!item_) return names;
  // Compares pointers, so only the field being edited is left out.
  for (const auto& field : item_->GetFields())
    if (field.get() != field_) names << Q(field->GetName());
  return names;
}

QStringList TfraFieldFrame::RelationNames() const {
  return item_ ? Q(kor::RelationNames(item_->GetSchema(), TRelationKind::All)) : QStringList();
}

QStringList TfraFieldFrame::RelationColumns(const std::string& relation) const {
  // An empty relation name gives no columns without asking the schema.
  if (!item_ || relation.empty()) return {};
  return Q(kor::RelationColumns(item_->GetSchema(), relation));
}

QStringList TfraFieldFrame::LookupColumns(const std::string& lookup) const {
  QStringList names;
  TCustomDataLookup* found = item_ ? item_->FindLookup(lookup) : nullptr;
  // An unknown lookup name gives an empty list.
  if (!found) return names;
  for (int i = 0; i < found->Columns.Count(); ++i) names << Q(found->Columns.Name(i));
  return names;
}

QStringList TfraFieldFrame::SequenceNames() const {
  QStringList names;
  if (!item_) return names;
  TZPL_InterfaceList& sequences = item_->GetSchema().GetSequences();
  for (int i = 0; i < sequences.Count(); ++i) names << Q(sequences.Get(i)->GetName());
  return names;
}

void TfraFieldFrame::SelectMode(QFormLayout* form, bool lookupDefined) {
  QStringList modes;
  // The modes run from igmRandom up to igmUnique, or on to igmLookupDefined when the page is for a
  // lookup; the combo's index is stored as the mode.
  for (int mode = igmRandom; mode <= (lookupDefined ? igmLookupDefined : igmUnique); ++mode)
    modes << Q(ItemGetModeText(static_cast<TItemGetMode>(mode)));
  Choice(
      form, "Select-mode", modes, [this] { return static_cast<int>(field_->ItemGetMode); },
      [this](int mode) {
        field_->ItemGetMode = static_cast<TItemGetMode>(mode);
        // Re-shows the page so the distribution row follows the new mode at once.
        ShowFillTypePage();  // only random picks take a distribution
      });
  Check(form, "Wrap?", [this]() -> bool& { return field_->ItemWrap; });
}

// The routine's input parameters, each with the value the field gives it.
void TfraFieldFrame::ShowRoutineInputs(QTreeWidget* inputs) const {
  inputs->clear();
  if (!field_) return;
  // Found by display name, which for a package's procedure includes the package; an unknown
  // routine leaves the list empty.
  IZPL_Procedure* procedure =
      ListOf<IZPL_Procedure>(item_->GetSchema().GetProcedures()).FindByDisplayName(field_->RoutineName, true);
  if (!procedure) return;
  for (int i = 0; i < procedure->GetInputCount(); ++i) {
    const std::string name = procedure->GetInputParameter(i)->GetName();
    std::string value;
    // Every line is checked, so if several lines name the same input the last one wins; a line
    // with no '=' gives an empty value.
    for (const std::string& line : field_->RoutineInputs)
      if (const std::size_t eq = line.find('='); SameText(std::string_view(line).substr(0, eq), name))
        value = eq == std::string::npos ? std::string() : line.substr(eq + 1);
    new QTreeWidgetItem(inputs, {Q(name), Q(value)});
  }
}

bool ValueFitsDataType(TDataType dataType, const std::string& value) {
  std::int64_t integer = 0;
  double number = 0;
  TDateTime moment = 0;
  TGUID guid;
  switch (dataType) {
    case dtInteger: {
      __int128 wide = 0;
      // A whole number too large for 64 bits is still accepted when it fits 128 bits, as the
      // 128-bit integer edit allows.
      return TryStrToInt64(Trim(value), integer) || TryStrToInt128(Trim(value), wide);
    }
    case dtNumber: return TryStrToFloat(Trim(value), number);
    case dtDateTime: return TryStrToDateTime(Trim(value), moment);
    case dtGUID: return TryStringToGUID(Trim(value), guid);
    // True or False, or any whole number; unlike the other types this text is not trimmed.
    case dtBoolean: return SameText(value, "True") || SameText(value, "False") || TryStrToInt64(value, integer);
    // Other data types accept any text.
    default: return true;
  }
}

void TfraFieldFrame::BuildCommonPages() {
  QFormLayout* list = PageForm(fltValuesFromList);
  SelectMode(list, false);
  Check(list, "Reset for each \"master\"", [this]() -> bool& { return field_->ResetForEachMaster; });
  auto* values = new TfraValueList(this);
  values->setObjectName("fraValueList");
  list->addRow(values);
  OnLoad([this, values] {
    const TDataType dataType = field_->GetDataType();
    // The check is set on each load because it depends on the field's data type.
    values->SetValueCheck([dataType](const std::string& value) { return ValueFitsDataType(dataType, value); });
    values->SetValues(field_->Values);
  });
  connect(values, &TfraValueList::Changed, this, [this, values] { Store([&] { field_->Values = values->Values(); }); });

  QFormLayout* link = PageForm(fltReferentialLink);
  QComboBox* source = NameChoice(link, "Source", [this] { return RelationNames(); },
                                 [this]() -> std::string& { return field_->RefTable; });
  QComboBox* column = NameChoice(link, "Column", [this] { return RelationColumns(field_->RefTable); },
                                 [this]() -> std::string& { return field_->RefColumn; });
  // NameChoice's own handler was connected first, so RefTable already holds the new source here.
  // The column list is refilled with signals blocked so clearing it does not store an empty
  // column, and the typed column is kept.
  connect(source, &QComboBox::currentTextChanged, this, [this, column] {
    // While loading, the column's own loader already fills its list.
    if (Loading()) return;
    const QString kept = column->currentText();
    column->blockSignals(true);
    column->clear();
    column->addItems(RelationColumns(field_->RefTable));
    column->setCurrentText(kept);
    column->blockSignals(false);
  });
  SelectMode(link, false);
  auto* orderBy = new QLineEdit(this);
  orderBy->setPlaceholderText("columns, separated by commas");
  auto* orderByRow = new QWidget(this);
  auto* orderByLayout = new QHBoxLayout(orderByRow);
  orderByLayout->setContentsMargins(0, 0, 0, 0);
  orderByLayout->addWidget(orderBy);
  QPushButton* chooseOrder = MakeChooserButton(orderByRow, "Order By Clause");
  chooseOrder->setObjectName("btnOrderBy");
  orderByLayout->addWidget(chooseOrder);
  link->addRow("Order By", orderByRow);
  connect(chooseOrder, &QPushButton::clicked, this,
          [this, orderBy] { EditOrderBy(orderBy, RelationColumns(field_->RefTable)); });
  OnLoad([this, orderBy] {
    std::string text;
    // Stored as a list of columns, shown joined with ", ".
    for (const std::string& column : field_->RefOrderBy) text += (text.empty() ? "" : ", ") + column;
    orderBy->setText(Q(text));
  });
  connect(orderBy, &QLineEdit::textEdited, this, [this](const QString& text) {
    Store([&] {
      field_->RefOrderBy.clear();
      // " a, ,b " becomes {"a", "b"}: each piece is trimmed and empty ones are dropped.
      for (const std::string& column : SplitString(text.toStdString(), ','))
        if (!Trim(column).empty()) field_->RefOrderBy.push_back(Trim(column));
    });
  });
  TextEdit(link, "Where clause", [this]() -> std::string& { return field_->RefWhere; });
  // The leading empty entry lets no field be chosen.
  NameChoice(link, "Different from", [this] { return QStringList{""} + OtherFieldNames(); },
             [this]() -> std::string& { return field_->RefNotSame; });
  // Only a table's rows can be given their links once they are in.
  QCheckBox* later = Check(link, "Set after the rows are inserted", [this]() -> bool& { return field_->Later.Enabled; });
  later->setObjectName("cbLinkLater");
  QSpinBox* unlinked = Count(link, "Rows without a link (%)", [this]() -> int& { return field_->Later.NullPercentage; });
  unlinked->setObjectName("seLinkLaterNulls");
  unlinked->setRange(0, 100);
  QSpinBox* children = Count(link, "Rows per referenced row, at most", [this]() -> int& { return field_->Later.Children; });
  children->setObjectName("seLinkLaterChildren");
  children->setSpecialValueText("any");
  QSpinBox* depth = Count(link, "Levels of a tree, at most", [this]() -> int& { return field_->Later.Depth; });
  depth->setObjectName("seLinkLaterDepth");
  depth->setSpecialValueText("any");
  QCheckBox* once = Check(link, "Each referenced row at most once", [this]() -> bool& { return field_->Later.Once; });
  once->setObjectName("cbLinkLaterOnce");
  const std::vector<QWidget*> settings = {unlinked, children, depth, once};
  // The four settings are enabled only while the link is set after insertion.
  auto enable = [settings](bool on) {
    for (QWidget* setting : settings) setting->setEnabled(on);
  };
  connect(later, &QCheckBox::toggled, this, enable);
  OnLoad([this, link, later, settings, enable] {
    // For items that are not tables these rows are hidden and only their enabled state follows the
    // field.
    const bool table = AsTable(item_) != nullptr;
    link->setRowVisible(later, table);
    for (QWidget* setting : settings) link->setRowVisible(setting, table);
    enable(field_->Later.Enabled);
  });

  QFormLayout* preset = PageForm(fltTemplate);
  auto* presets = new QComboBox(this);
  preset->addRow("Template", presets);
  OnLoad([this, presets] {
    presets->clear();
    TPresetManager& manager = TPresetManager::Instance();
    for (int i = 0; i < manager.Count(); ++i) {
      TCustomPreset& candidate = manager.GetItem(i);
      // Only presets of the field's data type are listed, each carrying its GID as item data.
      if (candidate.GetDataType() == field_->GetDataType()) presets->addItem(Q(candidate.Alias), Q(candidate.GID));
    }
    // A GID not among them gives index -1, an empty selection.
    presets->setCurrentIndex(presets->findData(Q(field_->PresetID)));
  });
  connect(presets, &QComboBox::currentIndexChanged, this, [this, presets](int index) {
    if (index >= 0) Store([&] { field_->PresetID = presets->itemData(index).toString().toStdString(); });
  });

  NameChoice(PageForm(fltCopyColumn), "Same as in ", [this] { return OtherFieldNames(); },
             [this]() -> std::string& { return field_->CopyColumn; });
  NameChoice(PageForm(fltValueFromMaster), "Column",
             [this] {
               // The master object's columns come from a lookup or a relation according to its
               // type.
               return item_->GetMasterObjectType() == motLookup ? LookupColumns(item_->MasterObject)
                                                                : RelationColumns(item_->MasterObject);
             },
             [this]() -> std::string& { return field_->RefColumn; });

  QFormLayout* lookup = PageForm(fltValueFromLookup);
  QComboBox* lookupName = NameChoice(lookup, "Lookup",
                                     [this] {
                                       QStringList names;
                                       for (const auto& each : item_->Lookups()) names << Q(each->GetName());
                                       return names;
                                     },
                                     [this]() -> std::string& { return field_->LookupName; });
  QComboBox* lookupColumn = NameChoice(lookup, "Column", [this] { return LookupColumns(field_->LookupName); },
                                       [this]() -> std::string& { return field_->LookupColumn; });
  // Unlike the source and column pair, signals stay connected: clearing stores an empty column
  // name, then filling the emptied list selects the first column, which is stored.
  connect(lookupName, &QComboBox::currentTextChanged, this, [this, lookupColumn] {
    if (Loading()) return;
    lookupColumn->clear();
    lookupColumn->addItems(LookupColumns(field_->LookupName));
  });
  SelectMode(lookup, true);

  QFormLayout* routine = PageForm(fltStoredRoutine);
  QComboBox* routineName = NameChoice(routine, "Routine",
             [this] {
               QStringList names;
               // A package's procedure by its package, which a name alone does not find.
               for (IZPL_Procedure& procedure : ListOf<IZPL_Procedure>(item_->GetSchema().GetProcedures()))
                 names << Q(procedure.GetPackage().empty() ? procedure.GetName() : procedure.GetDisplayName());
               return names;
             },
             [this]() -> std::string& { return field_->RoutineName; });
  TextEdit(routine, "Parameter", [this]() -> std::string& { return field_->RoutineResultParam; });
  auto* inputs = new QTreeWidget(this);
  inputs->setObjectName("lvRoutineInputs");
  inputs->setHeaderLabels({"Parameter", "Value"});
  inputs->setRootIsDecorated(false);
  routine->addRow("Input", inputs);
  OnLoad([this, inputs] { ShowRoutineInputs(inputs); });
  // RoutineName is already stored by the earlier connection, so the tree shows the new routine's
  // inputs.
  connect(routineName, &QComboBox::currentTextChanged, this, [this, inputs] {
    if (!Loading()) ShowRoutineInputs(inputs);
  });
  // The new value goes into the tree and into the field's name=value lines; an empty value is
  // kept, meaning NULL.
  connect(inputs, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* input) {
    const QString name = input->text(0);
    QInputDialog dialog(this);
    dialog.setWindowTitle("Enter Value");
    dialog.setLabelText(Q(Format("Enter a value as input for parameter \"%s\": ", name.toStdString())));
    dialog.setTextValue(input->text(1));
    if (dialog.exec() != QDialog::Accepted) return;
    input->setText(1, dialog.textValue());
    Store([&] { SetRoutineInput(field_->RoutineInputs, name.toStdString(), dialog.textValue().toStdString()); });
  });

  NameChoice(PageForm(fltBasedOnColumn), "Based on", [this] { return OtherFieldNames(); },
             [this]() -> std::string& { return field_->BasedOnColumn; });
  // Shares BasedOnColumn with the plain based-on page, so both show the same field.
  QFormLayout* binary = PageForm(fltBasedOnBinaryColumn);
  NameChoice(binary, "Based on", [this] { return OtherFieldNames(); },
             [this]() -> std::string& { return field_->BasedOnColumn; });
  QStringList attributes;
  // The attributes from baFileName to baFileSize fill the combo in order, and the index is stored
  // as the attribute.
  for (int a = baFileName; a <= baFileSize; ++a) attributes << Q(BLOBAttributeText(static_cast<TBLOBAttribute>(a)));
  Choice(binary, "Attribute", attributes, [this] { return static_cast<int>(field_->BLOBAttribute); },
         [this](int a) { field_->BLOBAttribute = static_cast<TBLOBAttribute>(a); });
}

}  // namespace kor
