#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for a while, one after the other.
# Usage: scripts/fuzz.sh [seconds per target] [target...]   (default 300; macro xml csv ini project)
# A crash leaves its input in build-fuzz/crashes/<target>/; once mended, keep it in
# fuzz/corpus/<target>/, which the test suite replays.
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

# Each target's inputs grow in build-fuzz/corpus/<target>; fuzz/corpus/<target> (seeds and the
# inputs kept from earlier finds, replayed by the test suite) and the real documents are read too.
for target in xml project; do
  mkdir -p "build-fuzz/corpus/$target"
  cp -n examples/shop/shop-project.xml tests/filler/project/fixtures/*.xml "build-fuzz/corpus/$target/"
done

status=0
for target in "${targets[@]}"; do
  mkdir -p "build-fuzz/crashes/$target" "build-fuzz/corpus/$target"
  case "$target" in
    macro) max_len=256 ;;
    csv | ini) max_len=4096 ;;
    *) max_len=16384 ;;
  esac
  echo "== $target: ${seconds}s"
  "build-fuzz/fuzz/${target}_fuzz" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="build-fuzz/crashes/$target/" -print_final_stats=1 \
    "build-fuzz/corpus/$target" "fuzz/corpus/$target" || status=1
done
exit "$status"
