/*
 * Builds the editors for a date fill field's settings on the base field frame's pages, one page
 * per fill type. Each editor gets lambdas that reach into the field through Field(), so the same
 * widgets serve whichever field is loaded. OnLoad callbacks fill the widgets that have no such
 * binding, and the start radio group and the zone edit write their changes through Store. Besides
 * the pages, a time zone row is added under them for columns whose data type carries a zone.
 */
#include "gui/fDateFieldFrame.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "filler/generation/korDateTimeDataGen.h"
#include "filler/generation/korFillFields.h"
#include "foundation/korText.h"
#include "gui/korQtText.h"
#include "schema/korDBObjects.h"

namespace kor {

namespace {
constexpr const char* DateFormat = "yyyy-MM-dd";
constexpr const char* TimeFormat = "HH:mm:ss";
// Unit names in the index order of the field's Inc and IncMax arrays: index 0 is seconds and index
// 5 is years.
const char* const Units[6] = {"Seconds", "Minutes", "Hours", "Days", "Months", "Years"};
}  // namespace

TfraDateFieldFrame::TfraDateFieldFrame(QWidget* parent) : TfraFieldFrame(parent) {
  // An unchecked cast, evaluated at each call, so this frame must only be given date fill fields;
  // the editors follow whichever field is loaded at the time.
  auto date = [this]() -> TDateFillField& { return static_cast<TDateFillField&>(*Field()); };
  QFormLayout* fixed = PageForm(fltFixedValue);
  DateTimeEdit(fixed, "Fixed value", DateFormat, [date]() -> TDateTime& { return date().FixedDate; });
  DateTimeEdit(fixed, "Time", TimeFormat, [date]() -> TDateTime& { return date().FixedTime; });

  QFormLayout* random = PageForm(fltRandomValues);
  DateTimeEdit(random, "Between", DateFormat, [date]() -> TDateTime& { return date().DateFrom; });
  DateTimeEdit(random, "and", DateFormat, [date]() -> TDateTime& { return date().DateTo; });
  Check(random, "Use fixed time", [date]() -> bool& { return date().UseFixedTime; });
  Check(random, "Use separate time boundaries", [date]() -> bool& { return date().TimeSeparate; });
  DateTimeEdit(random, "Time between", TimeFormat, [date]() -> TDateTime& { return date().TimeFrom; });
  DateTimeEdit(random, "and", TimeFormat, [date]() -> TDateTime& { return date().TimeTo; });

  QFormLayout* increasing = PageForm(fltIncreasingValues);
  auto* startAt = new QButtonGroup(this);
  auto* fixedStart = new QRadioButton("fixed value", this);
  auto* variableStart = new QRadioButton("variable value", this);
  startAt->addButton(fixedStart, 0);
  startAt->addButton(variableStart, 1);
  increasing->addRow("Start at", fixedStart);
  // Edits the same DateFrom as the random page's "Between", so the start value and the lower bound
  // are one setting.
  DateTimeEdit(increasing, "", DateFormat, [date]() -> TDateTime& { return date().DateFrom; });
  increasing->addRow(QString(), variableStart);
  QStringList variables;
  // Both Choice calls convert the combo index and TVariableType directly into each other, so the
  // list follows the enumeration from vdCurrentDate to vdLastFridayOfThisMonth.
  for (int v = vdCurrentDate; v <= vdLastFridayOfThisMonth; ++v)
    variables << QString::fromStdString(VariableTypeText(static_cast<TVariableType>(v)));
  Choice(increasing, "", variables, [date] { return static_cast<int>(date().VariableValue); },
         [date](int v) { date().VariableValue = static_cast<TVariableType>(v); });
  // A nonzero IncStartAtVariable checks "variable value" (id 1); zero checks "fixed value".
  OnLoad([startAt, date] { startAt->button(date().IncStartAtVariable ? 1 : 0)->setChecked(true); });
  // idToggled also fires for the button that is turned off; only the button turned on stores its
  // id, 0 or 1.
  connect(startAt, &QButtonGroup::idToggled, this, [this, date](int id, bool on) {
    if (on) Store([&] { date().IncStartAtVariable = static_cast<std::uint8_t>(id); });
  });
  // Inc[unit] is the step for each unit on this page; the based-on page below edits the same array
  // as its lower bounds.
  for (int unit = 0; unit < 6; ++unit)
    IntegerEdit(increasing, QString("Inc. %1").arg(Units[unit]), [date, unit]() -> std::int64_t& { return date().Inc[unit]; });

  Choice(PageForm(fltVariableValue), "Value type", variables, [date] { return static_cast<int>(date().VariableValue); },
         [date](int v) { date().VariableValue = static_cast<TVariableType>(v); });

  // Six rows "Add between" ... "and" ... unit under the base page's "Based on".
  QFormLayout* basedOn = PageForm(fltBasedOnColumn);
  // Each grid row holds a label, the lower bound, "and", the upper bound and the unit name; the
  // editors are made with no form and placed in the grid instead.
  auto* bounds = new QWidget(this);
  auto* grid = new QGridLayout(bounds);
  grid->setContentsMargins(0, 0, 0, 0);
  for (int unit = 0; unit < 6; ++unit) {
    grid->addWidget(new QLabel("Add between", bounds), unit, 0);
    const QString unitName = QString(Units[unit]).toLower();
    grid->addWidget(IntegerEdit(nullptr, "Add between (" + unitName + ")", [date, unit]() -> std::int64_t& { return date().Inc[unit]; }), unit, 1);
    grid->addWidget(new QLabel("and", bounds), unit, 2);
    grid->addWidget(IntegerEdit(nullptr, "and (" + unitName + ")", [date, unit]() -> std::int64_t& { return date().IncMax[unit]; }), unit, 3);
    grid->addWidget(new QLabel(unitName, bounds), unit, 4);
  }
  basedOn->addRow(QString(), bounds);

  // Under every fill type's page, for columns that carry a zone.
  auto* zoneRow = new QWidget(this);
  auto* zoneForm = new QFormLayout(zoneRow);
  zoneForm->setContentsMargins(0, 0, 0, 0);
  auto* zones = new QLineEdit(zoneRow);
  zones->setAccessibleName("Time zones");
  zones->setPlaceholderText("the session's zone");
  zones->setToolTip("Zones of the time zone database or offsets, separated by commas, e.g. Europe/Berlin, UTC, +05:30");
  zoneForm->addRow("Time zones", zones);
  AddRow(zoneRow);
  // On each load the row is shown only for a typed column whose type IsZoned. The text is rebuilt
  // from TimeZones joined by ", ", and any invalid mark is cleared.
  OnLoad([this, zoneRow, zones, date] {
    const IZPL_TypedObject* typed = Field()->GetTypedObject();
    zoneRow->setVisible(typed && IsZoned(typed->GetDataType()));
    zones->setText(Q(JoinStrings(date().TimeZones, ", ")));
    MarkInvalid(zones, false);
  });
  // textEdited fires for user edits, not for the setText above. The text is split at commas and
  // trimmed, and empty entries are dropped, so "UTC, , +05:30" gives UTC and +05:30. The list is
  // stored only when IsTimeZone accepts every entry; otherwise the field is marked and TimeZones
  // keeps its last value. An empty text stores an empty list.
  connect(zones, &QLineEdit::textEdited, this, [this, zones, date](const QString& text) {
    std::vector<std::string> list;
    for (const std::string& zone : SplitString(text.toStdString(), ','))
      if (!Trim(zone).empty()) list.push_back(Trim(zone));
    const bool valid = std::ranges::all_of(list, [](const std::string& zone) { return IsTimeZone(zone); });
    MarkInvalid(zones, !valid);
    if (valid) Store([&] { date().TimeZones = list; });
  });
}

}  // namespace kor
