/*
 * Builds the database-registration dialog as a two-page stacked wizard and turns its fields into a
 * database registration. The constructor creates both pages, wires the buttons and, for an
 * existing registration, loads its values and opens on the details page. ApplyFields copies the
 * fields into any registration, and CheckFields throws EAppError on the first missing value.
 * TestConnection and Finish both run these under a wait cursor and report any exception in a
 * message box. Finish either saves the edited registration, restoring its earlier state if the
 * save throws, or asks the registration manager for a new one, which then becomes registration_.
 */
#include "gui/fRegisterDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/korAppDatabases.h"
#include "config/korDBRegistrationManager.h"
#include "foundation/korText.h"
#include "gui/fKORFrame.h"
#include "gui/fMain.h"
#include "gui/fMessage.h"
#include "gui/korHelp.h"
#include "gui/korQtText.h"

namespace kor {

namespace {
// The values are stack indices: the connectivity page is added to pages first (0) and the details
// page second (1), and ShowPage passes them to setCurrentIndex.
enum TPage { pgConnectivity, pgInterBase };

// The character sets and the first server that offers them.
constexpr std::pair<const char*, const char*> kCharacterSets[] = {
    {"ASCII", ""}, {"BIG_5", ""}, {"CYRL", ""}, {"DOS437", ""}, {"DOS850", ""}, {"DOS852", ""},
    {"DOS857", ""}, {"DOS860", ""}, {"DOS861", ""}, {"DOS863", ""}, {"DOS865", ""}, {"EUCJ_0208", ""},
    {"GB_2312", ""}, {"ISO8859_1", ""}, {"ISO8859_2", "IB 7.1"}, {"ISO8859_15", "IB 7.1"},
    {"KOI8-R", "IB 7.1"}, {"KSC_5601", ""}, {"NEXT", ""}, {"NONE", ""}, {"OCTETS", ""}, {"SJIS_0208", ""},
    {"UNICODE", "IB 8.0"}, {"UNICODE_FSS", ""}, {"UTF8", "IB 8.0"}, {"WIN1250", ""}, {"WIN1251", ""},
    {"WIN1252", ""}, {"WIN1253", ""}, {"WIN1254", ""},
};

// Every field read goes through this conversion before it is trimmed or stored.
std::string S(const QString& text) { return text.toStdString(); }
}  // namespace

// registration is kept as a raw pointer; ShowPage, TestConnection and Finish test it to tell
// editing from registering.
TfrmRegisterDatabase::TfrmRegisterDatabase(QWidget* parent, TCustomDBRegistration* registration)
    : TfrmKORForm(parent), registration_(registration) {
  SetHelpContext(this, 200);
  setWindowTitle(registration ? "Edit Registration Details" : "Register Database");
  auto* layout = new QVBoxLayout(this);
  pages = new QStackedWidget(this);
  layout->addWidget(pages);

  auto* connectivity = new QWidget(pages);
  auto* connectivityLayout = new QFormLayout(connectivity);
  cbConnectivityType = new QComboBox(connectivity);
  // Only one connectivity type is offered; its enum value is stored as the item's data.
  cbConnectivityType->addItem(Q(ZPL_ConnectionTypeName(zctInterBase)), static_cast<int>(zctInterBase));
  connectivityLayout->addRow(new QLabel("Choose how Korvane connects to the database.", connectivity));
  connectivityLayout->addRow("Connectivity &type", cbConnectivityType);
  pages->addWidget(connectivity);

  auto* details = new QWidget(pages);
  auto* form = new QFormLayout(details);
  edIBAlias = new QLineEdit(details);
  edIBConnectString = new QLineEdit(details);
  edIBConnectString->setPlaceholderText("/path/to/database.fdb or host/port:/path/to/database.fdb");
  edIBUsername = new QLineEdit(details);
  edIBPassword = new QLineEdit(details);
  edIBPassword->setEchoMode(QLineEdit::Password);
  // Two columns in the list; the edit field shows the set's name only. The empty first
  // entry is "none".
  cbIBCharacterset = new QComboBox(details);
  // Column 0 holds the set's name and column 1 the server from kCharacterSets; the combo's edit
  // field shows column 0 only.
  auto* sets = new QStandardItemModel(0, 2, cbIBCharacterset);
  // Row 0 is blank so that index 0 means no character set: CharacterSet then returns "", and
  // SelectCharacterSet falls back to it.
  sets->appendRow({new QStandardItem(""), new QStandardItem("")});
  for (const auto& [name, server] : kCharacterSets) sets->appendRow({new QStandardItem(name), new QStandardItem(server)});
  auto* setsView = new QTreeView(cbIBCharacterset);
  setsView->setRootIsDecorated(false);
  setsView->setHeaderHidden(true);
  cbIBCharacterset->setModel(sets);
  cbIBCharacterset->setView(setsView);
  // The name column stretches so the server column sits at the right; the minimum width keeps both
  // readable in the popup.
  setsView->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  setsView->setMinimumWidth(220);
  edIBClientLibrary = new QLineEdit(details);
  edIBClientLibrary->setPlaceholderText("the system's Firebird client library");
  QPushButton* chooseDatabase = MakeChooserButton(details, "Choose a database file on this machine");
  auto* databaseRow = new QHBoxLayout;
  databaseRow->addWidget(edIBConnectString);
  databaseRow->addWidget(chooseDatabase);
  QPushButton* chooseLibrary = MakeChooserButton(details, "Choose the client library");
  auto* libraryRow = new QHBoxLayout;
  libraryRow->addWidget(edIBClientLibrary);
  libraryRow->addWidget(chooseLibrary);
  memIBDescription = new QPlainTextEdit(details);
  memIBDescription->setTabChangesFocus(true);
  btnTestConnection = new QPushButton("&Test Connection", details);
  form->addRow("&Alias", edIBAlias);
  auto* databaseLabel = new QLabel("&Connect string", details);
  // The row's field is a layout, not a widget, so the label's & shortcut needs an explicit buddy
  // to reach the edit. The library label below does the same.
  databaseLabel->setBuddy(edIBConnectString);
  form->addRow(databaseLabel, databaseRow);
  form->addRow("&Username", edIBUsername);
  form->addRow("&Password", edIBPassword);
  form->addRow("Character&set", cbIBCharacterset);
  auto* libraryLabel = new QLabel("Client &library", details);
  libraryLabel->setBuddy(edIBClientLibrary);
  form->addRow(libraryLabel, libraryRow);
  form->addRow("&Description", memIBDescription);
  auto* testRow = new QHBoxLayout;
  testRow->addWidget(btnTestConnection);
  testRow->addStretch();
  form->addRow("", testRow);
  pages->addWidget(details);

  auto* buttons = new QHBoxLayout;
  btnHelp = new QPushButton("&Help", this);
  btnBack = new QPushButton("< &Back", this);
  btnNext = new QPushButton("&Next >", this);
  btnFinish = new QPushButton("&Finish", this);
  btnCancel = new QPushButton("Cancel", this);
  buttons->addWidget(btnHelp);
  buttons->addStretch();
  for (QPushButton* button : {btnBack, btnNext, btnFinish, btnCancel}) buttons->addWidget(button);
  layout->addLayout(buttons);

  // Back and Next only switch pages; ShowPage recomputes which buttons are enabled.
  connect(btnBack, &QPushButton::clicked, this, [this] { ShowPage(pgConnectivity); });
  connect(btnNext, &QPushButton::clicked, this, [this] { ShowPage(pgInterBase); });
  // The dialog closes only when Finish stored the registration; on failure Finish has already
  // shown the error and the user can correct the fields.
  connect(btnFinish, &QPushButton::clicked, this, [this] {
    if (Finish()) accept();
  });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnHelp, &QPushButton::clicked, this, &TfrmKORForm::ShowHelp);
  connect(btnTestConnection, &QPushButton::clicked, this, &TfrmRegisterDatabase::TestConnection);
  connect(chooseLibrary, &QPushButton::clicked, this, &TfrmRegisterDatabase::ChooseClientLibrary);
  connect(chooseDatabase, &QPushButton::clicked, this, &TfrmRegisterDatabase::ChooseDatabaseFile);

