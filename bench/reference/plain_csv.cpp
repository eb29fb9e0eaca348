// The plain C++ bound for one core: CUSTOMER rows from small word lists, formatted by hand
// into a few MiB of buffer that goes out in one write each time it fills.
//   plain_csv ROWS OUT_FILE [SEED]         CSV with a header line, texts quoted, CR LF
//   plain_csv --sql ROWS OUT_FILE [SEED]   an INSERT script, COMMIT every 1000 rows
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "customer_rows.h"

namespace {

// 4 MiB of output goes out per write.
constexpr std::size_t BufferSize = 4 << 20;
// Room flushes once fewer than this many bytes remain, so a row formatter can write without
// checks.
constexpr std::size_t RowRoom = 1024;  // far above the longest row
// Serves both as the CSV header line and as the column list of each INSERT.
constexpr std::string_view Columns = "ID,FIRST_NAME,LAST_NAME,EMAIL,CITY,STREET,BIRTH_DATE,BALANCE,SCORE,CODE";

class Output {
public:
  // The file is truncated; a failed open prints the reason and exits with status 1.
  explicit Output(const char* path) : fd_(::open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644)), buffer_(new char[BufferSize]) {
    if (fd_ < 0) Fail(path);
    end_ = buffer_.get();
  }
  // Closes without flushing: anything still buffered is lost unless Flush is called first, as main
  // does at the end.
  ~Output() { ::close(fd_); }
  // Room for one more row, flushing first when the buffer is nearly full.
  char* Room() {
    // With 4,194,304 bytes and 1024 of room, a flush happens once more than 4,193,280 bytes are in
    // use.
    if (static_cast<std::size_t>(end_ - buffer_.get()) > BufferSize - RowRoom) Flush();
    return end_;
  }
  // Takes the end returned by a formatter as the new buffer end; nothing reaches the file here.
  void Commit(char* end) { end_ = end; }
  void Flush() {
    const char* p = buffer_.get();
    while (p < end_) {
      // write may take only part of the bytes, so the loop resumes from where it stopped.
      ssize_t written = ::write(fd_, p, static_cast<std::size_t>(end_ - p));
      if (written < 0) Fail("write");
      p += written;
    }
    // The whole buffer is free again once every byte has gone out.
    end_ = buffer_.get();
  }

private:
  [[noreturn]] static void Fail(const char* what) {
    std::perror(what);
    std::exit(1);
  }
  int fd_;
  std::unique_ptr<char[]> buffer_;
  char* end_;
};

// Writes the text between two quote characters without doubling quotes inside it; the word lists
// contain none.
char* Quoted(char* out, char quote, std::string_view text) {
  *out++ = quote;
  out = bench::Put(out, text);
  *out++ = quote;
  return out;
}

// ID,"First","Last","first.last@domain","City","12 Oak Street",1987-04-12,1234.56,57,"ABC12345"
char* CsvRow(char* out, const bench::CustomerRow& row) {
  out = bench::PutInt(out, row.id);
  *out++ = ',';
  out = Quoted(out, '"', row.firstName);
  *out++ = ',';
  out = Quoted(out, '"', row.lastName);
  *out++ = ',';
  *out++ = '"';
  out = bench::PutEmail(out, row);
  *out++ = '"';
  *out++ = ',';
  out = Quoted(out, '"', row.city);
  *out++ = ',';
  *out++ = '"';
  out = bench::PutStreet(out, row);
  *out++ = '"';
  *out++ = ',';
  out = bench::PutDate(out, row.birthDay);
  *out++ = ',';
  out = bench::PutMoney(out, row.balanceCents);
  *out++ = ',';
  out = bench::PutInt(out, row.score);
  *out++ = ',';
  // code has no terminator, so its length is given explicitly.
  out = Quoted(out, '"', std::string_view(row.code, 8));
  *out++ = '\r';
  *out++ = '\n';
  return out;
}

char* SqlRow(char* out, const bench::CustomerRow& row) {
  out = bench::Put(out, "INSERT INTO CUSTOMER (");
  out = bench::Put(out, Columns);
  out = bench::Put(out, ") VALUES (");
  out = bench::PutInt(out, row.id);
  out = bench::Put(out, ", ");
  out = Quoted(out, '\'', row.firstName);
  out = bench::Put(out, ", ");
  out = Quoted(out, '\'', row.lastName);
  out = bench::Put(out, ", '");
  out = bench::PutEmail(out, row);
  out = bench::Put(out, "', ");
  out = Quoted(out, '\'', row.city);
  out = bench::Put(out, ", '");
  out = bench::PutStreet(out, row);
  out = bench::Put(out, "', '");
  out = bench::PutDate(out, row.birthDay);
  out = bench::Put(out, "', ");
  out = bench::PutMoney(out, row.balanceCents);
  out = bench::Put(out, ", ");
  out = bench::PutInt(out, row.score);
  out = bench::Put(out, ", ");
  out = Quoted(out, '\'', std::string_view(row.code, 8));
  out = bench::Put(out, ");\n");
  // A COMMIT follows each row whose id is a multiple of 1000; ids start at 1.
  if (row.id % 1000 == 0) out = bench::Put(out, "COMMIT;\n");
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  bool sql = argc > 1 && std::strcmp(argv[1], "--sql") == 0;
  // Dropping the flag keeps ROWS, OUT_FILE and SEED at the same argv positions in both modes.
  if (sql) --argc, ++argv;
  if (argc < 3) {
    std::fprintf(stderr, "usage: plain_csv [--sql] ROWS OUT_FILE [SEED]\n");
    return 2;
  }
  // atol yields 0 for text that is not a number, which writes only the header, or nothing in SQL
  // mode.
  const long rows = std::atol(argv[1]);
  // Without SEED the generator starts from 42, so every run gives the same rows.
  bench::Lcg rng{argc > 3 ? static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10)) : 42u};

  Output output(argv[2]);
  char* out = output.Room();
  // Only CSV has a header line; the SQL script starts straight with the first INSERT.
  if (!sql) out = bench::Put(bench::Put(out, Columns), "\r\n");
  output.Commit(out);
  bench::CustomerRow row;
  for (long id = 1; id <= rows; ++id) {
    bench::NextRow(rng, static_cast<std::int32_t>(id), row);
    out = output.Room();
    // Each row gets fresh room before it is formatted, since Room may flush and reset the end.
    output.Commit(sql ? SqlRow(out, row) : CsvRow(out, row));
  }
  // Closes the last partial batch; when rows is a multiple of 1000, the last row already wrote its
  // COMMIT.
  if (sql && rows % 1000 != 0) output.Commit(bench::Put(output.Room(), "COMMIT;\n"));
  // This call is required, because the destructor does not flush.
  output.Flush();
  return 0;
}
