#pragma once
// The database list: the registered databases, registered, edited, tested and deleted here.

#include <QString>

#include "gui/fKORFrame.h"

class QAction;

namespace kor {

class TfrmListDatabasesBaseFrame;

class TfrmListDatabasesFrame : public TfrmKORFrame {
  Q_OBJECT
public:
  explicit TfrmListDatabasesFrame(QWidget* parent = nullptr);
  void RefreshFrame() override;

  TfrmListDatabasesBaseFrame* List() const { return list_; }
  QAction* aDBRegister;
  QAction* aDBEdit;
  QAction* aDBDeleteRegistration;
  QAction* aDBTestConnection;

signals:
  // The user wants a new project on the registration just made (delivered queued).
  void CreateProject(const QString& registrationGID);

private:
  void UpdateActions();
  void Register();
  void Edit();
  void TestConnection();
  void DeleteRegistration();

  TfrmListDatabasesBaseFrame* list_;
};

}  // namespace kor
