#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs the macro compiler's for a while.
# Usage: scripts/fuzz.sh [seconds]   (default 300)
set -euo pipefail
cd "$(dirname "$0")/.."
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
cmake --build build-fuzz --target macro_fuzz -j "$(nproc)"
mkdir -p build-fuzz/corpus/macro
printf 'AAANNN[CONSTANT]' > build-fuzz/corpus/macro/default
printf '#S:4:998:t;{C:1:r}{200}{Fs:C:\\list.txt}#R:3:100:50;@' > build-fuzz/corpus/macro/all
build-fuzz/fuzz/macro_fuzz -max_total_time="${1:-300}" -max_len=256 build-fuzz/corpus/macro
