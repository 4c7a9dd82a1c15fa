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

# Waits up to ten seconds for FILE to be there (-e) or to hold something
# (-s), while process PID runs; otherwise says that WHAT did not start and
# shows its LOG.
wait_for() {
    test_op=$1 file=$2 pid=$3 what=$4 log=$5
    tries=0
    until [ "$test_op" "$file" ]; do
        tries=$((tries + 1))
        if [ $tries -gt 100 ] || ! kill -0 "$pid" 2>/dev/null; then
            echo "x11-session: $what did not start" >&2
            cat "$log" >&2
            exit 1
        fi
        sleep 0.1
    done
}

# Xvfb picks a free display number and writes it to descriptor 3.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
wait_for -s "$work/display" "$xvfb" Xvfb "$work/xvfb.log"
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
    wait_for -e "$work/wm-ready" "$wm" "the window manager" "$work/wm.log"
fi
QT_QPA_PLATFORM=xcb timeout --foreground -k 5 240 "$@"
