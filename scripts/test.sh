#!/bin/sh
# Installs what is missing, builds and runs every test headless. CI runs it.
#   sh scripts/test.sh              everything: the plain suite, the same suite
#                                   under AddressSanitizer and
#                                   UndefinedBehaviorSanitizer, every fuzz
#                                   target on a fixed set of inputs, and a
#                                   short round of the benchmark on one
#                                   program
#   sh scripts/test.sh --plain      the plain suite only (build/), warnings
#                                   are errors: the quick check while working
#   sh scripts/test.sh --sanitize   the sanitizer suite only (build-sanitize/)
set -e
cd "$(dirname "$0")/.."
sh scripts/setup.sh
. scripts/ccache.sh

plain() {
    cmake -S . -B build -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
    cmake --build build -j"$(nproc)"
    ctest --test-dir build --output-on-failure -j"$(nproc)"
}

sanitize() {
    # No build type: the sanitizer flags choose -O1, and -g1 keeps file and
    # line in every report at a fraction of the cost of full debug data.
    cmake -S . -B build-sanitize -G "Unix Makefiles" -DCMAKE_BUILD_TYPE= -DKV_SANITIZE=ON >/dev/null
    cmake --build build-sanitize -j"$(nproc)"
    # Leaks, overflows and undefined behaviour fail the test that meets them.
    # Under a real X server libdbus keeps one block to the end on purpose.
    # The tests under the screen reader Orca run in the plain suite only:
    # what they run of the program the screen-reader test runs here too,
    # and a slower program only makes Orca's timing less sure.
    ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS="suppressions=$(pwd)/scripts/lsan.supp:print_suppressions=0" \
        ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)" --label-exclude orca
}

case "$1" in
--plain) plain ;;
--sanitize) sanitize ;;
"")
    plain
    sanitize
    sh scripts/fuzz.sh --runs 20000
    # Keeps the benchmark building and running, every measure on one
    # program; its goals are checked by hand over every program
    # (scripts/bench.sh --check), away from a shared CI machine.
    sh scripts/bench.sh --quick --program kalvori3
    ;;
*)
    echo "usage: sh scripts/test.sh [--plain | --sanitize]" >&2
    exit 2
    ;;
esac
