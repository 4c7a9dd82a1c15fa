#!/bin/sh
# Runs one test program under the screen reader Orca, as a pupil who cannot
# see the screen meets it: on a virtual X display of its own with a window
# manager, in a D-Bus session with the AT-SPI bus (screenreader-session.sh),
# with speech-dispatcher speaking through its silent "dummy" voice (a real
# voice blocks Orca where there is no sound card). Orca writes everything it
# says into its debug log, whose path the test gets in KV_ORCA_LOG; the test
# reads its "SPEECH OUTPUT" lines. Orca starts with preferences of its own,
# so nothing of the user's is read or written, and the test starts once
# Orca is listening. The test has KV_ORCA_TIMEOUT seconds (60 by default);
# then it is ended. Orca, speech-dispatcher and everything else started
# here end with the test. KV_ORCA_FAILED_LOG, when set, names a file that
# gets Orca's whole log when the test fails.
#
# Run one such test at a time: two Orcas and two programs under test on one
# machine make either too slow to answer in time.
#
#   orca-session.sh TEST [ARGUMENTS...]
set -u

here=$(dirname "$0")
if [ "${1:-}" != "--in-session" ]; then
    for tool in orca speech-dispatcher xdotool; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "orca-session: $tool is missing (scripts/setup.sh installs it)" >&2
            exit 1
        fi
    done
    exec sh "$here/screenreader-session.sh" --window-manager "$here/openbox-rc.xml" sh "$0" --in-session "$@"
fi
shift

work=$(mktemp -d)
speechd=""
orca=""
cleanup() {
    # Orca takes seconds to end by itself, and its log is written line by
    # line: it is ended at once.
    [ -n "$orca" ] && kill -KILL "$orca" 2>/dev/null
    [ -n "$speechd" ] && kill "$speechd" 2>/dev/null
    for p in $orca $speechd; do
        wait "$p" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' INT TERM HUP

# Waits up to twenty seconds for `condition` to hold while process PID
# runs; otherwise says that WHAT did not start and shows its LOG.
wait_until() {
    condition=$1 pid=$2 what=$3 log=$4
    tries=0
    until eval "$condition"; do
        tries=$((tries + 1))
        if [ $tries -gt 200 ] || ! kill -0 "$pid" 2>/dev/null; then
            echo "orca-session: $what did not start" >&2
            tail -n 30 "$log" >&2
            exit 1
        fi
        sleep 0.1
    done
}

# Nothing reads or writes the user's own settings.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
export GSETTINGS_BACKEND=memory
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"

# speech-dispatcher with the dummy voice only, playing into ALSA's null
# device, on a socket of its own.
mkdir -p "$work/speechd"
cat >"$work/speechd/speechd.conf" <<EOF
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "alsa"
AudioALSADevice "null"
EOF
speech-dispatcher --run-single --timeout 0 --config-dir "$work/speechd" \
    --communication-method unix_socket --socket-path "$work/speechd.sock" \
    --pid-file "$work/speechd.pid" --log-dir "$work" >"$work/speechd.out" 2>&1 &
speechd=$!
wait_until '[ -S "$work/speechd.sock" ]' "$speechd" speech-dispatcher "$work/speechd.out"
export SPEECHD_ADDRESS="unix_socket:$work/speechd.sock"

# Orca's debug log is written through a buffer: made line-buffered, each
# line is in the file as soon as Orca writes it, and none is lost when Orca
# is ended.
mkdir -p "$work/orca"
cat >"$work/orca/orca-customizations.py" <<'EOF'
from orca import debug
if debug.debugFile:
    debug.debugFile.reconfigure(line_buffering=True)
EOF
# Orca as /usr/bin/orca starts it, but under a process name of its own:
# Orca refuses to start while another process named "orca" of the user
# runs, and its --replace ends every such process, so a pupil's Orca and
# this one (or another test's) could not run side by side.
cat >"$work/orca-test.py" <<'EOF'
import runpy
import sys

orca = runpy.run_path("/usr/bin/orca", run_name="orca_test")["main"].__globals__
set_name = orca["setProcessName"]
orca["setProcessName"] = lambda name: set_name("orca-test")
orca["otherOrcas"] = lambda: []
sys.exit(orca["main"]())
EOF
KV_ORCA_LOG="$work/orca.log"
export KV_ORCA_LOG
/usr/bin/python3 "$work/orca-test.py" -u "$work/orca" --debug-file="$KV_ORCA_LOG" --disable=braille \
    >"$work/orca.out" 2>&1 &
orca=$!
# Orca listens once it starts its registry.
wait_until 'grep -q "ORCA: Starting registry" "$KV_ORCA_LOG" 2>/dev/null' "$orca" Orca "$work/orca.out"

timeout --foreground -k 5 "${KV_ORCA_TIMEOUT:-60}" "$@"
status=$?
if [ $status -eq 124 ] || [ $status -eq 137 ]; then
    echo "orca-session: the test did not end within ${KV_ORCA_TIMEOUT:-60} seconds" >&2
fi
# Orca's whole log of a failed test, where KV_ORCA_FAILED_LOG says.
if [ $status -ne 0 ] && [ -n "${KV_ORCA_FAILED_LOG:-}" ]; then
    cp "$KV_ORCA_LOG" "$KV_ORCA_FAILED_LOG"
fi
exit $status
