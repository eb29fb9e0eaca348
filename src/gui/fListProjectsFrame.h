#pragma once
// The project list: the stored projects, created, edited, copied, run and deleted.

#include <memory>

#include "gui/fKORFrame.h"

class QAction;
class QTableView;

namespace kor {

class TCustomDBRegistration;
class TProjectListModel;
class TkorFillProjectInfo;

class TfrmListProjectsFrame : public TfrmKORFrame {
  Q_OBJECT
public:
  explicit TfrmListProjectsFrame(QWidget* parent = nullptr);
  void RefreshFrame() override;

  QTableView* View() const { return view_; }
  // Opens the editor on a new project of the database (the user picks one when none is given).
  void NewProject(const TCustomDBRegistration* database = nullptr);
  QAction* aNewProject;
  QAction* aEditProject;
  QAction* aCopyProject;
  QAction* aDeleteProject;
  QAction* aRunProject;
  QAction* aRunProjectAllDatabases;

private:
  TkorFillProjectInfo* Selected() const;
  void UpdateActions();
  void DeleteSelected();
  void EditNew(std::unique_ptr<TkorFillProjectInfo> header);
  void EditSelected();
  void CopySelected();
  void Select(const TkorFillProjectInfo& header);
  void RunSelected(bool allDatabases);

  TProjectListModel* model_;
  QTableView* view_;
};

}  // namespace kor
