#!/usr/bin/env bash
# Fills one CUSTOMER table with Korvane and with reference programs, alternately and
# several times, and prints each one's median rows per second and peak memory, then a
# line of ratios. Run on demand; it asserts nothing about time.
# Each run's CPU seconds (user + system, the program and its children) stand beside its wall
# time: on a shared machine the wall time carries the others' load, the CPU time less so.
#
#   bench/run.sh [--quick] [--runs N] [--forced-writes] [--only NAME,...]
#
# --quick: 50,000 rows to CSV and 20,000 to a database instead of 1,000,000 and 200,000,
#   two runs instead of three.
# --forced-writes: keeps the databases' forced writes on. By default they are off: with
#   them every commit waits for the disk, and on a shared disk that wait outweighs the
#   work being measured.
# --only: runs just the named contestants (the names of the table's first column).
#
# Installs what is missing (Debian packages, @faker-js/faker into bench/.cache), builds
# the C++ references into bench/.cache/bin, and works in a temp folder (BENCH_WORK or
# TMPDIR puts it elsewhere) that it removes at the end.
set -euo pipefail
export LC_ALL=C # a dot in the clock's decimals

BENCH=$(cd "$(dirname "$0")" && pwd)
ROOT=$(dirname "$BENCH")
CACHE=$BENCH/.cache
REFERENCE=$BENCH/reference

CSV_ROWS=1000000
DB_ROWS=200000
RUNS=3
FORCED_WRITES=async
ONLY=
while [ $# -gt 0 ]; do
  case $1 in
    --quick) CSV_ROWS=50000 DB_ROWS=20000 RUNS=2 ;;
    --runs) RUNS=$2; shift ;;
    --forced-writes) FORCED_WRITES=sync ;;
    --only) ONLY=,$2, ; shift ;;
    *) echo "usage: bench/run.sh [--quick] [--runs N] [--forced-writes] [--only NAME,...]" >&2; exit 2 ;;
  esac
  shift
done

# ---------------------------------------------------------------------------------------
# Korvane: everything the Korvane runs depend on is in this block.
KORVANE=${KORVANE:-$ROOT/build/src/commandline/korvane}
KORVANE_PROJECT=${KORVANE_PROJECT:-$BENCH/customer.kfp}

# bench/customer.kfp describes the CUSTOMER fill (the columns of
# bench/reference/customer_table.sql) with the text @ROWS@ where the item's row count goes.
# This writes the document for ROWS rows to OUT.
korvane_project() { # ROWS OUT
  [ -f "$KORVANE_PROJECT" ] || return 1
  sed "s/@ROWS@/$1/g" "$KORVANE_PROJECT" >"$2"
}

# The command line of one Korvane run: TARGET (csv|db), PROJECT file, DATABASE, OUT folder.
korvane_command() {
  local target=$1 project=$2 database=$3 out=$4
  # Per-user files go to the work folder unless KORVANE_HOME says otherwise.
  KORVANE_CMD=(env "KORVANE_HOME=${KORVANE_HOME:-$WORK/home}"
    "$KORVANE" run "$project" --database "$database" --target "$target" --seed 42)
  [ "$target" != db ] && KORVANE_CMD+=(--out "$out")
  return 0
}

# A user's first Korvane start creates the per-user configuration database, once; done here
# untimed, as the other contestants' installs are, so that no timed run pays for it.
korvane_first_start() {
  env "KORVANE_HOME=${KORVANE_HOME:-$WORK/home}" "$KORVANE" database list >/dev/null
}

# Why Korvane cannot run yet, or nothing when it can.
korvane_missing() {
  if [ ! -x "$KORVANE" ]; then echo "no program at $KORVANE (build first)"
  elif ! "$KORVANE" --help 2>&1 | grep -qE '^[[:space:]]+run([[:space:]]|$)'; then echo "the program has no run command yet"
  elif [ ! -f "$KORVANE_PROJECT" ]; then echo "no project document at $KORVANE_PROJECT yet"
  fi
}
# ---------------------------------------------------------------------------------------

install_packages() {
  local packages=(g++ time python3-fake-factory firebird3.0-utils firebird-dev libfbclient2)
  local missing=() p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  # A Node.js from elsewhere brings its own npm, which Debian's npm package conflicts with.
  command -v node >/dev/null || missing+=(nodejs)
  command -v npm >/dev/null || missing+=(npm)
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q "${missing[@]}"
}

