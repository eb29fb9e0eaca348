#include "filler/project/korRowsAhead.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <variant>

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

// A packed row: its column count, then per column the value's kind (the null flag in the
// top bit) and the value: a byte for a flag, eight for a number or date, a 32-bit length and
// the bytes for a text.
constexpr unsigned char NullFlag = 0x80;
static_assert(std::variant_size_v<TVariant> == 6 && std::is_same_v<std::variant_alternative_t<5, TVariant>, std::string>,
              "PackRow and UnpackRow know each kind of value");

template <class T>
char* Put(char* at, const T& value) {
  std::memcpy(at, &value, sizeof value);
  return at + sizeof value;
}

template <class T>
const char* Get(const char* at, T& value) {
  std::memcpy(&value, at, sizeof value);
  return at + sizeof value;
}

void PackRow(const TComputedRow& row, std::vector<char>& bytes, std::size_t& used) {
  std::size_t size = sizeof(std::uint32_t);
  for (const TVariant& value : row.Values) {
    size += 1 + sizeof(std::uint64_t);
    if (const auto* text = std::get_if<std::string>(&value)) size += text->size();
  }
  if (used + size > bytes.size()) bytes.resize(std::max(2 * bytes.size(), used + size));
  char* at = Put(bytes.data() + used, static_cast<std::uint32_t>(row.Values.size()));
  for (std::size_t c = 0; c < row.Values.size(); ++c) {
    const TVariant& value = row.Values[c];
    *at++ = static_cast<char>(value.index() | (row.IsNull[c] ? NullFlag : 0));
    if (const auto* flag = std::get_if<bool>(&value)) {
      *at++ = static_cast<char>(*flag);
    } else if (const auto* integer = std::get_if<std::int64_t>(&value)) {
      at = Put(at, *integer);
    } else if (const auto* number = std::get_if<double>(&value)) {
      at = Put(at, *number);
    } else if (const auto* date = std::get_if<TVarDateTime>(&value)) {
      at = Put(at, date->Value);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
      at = Put(at, static_cast<std::uint32_t>(text->size()));
      std::memcpy(at, text->data(), text->size());
      at += text->size();
    }
  }
  used = static_cast<std::size_t>(at - bytes.data());
}

template <class T>
const char* GetInto(const char* at, TVariant& value) {
  T read;
  at = Get(at, read);
  value = read;
  return at;
}

// Into the writer's own row, whose texts keep their memory from row to row.
void UnpackRow(const char* at, TComputedRow& row) {
  std::uint32_t columns;
  at = Get(at, columns);
  row.Values.resize(columns);
  row.IsNull.resize(columns);
  for (std::size_t c = 0; c < columns; ++c) {
    const auto kind = static_cast<unsigned char>(*at++);
    row.IsNull[c] = (kind & NullFlag) != 0;
    TVariant& value = row.Values[c];
    switch (kind & ~NullFlag) {
      case 0: value = std::monostate(); break;
      case 1: value = *at++ != 0; break;
      case 2: at = GetInto<std::int64_t>(at, value); break;
      case 3: at = GetInto<double>(at, value); break;
      case 4: {
        TDateTime date;
        at = Get(at, date);
        value = TVarDateTime{date};
        break;
      }
      default: {
        std::uint32_t length;
        at = Get(at, length);
        auto* text = std::get_if<std::string>(&value);
        if (!text) text = &value.emplace<std::string>();
        text->assign(at, length);
        at += length;
        break;
      }
    }
  }
}

}  // namespace

TRowsAhead::TRowsAhead(TkorFillable& item, TAbstractDataWriter& writer, std::int64_t rows)
    : item_(item), writer_(writer), rows_(rows) {
  KOR_ASSERT(writer_.ahead_ == nullptr, "TRowsAhead: the writer computes ahead already");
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
  writer_.ahead_ = this;
}

TRowsAhead::~TRowsAhead() {
  {
    std::lock_guard guard(lock_);
    stop_ = true;
  }
  changed_.notify_all();
  thread_.join();
  writer_.ahead_ = nullptr;
}

bool TRowsAhead::ComputeSlot(TBatch& batch, TSlot& slot) {
  slot.TickError = nullptr;
  slot.ComputeError = nullptr;
  slot.Start = batch.Used;
  TOutcome tick = Attempt([&] { item_.Tick(); }, slot.TickError);
  if (tick != TOutcome::Done) return tick != TOutcome::RunEnds;
  TOutcome computed = Attempt([&] { writer_.ComputeRowInto(computed_); }, slot.ComputeError);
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

void TRowsAhead::TakeValues(TComputedRow& row) {
  KOR_ASSERT(current_ != nullptr, "TRowsAhead.TakeValues: no current row");
  TSlot& slot = current_->Slots[index_];
  if (slot.ComputeError) std::rethrow_exception(slot.ComputeError);
  UnpackRow(current_->Values.data() + slot.Start, row);
}

}  // namespace kor