  // When editing, every field is loaded from the registration and the dialog opens on the details
  // page. Back stays disabled because the connectivity type is not offered again.
  if (registration_) {
    edIBAlias->setText(Q(registration_->Alias));
    edIBConnectString->setText(Q(registration_->ConnectString));
    edIBUsername->setText(Q(registration_->UserName));
    edIBPassword->setText(Q(registration_->Password));
    SelectCharacterSet(registration_->Options.Value("CHARACTERSET"));
    edIBClientLibrary->setText(Q(registration_->Options.Value("CLIENT_LIBRARY")));
    memIBDescription->setPlainText(Q(registration_->Description));
    ShowPage(pgInterBase);
    btnBack->setEnabled(false);
  } else {
    // A new registration starts with SYSDBA as its user name.
    edIBUsername->setText("SYSDBA");
    ShowPage(pgConnectivity);
  }
  resize(520, 420);
}

// The dialog lives on the stack, so Registration() is read before it is destroyed. The result is
// the pointer that was passed in when editing, or the newly created registration, and nullptr on
// Cancel.
TCustomDBRegistration* TfrmRegisterDatabase::Open(QWidget* parent, TCustomDBRegistration* registration) {
  TfrmRegisterDatabase dialog(parent, registration);
  return dialog.exec() == QDialog::Accepted ? dialog.Registration() : nullptr;
}

// Back is enabled only on the details page of a new registration, Next only on page 1 and Finish
// only on page 2. The default button makes Enter advance on page 1 and finish on page 2.
void TfrmRegisterDatabase::ShowPage(int page) {
  pages->setCurrentIndex(page);
  btnBack->setEnabled(page != pgConnectivity && !registration_);
  btnNext->setEnabled(page == pgConnectivity);
  btnFinish->setEnabled(page != pgConnectivity);
  (page == pgConnectivity ? btnNext : btnFinish)->setDefault(true);
  if (page == pgInterBase) edIBAlias->setFocus();
}

