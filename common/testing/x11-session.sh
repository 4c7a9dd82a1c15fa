#!/bin/sh
# Runs one test program on a virtual X display of its own (Xvfb), with Qt's
# X11 platform: a real clipboard and selection, owned by a program or by
# none. With --window-manager, openbox runs on the display with the given
# configuration file and frames the test's windows as a desktop does. The
# display, and the window manager, end with the test.
#
#   x11-session.sh [--window-manager OPENBOX_RC] TEST [ARGUMENTS...]
set -u

wm_config=""
if [ "${1:-}" = "--window-manager" ]; then
    wm_config=$2
    shift 2
fi

for tool in Xvfb ${wm_config:+openbox}; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "x11-session: $tool is missing (scripts/setup.sh installs it)" >&2
        exit 1
    fi
done

work=$(mktemp -d)
xvfb=""
wm=""
cleanup() {
    for p in $wm $xvfb; do
        kill "$p" 2>/dev/null
        wait "$p" 2>/dev/null
    done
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

# The window manager keeps its settings and cache in the session's folder,
# and tells that it manages the display by creating a file there.
if [ -n "$wm_config" ]; then
    XDG_CONFIG_HOME="$work" XDG_CACHE_HOME="$work" \
        openbox --sm-disable --config-file "$wm_config" --startup "touch $work/wm-ready" \
        >"$work/wm.log" 2>&1 &
    wm=$!
    tries=0
    until [ -e "$work/wm-ready" ]; do
        tries=$((tries + 1))
        if [ $tries -gt 100 ] || ! kill -0 "$wm" 2>/dev/null; then
            echo "x11-session: the window manager did not start" >&2
            cat "$work/wm.log" >&2
            exit 1
        fi
        sleep 0.1
    done
fi
QT_QPA_PLATFORM=xcb timeout --foreground -k 5 240 "$@"
