/*
 * Lists every stored template, database registration and project as a ticked tree, and writes the
 * ticked ones to an export file. ExportClicked checks that something is ticked, asks for the file
 * name and calls ExportTo. ExportTo checks again and passes the objects, together with the
 * passwords checkbox, to ExportConfig. Both the constructor and ExportTo show a wait cursor around
 * their slow step.
 */
#include "gui/fConfigDBExport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "config/korConfigDBImportExport.h"
#include "config/korDBRegistrationManager.h"
#include "config/korFillProjectInfo.h"
#include "config/korPresetObjects.h"
#include "gui/fMessage.h"
#include "gui/korConfigTree.h"
#include "gui/korHelp.h"

namespace kor {

namespace {
constexpr const char* kNothingTicked = "Nothing is ticked: tick the templates, databases or projects to export.";
}  // namespace

TfrmConfigDBExport::TfrmConfigDBExport(QWidget* parent) : TfrmKORForm(parent) {
  SetHelpContext(this, 340);
  setWindowTitle("Export User Data");
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox("Select Items to Export", this);
  auto* groupLayout = new QVBoxLayout(group);
  treeConfigContents = new QTreeWidget(group);
  treeConfigContents->setObjectName("treeConfigContents");
  groupLayout->addWidget(treeConfigContents);
  chkPasswords = new QCheckBox("Include the database registrations' &passwords", group);
  chkPasswords->setToolTip("Whoever gets the file can use them: leave this off unless the file stays with you.");
  groupLayout->addWidget(chkPasswords);
  layout->addWidget(group);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton("&Export", QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &TfrmConfigDBExport::ExportClicked);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  // The wait cursor covers reading the three managers. On any exception it is restored before
  // rethrowing, so a failed constructor does not leave it set.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::vector<TkorBasePersistentObject*> presets, registrations, projects;
  try {
    TPresetManager& presetManager = TPresetManager::Instance();
    // GetItem yields references, so the vectors hold pointers to the managers' own objects, not
    // copies.
    for (int i = 0; i < presetManager.Count(); ++i) presets.push_back(&presetManager.GetItem(i));
    TDBRegistrationManager& registrationManager = TDBRegistrationManager::Instance();
    for (int i = 0; i < registrationManager.Count(); ++i) registrations.push_back(&registrationManager.GetItem(i));
    TkorFillProjectManager& projectManager = TkorFillProjectManager::Instance();
    for (int i = 0; i < projectManager.Count(); ++i) projects.push_back(&projectManager.GetItem(i));
  } catch (...) {
    QApplication::restoreOverrideCursor();
    throw;
  }
  QApplication::restoreOverrideCursor();
  FillConfigTree(*treeConfigContents, presets, registrations, projects);
  resize(540, 480);
}

void TfrmConfigDBExport::Open(QWidget* parent) {
  TfrmConfigDBExport dialog(parent);
  dialog.exec();
}

std::vector<TkorBasePersistentObject*> TfrmConfigDBExport::SelectedObjects() const {
  return CheckedObjects(*treeConfigContents);
}

void TfrmConfigDBExport::ExportTo(const std::string& fileName) const {
  const std::vector<TkorBasePersistentObject*> selected = SelectedObjects();
  // This repeats ExportClicked's check. A direct caller with nothing ticked therefore gets an
  // EkorException with the same message, and no file is written.
  if (selected.empty()) throw EkorException(kNothingTicked);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    // The braced range builds ExportConfig's collection from the vector's pointers.
    ExportConfig(fileName, {selected.begin(), selected.end()}, chkPasswords->isChecked());
  } catch (...) {
    QApplication::restoreOverrideCursor();
    throw;
  }
  QApplication::restoreOverrideCursor();
}

void TfrmConfigDBExport::ExportClicked() {
  // Nothing ticked only informs the user; the file dialog is not shown and the export dialog stays
  // open.
  if (SelectedObjects().empty()) {
    QMessageBox::information(this, windowTitle(), kNothingTicked);
    return;
  }
  QFileDialog save(this, "Export User Data", {}, "Config Database Exports (*.korx)");
  save.setAcceptMode(QFileDialog::AcceptSave);
  // The default suffix appends .korx when the typed name has none.
  save.setDefaultSuffix("korx");
  // Cancelling the file dialog, or accepting it without a file, leaves the export dialog open with
  // its ticks.
  if (save.exec() != QDialog::Accepted || save.selectedFiles().isEmpty()) return;
  // An exception from ExportTo leaves this slot before accept, so a failed export does not close
  // the dialog.
  ExportTo(save.selectedFiles().first().toStdString());
  accept();
}

}  // namespace kor
