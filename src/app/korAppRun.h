#pragma once
// One run of a loaded project as both front ends drive it: where it writes, the run driver on
// its worker, what each item did, and the messages that make its log.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "filler/project/korAbstractDataWriter.h"
#include "filler/project/korDataGenRunner.h"

namespace kor {

class TCustomDBRegistration;
class TkorFillProject;

// The output path of a file target: one script file when the target is a script and the path
// names a .sql file, else the folder of the item files.
void SetOutputPath(TkorFillProject& project, const std::string& path);
// The further databases the database writer fills besides the target. Each is reached first:
// one that cannot be raises, instead of the run leaving it out without a word.
void SetExtraDatabases(TkorFillProject& project, const std::vector<const TCustomDBRegistration*>& extras);

// What one item did.
struct TItemSummary {
  std::string Name;
  std::int64_t Attempted = 0;
  std::int64_t Inserted = 0;
  bool Finished = false;
};

class TProjectRun {
public:
  explicit TProjectRun(TkorFillProject& project) : Runner(project) {}

  // The front end may watch OnStatus and OnMessage; items go through the two hooks below,
  // called on the worker after the summaries were updated.
  TDataGeneratorRunner Runner;
  std::function<void(TkorFillable& item)> OnItemStarting;
  std::function<void(TkorFillable& item)> OnItemFinished;

  void Start();
  // Any thread: the user stops the run at its next checkpoint.
  void Abort() {
    stopped_ = true;
    Runner.AbortRequested = true;
  }
  // Waits for the end. An item the user stopped counts what it had written (and committed);
  // one that failed claims nothing, its error says why.
  void WaitFor();

  const std::vector<TItemSummary>& Summaries() const { return summaries_; }
  const std::vector<TDataGenMessage>& Messages() const { return Runner.LogEntries(); }
  bool HasErrors() const;
  double Seconds() const { return seconds_; }

  // The item's name as the run shows it now; for the pass that sets its links after the rows,
  // marked as that.
  std::string ShownName(const TkorFillable& item) const;

private:

  std::atomic<bool> stopped_{false};
  std::mutex lock_;
  std::vector<TItemSummary> summaries_;
  std::chrono::steady_clock::time_point started_;
  double seconds_ = 0;
};

}  // namespace kor
