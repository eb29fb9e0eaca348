/*
 * Builds the edit pages of a text column on the base field frame: fixed value, from file, random
 * values and increasing values. Every control is bound through lambdas to a member of the
 * TTextFillField. OnLoad callbacks copy the field into the controls, and user edits write back
 * inside Store. The random page has one radio button per TStringFillType, and each button's row
 * holds that kind's own settings. Locale, gender words, case conversion and uniqueness are shared
 * by all kinds. The two person-name edits mirror each other, a button opens the macro editor, and
 * the library combo shows libraries under category lines that cannot be chosen.
 */
#include "gui/fTextFieldFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <memory>

#include "filler/generation/korDataLibrary.h"
#include "filler/generation/korFillFields.h"
#include "filler/project/korFillable.h"
#include "foundation/korText.h"
#include "gui/fMacroEditor.h"
#include "gui/korQtText.h"

namespace kor {

namespace {
// Item data of a category line in the library combo; the activation handler refuses any line
// carrying it.
constexpr int CategoryLine = -1;
}  // namespace

TfraTextFieldFrame::TfraTextFieldFrame(QWidget* parent) : TfraFieldFrame(parent) {
  // Casts Field() on every call, so it follows whichever field is loaded. Field() must be a
  // TTextFillField.
  auto text = [this]() -> TTextFillField& { return static_cast<TTextFillField&>(*Field()); };
  QStringList conversions;
  // Relies on the TCaseConversion values running consecutively from ccNone to ccLowerCase, so a
  // list index equals the enum value that the Choice setter casts back.
  for (int c = ccNone; c <= ccLowerCase; ++c) conversions << Q(CaseConversionText(static_cast<TCaseConversion>(c)));
  auto convertCase = [this, text, conversions](QFormLayout* form) {
    Choice(form, "Convert case", conversions, [text] { return static_cast<int>(text().CaseConversion); },
           [text](int c) { text().CaseConversion = static_cast<TCaseConversion>(c); });
  };

  QFormLayout* fixed = PageForm(fltFixedValue);
  TextEdit(fixed, "Fixed value", [text]() -> std::string& { return text().FixedValue; });
  convertCase(fixed);

  QFormLayout* file = PageForm(fltFromFile);
  PathEdit(file, "From file", false, [text]() -> std::string& { return text().FileName; });
  convertCase(file);

  // The random kinds: one choice, with the settings of a kind beside it.
  QFormLayout* random = PageForm(fltRandomValues);
  auto* kinds = new QButtonGroup(this);
  // The button id is the fill type. A kind without settings gets an empty widget, so its form row
  // still has both columns.
  auto kind = [this, kinds, random](TStringFillType value, const QString& caption, QWidget* settings = nullptr) {
    auto* button = new QRadioButton(caption, this);
    kinds->addButton(button, value);
    random->addRow(button, settings ? settings : new QWidget(this));
  };
  auto* lengths = new QWidget(this);
  auto* lengthsLayout = new QHBoxLayout(lengths);
  lengthsLayout->setContentsMargins(0, 0, 0, 0);
  // Created without a form, so they are not added as rows; they go into the lengths row instead.
  QLineEdit* from = IntegerEdit(nullptr, "length", [text]() -> std::int64_t& { return text().LengthFrom; });
  QLineEdit* to = IntegerEdit(nullptr, "to", [text]() -> std::int64_t& { return text().LengthTo; });
  lengthsLayout->addWidget(new QLabel("length", lengths));
  lengthsLayout->addWidget(from);
  lengthsLayout->addWidget(new QLabel("to", lengths));
  lengthsLayout->addWidget(to);
  lengthsLayout->addStretch();
  kind(sftRandom, "Random values", lengths);
  kind(sftURL, "Random URLs");
  // Comma-separated names: typed into a line, stored as a list.
  auto listEdit = [this, text](QWidget* parent, const char* name, std::vector<std::string>& (*list)(TTextFillField&)) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    OnLoad([edit, text, list] { edit->setText(Q(JoinStrings(list(text()), ", "))); });
    connect(edit, &QLineEdit::textEdited, this, [this, text, list](const QString& typed) {
      std::vector<std::string> items;
      for (const std::string& item : SplitString(typed.toStdString(), ','))
        if (!Trim(item).empty()) items.push_back(Trim(item));
      Store([&] { list(text()) = items; });
    });
    return edit;
  };
  // The row's person: the columns that hold its names, one list for the e-mail and the person,
  // shown alike in both.
  auto nameEdits = std::make_shared<std::vector<QLineEdit*>>();
  auto personRow = [this, listEdit, nameEdits](QWidget* before, const char* name) {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    if (before) layout->addWidget(before);
    layout->addWidget(new QLabel("of the person in columns", row));
    // Both person rows bind to the same NameColumns list.
    QLineEdit* names = listEdit(row, name, [](TTextFillField& field) -> std::vector<std::string>& { return field.NameColumns; });
    names->setPlaceholderText("none: library names");
    names->setToolTip("The columns of the first and last name (FIRST_NAME, LAST_NAME), or of the full name");
    // The copies are made with setText, which does not emit textEdited, so they neither echo back
    // nor store again. The edit the user typed in has already stored the list.
    connect(names, &QLineEdit::textEdited, this, [names, nameEdits](const QString& typed) {
      for (QLineEdit* other : *nameEdits)
        if (other != names) other->setText(typed);
    });
    nameEdits->push_back(names);
    layout->addWidget(names, 1);
    return row;
  };
  kind(sftEmail, "Random E-mail addresses", personRow(nullptr, "edMailNames"));
  kind(sftStreetAddresses, "Random addresses (street + number)");
  // "&&" shows a single ampersand, since a lone & in a button caption marks a shortcut.
  kind(sftFullNames, "Random full names (first && last name)");
  kind(sftWords, "Random words (of the length above)");
  // A part of a place; the parts of one place follow the column that draws it.
  auto* placeRow = new QWidget(this);
  auto* placeLayout = new QHBoxLayout(placeRow);
  placeLayout->setContentsMargins(0, 0, 0, 0);
  QStringList parts;
  // The combo index is cast straight to TPlacePart, so each name's position in PlacePartNames is
  // the value stored.
  for (std::string_view part : PlacePartNames) parts << Q(std::string(part));
  QComboBox* part = Choice(nullptr, {}, parts, [text] { return static_cast<int>(text().PlacePart); },
                           [text](int p) { text().PlacePart = static_cast<TPlacePart>(p); });
  part->setObjectName("cbPlacePart");
  placeLayout->addWidget(part);
  placeLayout->addWidget(new QLabel("of the place in column", placeRow));
  // The empty first entry means no other column, shown by the "its own place" placeholder. The
  // other entries are the names from OtherFieldNames.
  QComboBox* placeOf = NameChoice(nullptr, {}, [this] { return QStringList{""} + OtherFieldNames(); },
                                  [text]() -> std::string& { return text().PlaceOfColumn; });
  placeOf->setObjectName("cbPlaceOf");
  placeOf->lineEdit()->setPlaceholderText("its own place");
  placeOf->setToolTip("The column (of kind \"Places\") whose city, region and country this part belongs to");
  placeLayout->addWidget(placeOf, 1);
  kind(sftPlaces, "Places:", placeRow);
  // A part of the row's person: the gender and salutation of its first name, a username.
  QStringList personParts;
  for (std::string_view part : PersonPartNames) personParts << Q(std::string(part));
  QComboBox* personPart = Choice(nullptr, {}, personParts, [text] { return static_cast<int>(text().PersonPart); },
                                 [text](int p) { text().PersonPart = static_cast<TPersonPart>(p); });
  personPart->setObjectName("cbPersonPart");
  kind(sftPersons, "Persons:", personRow(personPart, "edPersonOf"));
  auto* macroRow = new QWidget(this);
  auto* macroLayout = new QHBoxLayout(macroRow);
  macroLayout->setContentsMargins(0, 0, 0, 0);
  QLineEdit* macro = TextEdit(nullptr, {}, [text]() -> std::string& { return text().Macro; });
  macro->setObjectName("edMacro");
  macroLayout->addWidget(macro);
  auto* editMacro = new QPushButton("Edit...", macroRow);
  editMacro->setToolTip("Compose the macro in the macro editor");
  macroLayout->addWidget(editMacro);
  // The editor gets the names of all of the item's fields and the position of this field, or -1 if
  // it is not among them. On cancel nothing changes; otherwise the line shows the new macro and
  // Store writes it.
  connect(editMacro, &QPushButton::clicked, this, [this, macro, text] {
    std::vector<std::string> names;
    int edited = -1;
    for (const auto& field : Item()->GetFields()) {
      if (field.get() == Field()) edited = static_cast<int>(names.size());
      names.push_back(field->GetName());
    }
    std::string value = text().Macro;
    if (!EditMacro(this, value, names, edited)) return;
    macro->setText(Q(value));
    Store([&] { text().Macro = value; });
  });
  kind(sftMacro, "Macro:", macroRow);
  QLineEdit* pattern = TextEdit(nullptr, {}, [text]() -> std::string& { return text().Pattern; });
  pattern->setObjectName("edPattern");
  pattern->setPlaceholderText("[A-Z]{3}[-][0-9]{2,4}");
  pattern->setToolTip("A pattern as SIMILAR TO reads it, a backslash escaping a character: texts that match it, "
                      "as long as the column allows");
  kind(sftPattern, "Matching a pattern:", pattern);
  kind(sftGUID, "Random GUID");
  libraries_ = new QComboBox(this);
  libraries_->setObjectName("cbDataLibrary");
  kind(sftDataLibrary, "Data library:", libraries_);
  // With no button for the stored type, any checked button is cleared instead. An exclusive group
  // will not uncheck its only checked button, so exclusivity is turned off for that step.
  OnLoad([kinds, text] {
    if (QAbstractButton* button = kinds->button(text().StringFillType)) button->setChecked(true);
    else if (QAbstractButton* checked = kinds->checkedButton()) {
      kinds->setExclusive(false);
      checked->setChecked(false);
      kinds->setExclusive(true);
    }
  });
  // Only the button being checked stores; the one being unchecked is ignored.
  connect(kinds, &QButtonGroup::idToggled, this, [this, text](int id, bool on) {
    if (on) Store([&] { text().StringFillType = static_cast<TStringFillType>(id); });
  });
  // Filled before the OnLoad below, so findData can find the stored ID. findData gives -1 for an
  // ID that is not listed, which leaves the combo with no current line.
  FillLibraries();
  OnLoad([this, text] { libraries_->setCurrentIndex(libraries_->findData(text().DataLibraryID)); });
  connect(libraries_, &QComboBox::activated, this, [this, text](int index) {
    const int id = libraries_->itemData(index).toInt();
    // A category line was activated: nothing is stored, and the combo returns to the line of the
    // stored library ID.
    if (id == CategoryLine) {
      QMessageBox::warning(this, "Data library", "Cannot select a category, please select one of the libraries.");
      libraries_->setCurrentIndex(libraries_->findData(text().DataLibraryID));
      return;
    }
    Store([&] { text().DataLibraryID = id; });
  });
  // Names, streets and places of one country.
  QStringList locales{"Every country (names and streets), United States (places)"};
  for (const TLocale& locale : Locales) locales << Q(std::string(locale.Code) + " - " + std::string(locale.Name));
  // Index 0 stores an empty Locale; index i stores the code of Locales[i-1]. For example, the code
  // of Locales[2] shows as index 3, and a code FindLocale does not know shows as 0.
  Choice(random, "Locale", locales,
         [text] {
           const TLocale* locale = FindLocale(text().Locale);
           return locale ? 1 + static_cast<int>(locale - Locales.data()) : 0;
         },
         [text](int index) { text().Locale = index == 0 ? std::string() : std::string(Locales[index - 1].Code); })
      ->setObjectName("cbLocale");
  QLineEdit* genderWords =
      listEdit(this, "edGenderWords", [](TTextFillField& field) -> std::vector<std::string>& { return field.GenderWords; });
  genderWords->setPlaceholderText("M, F; salutations: the locale's");
  genderWords->setToolTip("What a person's gender or salutation is written as: a man's, then a woman's");
  random->addRow("Man, woman written as", genderWords);
  convertCase(random);
  Check(random, "Each value once (drawn again, then numbered, where taken)",
        [text]() -> bool& { return text().UniqueValues; })
      ->setObjectName("cbUniqueValues");

