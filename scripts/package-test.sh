#!/usr/bin/env bash
# Builds the Debian packages in ./build, checks them with lintian, installs them with apt-get,
# runs the installed program (an ordinary user fills an embedded database with the installed
# example), and purges them again, checking that nothing of theirs is left.
# Usage (as root): scripts/package-test.sh [user]
set -euo pipefail
cd "$(dirname "$0")/.."
user="${1:-korvane-pkg}"
if [ "$(id -u)" -ne 0 ]; then
  echo "Run this as root: it installs and removes packages." >&2
  exit 2
fi
bash scripts/install-deps.sh
source scripts/fresh-user.sh
# What making and checking the packages takes besides the build.
need=()
for p in dpkg-dev file lintian man-db; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y "${need[@]}"
fi

bash scripts/build.sh
rm -rf build/packages
(cd build && cpack >/dev/null)
mapfile -t debs < <(ls build/packages/*.deb)
packages=()
for deb in "${debs[@]}"; do packages+=("$(dpkg-deb -f "$deb" Package)"); done
echo "== packages: ${packages[*]}"

echo "== lintian (errors fail, warnings are listed)"
lintian --fail-on error "${debs[@]}"

cleanup() {
  DEBIAN_FRONTEND=noninteractive apt-get purge -y "${packages[@]}" >/dev/null 2>&1 || true
  remove_user "$user"
}
trap cleanup EXIT
cleanup
DEBIAN_FRONTEND=noninteractive apt-get install -y "${debs[@]/#/./}" >/dev/null

echo "== the installed program"
command -v korvane
korvane --version
man -w korvane
test -f /usr/share/bash-completion/completions/korvane

# A fresh user with nothing of root's: the installed program with the installed example and
# its installed data, no source tree anywhere in reach.
home="$(fresh_user "$user")"
install -o "$user" -m 0644 scripts/engine-lock.sh "$home/engine-lock.sh"
as_user "$user" '
    cd "$HOME"
    source ./engine-lock.sh
    example=/usr/share/doc/korvane/examples/shop
    echo "== as $(id -un): fill an embedded database with the installed example"
    { echo "create database '\''$HOME/shop.fdb'\'' default character set UTF8;"; cat "$example/shop.sql"; } |
      isql-fb -q -user SYSDBA
    korvane run "$example/shop-project.xml" --database "$HOME/shop.fdb" --quiet
    rows=$(echo "select count(*) from CUSTOMER;" | isql-fb -q -user SYSDBA "$HOME/shop.fdb" | awk "/^ *[0-9]+ *$/ {print \$1}")
    echo "CUSTOMER rows: $rows"
    [ "${rows:-0}" -gt 0 ]'

echo "== purge"
mapfile -t owned < <(dpkg -L "${packages[@]}" | sort -u)
DEBIAN_FRONTEND=noninteractive apt-get purge -y "${packages[@]}" >/dev/null
left=()
for path in "${owned[@]}"; do
  [ -e "$path" ] || continue
  # Folders such as /usr/bin stay for the packages that own them too.
  [ -d "$path" ] && dpkg-query -S "$path" >/dev/null 2>&1 && continue
  left+=("$path")
done
if [ ${#left[@]} -gt 0 ]; then
  printf 'Left behind after purge: %s\n' "${left[@]}" >&2
  exit 1
fi
echo "Nothing of ${packages[*]} is left."
