#!/bin/sh
# Makes kalvori7's sound "bola04.wav" into kalvori7/Recursos: a ball rolling,
# the sound that follows a point round the figures. It is committed; the
# build does not run this. Needs sox (apt-get install sox).
set -eu
out=$(cd "$(dirname "$0")/../kalvori7/Recursos" && pwd)
# Soft broadband noise (easy to place between the loudspeakers) with a slow,
# shallow wobble like a rolling ball; 20 s, full level after 20 ms, then a
# short fade-out, peaks at -6 dBFS. -R makes the noise the same every run.
# 44.1 kHz stereo, the rate and channels the player mixes at: a file in
# another form would be converted on every opening, which is slow. Both
# channels carry the same noise (the player pans it).
mono=$(mktemp --suffix=.wav)
trap 'rm -f "$mono"' EXIT
sox -R -n -r 44100 -c 1 -b 16 "$mono" synth 20 pinknoise \
    highpass 120 lowpass 5000 tremolo 6 25 fade t 0.02 20 0.4 norm -6
sox -R "$mono" -c 2 "$out/bola04.wav"
