#!/usr/bin/env bash
# Suggested settings on every schema we have: for each, a fresh embedded database, then
# "korvane init" and "korvane run", and per schema the tables filled, rows attempted and rows
# failed. The target is 0 failed rows, above all on Firebird's own example database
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
  [employee]="zcat $EMPLOYEE"
)

printf '%-10s %7s %9s %8s %8s\n' schema tables attempted failed "run rc"
for name in shop rules employee; do
  db=$WORK/$name.fdb
  { echo "set sql dialect 3; create database '$db' default character set UTF8;"
    ${SCHEMAS[$name]} | grep -v -i -E "^(create database|set sql dialect)"; } > "$WORK/$name.sql"
  isql-fb -q -user SYSDBA -i "$WORK/$name.sql" > "$WORK/$name.isql.log" 2>&1 || true
  "$KORVANE" init "$db" --out "$WORK/$name.xml" --rows "$ROWS" > "$WORK/$name.init.log"
  rc=0
  "$KORVANE" run "$WORK/$name.xml" --database "$db" > "$WORK/$name.run.log" 2>&1 || rc=$?
  read -r tables attempted failed < <(awk '/rows attempted/ { t++; a += $2; f += $7 } END { print t+0, a+0, f+0 }' \
    "$WORK/$name.run.log")
  printf '%-10s %7d %9d %8d %8d\n' "$name" "$tables" "$attempted" "$failed" "$rc"
  if [[ $failed -gt 0 ]]; then
    grep -E 'rows attempted' "$WORK/$name.run.log" | grep -v ' 0 failed' | sed 's/^/    /'
    grep -i -E 'error|violat|failed:' "$WORK/$name.run.log" | sort | uniq -c | sort -rn | head -5 | sed 's/^/    /'
  fi
done
