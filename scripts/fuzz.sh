#!/bin/sh
# Builds the fuzz targets (fuzz/) with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each one for SECONDS (default 60):
#   sh scripts/fuzz.sh [SECONDS]
# Each target starts from its seed corpus in fuzz/corpus/<target> and keeps
# what it finds in build-fuzz/corpus/<target>; an input that breaks a
# property or crashes is saved as build-fuzz/artifacts/<target>-crash-...
# and the script fails. Replay one with: build-fuzz/fuzz/<target> FILE
set -e
cd "$(dirname "$0")/.."
seconds="${1:-60}"
sh scripts/setup.sh
missing=""
for p in clang libclang-rt-14-dev; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends $missing
fi
if [ -z "$CMAKE_CXX_COMPILER_LAUNCHER" ] && command -v ccache >/dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
CXX=clang++ cmake -S . -B build-fuzz -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzz >/dev/null

# The bank and catalogue targets go through real files: memory is faster.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p build-fuzz/artifacts
failed=""
for seeds in fuzz/corpus/*/; do
    target=$(basename "$seeds")
    mkdir -p "build-fuzz/corpus/$target"
    echo "fuzz: $target for ${seconds}s"
    if ! "build-fuzz/fuzz/$target" -max_total_time="$seconds" -print_final_stats=0 \
            -artifact_prefix="build-fuzz/artifacts/$target-" "build-fuzz/corpus/$target" "$seeds" \
            >"build-fuzz/$target.log" 2>&1; then
        tail -40 "build-fuzz/$target.log"
        failed="$failed $target"
    else
        grep -E "^Done" "build-fuzz/$target.log" || true
    fi
done
if [ -n "$failed" ]; then
    echo "fuzz: failed:$failed (inputs in build-fuzz/artifacts)"
    exit 1
fi
echo "fuzz: every target held its properties"
