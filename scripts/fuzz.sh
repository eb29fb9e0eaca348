#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for a while, one after the other.
# Usage: scripts/fuzz.sh [seconds per target] [target...]   (default 300; macro xml csv ini project)
# A crash leaves its input in build-fuzz/crashes/<target>/; once mended, keep it in
# fuzz/regressions/<target>/, which the test suite replays.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-300}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(macro xml csv ini project)

bash scripts/install-deps.sh
need=()
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  sudo_cmd=(); [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update && "${sudo_cmd[@]}" apt-get install -y "${need[@]}"
fi
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DKORVANE_FUZZ=ON -DKORVANE_BUILD_TESTS=OFF >/dev/null
cmake --build build-fuzz --target "${targets[@]/%/_fuzz}" -j "$(nproc)"

# Seeds: real documents and files of each kind, and the inputs kept from earlier finds.
seed() {
  local target="$1"; shift
  mkdir -p "build-fuzz/corpus/$target"
  for f in "$@"; do [ -f "$f" ] && cp -n "$f" "build-fuzz/corpus/$target/"; done
  [ -d "fuzz/regressions/$target" ] && cp -n "fuzz/regressions/$target/"* "build-fuzz/corpus/$target/" 2>/dev/null
  true
}
documents=(examples/shop/shop-project.xml tests/filler/project/fixtures/*.xml)
seed macro
printf 'AAANNN[CONSTANT]' > build-fuzz/corpus/macro/default
printf '#S:4:998:t;{C:1:r}{200}{Fs:C:\\list.txt}#R:3:100:50;@' > build-fuzz/corpus/macro/all
seed xml "${documents[@]}"
seed project "${documents[@]}"
seed csv
# The first byte picks encoding, byte-order mark detection, delimiter and quote (see korCSVFuzz.cpp).
printf '\x00ID,NAME,"A ""quoted"" name"\r\n1,Anna,"two\r\nlines"\r\n\r\n2,,x\n' > build-fuzz/corpus/csv/ansi
printf '\x0a\xff\xfeI\x00D\x00;\x00"\x00x\x00"\x00\r\x00\n\x00' > build-fuzz/corpus/csv/utf16
printf '\x1c\xef\xbb\xbf\xc3\xa4\t\xe2\x82\xac\n' > build-fuzz/corpus/csv/utf8
seed ini
printf '\xef\xbb\xbf[Brimlow Raruzedadiz\\KOR30\\]\nVersion=3\n\n[Brimlow Raruzedadiz\\KOR30\\Preferences]\nDontShowForMessagesOnly=1\n; note\n[Fuzz Message]\nModalResult=6\nDontShow=1\n' \
  > build-fuzz/corpus/ini/settings

status=0
for target in "${targets[@]}"; do
  mkdir -p "build-fuzz/crashes/$target"
  max_len=16384
  [ "$target" = macro ] && max_len=256
  echo "== $target: ${seconds}s"
  "build-fuzz/fuzz/${target}_fuzz" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="build-fuzz/crashes/$target/" -print_final_stats=1 "build-fuzz/corpus/$target" || status=1
done
exit "$status"
