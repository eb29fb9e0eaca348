#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
# Usage: scripts/test.sh [--sanitize | --tsan] [ctest options]   e.g. -L commandline for one subsystem's tests
#   --sanitize  builds in build-asan with AddressSanitizer and UndefinedBehaviorSanitizer and runs
#               the suite there; any fault of ours fails the run.
#   --tsan      builds in build-tsan with ThreadSanitizer and runs the tests whose code runs on
#               more than one thread: the run driver and the rows computed ahead, the programs'
#               runs and previews, the desktop program's run window. Any race fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
case "${1:-}" in
  --sanitize) shift ;;
  --tsan)
    shift
    cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_TSAN=ON >/dev/null
    targets=(project_tests preview_command_tests run_command_tests golden_output_tests)
    tests='^(PreviewCommand|RunCommand|GoldenOutput)\.'
    if [ -e build-tsan/src/gui ]; then
      targets+=(gui_tests)
      tests='^(gui_tests$|(PreviewCommand|RunCommand|GoldenOutput)\.)'
    fi
    cmake --build build-tsan -j "$(nproc)" --target "${targets[@]}"
    # The Firebird client and engine and Qt's own threads are not instrumented: what they do
    # among themselves is left out by name (scripts/tsan-suppressions.txt), nothing of ours.
    # The engine takes more nested locks than the lock-order checker can follow, and programs
    # end with _exit while the engine's threads (or, on a second Ctrl-C, a run's) still go:
    # races only.
    export TSAN_OPTIONS="halt_on_error=1:exitcode=66:detect_deadlocks=0:report_thread_leaks=0:suppressions=$PWD/scripts/tsan-suppressions.txt"
    cd build-tsan
    status=0
    ctest --output-on-failure -j "$(nproc)" --timeout 1800 -L project "$@" || status=$?
    ctest --output-on-failure -j "$(nproc)" --timeout 1800 -R "$tests" "$@" || status=$?
    exit $status
    ;;
  *)
    bash scripts/build.sh
    cd build
    exec ctest --output-on-failure -j "$(nproc)" --timeout 600 "$@"
    ;;
esac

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
