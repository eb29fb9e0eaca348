#pragma once
// The run window: runs a stored project on its database (and the further databases ticked),
// shows the run's progress and messages while it goes on, and keeps the run logs.

#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "filler/generation/korFillTypes.h"
#include "filler/project/korDataGenRunner.h"
#include "gui/fKORForm.h"

class QAction;
class QLabel;
class QMessageBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;

namespace kor {

class TCustomDBRegistration;
class TLoadedProject;
class TProjectRun;
class TkorFillProjectInfo;

class TfrmRunProject : public TfrmKORForm {
  Q_OBJECT
public:
  // A prepared window, or nullptr when preparing failed; the error was shown then (and a
  // connection failure left its one-entry log in the store).
  static std::unique_ptr<TfrmRunProject> Create(QWidget* parent, TkorFillProjectInfo& header, bool allDatabases);
  // Create and show modally.
  static void Open(QWidget* parent, TkorFillProjectInfo& header, bool allDatabases);
  ~TfrmRunProject() override;

  bool IsRunning() const;
  // Whether the target database is attached: during a run only.
  bool IsConnected() const { return loaded_ != nullptr; }
  void StartRun();
  // Asks first; Abort does not.
  void CancelRun();
  void Abort();
  void SaveLog();

  QListWidget* lbProjects;
  QListWidget* lbDatabases;
  QLineEdit* edCurrentRelation;
  QLineEdit* edTimesToProcess;
  QLineEdit* edRowsPerTransaction;
  QProgressBar* progressRelation;
  QLineEdit* edRowsInserted;
  QLineEdit* edFailures;
  QPlainTextEdit* memProgressLines;
  QLabel* statusPanel1;
  QLabel* statusPanel2;
  QAction* aRunStart;
  QAction* aRunCancel;
  QAction* aSaveLog;

  std::int64_t TotalAttempted() const { return totalAttempted_; }
  std::int64_t TotalInserted() const { return totalInserted_; }

  // What the worker saw when it raised an event; the window reacts on its own thread.
  struct TRunEvent {
    std::uint8_t Code = 0;
    bool HasItem = false;
    int ItemIndex = -1;
    std::string ItemName;
    std::int64_t RowsToGenerate = 0, RowsPerTransaction = 0, ItemProgress = 0;
    std::int64_t RowsInserted = 0, RowsAttempted = 0;
    double RowsPerSecond = 0;
    std::string Text;
  };

protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;
  void reject() override;
  void closeEvent(QCloseEvent* event) override;

private:
  TfrmRunProject(QWidget* parent, TkorFillProjectInfo& header, bool allDatabases);
  void Prepare();
  void Connect();
  void BuildControls();
  void RefuseClose();
  void Subscribe();
  void AddLine(const QString& text);
  void AddTimed(const std::string& text);
  TRunEvent Snapshot(const TkorFillable* item) const;
  void Post(TRunEvent event, void (TfrmRunProject::*reaction)(const TRunEvent&));

  void DoStatus(const TRunEvent& event);
  void DoItemStarting(const TRunEvent& event);
  void ShowProgress(const TRunEvent& event);
  void DoItemFinished(const TRunEvent& event);
  void DoAbort(const TRunEvent& event);
  void DoError(const TRunEvent& event);
  void DoMessage(const TRunEvent& event);
  void FinishRun();

  TkorFillProjectInfo& header_;
  bool allDatabases_;
  std::unique_ptr<TLoadedProject> loaded_;
  std::unique_ptr<TProjectRun> run_;
  // The databases of lbDatabases, the default one first.
  std::vector<const TCustomDBRegistration*> databases_;
  // The items of lbProjects, in its order.
  std::vector<std::string> listed_;
  TDataTarget dataTarget_ = tgtDatabase;
  // The item the run is at, for the abort line.
  std::string currentItem_;
  bool userAborted_ = false;
  bool closeAfterRun_ = false;
  QMessageBox* abortQuestion_ = nullptr;
  // Run logs not saved yet.
  std::vector<std::vector<TDataGenMessage>> logs_;
  bool logSaved_ = true;
  bool activated_ = false;
  std::int64_t totalAttempted_ = 0;
  std::int64_t totalInserted_ = 0;
};

}  // namespace kor