build_references() {
  mkdir -p "$CACHE/bin"
  local program
  for program in plain_csv prepared_insert; do
    local binary=$CACHE/bin/$program source=$REFERENCE/$program.cpp
    if [ ! -x "$binary" ] || [ "$source" -nt "$binary" ] || [ "$REFERENCE/customer_rows.h" -nt "$binary" ]; then
      echo "Building $program"
      local libs=()
      [ $program = prepared_insert ] && libs=(-lfbclient)
      g++ -std=c++20 -O2 -Wall -Wextra -o "$binary" "$source" "${libs[@]}"
    fi
  done
  # Node resolves the import from the script's own folder upwards: keep a copy beside
  # node_modules.
  if [ ! -f "$CACHE/node_modules/@faker-js/faker/package.json" ]; then
    echo "Installing @faker-js/faker into $CACHE"
    npm install --prefix "$CACHE" --no-audit --no-fund --loglevel=error @faker-js/faker@10
  fi
  cp "$REFERENCE/faker.mjs" "$CACHE/faker.mjs"
}

install_packages
build_references

WORK=$(mktemp -d "${BENCH_WORK:-${TMPDIR:-/tmp}}/korvane-bench.XXXXXX")
FB5_SERVER_PID=
trap '[ -n "$FB5_SERVER_PID" ] && kill -KILL "$FB5_SERVER_PID" 2>/dev/null; wait 2>/dev/null; rm -rf "$WORK"' EXIT
RESULTS=$WORK/results.txt
: >"$RESULTS"
export ISC_USER=${ISC_USER:-SYSDBA}
source "$ROOT/scripts/engine-lock.sh"
PYTHON=/usr/bin/python3 # Debian's, which sees python3-fake-factory

fresh_database() { # PATH
  rm -f "$1"
  { echo "CREATE DATABASE '$1' PAGE_SIZE 8192 DEFAULT CHARACTER SET UTF8;"; cat "$REFERENCE/customer_table.sql"; } |
    isql-fb -q -b >/dev/null
  gfix -write "$FORCED_WRITES" "$1"
}

database_rows() { # PATH
  echo "SELECT COUNT(*) FROM CUSTOMER;" | isql-fb -q -b "$1" 2>/dev/null | awk '$1 ~ /^[0-9]+$/ { print $1 }'
}

# measure NAME COMMAND...: wall time from the shell's microsecond clock (the resolution
# of time's %e is too coarse for the fast ones), peak RSS and CPU seconds from GNU time; with
# MEASURE_SERVER_PID, also the CPU seconds that server process spent meanwhile.
LAST_LOG=$WORK/last.log
measure() {
  local name=$1
  shift
  # Untimed: the disk takes what earlier runs wrote, so that no run waits on another's writes.
  sync
  local start=$EPOCHREALTIME status=0 server=${MEASURE_SERVER_PID:-} ticks=
  [ -n "$server" ] && ticks=$(server_ticks "$server")
  /usr/bin/time -f "%e %M %U %S" -o "$WORK/time.txt" "$@" >"$LAST_LOG" 2>&1 || status=$?
  local end=$EPOCHREALTIME
  local serverCpu=-
  [ -n "$server" ] && serverCpu=$(awk -v t="$(($(server_ticks "$server") - ticks))" -v hz="$(getconf CLK_TCK)" \
    'BEGIN { printf "%.2f", t / hz }')
  if [ $status -ne 0 ]; then
    fail "$name" "exit status $status"
    return 1
  fi
  local rss cpu
  rss=$(awk 'END { print $2 }' "$WORK/time.txt")
  cpu=$(awk 'END { printf "%.2f", $3 + $4 }' "$WORK/time.txt")
  MEASURED="$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.6f", e - s }') $rss $cpu $serverCpu"
}
# The CPU a server process has spent so far, in clock ticks (user + system).
server_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

FAILED=0
fail() { # NAME REASON
  echo "  $1 failed: $2" >&2
  [ -s "$LAST_LOG" ] && tail -n 5 "$LAST_LOG" | sed 's/^/    /' >&2
  echo "$1 fail" >>"$RESULTS"
  FAILED=1
}

# check_rows NAME GOT EXPECTED...: records the measurement when GOT is one of EXPECTED.
check_rows() {
  local name=$1 got=$2
  shift 2
  local expected
  for expected in "$@"; do
    if [ "$got" = "$expected" ]; then
      echo "$name $MEASURED" >>"$RESULTS"
      return 0
    fi
  done
  : >"$LAST_LOG"
  fail "$name" "wrote ${got:-no} rows, expected $1"
}

