#!/bin/sh
# The benchmark: start-up, window opening, memory and idle CPU of every
# program against a bare Qt program, on a private X server; then the time
# of work on hostile input (kvwork).
#   sh scripts/bench.sh            full round (a few minutes)
#   sh scripts/bench.sh --quick    a short round (less precise)
#   sh scripts/bench.sh --check    fails when a goal is missed beyond the noise
#   sh scripts/bench.sh --only start|open|process   one group of measures
#   sh scripts/bench.sh --program kalvori3           one program (repeatable)
set -e
cd "$(dirname "$0")/.."
sh scripts/setup.sh
missing=""
for p in xvfb libx11-dev libxdamage-dev libxtst-dev; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends $missing
fi
. scripts/ccache.sh
cmake -S . -B build -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target bench >/dev/null

# A private X server, ended by its process id whatever happens.
tmp=$(mktemp -d)
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
# The X server and the measured programs run ahead of other work on the
# machine when allowed to (as root), so that its load disturbs them less.
boost=""
nice -n -10 true 2>/dev/null && boost="nice -n -10"
$boost Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
n=0
while [ ! -s "$tmp/display" ]; do
    n=$((n + 1))
    if [ $n -gt 100 ] || ! kill -0 "$xvfb" 2>/dev/null; then
        echo "bench.sh: Xvfb did not start" >&2
        cat "$tmp/xvfb.log" >&2
        exit 1
    fi
    sleep 0.1
done
DISPLAY=":$(cat "$tmp/display")"
export DISPLAY
mkdir -m 700 "$tmp/runtime"
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$tmp/runtime"
unset WAYLAND_DISPLAY
status=0
$boost build/bench/kvbench build "$@" || status=$?
# The work on hostile input (a megabyte paste, a bank of failing lines),
# timed in process; the tests count this work and assert no time.
QT_QPA_PLATFORM=offscreen $boost build/bench/kvwork "$@" || status=$?
exit $status
