#include "filler/project/korRowsAhead.h"

#include "filler/generation/korDataGen.h"
#include "filler/project/korFillable.h"
#include "foundation/korException.h"
#include "foundation/korRandom.h"

namespace kor {
namespace {

// Rows handed over at once: the lock is taken per batch, not per row.
constexpr std::size_t BatchRows = 256;
// Batches in flight; bounds how far the computing runs ahead, and the memory it holds.
constexpr std::size_t Batches = 4;

enum class TOutcome { Done, RowFailed, RunEnds };

// Runs one step of a row, keeping what it raised. As the run driver does row by row: a
// generator that cannot go on ends the run, any other failure ends only its row.
template <class Step>
TOutcome Attempt(Step step, std::exception_ptr& error) {
  try {
    step();
    return TOutcome::Done;
  } catch (const EDataGeneratorAbort&) {
    error = std::current_exception();
    return TOutcome::RunEnds;
  } catch (...) {
    error = std::current_exception();
    return TOutcome::RowFailed;
  }
}

}  // namespace

TRowsAhead::TRowsAhead(TkorFillable& item, TRowComputer& computer, std::int64_t rows)
    : item_(item), computer_(computer), rows_(rows) {
  for (std::size_t k = 0; k < Batches; ++k) {
    auto batch = std::make_unique<TBatch>();
    batch->Slots.resize(BatchRows);
    free_.push_back(std::move(batch));
  }
  // The rows are drawn from the run's sequence, as if the writer's thread computed them.
  thread_ = std::thread([this, &context = GenerationContext()] {
    TGenerationContextScope scope(context);
    Produce();
  });
}

TRowsAhead::~TRowsAhead() {
  {
    std::lock_guard guard(lock_);
    stop_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

bool TRowsAhead::ComputeSlot(TBatch& batch, TSlot& slot) {
  slot.TickError = nullptr;
  slot.ComputeError = nullptr;
  slot.Start = batch.Used;
  TOutcome tick = Attempt([&] { item_.Tick(); }, slot.TickError);
  if (tick != TOutcome::Done) return tick != TOutcome::RunEnds;
  TOutcome computed = Attempt([&] { computer_.ComputeRowInto(computed_); }, slot.ComputeError);
  if (computed == TOutcome::Done) PackRow(computed_, batch.Values, batch.Used);
  return computed != TOutcome::RunEnds;
}

void TRowsAhead::Produce() {
  try {
    ProduceRows();
  } catch (...) {
    // Failures of a row are kept in its slot; this is the computing itself failing (memory
    // running out): no further rows come, and the run driver hears why at the next one.
    std::lock_guard guard(lock_);
    failure_ = std::current_exception();
  }
  {
    std::lock_guard guard(lock_);
    done_ = true;
  }
  changed_.notify_all();
}

void TRowsAhead::ProduceRows() {
  std::int64_t produced = 0;
  bool goOn = true;
  while (goOn && produced < rows_) {
    std::unique_ptr<TBatch> batch;
    {
      std::unique_lock guard(lock_);
      changed_.wait(guard, [&] { return stop_ || !free_.empty(); });
      if (stop_) break;
      batch = std::move(free_.front());
      free_.pop_front();
    }
    batch->Count = 0;
    batch->Used = 0;
    while (goOn && batch->Count < batch->Slots.size() && produced < rows_) {
      goOn = ComputeSlot(*batch, batch->Slots[batch->Count]);
      ++batch->Count;
      ++produced;
    }
    {
      std::lock_guard guard(lock_);
      filled_.push_back(std::move(batch));
    }
    changed_.notify_all();
  }
}

void TRowsAhead::NextRow() {
  ++handedOut_;
  if (current_ && index_ + 1 < current_->Count) {
    ++index_;
  } else {
    std::unique_lock guard(lock_);
    if (current_) {
      free_.push_back(std::move(current_));
      changed_.notify_all();
    }
    changed_.wait(guard, [&] { return !filled_.empty() || done_; });
    if (filled_.empty() && failure_) std::rethrow_exception(failure_);
    KOR_ASSERT(!filled_.empty(), "TRowsAhead.NextRow: no row is left");
    current_ = std::move(filled_.front());
    filled_.pop_front();
    index_ = 0;
  }
  TSlot& slot = current_->Slots[index_];
  if (slot.TickError) std::rethrow_exception(slot.TickError);
}

TRowReader TRowsAhead::Row() {
  KOR_ASSERT(current_ != nullptr, "TRowsAhead.Row: no current row");
  const TSlot& slot = current_->Slots[index_];
  if (slot.ComputeError) std::rethrow_exception(slot.ComputeError);
  return TRowReader(current_->Values.data() + slot.Start);
}

}  // namespace kor
