#!/usr/bin/env bash
# Suggested settings on every schema we have: for each, a fresh embedded database, then
# "korvane init" and "korvane run" twice, and per schema the tables filled, rows attempted and
# rows failed of each run, and the share of rows whose links set after the rows (trees, cycles)
# hold a value. The target is 0 failed rows, above all on Firebird's own example database
# (employee, from the package firebird3.0-examples), which we did not write.
#
#   bench/suggest.sh [--rows N]
#
# Uses the program in ./build; works in a temp folder that it removes at the end.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
KORVANE=$ROOT/build/src/commandline/korvane
ROWS=100
[[ ${1:-} == --rows ]] && ROWS=$2
[[ -x $KORVANE ]] || { echo "build first: bash scripts/build.sh" >&2; exit 2; }
EMPLOYEE=/usr/share/doc/firebird3.0-common-doc/examples/employee.sql.gz
[[ -f $EMPLOYEE ]] || { echo "needs $EMPLOYEE: apt-get install firebird3.0-examples" >&2; exit 2; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export KORVANE_HOME=$WORK/home

# name and script: the script's own CREATE DATABASE lines are replaced by ours.
declare -A SCHEMAS=(
  [shop]="cat $ROOT/examples/shop/shop.sql"
  [rules]="cat $ROOT/tests/filler/suggest/schemas/rules.sql"
  [patterns]="cat $ROOT/tests/filler/suggest/schemas/patterns.sql"
  [cycles]="cat $ROOT/tests/filler/suggest/schemas/cycles.sql"
  [employee]="zcat $EMPLOYEE"
  [employee-none]="zcat $EMPLOYEE"
)
# The database's default character set where it is not UTF8: Firebird's example as it ships
# counts its texts in bytes.
declare -A CHARSETS=([employee-none]=NONE)

# tables, rows attempted and rows failed of a run's log; a table's links set after the rows
# ("T (links)") count as rows, not as a table
counts() {
  awk '/rows attempted/ {
         if ($2 != "(links)") t++
         for (i = 1; i < NF; i++) { if ($(i + 1) == "rows") a += $i; if ($(i + 1) == "failed") f += $i }
       } END { print t+0, a+0, f+0 }' "$1"
}

printf '%-13s %7s %9s %8s %9s %9s %8s\n' schema tables attempted failed attempted2 failed2 "run rc"
for name in shop rules patterns cycles employee employee-none; do
  db=$WORK/$name.fdb
  { echo "set sql dialect 3; create database '$db' default character set ${CHARSETS[$name]:-UTF8};"
    ${SCHEMAS[$name]} | grep -v -i -E "^(create database|set sql dialect)"; } > "$WORK/$name.sql"
  isql-fb -q -user SYSDBA -i "$WORK/$name.sql" > "$WORK/$name.isql.log" 2>&1 || true
  "$KORVANE" init "$db" --out "$WORK/$name.xml" --rows "$ROWS" > "$WORK/$name.init.log"
  # Twice: the second run must not meet the keys of the first.
  rc=0
  for run in 1 2; do
    "$KORVANE" run "$WORK/$name.xml" --database "$db" > "$WORK/$name.run$run.log" 2>&1 || rc=$?
  done
  read -r tables attempted failed < <(counts "$WORK/$name.run1.log")
  read -r _ attempted2 failed2 < <(counts "$WORK/$name.run2.log")
  printf '%-13s %7d %9d %8d %9d %9d %8d\n' "$name" "$tables" "$attempted" "$failed" "$attempted2" "$failed2" "$rc"
  # The columns init set to be linked after the rows: "TABLE | COLUMN | link to ..., set after the rows | ..."
  shares=""
  while read -r table column; do
    share=$(echo "select cast(100 * count($column) / nullif(count(*), 0) as integer) from $table;" |
      isql-fb -q -user SYSDBA "$db" | awk 'NF == 1 && $1 ~ /^[0-9]+$/ { print $1 }')
    shares+=" $table.$column ${share:-?}%"
  done < <(awk -F'|' '$3 ~ /set after the rows/ { gsub(/ /, "", $1); gsub(/ /, "", $2); print $1, $2 }' "$WORK/$name.init.log")
  [[ -n $shares ]] && echo "    linked after the rows:$shares"
  for run in 1 2; do
    log=$WORK/$name.run$run.log
    if grep -E 'rows attempted' "$log" | grep -q -v ' 0 failed'; then
      echo "    run $run:"
      grep -E 'rows attempted' "$log" | grep -v ' 0 failed' | sed 's/^/    /'
      grep -i -E 'error|violat|failed:' "$log" | sort | uniq -c | sort -rn | head -5 | sed 's/^/    /'
    fi
  done
done
