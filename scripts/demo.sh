#!/usr/bin/env bash
# Installs what is missing, builds, creates the example shop database with the embedded
# engine, fills it with the example project and shows a few of the rows.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
source scripts/engine-lock.sh

work="${KORVANE_DEMO_DIR:-build/demo}"
mkdir -p "$work"
database="$(realpath "$work")/shop.fdb"
rm -f "$database"
{ echo "create database '$database' default character set UTF8;"; cat examples/shop/shop.sql; } |
  isql-fb -q -user SYSDBA

build/src/commandline/korvane run examples/shop/shop-project.xml --database "$database" --quiet

echo
echo "A few rows of $database:"
isql-fb -q -user SYSDBA "$database" <<'SQL'
select first 5 ID, FIRST_NAME, LAST_NAME, EMAIL, CITY from CUSTOMER;
select first 5 o.ID, c.LAST_NAME, o.ORDERED_AT, o.STATUS, count(l.LINE_NO) as LINES
  from ORDERS o join CUSTOMER c on c.ID = o.CUSTOMER_ID left join ORDER_LINE l on l.ORDER_ID = o.ID
  group by o.ID, c.LAST_NAME, o.ORDERED_AT, o.STATUS;
SQL
