/*
 * Runs a two-page wizard that creates a template or edits one: page 0 picks a data type, and page
 * 1 shows the name and a TfrmPresetOptionsFrame bound to preset_. Each static entry point sets
 * mode_ and preset_ before exec. In pmNew the preset is only created when Next is pressed. In
 * pmNewInPlace the caller's object is used, and in pmStoredCopy a working copy of a stored
 * template is used; both open straight on page 1. Finish checks the name of a new template, saves
 * it and accepts. In pmStoredCopy the saved copy is then copied back into stored_.
 */
#include "gui/fNewPreset.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "config/korPresetObjects.h"
#include "foundation/korDateTime.h"
#include "foundation/korFormat.h"
#include "gui/fMessage.h"
#include "gui/fPresetOptionsFrame.h"
#include "gui/korHelp.h"

namespace kor {

namespace {
// The order here is the order of the type combo. Each item carries its TDataType as item data,
// which ShowSettingsPage reads back and the type-only NewPreset looks up with findData.
constexpr TDataType TemplateTypes[] = {dtText, dtInteger, dtNumber, dtDateTime, dtLargeBinary, dtLargeText};
constexpr int NameLimit = 80;
}  // namespace

TfrmNewPreset::TfrmNewPreset(QWidget* parent) : TfrmKORForm(parent) {
  // The help context number for this wizard is 410.
  SetHelpContext(this, 410);
  setWindowTitle("Create Data Template");
  auto* layout = new QVBoxLayout(this);
  // typePage is added first and grpPreset second. ShowTypePage and ShowSettingsPage switch between
  // them by the indices 0 and 1.
  pages = new QStackedWidget(this);

  auto* typePage = new QWidget;
  auto* typeLayout = new QFormLayout(typePage);
  cbxDataType = new QComboBox(typePage);
  for (TDataType dataType : TemplateTypes)
    cbxDataType->addItem(QString::fromStdString(DataTypeText(dataType)), dataType);
  typeLayout->addRow("Template &datatype", cbxDataType);
  pages->addWidget(typePage);

  grpPreset = new QGroupBox;
  auto* presetLayout = new QVBoxLayout(grpPreset);
  auto* nameForm = new QFormLayout;
  edPresetName = new QLineEdit(grpPreset);
  edPresetName->setMaxLength(NameLimit);
  nameForm->addRow("&Name", edPresetName);
  presetLayout->addLayout(nameForm);
  frmOptions = new TfrmPresetOptionsFrame(grpPreset);
  presetLayout->addWidget(frmOptions, 1);
  pages->addWidget(grpPreset);
  layout->addWidget(pages, 1);

  auto* buttons = new QDialogButtonBox(this);
  btnBack = buttons->addButton("< &Back", QDialogButtonBox::ActionRole);
  btnNext = buttons->addButton("&Next >", QDialogButtonBox::ActionRole);
  btnFinish = buttons->addButton("&Finish", QDialogButtonBox::ActionRole);
  QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
  layout->addWidget(buttons);
  connect(btnBack, &QPushButton::clicked, this, &TfrmNewPreset::ShowTypePage);
  connect(btnNext, &QPushButton::clicked, this, &TfrmNewPreset::ShowSettingsPage);
  connect(btnFinish, &QPushButton::clicked, this, &TfrmNewPreset::Finish);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // The wizard starts on the type page with Finish disabled. Entry points that skip the type
  // choice call ShowSettingsPage after construction.
  ShowTypePage();
  resize(560, 560);
}

TfrmNewPreset::~TfrmNewPreset() = default;

TCustomPreset* TfrmNewPreset::Preset() const { return preset_.get(); }

void TfrmNewPreset::ShowTypePage() {
  pages->setCurrentIndex(0);
  btnBack->setEnabled(false);
  btnNext->setEnabled(true);
  btnNext->setDefault(true);
  btnFinish->setEnabled(false);
}

// A new template starts on its first value type with settings its controls can show: a date
// today, random texts of 1 to 10 random characters, one paragraph.
void TfrmNewPreset::ShowSettingsPage() {
  // Only pmNew builds a fresh preset, and it does so on every Next, so Back then Next drops the
  // earlier preset and its edits. The frame is detached first because reassigning preset_ frees
  // the object that the frame still points at.
  if (mode_ == pmNew) {
    frmOptions->ShowPreset(nullptr);
    preset_ = TPresetManager::CreatePreset(static_cast<TDataType>(cbxDataType->currentData().toInt()));
    // Every new template starts on the fixed-value fill type. The switch below only presets
    // settings for the other value types.
    preset_->SetFillType(fltFixedValue);
    switch (preset_->GetDataType()) {
      case dtDateTime:
        preset_->Set(&TFillPreset::DateValue1, DateOf(Now()));
        preset_->Set(&TFillPreset::DateValue2, DateOf(Now()));
        break;
      case dtText:
        preset_->Set(&TFillPreset::StringFillType, sftRandom);
        preset_->Set(&TFillPreset::LengthFrom, std::int64_t{1});
        preset_->Set(&TFillPreset::LengthTo, std::int64_t{10});
        break;
      case dtLargeText:
        preset_->Set(&TFillPreset::ParagraphsFrom, 1);
        preset_->Set(&TFillPreset::ParagraphsTo, 1);
        break;
      default: break;
    }
  }
  // In the other modes preset_ was set by the caller before this call, so it must not be null
  // here.
  const TDataType dataType = preset_->GetDataType();
  grpPreset->setTitle(QString::fromStdString(DataTypeText(dataType) + " Template"));
  edPresetName->setText(QString::fromStdString(preset_->Alias));
  // Only a new template's name can be typed. An existing template keeps its alias, and Finish
  // skips the name checks for it.
  edPresetName->setReadOnly(!preset_->IsNew());
  // Loading the preset into the frame writes nothing back to it, because the frame ignores its
  // controls' signals while it loads.
  frmOptions->ShowPreset(preset_.get());
  pages->setCurrentIndex(1);
  // Back is enabled only in pmNew. The other modes have a fixed type and no type page to return
  // to.
  btnBack->setEnabled(mode_ == pmNew);
  btnNext->setEnabled(false);
  btnFinish->setEnabled(true);
  btnFinish->setDefault(true);
  if (preset_->IsNew()) edPresetName->setFocus();
}

void TfrmNewPreset::Finish() {
  TPresetManager& manager = TPresetManager::Instance();
  if (preset_->IsNew()) {
    // The name is trimmed, so a name of only spaces counts as empty.
    const std::string name = edPresetName->text().trimmed().toStdString();
    if (name.empty()) {
      QMessageBox::warning(this, windowTitle(), "Enter a name for the template.");
      edPresetName->setFocus();
      return;
    }
    // Duplicates are checked by name together with data type. The same name is accepted for a
    // different data type.
    if (manager.FindPreset(name, preset_->GetDataType())) {
      QMessageBox::warning(this, windowTitle(),
                           QString::fromStdString(Format("A preset \"%s\" for datatype \"%s\" already exists, enter a "
                                                         "different name in order to create this preset.",
                                                         name, DataTypeText(preset_->GetDataType()))));
      return;
    }
    // The alias is set only after both checks pass, so a refused name leaves the preset unnamed.
    preset_->SetAlias(name);
  }
  // A template that cannot be stored keeps the wizard open with what the user entered.
  try {
    // The copy is saved before stored_ is touched, so if SavePreset throws, the stored template
    // stays as it was.
    if (mode_ == pmStoredCopy) {
      manager.SavePreset(*preset_);
      TPresetManager::CopyPreset(*preset_, *stored_);
    } else {
      // Ownership of the new preset passes to the manager.
      manager.SavePreset(std::move(preset_));
    }
  } catch (const std::exception& e) {
    TfrmMessage::ShowError(this, e.what());
    return;
  }
  accept();
}

bool TfrmNewPreset::NewPreset(QWidget* parent, TDataType dataType) {
  TfrmNewPreset wizard(parent);
  // If the type is not in TemplateTypes, findData gives -1 and the combo stays on its first item.
  const int index = wizard.cbxDataType->findData(dataType);
  if (index >= 0) wizard.cbxDataType->setCurrentIndex(index);
  return wizard.exec() == QDialog::Accepted;
}

bool TfrmNewPreset::NewPreset(QWidget* parent, std::unique_ptr<TCustomPreset> preset) {
  TfrmNewPreset wizard(parent);
  // pmNewInPlace skips the type page. Back stays disabled because the caller's preset fixes the
  // type.
  wizard.mode_ = pmNewInPlace;
  wizard.preset_ = std::move(preset);
  wizard.ShowSettingsPage();
  return wizard.exec() == QDialog::Accepted;
}

bool TfrmNewPreset::EditPreset(QWidget* parent, TCustomPreset& stored) {
  TfrmNewPreset wizard(parent);
  wizard.mode_ = pmStoredCopy;
  wizard.stored_ = &stored;
  // The working copy is a stored template, not a new one: its name stays.
  std::unique_ptr<TCustomPreset> copy = TPresetManager::CreatePreset(stored.GetDataType());
  copy->BeginLoad();
  copy->SetClean();
  // CopyPreset fills the prepared copy from the stored template, and the pointer it returns
  // becomes the wizard's working preset.
  wizard.preset_ = TPresetManager::CopyPreset(stored, std::move(copy));
  // mode_ is pmStoredCopy, so ShowSettingsPage shows the copy and creates nothing.
  wizard.ShowSettingsPage();
  return wizard.exec() == QDialog::Accepted;
}

}  // namespace kor
