/*
 * Applies a front end's output and extra-database choices to a loaded project and drives one run
 * of it. TProjectRun hooks the runner's item events before starting it, so each item gets a
 * summary entry when it starts. The entry is completed when the item finishes. WaitFor then
 * settles the entry of an item that never finished, and the summaries, messages and elapsed time
 * are read once it returns.
 */
#include "app/korAppRun.h"

#include <algorithm>

#include "db/korDBRegistration.h"
#include "filler/project/korAbstractDataWriter.h"
#include "filler/project/korFillOptions.h"
#include "filler/project/korFillProject.h"
#include "foundation/korText.h"

namespace kor {

void SetOutputPath(TkorFillProject& project, const std::string& path) {
  // Each branch clears the other option, so only one of file and folder is ever set. A script
  // target with "out/data.sql" gets that one file. A CSV target with the same path treats it as a
  // folder.
  if (project.GetDataTarget() == tgtSQLScript && EndsText(".sql", path)) {
    project.Options.SetText(FILE_FOLDER, "");
    project.Options.SetText(FILE_FILENAME, path);
  } else {
    project.Options.SetText(FILE_FILENAME, "");
    project.Options.SetFileFolder(path);
  }
}

void SetExtraDatabases(TkorFillProject& project, const std::vector<const TCustomDBRegistration*>& extras) {
  // Every connection is tested before the writer is touched, so a failure raises and leaves its
  // earlier databases in place; file targets skip the test.
  if (project.GetDataTarget() == tgtDatabase)
    for (const TCustomDBRegistration* extra : extras) extra->TestConnection();
  TAbstractDataWriter& writer = project.GetDataWriter();
  // Clearing first makes repeated calls replace the list instead of adding to it.
  writer.ClearTargetDatabases();
  for (const TCustomDBRegistration* extra : extras) writer.AddTargetDatabase(*extra);
}

std::string TProjectRun::ShownName(const TkorFillable& item) const {
  return Runner.SettingLinks ? item.Name + " (links)" : item.Name;
}

void TProjectRun::Start() {
  // The hooks are set before Runner.Start, so the worker sees them from its first item.
  Runner.OnItemStarting = [this](TkorFillable& item) {
    {
      std::lock_guard lock(lock_);
      summaries_.push_back({ShownName(item)});
    }
    if (OnItemStarting) OnItemStarting(item);
  };
  Runner.OnItemFinished = [this](TkorFillable& item) {
    {
      std::lock_guard lock(lock_);
      // This replaces the entry pushed by the matching start, which relies on an item finishing
      // before the next one starts.
      summaries_.back() = {ShownName(item), Runner.RowsAttempted, Runner.RowsInserted, true};
    }
    if (OnItemFinished) OnItemFinished(item);
  };
  started_ = std::chrono::steady_clock::now();
  Runner.Start();
}

void TProjectRun::WaitFor() {
  Runner.WaitFor();
  seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
  std::lock_guard lock(lock_);
  // Only a last entry still unfinished needs settling: the run ended inside that item.
  if (summaries_.empty() || summaries_.back().Finished) return;
  // If the user stopped item 3 after 500 of 800 rows, it keeps 500. If it failed, its entry is
  // dropped and its error message tells why.
  if (stopped_) {
    summaries_.back().Attempted = Runner.RowsAttempted;
    summaries_.back().Inserted = Runner.RowsInserted;
  } else {
    summaries_.pop_back();
  }
}

bool TProjectRun::HasErrors() const {
  return std::ranges::any_of(Messages(), [](const TDataGenMessage& entry) { return entry.Kind == mkError; });
}

}  // namespace kor
