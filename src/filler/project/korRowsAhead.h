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

#include "filler/project/korAbstractDataWriter.h"

namespace kor {

class TkorFillable;

class TRowsAhead {
public:
  // Starts computing the next `rows` rows of the prepared item; the writer's rows come from
  // here until this is destroyed.
  TRowsAhead(TkorFillable& item, TAbstractDataWriter& writer, std::int64_t rows);
  // Stops computing and hands the writer back its own computing. The item and the writer
  // may be unprepared after this, not before.
  ~TRowsAhead();
  TRowsAhead(const TRowsAhead&) = delete;
  TRowsAhead& operator=(const TRowsAhead&) = delete;

  // Moves to the next row; raises what the item's tick for that row raised.
  void NextRow();
  // The current row's values, packed (korComputedRow.h) and valid until the next row; raises
  // what computing them raised.
  const char* PackedValues() const;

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

  TkorFillable& item_;
  TAbstractDataWriter& writer_;
  const std::int64_t rows_;
  // The computing thread's row, packed into its batch once made.
  TComputedRow computed_;

  std::mutex lock_;
  std::condition_variable changed_;
  std::deque<std::unique_ptr<TBatch>> filled_;
  std::deque<std::unique_ptr<TBatch>> free_;
  bool stop_ = false;
  bool done_ = false;
  std::exception_ptr failure_;

  // The consumer's batch and its current slot.
  std::unique_ptr<TBatch> current_;
  std::size_t index_ = 0;

  std::thread thread_;
};

}  // namespace kor
