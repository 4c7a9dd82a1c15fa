#!/bin/sh
# Installs what is missing, builds and starts one program: run.sh kalvori3
set -e
cd "$(dirname "$0")/.."
program="${1:-kalvori3}"
sh scripts/setup.sh
cmake -S . -B build -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target "$program"
exec "build/bin/$program/$program"