csv_lines() { wc -l <"$1" | tr -d ' '; }

# The contestants. Each prepares untimed, runs measured, and checks its rows untimed.
run_cpp_plain() {
  measure cpp_plain "$CACHE/bin/plain_csv" "$CSV_ROWS" "$WORK/out.csv" 42 &&
    check_rows cpp_plain "$(csv_lines "$WORK/out.csv")" $((CSV_ROWS + 1))
  rm -f "$WORK/out.csv"
}
run_faker_js() {
  measure faker_js node "$CACHE/faker.mjs" "$CSV_ROWS" "$WORK/out.csv" 42 &&
    check_rows faker_js "$(csv_lines "$WORK/out.csv")" $((CSV_ROWS + 1))
  rm -f "$WORK/out.csv"
}
run_python_faker() {
  measure python_faker "$PYTHON" "$REFERENCE/faker_csv.py" "$CSV_ROWS" "$WORK/out.csv" 42 &&
    check_rows python_faker "$(csv_lines "$WORK/out.csv")" $((CSV_ROWS + 1))
  rm -f "$WORK/out.csv"
}
# One Korvane run to files of FORMAT (csv, sql, xml or yaml); the row check counts the lines
# that start a row in that format.
run_korvane_files() {
  local format=$1 out=$WORK/korvane-out
  rm -rf "$out" && mkdir -p "$out"
  fresh_database "$WORK/korvane.fdb"
  korvane_command "$format" "$WORK/customer-csv.kfp" "$WORK/korvane.fdb" "$out"
  if measure "korvane_$format" "${KORVANE_CMD[@]}"; then
    local file rows
    file=$(find "$out" -type f | head -n 1)
    case $format in
      csv) rows=$([ -n "$file" ] && csv_lines "$file") ;;  # with or without a header line
      sql) rows=$(grep -c '^values (' "$file") ;;
      xml) rows=$(grep -c '^    <ROW' "$file") ;;
      yaml) rows=$(grep -c '^  - ' "$file") ;;
    esac
    check_rows "korvane_$format" "$rows" $((CSV_ROWS + 1)) "$CSV_ROWS"
  fi
  rm -rf "$out" "$WORK/korvane.fdb"
}
run_korvane_csv() { run_korvane_files csv; }
run_korvane_sql() { run_korvane_files sql; }
run_korvane_xml() { run_korvane_files xml; }
run_korvane_yaml() { run_korvane_files yaml; }
run_isql_script() {
  fresh_database "$WORK/isql.fdb"
  measure isql_script isql-fb -q -b -ch UTF8 -i "$WORK/insert.sql" "$WORK/isql.fdb" &&
    check_rows isql_script "$(database_rows "$WORK/isql.fdb")" "$DB_ROWS"
  rm -f "$WORK/isql.fdb"
}
run_prepared_insert() {
  fresh_database "$WORK/prepared.fdb"
  measure prepared_insert "$CACHE/bin/prepared_insert" "$WORK/prepared.fdb" "$DB_ROWS" 42 &&
    check_rows prepared_insert "$(database_rows "$WORK/prepared.fdb")" "$DB_ROWS"
  rm -f "$WORK/prepared.fdb"
}
run_engine_block() {
  fresh_database "$WORK/engine.fdb"
  measure engine_block isql-fb -q -b -ch UTF8 -i "$WORK/engine.sql" "$WORK/engine.fdb" &&
    check_rows engine_block "$(database_rows "$WORK/engine.fdb")" "$DB_ROWS"
  rm -f "$WORK/engine.fdb"
}
run_korvane_db() {
  fresh_database "$WORK/korvane.fdb"
  korvane_command db "$WORK/customer-db.kfp" "$WORK/korvane.fdb" ""
  measure korvane_db "${KORVANE_CMD[@]}" &&
    check_rows korvane_db "$(database_rows "$WORK/korvane.fdb")" "$DB_ROWS"
  rm -f "$WORK/korvane.fdb"
}

