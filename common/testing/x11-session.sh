#!/bin/sh
# Runs one test program on a virtual X display of its own (Xvfb), with Qt's
# X11 platform: a real clipboard and selection, owned by a program or by
# none. The display ends with the test.
#
#   x11-session.sh TEST [ARGUMENTS...]
set -u

if ! command -v Xvfb >/dev/null 2>&1; then
    echo "x11-session: Xvfb is missing (scripts/setup.sh installs it)" >&2
    exit 1
fi

work=$(mktemp -d)
xvfb=""
cleanup() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null
        wait "$xvfb" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' INT TERM HUP

# Xvfb picks a free display number and writes it to descriptor 3.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
tries=0
until [ -s "$work/display" ]; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ] || ! kill -0 "$xvfb" 2>/dev/null; then
        echo "x11-session: Xvfb did not start" >&2
        cat "$work/xvfb.log" >&2
        exit 1
    fi
    sleep 0.1
done
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY
unset WAYLAND_DISPLAY
QT_QPA_PLATFORM=xcb timeout --foreground -k 5 240 "$@"
