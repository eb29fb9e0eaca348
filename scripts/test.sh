#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
# Usage: scripts/test.sh [--sanitize] [ctest options]   e.g. -L commandline for one subsystem's tests
#   --sanitize  builds in build-asan with AddressSanitizer and UndefinedBehaviorSanitizer and runs
#               the suite there; any fault of ours fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
if [ "${1:-}" != --sanitize ]; then
  bash scripts/build.sh
  cd build
  exec ctest --output-on-failure -j "$(nproc)" --timeout 600 "$@"
fi
shift

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$(nproc)"
# The Firebird client and engine are loaded at run time and not instrumented: their own leaks
# are suppressed by name, nothing else. The leak checker's reading of thread-local storage
# crashes on the embedded engine's threads (use_tls=0).
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:print_stacktrace=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0:use_tls=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
cd build-asan
ctest --output-on-failure -j "$(nproc)" --timeout 1800 "$@"