// Trimming turns the blank first row into an empty name.
std::string TfrmRegisterDatabase::CharacterSet() const { return Trim(S(cbIBCharacterset->currentText())); }

void TfrmRegisterDatabase::SelectCharacterSet(const std::string& name) {
  // MatchFixedString compares without case, so "utf8" selects UTF8; an unknown name selects the
  // blank row 0.
  const int found = cbIBCharacterset->findText(Q(name), Qt::MatchFixedString);
  cbIBCharacterset->setCurrentIndex(found < 0 ? 0 : found);
}

// The file dialog starts at the current path; cancelling it returns an empty string and leaves the
// field unchanged.
void TfrmRegisterDatabase::ChooseClientLibrary() {
  const QString file = QFileDialog::getOpenFileName(this, "Client library", edIBClientLibrary->text(),
                                                    "Firebird Client Library (libfbclient.so*);;All Files (*)");
  if (!file.isEmpty()) edIBClientLibrary->setText(file);
}

void TfrmRegisterDatabase::ChooseDatabaseFile() {
  const QString file = QFileDialog::getOpenFileName(this, "Database file", edIBConnectString->text(),
                                                    "Firebird Databases (*.fdb *.gdb *.ib);;All Files (*)");
  if (file.isEmpty()) return;
  // completeBaseName drops only the last suffix, so /data/shop.main.fdb names a new registration
  // "shop.main".
  edIBConnectString->setText(file);
  // A new registration is named after its file until the user names it.
  if (Trim(S(edIBAlias->text())).empty()) edIBAlias->setText(QFileInfo(file).completeBaseName());
}

// Every text field is trimmed except the password, which is stored exactly as typed. Options other
// than the two set here are left as the target already had them.
void TfrmRegisterDatabase::ApplyFields(TCustomDBRegistration& target) const {
  target.SetAlias(Trim(S(edIBAlias->text())));
  target.SetConnectString(Trim(S(edIBConnectString->text())));
  target.SetUserName(Trim(S(edIBUsername->text())));
  target.SetPassword(S(edIBPassword->text()));
  target.SetDescription(Trim(S(memIBDescription->toPlainText())));
  // Options the command line set (a role) stay; an empty value removes the line.
  target.Options.SetValue("CHARACTERSET", CharacterSet());
  target.Options.SetValue("CLIENT_LIBRARY", Trim(S(edIBClientLibrary->text())));
}

// Stops at the first problem, in the order alias, connect string, then CheckDatabaseFileExists on
// the trimmed connect string.
void TfrmRegisterDatabase::CheckFields() const {
  if (Trim(S(edIBAlias->text())).empty()) throw EAppError("Enter an alias: the name the database is registered under.");
  const std::string connectString = Trim(S(edIBConnectString->text()));
  if (connectString.empty()) throw EAppError("Enter a connect string: the database file, or host/port:file on a server.");
  CheckDatabaseFileExists(connectString);
}

// The probe is a throwaway registration that is never stored. Copying the edited registration's
// options lets options not shown on this page take part in the test.
bool TfrmRegisterDatabase::TestConnection() {
  TCustomDBRegistration probe(zctInterBase);
  if (registration_) probe.Options = registration_->Options;
  ApplyFields(probe);
  // The wait cursor is restored on both paths before any message box appears, so the box does not
  // show the busy cursor.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    CheckFields();
    probe.TestConnection();
  } catch (const std::exception& e) {
    QApplication::restoreOverrideCursor();
    QMessageBox::critical(this, windowTitle(), Q(TfrmMessage::CutStatement(e.what())), QMessageBox::Ok);
    return false;
  }
  QApplication::restoreOverrideCursor();
  QMessageBox::information(this, windowTitle(), "Connection test succeeded!");
  return true;
}

// Validation, the save and the creation all throw, and the single outer catch shows the error and
// returns false.
bool TfrmRegisterDatabase::Finish() {
  TDBRegistrationManager& manager = TDBRegistrationManager::Instance();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    CheckFields();
    if (registration_) {
      // A refused save leaves the registration as it was.
      std::unique_ptr<TkorBasePersistentObject> before = registration_->Clone(0);
      try {
        ApplyFields(*registration_);
        manager.SaveRegistration(*registration_);
      } catch (...) {
        registration_->AssignFrom(*before);
        throw;
      }
    } else {
      // fields is a scratch registration that only gathers the trimmed values. The manager
      // receives them one by one and reports failure as nullptr plus text in error.
      TCustomDBRegistration fields(zctInterBase);
      ApplyFields(fields);
      std::string error;
      TCustomDBRegistration* made =
          manager.CreateRegistration(zctInterBase, fields.Alias, fields.Password, fields.UserName, &fields.Options,
                                     fields.Description, fields.ConnectString, &error);
      if (!made) throw EAppError(error);
      // From here Registration() returns the new registration, which Open hands back after accept.
      registration_ = made;
    }
  } catch (const std::exception& e) {
    QApplication::restoreOverrideCursor();
    TfrmMessage::ShowError(this, e.what());
    return false;
  }
  QApplication::restoreOverrideCursor();
  return true;
}

}  // namespace kor
