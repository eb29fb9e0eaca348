#include "filler/project/korDataGenRunner.h"

#include <chrono>
#include <cmath>
#include <utility>

#include "filler/generation/korDataGen.h"
#include "filler/project/korAbstractDataWriter.h"
#include "filler/project/korFillProject.h"
#include "filler/project/korFillable.h"
#include "filler/project/korFillStructureEngine.h"
#include "filler/project/korLaterLinks.h"
#include "filler/project/korRowsAhead.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"

namespace kor {

namespace {

using Clock = std::chrono::steady_clock;

std::int64_t ElapsedMSecs(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

bool EmptiesTables(std::uint8_t dataTarget) { return dataTarget == tgtDatabase || dataTarget == tgtSQLScript; }

// Tables and free statements name a table to empty; a procedure has none.
bool IsEmptiableItem(TkorFillable& item) {
  return VisitItem(item, TOverloaded{[](TkorFillableStoredProcedure&) { return false; }, [](auto&) { return true; }});
}

template <class Action>
void IgnoringErrors(Action action) {
  try {
    action();
  } catch (...) {
  }
}

}  // namespace

TFormatSettings RunFormatSettings() {
  TFormatSettings settings;
  settings.ShortDateFormat = "yyyy/mm/dd";
  settings.DateSeparator = '/';
  settings.ShortTimeFormat = "hh:nn:ss.zzz";
  settings.TimeAMString.clear();
  settings.TimePMString.clear();
  return settings;
}

TDataGeneratorRunner::TDataGeneratorRunner(TkorFillProject& project)
    : project_(project), writer_(project.GetDataWriter()), computer_(std::make_unique<TRowComputer>()) {
  writer_.OnWriterMessage = [this](const std::string& text, std::uint8_t kind, const std::string& detail) {
    Log(text, kind, detail);
    if (kind == mkError && OnError) OnError(currentItem_, text);
  };
  // Only in the row loop, whose current item is the row's.
  writer_.OnRowFailed = [this](const std::exception& error) {
    --RowsInserted;
    RowFailed(*currentItem_, error);
  };
}

TDataGeneratorRunner::~TDataGeneratorRunner() {
  // A run still going ends at its next checkpoint, keeping what it wrote.
  if (running_) AbortRequested = true;
  if (thread_.joinable()) thread_.join();
  writer_.OnWriterMessage = nullptr;
  writer_.OnRowFailed = nullptr;
}

void TDataGeneratorRunner::RowFailed(TkorFillable& item, const std::exception& error, const char* doing) {
  std::string message = Trim(error.what());
  Log(Format("Error while %s: %s", doing, message), mkError, item.Name);
  Error(&item, message);
}

void TDataGeneratorRunner::Start() {
  if (thread_.joinable()) thread_.join();
  failure_ = nullptr;
  entries_.clear();
  // Cleared here rather than on the worker, so that a request right after Start counts.
  AbortRequested = false;
  running_ = true;
  context_ = ForkGenerationContext();
  thread_ = std::thread([this] {
    TGenerationContextScope scope(context_);
    Execute();
  });
}

void TDataGeneratorRunner::WaitFor() {
  if (thread_.joinable()) thread_.join();
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void TDataGeneratorRunner::Log(const std::string& text, std::uint8_t kind, const std::string& detail) {
  entries_.push_back({kind, Now(), text, detail});
}

void TDataGeneratorRunner::Error(TkorFillable* item, const std::string& text) {
  if (OnError) OnError(item, text);
}

void TDataGeneratorRunner::Status(TkorFillable* item, std::uint8_t code) {
  if (OnStatus) OnStatus(item, code);
}

void TDataGeneratorRunner::Abort(bool critical) {
  Log(critical ? "Attempting to abort the process because of a critical error." : "Attempting to abort the process.",
      mkWarning);
  if (OnAbort) OnAbort();
  // What was written so far stays.
  IgnoringErrors([&] { writer_.Commit(); });
  throw EAbort();
}

void TDataGeneratorRunner::Execute() {
  try {
    Run();
  } catch (...) {
    // What the run's own handlers could not take (a listener's failure, memory running out
    // while reporting) goes to the thread that waits for the run instead of ending the program.
    failure_ = std::current_exception();
  }
  currentItem_ = nullptr;
  running_ = false;
}

// Which client a database run loaded: with more than one Firebird installed, the first thing
// to know when a type or a file is refused.
void TDataGeneratorRunner::LogClientLibrary() {
  if (project_.GetDataTarget() != tgtDatabase || !project_.GetStructureEngine()) return;
  const TZPL_Connection* connection = project_.GetStructureEngine()->GetConnection();
  if (!connection) return;
  std::string library = connection->DatabaseInfo.Value("CLIENT_LIBRARY");
  if (library.empty()) return;
  std::string version = connection->DatabaseInfo.Value("CLIENT_VERSION");
  Log("Client library: " + library + (version.empty() ? "" : " (" + version + ")"), mkMessage);
}

void TDataGeneratorRunner::Run() {
  writer_.FormatSettings = RunFormatSettings();
  Log("Data generation started.", mkMessage);
  LogClientLibrary();
  Status(nullptr, rsRunStarted);
  try {
    bool reverse = project_.Options.GetBoolean(DB_EMPTY_TABLES_REVERSE_ORDER);
    bool emptiesTables = EmptiesTables(project_.GetDataTarget());
    if (reverse && emptiesTables) {
      Log("Emptying tables in reverse order.", mkMessage);
      for (int i = project_.ItemCount() - 1; i >= 0; --i) {
        TkorFillable& item = project_.Item(i);
        if (item.Fill && IsEmptiableItem(item) && item.ShouldEmpty()) {
          Status(&item, rsEmptyingTable);
          writer_.EmptyTargetTable(item);
        }
      }
      Log("Emptying tables finished.", mkMessage);
    }

    const std::int64_t since = LinksSince();
    for (int i = 0; i < project_.ItemCount(); ++i) {
      TkorFillable& item = project_.Item(i);
      try {
        RunItem(item, reverse);
      } catch (const EKORProjectTypeNotSupported& e) {
        std::string text = Format("Item type \"%s\" not supported for this data-target, item will be skipped.",
                                  e.ItemType());
        Log(text, mkMessage, item.Name);
        Error(&item, text);
        IgnoringErrors([&] { item.Unprepare(); });
      } catch (const EKORFillTypeNotSupported& e) {
        std::string text = Format(
            "Fill type \"%s\" for column/parameter \"%s\" not supported for this data-target, item will be skipped.",
            e.FillType(), e.Column());
        Log(text, mkMessage, item.Name);
        Error(&item, text);
        IgnoringErrors([&] { item.Unprepare(); });
      } catch (const EDataTargetLost& e) {
        // Nothing more can be written: one error, then what the other targets hold is committed.
        Log(e.what(), mkError, item.Name);
        Error(&item, e.what());
        IgnoringErrors([&] { writer_.UnprepareItem(nullptr); });
        IgnoringErrors([&] { item.Unprepare(); });
        Abort(true);
      }
    }

    for (int i = 0; since >= 0 && i < project_.ItemCount(); ++i) SetLinks(project_.Item(i), since);

    Log("Data generation ended.", mkMessage);
    // Closing a file writes its last bytes: a failure there is the run's failure.
    writer_.UnprepareItem(nullptr);
    writer_.Finish();
  } catch (const EAbort&) {
    Log("Process aborted.", mkWarning);
  } catch (const std::exception& e) {
    Log(Format("Error before inserting: %s", e.what()), mkError);
    Error(nullptr, e.what());
  }
  currentItem_ = nullptr;
  Status(nullptr, rsRunEnded);
}

void TDataGeneratorRunner::RunItem(TkorFillable& item, bool emptiedInReverse) {
  if (AbortRequested) Abort(false);
  currentItem_ = &item;
  if (!item.Fill) return;
  const std::string name = item.Name;

  writer_.UnprepareItem(nullptr);
  Status(&item, rsPreparingItem);
  Log(Format("Preparing for item \"%s\".", name), mkMessage, name);
  item.ItemMessage = [this](const std::string& text) {
    if (OnMessage) OnMessage(text);
  };
  item.ItemLog = [this, name](const std::string& text) { Log(text, mkMessage, name); };
  item.ItemWarning = [this, name](const std::string& text) { Log(text, mkWarning, name); };
  try {
    item.Prepare();
  } catch (...) {
    std::string text = Format("Prepare failed for item \"%s\".", name);
    Error(&item, text);
    Log(text, mkError, name);
    IgnoringErrors([&] { item.Unprepare(); });
    throw;
  }

  Log(Format("Preparing item \"%s\" in the data writer.", name), mkMessage, name);
  try {
    writer_.PrepareItem(item);
    computer_->Prepare(writer_);
  } catch (...) {
    std::string text = Format("Prepare failed for item \"%s\" in the data writer.", name);
    Error(&item, text);
    Log(text, mkError, name);
    throw;
  }
  if (AbortRequested) Abort(false);

  RowsInserted = 0;
  // With the others, so that an item ended before its rows reports none.
  Iterations = 0;
  RowsAttempted = 0;
  ItemProgress = 0;
  if (IsEmptiableItem(item) && !emptiedInReverse && EmptiesTables(project_.GetDataTarget()) && item.ShouldEmpty()) {
    Status(&item, rsEmptyingTable);
    writer_.EmptyTargetTable(item);
  }
  if (AbortRequested) Abort(false);

  writer_.StartTransaction();
  Log(Format("Starting insertion for item \"%s\".", name), mkMessage, name);
  if (OnItemStarting) OnItemStarting(item);
  if (!item.EventBefore.empty()) {
    Log("Execute \"before\" event.", mkMessage);
    writer_.ExecuteEvent(item, emBefore);
    writer_.Commit();
    writer_.StartTransaction();
  }

  WriteRows(item);
}

template <class Stop>
void TDataGeneratorRunner::Checkpoint(TkorFillable& item, std::chrono::steady_clock::time_point start, Stop stop) {
  if (Iterations % 10 != 0) return;
  std::int64_t elapsed = ElapsedMSecs(start);
  RowsPerSecond = elapsed > 0 ? static_cast<double>(RowsInserted) / static_cast<double>(elapsed) * 1000.0
                              : static_cast<double>(RowsInserted) * 1000.0;
  Status(&item, rsProgress);
  if (AbortRequested) {
    stop();
    Abort(false);
  }
}

void TDataGeneratorRunner::WriteRows(TkorFillable& item) {
  const std::string name = item.Name;
  const Clock::time_point start = Clock::now();

  // With a known number of rows, the next rows are computed on a second core while these
  // are written.
  std::unique_ptr<TRowSource> rows;
  const std::int64_t rowsLeft = item.RowsToGenerate - item.RowsGenerated;
  if (item.GetFillMode() != fmForEachMaster && rowsLeft > 1 && writer_.CanComputeAhead())
    rows = std::make_unique<TRowsAhead>(item, *computer_, rowsLeft);
  else
    rows = std::make_unique<TInlineRows>(item, *computer_);
  const std::int64_t perTransaction = item.RowsPerTransaction;

  while (!rows->Finished()) {
    try {
      ++Iterations;
      rows->NextRow();
      ++RowsAttempted;
      // A row the writer holds back counts as inserted until the writer reports it refused.
      TRowReader row = rows->Row();
      writer_.WriteRow(row);
      ++RowsInserted;
    } catch (const EDataTargetLost&) {
      throw;
    } catch (const EAbort&) {
      // The row belongs to nothing (a master row without rows); go on with the next.
    } catch (const EDataGeneratorAbort& e) {
      // The rows before this one are reported first, as they came first.
      writer_.FlushRows();
      if (dynamic_cast<const EDataListExhausted*>(&e)) {
        Log(Format("Error while getting values for item \"%s\", list exhausted. Please check your project settings.",
                   name),
            mkError);
      } else {
        // The log is all a reader of the run sees afterwards: the cause goes there too.
        Log(e.what(), mkError, name);
      }
      Error(&item, e.what());
      rows.reset();
      IgnoringErrors([&] { writer_.UnprepareItem(nullptr); });
      IgnoringErrors([&] { item.Unprepare(); });
      IgnoringErrors([&] { writer_.Commit(); });
      Abort(true);
    } catch (const std::exception& e) {
      writer_.FlushRows();
      RowFailed(item, e);
    }

    ItemProgress = rows->Processed();
    Checkpoint(item, start, [&] {
      rows.reset();
      writer_.FlushRows();
      writer_.Commit();
      writer_.UnprepareItem(nullptr);
      item.Unprepare();
    });

    // The rows held back are written before the count decides: refused ones do not count.
    if (perTransaction > 0 && RowsInserted > 0 && RowsInserted % perTransaction == 0 && !rows->Finished()) {
      writer_.FlushRows();
      if (RowsInserted > 0 && RowsInserted % perTransaction == 0) {
        writer_.Commit();
        writer_.StartTransaction();
      }
    }
  }
  rows.reset();
  writer_.FlushRows();
  writer_.Commit();

  std::int64_t elapsed = ElapsedMSecs(start);
  std::int64_t rowsPerMinute =
      elapsed > 0
          ? static_cast<std::int64_t>(std::trunc(static_cast<double>(RowsInserted) / static_cast<double>(elapsed) * 60000.0))
          : RowsInserted * 60000;
  if (!item.EventAfter.empty()) {
    try {
      writer_.StartTransaction();
      Log("Execute \"after\" event.", mkMessage);
      try {
        writer_.ExecuteEvent(item, emAfter);
      } catch (...) {
        writer_.Commit();
        throw;
      }
      writer_.Commit();
    } catch (const EDataTargetLost&) {
      // Not the event's own failure: the run cannot go on.
      throw;
    } catch (...) {
    }
  }
  Log(Format("Unpreparing for item \"%s\", %d of %d rows inserted at a speed of %d rows/minute.", name,
             std::int64_t{RowsInserted}, std::int64_t{RowsAttempted}, rowsPerMinute),
      mkMessage, name);
  // A file writer writes the item's last bytes here; a failure ends the run like any other.
  try {
    writer_.UnprepareItem(&item);
  } catch (...) {
    IgnoringErrors([&] { item.Unprepare(); });
    throw;
  }
  // Only now is the item's output whole: a listener counting finished items counts no more.
  if (OnItemFinished) OnItemFinished(item);
  IgnoringErrors([&] { item.Unprepare(); });
}

std::int64_t TDataGeneratorRunner::LinksSince() {
  bool any = false;
  for (int i = 0; i < project_.ItemCount(); ++i) {
    TkorFillableRelation* table = AsTable(project_.Item(i));
    if (!table || !table->Fill) continue;
    for (const auto& field : table->GetFields()) {
      if (!field->LinksLater()) continue;
      any = true;
      // Settings that cannot be run stop the run before its first row.
      LaterLinkStatements(*table, *field, 0);
    }
  }
  if (!any) return -1;
  if (!writer_.UpdatesRows()) {
    Log("The links set after the rows stay NULL: only a database target holds rows to update.", mkWarning);
    return -1;
  }
  const std::vector<std::vector<TVariant>> rows =
      project_.GetStructureEngine()->SelectRows("SELECT CURRENT_TRANSACTION FROM RDB$DATABASE");
  const std::int64_t* since = rows.empty() || rows[0].empty() ? nullptr : std::get_if<std::int64_t>(&rows[0][0]);
  KOR_ASSERT(since != nullptr, "TDataGeneratorRunner.LinksSince: no transaction number");
  return *since;
}

void TDataGeneratorRunner::SetLinks(TkorFillable& item, std::int64_t since) {
  TkorFillableRelation* table = AsTable(item);
  if (!table || !item.Fill) return;
  std::vector<const TCustomFillField*> fields;
  for (const auto& field : item.GetFields())
    if (field->LinksLater()) fields.push_back(field.get());
  if (fields.empty()) return;
  if (AbortRequested) Abort(false);
  currentItem_ = &item;
  SettingLinks = true;
  // Cleared however the pass ends.
  struct TSetting {
    std::atomic<bool>& Flag;
    ~TSetting() { Flag = false; }
  } setting{SettingLinks};
  RowsInserted = 0;
  Iterations = 0;
  RowsAttempted = 0;
  ItemProgress = 0;
  Log(Format("Setting the links of item \"%s\" after its rows.", item.Name), mkMessage, item.Name);
  if (OnItemStarting) OnItemStarting(item);
  try {
    for (const TCustomFillField* field : fields) SetLinks(item, *field, since);
  } catch (const EDataTargetLost&) {
    throw;
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // The item's other columns and the other items still get theirs.
    IgnoringErrors([&] { writer_.UnprepareItem(nullptr); });
    Log(Format("Error while setting the links of item \"%s\": %s", item.Name, Trim(e.what())), mkError, item.Name);
    Error(&item, e.what());
  }
  Log(Format("%d of %d links of item \"%s\" set.", std::int64_t{RowsInserted}, std::int64_t{RowsAttempted},
             item.Name),
      mkMessage, item.Name);
  if (OnItemFinished) OnItemFinished(item);
}

void TDataGeneratorRunner::SetLinks(TkorFillable& item, const TCustomFillField& field, std::int64_t since) {
  const Clock::time_point start = Clock::now();
  TFillStructureEngine& engine = *project_.GetStructureEngine();
  const TLaterLinkStatements statements = LaterLinkStatements(*AsTable(item), field, since);
  const std::vector<std::vector<TVariant>> rows = engine.SelectRows(statements.Rows);
  const auto count = static_cast<std::int64_t>(rows.size());
  std::vector<std::vector<TVariant>> candidates;
  std::vector<std::int64_t> links;
  if (statements.Tree) {
    links = PlanTree(count, field.Later);
  } else {
    candidates = engine.SelectRows(statements.Candidates);
    links = PlanLinks(count, static_cast<std::int64_t>(candidates.size()), field.Later);
  }
  writer_.PrepareUpdate(item, statements.Update);
  writer_.StartTransaction();
  const std::int64_t perTransaction = item.RowsPerTransaction;
  std::vector<TVariant> values(statements.KeyColumns + 1);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (links[row] < 0) continue;
    const auto link = static_cast<std::size_t>(links[row]);
    // The referenced value: the parent row's own column, or the referenced row's.
    values[0] = statements.Tree ? rows[link][statements.KeyColumns] : candidates[link][0];
    std::copy_n(rows[row].begin(), statements.KeyColumns, values.begin() + 1);
    ++Iterations;
    ++RowsAttempted;
    ItemProgress = std::int64_t{Iterations};
    try {
      writer_.UpdateRow(values);
      ++RowsInserted;
    } catch (const EDataTargetLost&) {
      throw;
    } catch (const std::exception& e) {
      RowFailed(item, e, "updating");
    }
    Checkpoint(item, start, [&] {
      writer_.Commit();
      writer_.UnprepareItem(nullptr);
    });
    if (perTransaction > 0 && Iterations % perTransaction == 0) {
      writer_.Commit();
      writer_.StartTransaction();
    }
  }
  writer_.Commit();
  writer_.UnprepareItem(nullptr);
}

}  // namespace kor
