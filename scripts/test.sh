#!/bin/sh
# Installs what is missing, builds everything (warnings are errors) and runs
# every test headless. CI runs this.
#   sh scripts/test.sh              the plain build (build/)
#   sh scripts/test.sh --sanitize   the same suite built with AddressSanitizer
#                                   and UndefinedBehaviorSanitizer (build-sanitize/)
set -e
cd "$(dirname "$0")/.."
sh scripts/setup.sh
# ccache, where it is installed, makes the second build of a tree quick.
if [ -z "$CMAKE_CXX_COMPILER_LAUNCHER" ] && command -v ccache >/dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
if [ "$1" = "--sanitize" ]; then
    cmake -S . -B build-sanitize -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Debug -DKV_SANITIZE=ON >/dev/null
    cmake --build build-sanitize -j"$(nproc)"
    # Leaks, overflows and undefined behaviour fail the test that meets them.
    # Under a real X server libdbus keeps one block to the end on purpose.
    export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    export LSAN_OPTIONS="suppressions=$(pwd)/scripts/lsan.supp:print_suppressions=0"
    ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)"
    exit
fi
cmake -S . -B build -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
