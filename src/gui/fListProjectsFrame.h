#pragma once
// The project list: the stored projects, run, deleted, and (with the project editor) created,
// edited and copied.

#include "gui/fKORFrame.h"

class QAction;
class QTableView;

namespace kor {

class TProjectListModel;
class TkorFillProjectInfo;

class TfrmListProjectsFrame : public TfrmKORFrame {
  Q_OBJECT
public:
  explicit TfrmListProjectsFrame(QWidget* parent = nullptr);
  void RefreshFrame() override;

  QTableView* View() const { return view_; }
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
  void RunSelected(bool allDatabases);

  TProjectListModel* model_;
  QTableView* view_;
};

}  // namespace kor
