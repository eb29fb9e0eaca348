#!/usr/bin/env bash
# Builds the Firebird 5 engine the tests of Firebird 4/5 features run against, from Firebird's
# public source (tag v5.0.4), into a cache outside the tree: $KORVANE_FB5, by default
# ~/.cache/korvane/firebird-5.0.4. Does nothing when that build is there.
#
#   bash scripts/firebird5.sh [SOURCE]
#
# SOURCE is a clone of github.com/FirebirdSQL/firebird (a git directory holding the tag); by
# default $KORVANE_FB5_SOURCE, else a clone made here. The build takes about 25 minutes on two
# cores. The result is a relocatable Firebird tree: bin/, lib/libfbclient.so, plugins/ with
# the engine, and the security database.
set -euo pipefail
cd "$(dirname "$0")/.."

tag=v5.0.4
dest=${KORVANE_FB5:-${XDG_CACHE_HOME:-$HOME/.cache}/korvane/firebird-5.0.4}
if [ -f "$dest/lib/libfbclient.so" ] && [ -f "$dest/plugins/libEngine13.so" ] && [ -f "$dest/security5.fdb" ]; then
  echo "Firebird 5 is built in $dest"
  exit 0
fi

# What Firebird's own build needs beyond Korvane's packages.
bash scripts/install-deps.sh autoconf automake libtool-bin cmake libtommath-dev libtomcrypt-dev libicu-dev \
  zlib1g-dev libncurses-dev

work=$(mktemp -d "${TMPDIR:-/tmp}/korvane-fb5.XXXXXX")
trap 'rm -rf "$work"' EXIT

source=${1:-${KORVANE_FB5_SOURCE:-}}
if [ -z "$source" ]; then
  source=$work/repo
  git clone --quiet --bare --depth 1 --branch "$tag" https://github.com/FirebirdSQL/firebird.git "$source"
fi
if ! git --git-dir="$source" rev-parse --quiet --verify "$tag^{commit}" >/dev/null 2>&1; then
  # A clone with a work tree.
  [ -d "$source/.git" ] && source=$source/.git
fi
git --git-dir="$source" rev-parse --quiet --verify "$tag^{commit}" >/dev/null ||
  { echo "firebird5.sh: $source holds no tag $tag" >&2; exit 2; }

echo "Building Firebird $tag in $work (log: $work/build.log)"
mkdir -p "$work/src"
# A mirror may hold the tree without its largest files (prebuilt ICU for Windows and Android,
# which a Linux build does not use); those are left out, by name.
absent=()
while read -r _ type object path; do
  [ "$type" = blob ] && ! git --git-dir="$source" cat-file -e "$object" 2>/dev/null && absent+=(":(exclude)$path")
done < <(git --git-dir="$source" ls-tree -r "$tag")
if [ ${#absent[@]} -gt 0 ]; then echo "Left out, not in $source: ${absent[*]#:(exclude)}"; fi
# git still names the absent objects while it leaves them out; that is no failure.
git --git-dir="$source" archive "$tag" -- . "${absent[@]}" 2>"$work/archive.log" | tar -x -C "$work/src" ||
  { cat "$work/archive.log" >&2; echo "firebird5.sh: cannot unpack $tag from $source" >&2; exit 1; }
(
  cd "$work/src"
  ./autogen.sh --enable-binreloc --prefix="$dest"
  make -j"$(nproc)"
) >"$work/build.log" 2>&1 || { tail -n 40 "$work/build.log" >&2; echo "firebird5.sh: the build failed" >&2; exit 1; }

# The build's own tree is the installed layout, relocatable by binreloc.
rm -rf "$dest.partial"
mkdir -p "$(dirname "$dest")"
cp -a "$work/src/gen/Release/firebird" "$dest.partial"
rm -rf "$dest"
mv "$dest.partial" "$dest"
echo "Firebird 5 is built in $dest"
