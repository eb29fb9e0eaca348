#pragma once
// "Create Data Template": a wizard that makes a new template (data type first, then its name
// and settings), or edits a template's name and settings.

#include <memory>

#include "filler/generation/korFillTypes.h"
#include "gui/fKORForm.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace kor {

class TCustomPreset;
class TfrmPresetOptionsFrame;

class TfrmNewPreset : public TfrmKORForm {
  Q_OBJECT
public:
  explicit TfrmNewPreset(QWidget* parent = nullptr);
  ~TfrmNewPreset() override;

  // A new template of a chosen type, the type preselected; saved and added to the manager on
  // Finish. True when the user finished.
  static bool NewPreset(QWidget* parent, TDataType dataType);
  // A new template made by the caller (a copy), named and set here; saved and handed to the
  // manager on Finish, freed otherwise.
  static bool NewPreset(QWidget* parent, std::unique_ptr<TCustomPreset> preset);
  // A stored template edited through a working copy: the stored one changes only on Finish.
  static bool EditPreset(QWidget* parent, TCustomPreset& stored);

  // The template on the second page.
  TCustomPreset* Preset() const;

  QStackedWidget* pages;
  QComboBox* cbxDataType;
  QGroupBox* grpPreset;
  QLineEdit* edPresetName;
  TfrmPresetOptionsFrame* frmOptions;
  QPushButton* btnBack;
  QPushButton* btnNext;
  QPushButton* btnFinish;

private:
  enum TMode { pmNew, pmNewInPlace, pmStoredCopy };
  void ShowSettingsPage();
  void ShowTypePage();
  void Finish();

  TMode mode_ = pmNew;
  std::unique_ptr<TCustomPreset> preset_;
  TCustomPreset* stored_ = nullptr;
};

}  // namespace kor
