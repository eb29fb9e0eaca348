// Binding a row to a prepared statement must not allocate for numbers and dates, and must
// reuse the text buffers: the writer binds millions of rows.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "korIBTestDatabase.h"

namespace {
std::atomic<long> allocations{0};
}

// The counting replacements of the global allocation functions; GCC cannot see that malloc
// and free pair up here.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace kor {
namespace {

TEST(InterBaseBinding, RowsBindWithoutAllocating) {
  test::TIBTestDatabase db;
  db.Execute({"create table T (I integer, BI bigint, D double precision, TS timestamp, V varchar(40))"});
  auto connection = db.Connect();
  auto transaction = CreateTransaction(*connection);
  auto insert = CreateStatement(*connection);
  insert->SetTransaction(transaction.get());
  insert->SetSQL("insert into T values (:I, :BI, :D, :TS, :V)");
  insert->Prepare();
  const std::string texts[] = {"a text of some thirty characters", "short"};
  insert->SetParamAsString(4, texts[0]);

  long during = 0;
  for (int row = 0; row < 100; ++row) {
    long before = allocations.load();
    insert->SetParamAsInteger(0, row);
    insert->SetParamAsInt64(1, row * 1000000007LL);
    insert->SetParamAsFloat(2, row / 3.0);
    insert->SetParamAsDateTime(3, 45000.5 + row);
    insert->SetParamAsString(4, texts[row % 2]);
    if (row % 7 == 0) insert->ClearParam(2);
    during += allocations.load() - before;
    insert->Execute();
  }
  transaction->Commit();
  EXPECT_EQ(during, 0);
}

}  // namespace
}  // namespace kor
