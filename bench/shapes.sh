#!/usr/bin/env bash
# Learning shapes from a large table: a shop whose ORDERS table has ROWS rows (1,000,000 by
# default), filled with known shapes, then "korvane init --like" timed with its peak memory,
# a run of the learned project into an empty copy of the schema, and "korvane compare" of the
# two. Targets: learning under 10 s in bounded memory, every distance at most 0.05.
#
#   bench/shapes.sh [--rows N]
#
# Uses the program in ./build; works in a temp folder that it removes at the end.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
KORVANE=$ROOT/build/src/commandline/korvane
ROWS=1000000
[[ ${1:-} == --rows ]] && ROWS=$2
[[ -x $KORVANE ]] || { echo "build first: bash scripts/build.sh" >&2; exit 2; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export KORVANE_HOME=$WORK/home
CUSTOMERS=$((ROWS / 50))

for db in source target; do
  isql-fb -q -user SYSDBA > /dev/null <<SQL
create database '$WORK/$db.fdb' default character set UTF8;
create table CUSTOMER (ID integer not null primary key, NAME varchar(40), CITY varchar(30),
  BALANCE numeric(12, 2), SIGNUP timestamp);
create table ORDERS (ID integer not null primary key, CUSTOMER_ID integer not null references CUSTOMER (ID),
  AMOUNT numeric(10, 2), QTY integer, STATUS varchar(10), ORDERED date);
SQL
done

column() { echo "<COLUMN NAME=\"$1\" $2></COLUMN>"; }
table() {  # name rows columns...
  local name=$1 rows=$2
  shift 2
  echo "<TABLE_PROJECT NAME=\"$name\" SEQUENCE=\"1\" FILLMODE=\"0\" ROWS=\"$rows\" PER_TRANSACTION=\"10000\" DISABLE_INDICES=\"0\" DISABLE_TRIGGERS=\"0\" EMPTY_TABLE=\"1\">"
  echo "<COLUMNS>"
  column ID 'FILL_TYPE="8" STATIC_VALUE="1" RAN_FROM="1"'
  printf '%s\n' "$@"
  echo "</COLUMNS>"
  echo "</TABLE_PROJECT>"
}
{
  echo '<?xml version="1.0" encoding="UTF-8"?>'
  echo '<TEST_DATA_GENERATOR FILETYPE="FILLPROJECT" DATA_TARGET="0">'
  echo '<OPTIONS></OPTIONS>'
  echo '<TABLE_PROJECTS>'
  table CUSTOMER $CUSTOMERS \
    "$(column NAME 'FILL_TYPE="5" STR_FILL_TYPE="8" LOCALE="en_US"')" \
    "$(column CITY 'FILL_TYPE="4" LIST_VALUES="Berlin&#13;&#10;Paris&#13;&#10;Rome&#13;&#10;" DISTRIBUTION="zipf(1.2)"')" \
    "$(column BALANCE 'FILL_TYPE="5" RAN_FROM="-500" RAN_TO="10000" ROUND_TO="0.01" DISTRIBUTION="normal(2000, 1500)" INCLUDE_NULLS="1" NULL_PERC="30"')" \
    "$(column SIGNUP 'FILL_TYPE="5" RAN_FROM="43000" RAN_TO="45000" DISTRIBUTION="exponential(-200)"')"
  table ORDERS "$ROWS" \
    "$(column CUSTOMER_ID 'FILL_TYPE="6" REF_TAB="CUSTOMER" REF_COL="ID" DISTRIBUTION="zipf(1.1)"')" \
    "$(column AMOUNT 'FILL_TYPE="5" RAN_FROM="0" RAN_TO="100000" ROUND_TO="0.01" DISTRIBUTION="lognormal(50, 1)"')" \
    "$(column QTY 'FILL_TYPE="5" RAN_FROM="1" RAN_TO="20" DISTRIBUTION="normal(5, 2)"')" \
    "$(column STATUS 'FILL_TYPE="4" LIST_VALUES="PAID&#13;&#10;NEW&#13;&#10;CANCELLED&#13;&#10;" DISTRIBUTION="weighted(70, 20, 10)"')" \
    "$(column ORDERED 'FILL_TYPE="5" RAN_FROM="45292" RAN_TO="45658" DISTRIBUTION="exponential(-30)"')"
  echo '</TABLE_PROJECTS>'
  echo '</TEST_DATA_GENERATOR>'
} > "$WORK/source.xml"

"$KORVANE" run "$WORK/source.xml" --database "$WORK/source.fdb" --seed 5 --quiet
/usr/bin/time -f '%e %M' -o "$WORK/time" \
  "$KORVANE" init "$WORK/target.fdb" --like "$WORK/source.fdb" --out "$WORK/like.xml" > "$WORK/init.log"
read -r seconds kilobytes < "$WORK/time"
echo "learned $CUSTOMERS customers and $ROWS orders in $seconds s, peak memory $((kilobytes / 1024)) MB"
"$KORVANE" run "$WORK/like.xml" --database "$WORK/target.fdb" --seed 3 --quiet
"$KORVANE" compare "$WORK/source.fdb" "$WORK/target.fdb" --max-distance 0.05
