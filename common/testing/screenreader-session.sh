#!/bin/sh
# Runs one test program where a screen reader would meet it: on a virtual X
# display of its own (Xvfb), in a D-Bus session of its own with the AT-SPI
# bus started, with Qt's accessibility bridge switched on. Every process
# started here ends with the test. With --window-manager, openbox runs on the
# display as on a desktop (see x11-session.sh).
#
#   screenreader-session.sh [--window-manager OPENBOX_RC] TEST [ARGUMENTS...]
set -u

# The processes of a process group that still run (those that have ended
# but are not yet reaped do not count).
group_running() {
    ps -e -o pgid= -o stat= -o pid= | awk -v g="$1" '$1 == g && $2 !~ /^Z/ { print $3 }'
}

if [ "${1:-}" = "--inside-session" ]; then
    # Second stage, inside the D-Bus session: the AT-SPI bus, then the test.
    shift
    ps -o pgid= -p $$ | tr -d ' ' >"$KV_SESSION_GROUP"
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    bus=$!
    tries=0
    until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "boolean true"; do
        tries=$((tries + 1))
        if [ $tries -gt 100 ] || ! kill -0 $bus 2>/dev/null; then
            echo "screenreader-session: the AT-SPI bus did not start" >&2
            kill $bus 2>/dev/null
            exit 1
        fi
        sleep 0.1
    done
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 timeout --foreground -k 5 240 "$@"
    status=$?
    kill $bus 2>/dev/null
    wait $bus 2>/dev/null
    exit $status
fi

for tool in Xvfb dbus-run-session dbus-send timeout /usr/libexec/at-spi-bus-launcher; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "screenreader-session: $tool is missing (scripts/setup.sh installs it)" >&2
        exit 1
    fi
done

# First a virtual display of its own (x11-session.sh), then, on it, the
# D-Bus session.
if [ "${1:-}" = "--window-manager" ]; then
    wm_config=$2
    shift 2
    exec sh "$(dirname "$0")/x11-session.sh" --window-manager "$wm_config" sh "$0" --on-display "$@"
fi
if [ "${1:-}" != "--on-display" ]; then
    exec sh "$(dirname "$0")/x11-session.sh" sh "$0" --on-display "$@"
fi
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'exit 143' INT TERM HUP
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS NO_AT_BRIDGE

# The session runs in a process group of its own, which the services that
# D-Bus starts share: when the test is over, the bus launcher takes its bus
# and the AT-SPI registry with it; whatever is left after a moment is ended,
# and only then the display.
KV_SESSION_GROUP="$work/group"
export KV_SESSION_GROUP
setsid -w dbus-run-session -- sh "$0" --inside-session "$@"
status=$?
group=$(cat "$work/group" 2>/dev/null)
if [ -n "$group" ]; then
    for signal in NONE TERM KILL; do
        [ "$signal" = NONE ] || kill -s "$signal" -- "-$group" 2>/dev/null
        for i in $(seq 20); do
            [ -z "$(group_running "$group")" ] && break 2
            sleep 0.1
        done
    done
fi
exit $status
