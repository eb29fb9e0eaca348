#!/usr/bin/env bash
# Pictures of the desktop program for the README: a store of its own with the example shop
# registered and its project imported, the program's windows on a virtual X display
# (xvfb-run), saved as PNGs in docs/screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export KORVANE_HOME="$work/home"
source scripts/engine-lock.sh

database="$work/shop.fdb"
{ echo "create database '$database' default character set UTF8;"; cat examples/shop/shop.sql; } |
  isql-fb -q -user SYSDBA
build/src/commandline/korvane database add shop --database "$database" --description "The example shop"
build/src/commandline/korvane database add shop-server --database "localhost:/srv/firebird/shop.fdb" \
  --charset UTF8 --description "The shop on the team's server"
build/src/commandline/korvane project import examples/shop/shop-project.xml --database shop
# A project big enough to be stopped part way.
sed '0,/ROWS="20"/s//ROWS="5000000"/' examples/shop/shop-project.xml >"$work/big.xml"
build/src/commandline/korvane project import "$work/big.xml" --database shop --name Big

mkdir -p docs/screenshots
xvfb-run -a -s "-screen 0 1280x900x24" build/tests/gui/gui_screenshots docs/screenshots
ls -l docs/screenshots
