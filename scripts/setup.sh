#!/bin/sh
# Installs what a fresh Debian 12 machine lacks to build and test kalvori.
# Quick and silent when everything is already there.
set -e
# Build and run: compiler, Qt, the fonts that stand in for Arial and
# Courier New, SDL2_mixer for sound.
PACKAGES="cmake g++ make qt6-base-dev fonts-liberation fonts-liberation2 libsdl2-mixer-dev"
# The screen-reader test (common/testing/screenreader-session.sh): a virtual
# display, a D-Bus session, the AT-SPI bus and a Python listener of it.
PACKAGES="$PACKAGES xvfb dbus-daemon dbus-bin at-spi2-core python3-pyatspi procps"
# The tests under the screen reader Orca (common/testing/orca-session.sh):
# Orca, speech-dispatcher with its silent voice (in the main package), and
# xdotool, which presses keys as a keyboard does.
PACKAGES="$PACKAGES orca speech-dispatcher xdotool"
# The desktop test of the boxes' title bars: a window manager, the face of
# its title bars, and the X client library the test reads them with.
PACKAGES="$PACKAGES openbox fonts-dejavu-core libxcb1-dev"
missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends $missing
fi
