#!/bin/sh
# Builds the fuzz targets (fuzz/) with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each one:
#   sh scripts/fuzz.sh [SECONDS]     each target for SECONDS (default 60)
#   sh scripts/fuzz.sh --runs N      each target for N inputs from a fixed
#                                    seed: the same inputs on every machine
# Each target starts from its seed corpus in fuzz/corpus/<target> and keeps
# what it finds in build-fuzz/corpus/<target>; an input that breaks a
# property or crashes is saved as build-fuzz/artifacts/<target>-crash-...
# and the script fails. Replay one with: build-fuzz/fuzz/<target> FILE
set -e
cd "$(dirname "$0")/.."
if [ "$1" = "--runs" ]; then
    limit="-seed=1 -runs=${2:?--runs needs a number}"
    what="$2 inputs"
else
    limit="-max_total_time=${1:-60}"
    what="${1:-60}s"
fi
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
. scripts/ccache.sh
CXX=clang++ cmake -S . -B build-fuzz -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzz >/dev/null

# The bank and catalogue targets go through real files: memory is faster.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p build-fuzz/artifacts
failed=""
for seeds in fuzz/corpus/*/; do
    target=$(basename "$seeds")
    echo "fuzz: $target for $what"
    # With a fixed number of runs the corpus of earlier runs is left out, so
    # that the inputs depend on the seed corpus alone (libFuzzer writes what
    # it finds into the first folder: never the seeds).
    corpus="build-fuzz/corpus/$target"
    mkdir -p "$corpus"
    if [ "$1" = "--runs" ]; then
        corpus="build-fuzz/corpus-runs/$target"
        rm -rf "$corpus"
        mkdir -p "$corpus"
    fi
    if ! "build-fuzz/fuzz/$target" $limit -print_final_stats=0 \
            -artifact_prefix="build-fuzz/artifacts/$target-" $corpus "$seeds" \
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