# The database contestants again on the Firebird 5 that scripts/firebird5.sh builds, when it
# is there: its client first in the library path (so also the prepared INSERT's), its engine,
# a lock folder and a Korvane home of its own (Firebird 5 makes its configuration database).
FB5=${KORVANE_FB5:-${XDG_CACHE_HOME:-$HOME/.cache}/korvane/firebird-5.0.4}
FB5_ENV=(env "LD_LIBRARY_PATH=$FB5/lib" "FIREBIRD=$FB5" "FIREBIRD_LOCK=$WORK/fb5-lock")
fresh_database_fb5() { # PATH
  rm -f "$1"
  { echo "CREATE DATABASE '$1' PAGE_SIZE 8192 DEFAULT CHARACTER SET UTF8;"; cat "$REFERENCE/customer_table.sql"; } |
    "${FB5_ENV[@]}" "$FB5/bin/isql" -q -b >/dev/null
  "${FB5_ENV[@]}" "$FB5/bin/gfix" -write "$FORCED_WRITES" "$1"
}
# The same again through a Firebird 5 server of the benchmark's own on 127.0.0.1: a root folder
# with the build's shared files, a security database with a password made here, a free port.
# The files are made with the embedded engine before the server opens them.
FB5_SERVER=$WORK/fb5-server
start_fb5_server() {
  mkdir -p "$FB5_SERVER/lock"
  cp "$FB5/plugins.conf" "$FB5/firebird.msg" "$FB5_SERVER/"
  ln -s "$FB5/intl" "$FB5/plugins" "$FB5/tzdata" "$FB5_SERVER/"
  FB5_PORT=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  FB5_PASSWORD=$(od -An -N12 -tx1 /dev/urandom | tr -d ' \n')
  printf 'SecurityDatabase = %s\nRemoteServicePort = %s\nRemoteBindAddress = 127.0.0.1\nServerMode = Super\n' \
    "$FB5_SERVER/security5.fdb" "$FB5_PORT" >"$FB5_SERVER/firebird.conf"
  printf "CREATE DATABASE '%s' USER 'SYSDBA';\nCREATE OR ALTER USER SYSDBA PASSWORD '%s' USING PLUGIN Srp;\nCOMMIT;\n" \
    "$FB5_SERVER/security5.fdb" "$FB5_PASSWORD" |
    env "FIREBIRD=$FB5_SERVER" "FIREBIRD_LOCK=$FB5_SERVER/lock" "$FB5/bin/isql" -q >/dev/null || return 1
  env "FIREBIRD=$FB5_SERVER" "FIREBIRD_LOCK=$FB5_SERVER/lock" "$FB5/bin/firebird" -p "$FB5_PORT" \
    >"$WORK/fb5-server.log" 2>&1 &
  FB5_SERVER_PID=$!
  for _ in $(seq 150); do
    (exec 3<>"/dev/tcp/127.0.0.1/$FB5_PORT") 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}
FB5_SERVER_ENV=()

# A Firebird 5 contestant runs embedded (WAY "") or through the server (WAY _server): the
# environment it runs in and what stands before a file's path to reach it.
fb5_way() { # WAY
  if [ "$1" = _server ]; then
    FB5_RUN_ENV=("${FB5_SERVER_ENV[@]}") FB5_PREFIX="127.0.0.1/$FB5_PORT:" FB5_RUN_SERVER=$FB5_SERVER_PID
  else
    FB5_RUN_ENV=("${FB5_ENV[@]}") FB5_PREFIX= FB5_RUN_SERVER=
  fi
}
database_rows_fb5() { # PATH, reached the current way
  echo "SELECT COUNT(*) FROM CUSTOMER;" | "${FB5_RUN_ENV[@]}" "$FB5/bin/isql" -q -b "$FB5_PREFIX$1" 2>/dev/null |
    awk '$1 ~ /^[0-9]+$/ { print $1 }'
}
fb5_prepared_insert() { # WAY
  fb5_way "$1"
  local file=$WORK/prepared5$1.fdb
  fresh_database_fb5 "$file"
  MEASURE_SERVER_PID=$FB5_RUN_SERVER measure "prepared_insert_fb5$1" "${FB5_RUN_ENV[@]}" "$CACHE/bin/prepared_insert" "$FB5_PREFIX$file" "$DB_ROWS" 42 &&
    check_rows "prepared_insert_fb5$1" "$(database_rows_fb5 "$file")" "$DB_ROWS"
  rm -f "$file"
}
fb5_engine_block() { # WAY
  fb5_way "$1"
  local file=$WORK/engine5$1.fdb
  fresh_database_fb5 "$file"
  MEASURE_SERVER_PID=$FB5_RUN_SERVER measure "engine_block_fb5$1" "${FB5_RUN_ENV[@]}" "$FB5/bin/isql" -q -b -ch UTF8 -i "$WORK/engine.sql" "$FB5_PREFIX$file" &&
    check_rows "engine_block_fb5$1" "$(database_rows_fb5 "$file")" "$DB_ROWS"
  rm -f "$file"
}
fb5_korvane_db() { # WAY
  fb5_way "$1"
  local file=$WORK/korvane5$1.fdb
  fresh_database_fb5 "$file"
  KORVANE_HOME=$WORK/home5 korvane_command db "$WORK/customer-db.kfp" "$FB5_PREFIX$file" ""
  MEASURE_SERVER_PID=$FB5_RUN_SERVER measure "korvane_db_fb5$1" "${FB5_RUN_ENV[@]}" "${KORVANE_CMD[@]}" &&
    check_rows "korvane_db_fb5$1" "$(database_rows_fb5 "$file")" "$DB_ROWS"
  rm -f "$file"
}
run_prepared_insert_fb5() { fb5_prepared_insert ""; }
run_engine_block_fb5() { fb5_engine_block ""; }
run_korvane_db_fb5() { fb5_korvane_db ""; }
run_prepared_insert_fb5_server() { fb5_prepared_insert _server; }
run_engine_block_fb5_server() { fb5_engine_block _server; }
run_korvane_db_fb5_server() { fb5_korvane_db _server; }

