#pragma once
// The unattended switches: -r runs stored projects, -x exports them to the folder of -p, -s
// ends the program afterwards, nosplash and debug are read by the program start. Both front
// ends call HandleCommandLineSwitches; the lines of every step go to the host (the GUI's
// progress frame, or standard output).
//
// A project ID is the number "korvane project list" shows. -r reads the IDs of its own value,
// or of -x's when -r has none; the export writes each project's document to the folder as
// "NAME.xml".

#include <memory>
#include <string>
#include <vector>

#include "filler/project/korDataGenRunner.h"
#include "foundation/korException.h"

namespace kor {

// Skips one project; the next one runs.
KOR_DECLARE_EXCEPTION(ECommandLineRunnerException, Exception);

class ICommandLineHost {
public:
  virtual ~ICommandLineHost() = default;
  // Called once before the first line of a run or an export.
  virtual void EnterCommandLineMode() {}
  virtual void AddLine(const std::string& text) = 0;
  virtual void Pause(int milliseconds) = 0;
  // -s: the program ends once the switches are handled.
  virtual void Terminate() = 0;
  // An error before command-line mode was entered (the GUI shows its error dialog).
  virtual void ShowError(const std::string& message) = 0;
  // Called on the thread that started the run; returns once the run no longer runs. The GUI
  // keeps its message loop going meanwhile; without it the caller just waits for the worker.
  virtual void WhileRunning(const TDataGeneratorRunner& runner) {}
};

// The switch anywhere in args, with "-" or "/", any case.
bool FindCmdLineSwitch(const std::vector<std::string>& args, const std::string& name);
// The argument after the first one that is exactly "-" followed by the name; raises
// "Command line switch "%s" not found or no value specified." when there is none or it is empty.
std::string GetCmdLineSwitchValue(const std::vector<std::string>& args, const std::string& name);
// The integers of comma text (commas or blanks between items, double quotes group one);
// other items and -1 are dropped.
std::vector<int> ProjectIDList(const std::string& text);
// Whether the arguments hold any of the switches above.
bool HasCommandLineSwitches(const std::vector<std::string>& args);

// One run of one stored project: loads it on its default database, runs it, adds its messages
// and its summary to the host, and keeps its log in the store.
class TCommandLineRunner {
public:
  // Raises ECommandLineRunnerException when the project cannot be set up.
  TCommandLineRunner(int projectID, ICommandLineHost& host);
  ~TCommandLineRunner();
  TCommandLineRunner(const TCommandLineRunner&) = delete;
  TCommandLineRunner& operator=(const TCommandLineRunner&) = delete;
  // False when the run reported errors.
  bool Run();

private:
  struct TState;
  std::unique_ptr<TState> state_;
  ICommandLineHost& host_;
};

// What the first activation of the main window does with the arguments (the program's name
// not among them): runs or exports, then honours -s. Answers false when an error ended it.
bool HandleCommandLineSwitches(const std::vector<std::string>& args, ICommandLineHost& host);

}  // namespace kor
