#pragma once
// "Register Database": a two-page wizard. Page 1 picks the connectivity type, page 2 holds the
// connection details of that type, a connection test, and the registration's description.

#include <string>

#include "gui/fKORForm.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace kor {

class TCustomDBRegistration;

class TfrmRegisterDatabase : public TfrmKORForm {
  Q_OBJECT
public:
  // registration: the one to edit (starts on page 2), or nullptr to register a new one.
  explicit TfrmRegisterDatabase(QWidget* parent, TCustomDBRegistration* registration = nullptr);

  // Shows the dialog; the edited or new registration after "Finish", otherwise nullptr.
  static TCustomDBRegistration* Open(QWidget* parent, TCustomDBRegistration* registration);

  // The edited registration, or the one "Finish" registered; not owned.
  TCustomDBRegistration* Registration() const { return registration_; }
  // The chosen character set; empty when none is chosen.
  std::string CharacterSet() const;
  void SelectCharacterSet(const std::string& name);
  // "Test Connection": true when the connection opened (the message says so either way).
  bool TestConnection();
  // "Finish": stores the registration; false (after the error message) when that was refused.
  bool Finish();

  QStackedWidget* pages;
  QComboBox* cbConnectivityType;
  QLineEdit* edIBAlias;
  QLineEdit* edIBConnectString;
  QLineEdit* edIBUsername;
  QLineEdit* edIBPassword;
  QComboBox* cbIBCharacterset;
  QLineEdit* edIBClientLibrary;
  QPlainTextEdit* memIBDescription;
  QPushButton* btnTestConnection;
  QPushButton* btnBack;
  QPushButton* btnNext;
  QPushButton* btnFinish;
  QPushButton* btnCancel;
  QPushButton* btnHelp;

private:
  void ShowPage(int page);
  void ChooseClientLibrary();
  void ChooseDatabaseFile();
  // The fields as a registration (options of the edited one kept, the two of this page set).
  void ApplyFields(TCustomDBRegistration& target) const;
  void CheckFields() const;

  TCustomDBRegistration* registration_;
};

}  // namespace kor