# The inputs of the script runs, made once and untimed.
"$CACHE/bin/plain_csv" --sql "$DB_ROWS" "$WORK/insert.sql" 42
cat >"$WORK/engine.sql" <<EOF
SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE I INTEGER = 0;
BEGIN
  WHILE (I < $DB_ROWS) DO
  BEGIN
    I = I + 1;
    INSERT INTO CUSTOMER (ID, FIRST_NAME, LAST_NAME, EMAIL, CITY, STREET, BIRTH_DATE, BALANCE, SCORE, CODE)
    VALUES (:I, 'William', 'Lewis', 'william.lewis@example.com', 'Chicago', '198 Jackson Drive',
            DATE '1987-04-12', 61269.08, 57, 'PMK08584');
  END
END^
SET TERM ; ^
COMMIT;
EOF

CONTESTANTS=(cpp_plain faker_js python_faker isql_script prepared_insert engine_block)
FB5_WHY=
if [ -x "$FB5/bin/isql" ] && [ -f "$FB5/lib/libfbclient.so" ]; then
  mkdir -p "$WORK/fb5-lock"
  CONTESTANTS+=(prepared_insert_fb5 engine_block_fb5)
  if [[ -z $ONLY || $ONLY == *_fb5_server,* ]] && start_fb5_server; then
    FB5_SERVER_ENV=("${FB5_ENV[@]}" "ISC_USER=SYSDBA" "ISC_PASSWORD=$FB5_PASSWORD")
    CONTESTANTS+=(prepared_insert_fb5_server engine_block_fb5_server)
  fi
else
  FB5_WHY="not built in $FB5 (bash scripts/firebird5.sh)"