  QFormLayout* increasing = PageForm(fltIncreasingValues);
  IntegerEdit(increasing, "Step", [text]() -> std::int64_t& { return text().IncStep; });
  IntegerEdit(increasing, "Start at", [text]() -> std::int64_t& { return text().IncStart; });
  IntegerEdit(increasing, "Digits", [text]() -> std::int64_t& { return text().Digits; });
  Check(increasing, "Include leading zeros", [text]() -> bool& { return text().LeadingZeros; });
  // This flag belongs to the base field, not to the text field, so it uses Field() without the
  // cast.
  Check(increasing, "Reset for each \"master\"", [this]() -> bool& { return Field()->ResetForEachMaster; });
  convertCase(increasing);
}

// Libraries grouped under their category; a category line cannot be chosen.
void TfraTextFieldFrame::FillLibraries() {
  // Each category adds a bold line with CategoryLine as its data. After it come the libraries
  // whose Category equals that category's index, indented by four spaces and carrying their ID as
  // data. The whole library is scanned once per category.
  TDataLibrary& library = DataLibrary();
  for (std::size_t category = 0; category < DataLibraryCategories.size(); ++category) {
    libraries_->addItem(Q(std::string(DataLibraryCategories[category])), CategoryLine);
    QFont bold = libraries_->font();
    bold.setBold(true);
    // count() - 1 is the category line just added.
    libraries_->setItemData(libraries_->count() - 1, bold, Qt::FontRole);
    for (int i = 0; i < library.Count(); ++i) {
      TDataLibraryInfo info = library.GetInfo(i);
      if (info.Category == static_cast<int>(category)) libraries_->addItem("    " + Q(info.Name), info.ID);
    }
  }
}

}  // namespace kor
