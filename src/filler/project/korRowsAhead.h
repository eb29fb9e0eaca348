#pragma once
// Computing an item's rows on a second thread while the writer writes the earlier ones. The
// item's ticks and the column values are made in the order, and with the random draws, of
// making them one by one: a run gives the same rows either way.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "filler/project/korRowComputer.h"

namespace kor {

class TkorFillable;

class TRowsAhead final : public TRowSource {
public:
  // Starts computing the next `rows` rows of the prepared item with the computer, which
  // nothing else uses until this is destroyed.
  TRowsAhead(TkorFillable& item, TRowComputer& computer, std::int64_t rows);
  // Stops computing. The item and the writer may be unprepared after this, not before.
  ~TRowsAhead() override;
  TRowsAhead(const TRowsAhead&) = delete;
  TRowsAhead& operator=(const TRowsAhead&) = delete;

  bool Finished() const override { return handedOut_ == rows_; }
  void NextRow() override;
  // Read in place, packed (korComputedRow.h).
  TRowReader Row() override;
  std::int64_t Processed() const override { return handedOut_; }

private:
  struct TSlot {
    std::size_t Start = 0;  // where the row's values begin in its batch's Values
    std::exception_ptr TickError;
    std::exception_ptr ComputeError;
  };
  // The rows go over packed one after the other in one block of memory: the writer's core
  // then reads a stream, instead of each row's values and texts scattered over the heap and
  // travelling between the cores line by line, both ways.
  struct TBatch {
    std::vector<TSlot> Slots;
    std::vector<char> Values;
    std::size_t Used = 0;
    std::size_t Count = 0;
  };

  void Produce();
  void ProduceRows();
  // Computes one row into the slot; false when the run cannot go on after it.
  bool ComputeSlot(TBatch& batch, TSlot& slot);

  // What one thread writes for every row lies on cache lines the other thread does not read:
  // sharing one made each core wait for the other's line at every row.
  static constexpr std::size_t CacheLine = 64;

  TkorFillable& item_;
  TRowComputer& computer_;
  const std::int64_t rows_;
  // Rows the run loop has moved to.
  alignas(CacheLine) std::int64_t handedOut_ = 0;
  // The consumer's batch and its current slot.
  std::unique_ptr<TBatch> current_;
  std::size_t index_ = 0;

  // The computing thread's row, packed into its batch once made.
  alignas(CacheLine) TComputedRow computed_;

  alignas(CacheLine) std::mutex lock_;
  std::condition_variable changed_;
  std::deque<std::unique_ptr<TBatch>> filled_;
  std::deque<std::unique_ptr<TBatch>> free_;
  bool stop_ = false;
  bool done_ = false;
  std::exception_ptr failure_;

  std::thread thread_;
};

}  // namespace kor