fi
KORVANE_WHY=$(korvane_missing)
if [ -z "$KORVANE_WHY" ] && korvane_first_start &&
  korvane_project "$CSV_ROWS" "$WORK/customer-csv.kfp" && korvane_project "$DB_ROWS" "$WORK/customer-db.kfp"; then
  CONTESTANTS+=(korvane_csv korvane_sql korvane_xml korvane_yaml korvane_db)
  if [ -z "$FB5_WHY" ] && "${FB5_ENV[@]}" "KORVANE_HOME=$WORK/home5" "$KORVANE" database list >/dev/null; then
    CONTESTANTS+=(korvane_db_fb5)
    [ ${#FB5_SERVER_ENV[@]} -gt 0 ] && CONTESTANTS+=(korvane_db_fb5_server)
  fi
else
  KORVANE_WHY=${KORVANE_WHY:-the first start or the project document failed}
fi

echo "CUSTOMER rows: $CSV_ROWS to CSV, $DB_ROWS to a database (writes $FORCED_WRITES); $RUNS runs each, alternating; $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
[ "$CSV_ROWS" -ne 1000000 ] && echo "(rss_mib_1m below is measured at $CSV_ROWS rows)"
[ -n "$KORVANE_WHY" ] && echo "Korvane: n/a ($KORVANE_WHY)"
[ -n "$FB5_WHY" ] && echo "Firebird 5: n/a ($FB5_WHY)"
for ((run = 1; run <= RUNS; run++)); do
  for contestant in "${CONTESTANTS[@]}"; do
    [ -n "$ONLY" ] && [[ $ONLY != *",$contestant,"* ]] && continue
    echo "run $run/$RUNS: $contestant"
    "run_$contestant" || true
  done
done

# The table and the ratio line, from the recorded "NAME seconds rss_kib cpu_seconds" lines.
awk -v csvRows="$CSV_ROWS" -v dbRows="$DB_ROWS" '
  # The median of the runs of one measure (secs or cpu).
  function median(name, what,   n, i, j, t, v) {
    n = count[name]
    for (i = 1; i <= n; i++) v[i] = what == "cpu" ? cpus[name, i] : what == "server" ? srvs[name, i] : secs[name, i]
    for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j - 1] > v[j]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  function rps(name) { return (name in rowsPerSec) ? rowsPerSec[name] : "" }
  # CPU seconds of a over those of b: above 1 when b spends less.
  function cpuRatio(a, b) { return ((a in cpu) && (b in cpu) && cpu[b] > 0) ? sprintf("%.2f", cpu[a] / cpu[b]) : "n/a" }
  function ratio(a, b) { return (rps(a) != "" && rps(b) != "" && rps(b) > 0) ? sprintf("%.2f", rps(a) / rps(b)) : "n/a" }
  $2 == "fail" { failed[$1] = 1; next }
  { count[$1]++; secs[$1, count[$1]] = $2; cpus[$1, count[$1]] = $4; srvs[$1, count[$1]] = $5; if ($3 > rss[$1]) rss[$1] = $3 }
  END {
    n = split("cpp_plain faker_js python_faker korvane_csv korvane_sql korvane_xml korvane_yaml isql_script prepared_insert engine_block korvane_db prepared_insert_fb5 engine_block_fb5 korvane_db_fb5 prepared_insert_fb5_server engine_block_fb5_server korvane_db_fb5_server", order, " ")
    split("csv csv csv csv sql xml yaml db db db db db5 db5 db5 db5srv db5srv db5srv", targets, " ")
    split("plain C++ (4 MiB writes)|@faker-js/faker (Node.js)|Python Faker|Korvane run|Korvane run|Korvane run|Korvane run|isql on an INSERT script|client library, prepared INSERT|EXECUTE BLOCK in the engine|Korvane run|client library, prepared INSERT|EXECUTE BLOCK in the engine|Korvane run|client library, prepared INSERT|EXECUTE BLOCK in the server|Korvane run", label, "|")
    printf "\n%-26s %-6s %-34s %9s %5s %9s %9s %12s %13s %9s\n", "contestant", "target", "what", "rows", "runs", "median s", "cpu s", "server cpu s", "rows/s", "peak MiB"
    for (i = 1; i <= n; i++) {
      name = order[i]; target = targets[i]; rows = target ~ /^db/ ? dbRows : csvRows
      if (name in count) {
        m = median(name, "secs"); rowsPerSec[name] = m > 0 ? rows / m : 0; cpu[name] = median(name, "cpu")
        server = srvs[name, 1] == "-" ? "-" : sprintf("%.2f", median(name, "server"))
        printf "%-26s %-6s %-34s %9d %5d %9.3f %9.2f %12s %13.0f %9.1f%s\n", name, target, label[i], rows, count[name], m, cpu[name], server, rowsPerSec[name], rss[name] / 1024, (name in failed) ? " (some runs failed)" : ""
      } else
        printf "%-26s %-6s %-34s %9d %5s %9s %9s %12s %13s %9s\n", name, target, label[i], rows, "-", (name in failed) ? "failed" : "n/a", "n/a", "n/a", "n/a", "n/a"
    }
    printf "\n"
    printf "csv_vs_cpp=%s csv_cpu_vs_cpp=%s csv_vs_fakerjs=%s db_vs_prepared=%s db_vs_isql=%s db_vs_engine=%s db5_vs_prepared5=%s db5_vs_engine5=%s db5srv_vs_prepared5srv=%s db5srv_vs_engine5srv=%s rss_mib_1m=%s\n",
      ratio("korvane_csv", "cpp_plain"),
      cpuRatio("cpp_plain", "korvane_csv"), ratio("korvane_csv", "faker_js"), ratio("korvane_db", "prepared_insert"),
      ratio("korvane_db", "isql_script"), ratio("korvane_db", "engine_block"),
      ratio("korvane_db_fb5", "prepared_insert_fb5"), ratio("korvane_db_fb5", "engine_block_fb5"),
      ratio("korvane_db_fb5_server", "prepared_insert_fb5_server"), ratio("korvane_db_fb5_server", "engine_block_fb5_server"),
      ("korvane_csv" in count) ? sprintf("%.1f", rss["korvane_csv"] / 1024) : "n/a"
  }' "$RESULTS"

exit $FAILED
