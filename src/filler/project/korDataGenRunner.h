#pragma once
// The run driver: walks a project's items on a worker thread, lets each item and the data
// writer produce its rows, commits at the item's interval and collects the run's messages.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "foundation/korDateTime.h"
#include "foundation/korRandom.h"

namespace kor {

class TAbstractDataWriter;
class TRowComputer;
class TkorFillable;
class TkorFillProject;
class TCustomFillField;

// One entry of a run's log. Kinds: 0 warning, 1 error, 2 message.
struct TDataGenMessage {
  std::uint8_t Kind = 2;
  TDateTime Timestamp = 0;
  std::string Text;
  std::string Detail;
  // Position in the stored run log (from 1); 0 until stored.
  std::int32_t LogItemID = 0;
};

// OnStatus codes.
enum TRunStatus : std::uint8_t {
  rsProgress = 0,
  rsPreparingItem = 3,
  rsEmptyingTable = 4,
  rsAbort = 5,
  rsRunEnded = 6,
  rsRunStarted = 7,
};

// The fixed date and time forms of a run: yyyy/mm/dd and hh:nn:ss.zzz, no AM/PM designators.
TFormatSettings RunFormatSettings();

// A count that one thread changes and others read. A locked increment would be a full
// barrier on every row, stalling the writer behind the row text it has just stored; a plain
// store of the new value is all a reader needs.
class TRunCount {
public:
  TRunCount& operator=(std::int64_t value) {
    value_.store(value, std::memory_order_relaxed);
    return *this;
  }
  TRunCount& operator++() { return *this = *this + 1; }
  TRunCount& operator--() { return *this = *this - 1; }
  operator std::int64_t() const { return value_.load(std::memory_order_relaxed); }

private:
  std::atomic<std::int64_t> value_{0};
};

class TDataGeneratorRunner {
public:
  explicit TDataGeneratorRunner(TkorFillProject& project);
  // Asks a run that is still going to stop and waits for it.
  ~TDataGeneratorRunner();
  TDataGeneratorRunner(const TDataGeneratorRunner&) = delete;
  TDataGeneratorRunner& operator=(const TDataGeneratorRunner&) = delete;

  // Starts a run on the worker thread; the log of the previous run is dropped. The run draws
  // from a fork of the starting thread's generation context.
  void Start();
  // The run's random sequence, GUIDs and "now" as the run left them.
  const TGenerationContext& Context() const { return context_; }
  bool IsRunning() const { return running_; }
  // Waits until the worker has ended; raises what escaped the run's own error handling.
  void WaitFor();
  // Only valid while no run is going.
  const std::vector<TDataGenMessage>& LogEntries() const { return entries_; }

  // Every event is raised on the worker thread; a listener that owns other threads' objects
  // hands over to them itself (and may wait for them, as the progress report expects).
  std::function<void(const std::string& text)> OnMessage;
  std::function<void(TkorFillable* item, std::uint8_t code)> OnStatus;
  std::function<void(TkorFillable& item)> OnItemStarting;
  std::function<void(TkorFillable& item)> OnItemFinished;
  std::function<void()> OnAbort;
  std::function<void(TkorFillable* item, const std::string& text)> OnError;

  // Set by the listener; the worker looks at it before each item, after the item is
  // prepared, after emptying and every 10 rows.
  std::atomic<bool> AbortRequested{false};

  // Changed by the run's thread only; others read them while it runs.
  TRunCount RowsInserted;
  TRunCount Iterations;
  TRunCount RowsAttempted;
  // How far the current item has come, counted as its rows are written: its ticks (master
  // rows for rows per master row), or the rows whose links are set.
  TRunCount ItemProgress;
  std::atomic<double> RowsPerSecond{0};
  // The run is setting the links left for after the rows: item events and counts are then
  // those of the item's updates.
  std::atomic<bool> SettingLinks{false};

private:
  void Execute();
  void Run();
  void LogClientLibrary();
  void RunItem(TkorFillable& item, bool emptiedInReverse);
  void WriteRows(TkorFillable& item);
  // The transaction before the run's first: the run's rows are those written after it; -1
  // when no item links rows later or the target cannot update rows.
  std::int64_t LinksSince();
  void SetLinks(TkorFillable& item, std::int64_t since);
  // One column's links; each row's update counts as a row of the item.
  void SetLinks(TkorFillable& item, const TCustomFillField& field, std::int64_t since);
  [[noreturn]] void Abort(bool critical);
  void Log(const std::string& text, std::uint8_t kind, const std::string& detail = {});
  void Error(TkorFillable* item, const std::string& text);
  void Status(TkorFillable* item, std::uint8_t code);
  // A row of the item that failed: logged and shown, the run goes on.
  void RowFailed(TkorFillable& item, const std::exception& error, const char* doing = "inserting");
  // Every 10 rows: the rate and progress, and the user's stop (`stop` first puts away what
  // the loop holds).
  template <class Stop>
  void Checkpoint(TkorFillable& item, std::chrono::steady_clock::time_point start, Stop stop);

  TkorFillProject& project_;
  TAbstractDataWriter& writer_;
  const std::unique_ptr<TRowComputer> computer_;
  std::vector<TDataGenMessage> entries_;
  TkorFillable* currentItem_ = nullptr;
  // The run's own random sequence, GUIDs and "now", forked from the starting thread's.
  TGenerationContext context_;
  std::thread thread_;
  std::atomic<bool> running_{false};
  std::exception_ptr failure_;
};

}  // namespace kor
