#pragma once
// The main window: the navigation bar on the left, one content frame on the right, the main
// menu and the status bar for hints. Host of the unattended switches' progress frame.

#include <QApplication>
#include <QMainWindow>
#include <QProcess>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "app/korCommandLineSwitches.h"

class QAction;
class QString;
class QTreeWidget;

namespace kor {

class TfrmKORFrame;

class TfrmMain : public QMainWindow, public ICommandLineHost {
  Q_OBJECT
public:
  // args: the command line without the program's name.
  explicit TfrmMain(std::vector<std::string> args);
  ~TfrmMain() override;

  TfrmKORFrame* CurrentFrame() const { return frame_; }
  QTreeWidget* NavigationBar() const { return navigation_; }
  // The help context last asked for.
  int LastHelpContext() const { return lastHelpContext_; }

  // Shows a frame of the class unless one is shown already.
  template <typename TFrame>
  TFrame* ShowFrame();

  void ShowHelp(int context);
  // The import of a configuration export file (the action asks for the file first); the
  // current frame is refreshed after an import.
  void ImportUserData(const QString& fileName);

  // The file parts of "Backup User Data" and "Restore User Data", after their file dialogs.
  void BackupUserDataTo(const QString& file);
  // Replaces the store by the backup, says so, starts the program again and closes.
  void RestoreUserDataFrom(const QString& file);
  // How the program starts again after a restore: its executable with its arguments.
  std::function<void()> Restart = [] {
    QProcess::startDetached(QApplication::applicationFilePath(), QApplication::arguments().mid(1));
  };

  QAction* aHome;
  QAction* aNewProject;
  QAction* aProjectList;
  QAction* aProjectLogs;
  QAction* aRegisterDatabase;
  QAction* aDatabaseList;
  QAction* aNewTemplate;
  QAction* aTemplateList;
  QAction* aPreferences;
  QAction* aExportUserData;
  QAction* aImportUserData;
  QAction* aBackupUserData;
  QAction* aRestoreUserData;
  QAction* aExit;
  QAction* aHelp;
  QAction* aContextHelp;
  QAction* aHowTo;
  QAction* aAbout;

  // ICommandLineHost: the unattended switches write into the progress frame.
  void EnterCommandLineMode() override;
  void AddLine(const std::string& text) override;
  void Pause(int milliseconds) override;
  void Terminate() override;
  void ShowError(const std::string& message) override;
  void WhileRunning(const TDataGeneratorRunner& runner) override;

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void MarkNavigation(const TfrmKORFrame* frame);
  void BuildActions();
  void BuildMenu();
  void BuildNavigationBar();
  void ReplaceFrame(TfrmKORFrame* frame);
  void KorMessage(int message, int parameter);
  void ExportUserData();
  void CreateProjectFor(const QString& registrationGID);
  void BackupUserData();
  void RestoreUserData();
  void About();

  std::vector<std::string> args_;
  QTreeWidget* navigation_;
  // The frame class each navigation entry shows.
  std::vector<std::pair<const QMetaObject*, QAction*>> pageActions_;
  QWidget* content_;
  TfrmKORFrame* frame_ = nullptr;
  bool firstActivation_ = true;
  int lastHelpContext_ = -1;
};

template <typename TFrame>
TFrame* TfrmMain::ShowFrame() {
  if (auto* same = qobject_cast<TFrame*>(frame_)) return same;
  auto* frame = new TFrame(content_);
  ReplaceFrame(frame);
  return frame;
}

}  // namespace kor
