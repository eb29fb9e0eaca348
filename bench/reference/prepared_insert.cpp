// The client-side path: one INSERT prepared once through the client library's isc_* calls,
// executed per row with the values bound in an XSQLDA, a commit every 1000 rows.
//   prepared_insert DATABASE ROWS [SEED]
// The user comes from ISC_USER (default SYSDBA), as for the embedded engine.
#include <ibase.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "customer_rows.h"

namespace {

// One status vector is shared by every call and read by Check right after each one.
ISC_STATUS_ARRAY status;

void Check(const char* what) {
  // A failed call leaves 1 in the first element and a nonzero code in the second; the program then
  // prints the status and exits with 1.
  if (status[0] == 1 && status[1] != 0) {
    std::fprintf(stderr, "%s failed:\n", what);
    isc_print_status(status);
    std::exit(1);
  }
}

void AddDpb(std::string& dpb, char tag, const std::string& value) {
  dpb.push_back(tag);
  // The length goes in as a single byte.
  dpb.push_back(static_cast<char>(value.size()));
  dpb.append(value);
}

// A VARCHAR parameter as the client library takes it: a 16-bit length, then the bytes.
struct Varying {
  // Byte count of text; the bytes after it are not read.
  short length;
  char text[256];
};

void SetVarying(Varying& v, std::string_view text) {
  // The text must fit the 256 bytes of v.text; the generated names, emails and streets are far
  // shorter.
  v.length = static_cast<short>(text.size());
  std::memcpy(v.text, text.data(), text.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: prepared_insert DATABASE ROWS [SEED]\n");
    return 2;
  }
  const long rows = std::atol(argv[2]);
  bench::Lcg rng{argc > 3 ? static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10)) : 42u};

  // The parameter block starts with its version byte, followed by tag, length and value triples.
  std::string dpb(1, static_cast<char>(isc_dpb_version1));
  const char* user = std::getenv("ISC_USER");
  AddDpb(dpb, isc_dpb_user_name, user ? user : "SYSDBA");
  // A password is sent only when ISC_PASSWORD is set.
  if (const char* password = std::getenv("ISC_PASSWORD")) AddDpb(dpb, isc_dpb_password, password);
  // Sets the character set of the connection.
  AddDpb(dpb, isc_dpb_lc_ctype, "UTF8");

  // Handles start at zero, which the client library expects for a new handle.
  isc_db_handle db = 0;
  isc_tr_handle tr = 0;
  isc_stmt_handle stmt = 0;
  isc_attach_database(status, 0, argv[1], &db, static_cast<short>(dpb.size()), dpb.data());
  Check("attach");
  isc_start_transaction(status, &tr, 1, &db, 0, nullptr);
  Check("start transaction");
  isc_dsql_allocate_statement(status, &db, &stmt);
  Check("allocate statement");
  const char* insert =
      "INSERT INTO CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
  // The statement is prepared once, inside the first transaction, and every row reuses it.
  isc_dsql_prepare(status, &tr, &stmt, 0, insert, SQL_DIALECT_V6, nullptr);
  Check("prepare");

  constexpr short ParamCount = 10;
  // Room for the header and ten XSQLVARs; sqln tells describe how many it may fill.
  std::vector<char> sqldaSpace(XSQLDA_LENGTH(ParamCount));
  auto* in = reinterpret_cast<XSQLDA*>(sqldaSpace.data());
  in->version = SQLDA_VERSION1;
  in->sqln = ParamCount;
  isc_dsql_describe_bind(status, &stmt, SQL_DIALECT_V6, in);
  Check("describe bind");
  // Stops when the INSERT does not take exactly ten parameters, since the bindings below assume
  // that count and order.
  if (in->sqld != ParamCount) {
    std::fprintf(stderr, "expected %d parameters, got %d\n", ParamCount, in->sqld);
    return 1;
  }

  // The buffers the XSQLDA points at; every row only rewrites them.
  ISC_LONG id = 0, score = 0;
  ISC_INT64 balance = 0;
  ISC_DATE birth = 0;
  Varying first{}, last{}, email{}, city{}, street{};
  char code[8];
  // One indicator is shared by all parameters; 0 means not null.
  short notNull = 0;
  // A length of 0 keeps the described one: the column's size in bytes of its character set.
  struct Binding {
    // type, scale and length override what describe reported, except that a length of 0 is left
    // alone.
    short type, scale, length;
    void* data;
  } bindings[ParamCount] = {
      {SQL_LONG, 0, sizeof(ISC_LONG), &id},
      {SQL_VARYING, 0, 0, &first},
      {SQL_VARYING, 0, 0, &last},
      {SQL_VARYING, 0, 0, &email},
      {SQL_VARYING, 0, 0, &city},
      {SQL_VARYING, 0, 0, &street},
      {SQL_TYPE_DATE, 0, sizeof(ISC_DATE), &birth},
      {SQL_INT64, -2, sizeof(ISC_INT64), &balance},
      {SQL_LONG, 0, sizeof(ISC_LONG), &score},
      {SQL_TEXT, 0, 8, code},
  };
  for (int i = 0; i < ParamCount; ++i) {
    XSQLVAR& var = in->sqlvar[i];
    // Setting bit 1 marks the parameter nullable, so the library reads sqlind.
    var.sqltype = static_cast<short>(bindings[i].type | 1);
    // Scale -2 makes the INT64 balance a count of cents, so 123456 reads as 1234.56.
    var.sqlscale = bindings[i].scale;
    if (bindings[i].length != 0) var.sqllen = bindings[i].length;
    var.sqldata = static_cast<char*>(bindings[i].data);
    var.sqlind = &notNull;
  }

  constexpr std::int32_t MjdOfUnixEpoch = 40587;  // ISC_DATE counts days from 1858-11-17
  // Scratch texts that PutEmail and PutStreet write into, which SetVarying then copies.
  char emailText[128], streetText[128];
  bench::CustomerRow row;
  for (long n = 1; n <= rows; ++n) {
    bench::NextRow(rng, static_cast<std::int32_t>(n), row);
    id = row.id;
    SetVarying(first, row.firstName);
    SetVarying(last, row.lastName);
    // PutEmail returns the end of what it wrote, so end minus start is the length.
    SetVarying(email, {emailText, static_cast<std::size_t>(bench::PutEmail(emailText, row) - emailText)});
    SetVarying(city, row.city);
    SetVarying(street, {streetText, static_cast<std::size_t>(bench::PutStreet(streetText, row) - streetText)});
    // Unix days plus 40587 give ISC_DATE, so 1970-01-01, day 0, becomes 40587.
    birth = row.birthDay + MjdOfUnixEpoch;
    balance = row.balanceCents;
    score = row.score;
    std::memcpy(code, row.code, 8);
    // All ten buffers are read at this moment, so each must be filled before the call.
    isc_dsql_execute(status, &tr, &stmt, SQL_DIALECT_V6, in);
    Check("execute");
    // A commit ends the transaction, so a new one is started for the next rows.
    if (n % 1000 == 0) {
      isc_commit_transaction(status, &tr);
      Check("commit");
      isc_start_transaction(status, &tr, 1, &db, 0, nullptr);
      Check("start transaction");
    }
  }
  // Commits the rows after the last multiple of 1000; when rows is a multiple, this commits an
  // empty transaction.
  isc_commit_transaction(status, &tr);
  Check("commit");
  // Its status is not checked before detach overwrites it.
  isc_dsql_free_statement(status, &stmt, DSQL_drop);
  isc_detach_database(status, &db);
  Check("detach");
  return 0;
}
