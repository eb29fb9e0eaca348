/*
 * Reads a configuration export file into objects_ while the dialog is built and shows its
 * templates, registrations and projects as a ticked tree. If the user accepts, Run moves the
 * ticked objects into a list of their own. It stores them through StoreImportedObjects with the
 * user store and the three managers, then reports the result. Questions that come up while storing
 * are answered through warning boxes.
 */
#include "gui/fConfigDBImport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "config/dUser.h"
#include "config/korDBRegistrationManager.h"
#include "config/korFillProjectInfo.h"
#include "config/korPresetObjects.h"
#include "gui/fMessage.h"
#include "gui/fSelectRegisteredDB.h"
#include "gui/korConfigTree.h"
#include "gui/korHelp.h"

namespace kor {

namespace {
// The import's questions as warning boxes; the registration is picked in "Select A Database".
class TDialogImportQuestions : public IConfigImportQuestions {
public:
  explicit TDialogImportQuestions(QWidget* parent) : parent_(parent) {}

  // Yes and No map directly. Any other result, Cancel included, becomes iaCancel.
  TImportAnswer Ask(const std::string& question) override {
    switch (QMessageBox::warning(parent_, "Import User Data", QString::fromStdString(question),
                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
      case QMessageBox::Yes: return iaYes;
      case QMessageBox::No: return iaNo;
      default: return iaCancel;
    }
  }

  // The question text passed in is not used.
  const TCustomDBRegistration* PickRegistration(const std::string&) override { return SelectDatabase(parent_); }

private:
  QWidget* parent_;
};

// Collects pointers to the list's objects of class T, in the order OfClass yields them, so the
// tree can be filled one kind at a time.
template <class T>
std::vector<TkorBasePersistentObject*> OfKind(const TkorBasePersistentObjectList& list) {
  std::vector<TkorBasePersistentObject*> objects;
  for (T& object : list.OfClass<T>()) objects.push_back(&object);
  return objects;
}
}  // namespace

TfrmConfigDBImport::TfrmConfigDBImport(QWidget* parent, const std::string& fileName) : TfrmKORForm(parent) {
  SetHelpContext(this, 340);
  setWindowTitle("Import User Data");
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox("Available items in file", this);
  auto* groupLayout = new QVBoxLayout(group);
  treeFileContents = new QTreeWidget(group);
  treeFileContents->setObjectName("treeFileContents");
  groupLayout->addWidget(treeFileContents);
  layout->addWidget(group);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton("&Import", QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  // An import failure leaves the constructor after the cursor is restored. Run then shows no
  // dialog, and the exception reaches Run's caller.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    ImportConfig(fileName, objects_, &TdmUser::Instance());
  } catch (...) {
    QApplication::restoreOverrideCursor();
    throw;
  }
  QApplication::restoreOverrideCursor();
  FillConfigTree(*treeFileContents, OfKind<TCustomPreset>(objects_), OfKind<TCustomDBRegistration>(objects_),
                 OfKind<TkorFillProjectInfo>(objects_));
  // The tree opens fully so every item in the file can be seen and ticked.
  treeFileContents->expandAll();
  resize(540, 480);
}

bool TfrmConfigDBImport::Run(QWidget* parent, const QString& fileName) {
  TfrmConfigDBImport dialog(parent, fileName.toStdString());
  // When the dialog is cancelled, nothing is stored and Run returns false.
  if (dialog.exec() != QDialog::Accepted) return false;
  ShowSummary(parent, dialog.ImportSelected());
  return true;
}

TConfigImportResult TfrmConfigDBImport::ImportSelected() {
  // The ticked objects move to a list of their own; what the store takes leaves it.
  TkorBasePersistentObjectList chosen;
  // Extract takes each ticked object out of objects_ and Add puts it in chosen, so no object is in
  // both lists.
  for (TkorBasePersistentObject* object : CheckedObjects(*treeFileContents)) chosen.Add(objects_.Extract(object));
  TDialogImportQuestions questions(this);
  // The questions object lives in this frame and is passed by reference, so it is valid only
  // during StoreImportedObjects.
  return StoreImportedObjects(chosen,
                              {TdmUser::Instance(), TDBRegistrationManager::Instance(), TPresetManager::Instance(),
                               TkorFillProjectManager::Instance()},
                              questions);
}

void TfrmConfigDBImport::ShowSummary(QWidget* parent, const TConfigImportResult& result) {
  // With no messages, only the summary is shown, in an information box. Otherwise the messages
  // window lists each message, and the summary is not shown.
  if (result.Messages.empty()) {
    QMessageBox::information(parent, "Import User Data", QString::fromStdString(result.Summary()));
    return;
  }
  // The import's kinds (information, warning, error) as the messages window's.
  constexpr std::uint8_t kinds[] = {2, 0, 1};
  TfrmMessage messages(parent);
  for (const TImportMessage& message : result.Messages) messages.AddMessage(kinds[message.Kind], message.Text);
  // The window is only for reading: its Cancel button is disabled and its "don't show" check is
  // hidden.
  messages.CancelButton()->setEnabled(false);
  messages.DontShowCheck()->hide();
  messages.exec();
}

}  // namespace kor
