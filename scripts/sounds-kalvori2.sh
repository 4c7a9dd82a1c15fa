#!/bin/sh
# Makes the sounds of kalvori2's learning windows into kalvori2/Recursos.
# They are committed; the build does not run this. Needs sox and lame
# (apt-get install sox lame).
set -eu
out=$(cd "$(dirname "$0")/../kalvori2/Recursos" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
wav="-r 22050 -c 1 -b 16"

# A springy falling tone: a sweep down with a fast wobble.
sox -n $wav "$out/Boing.wav" synth 0.4 sine 620:140 tremolo 14 55 fade q 0.004 0.4 0.18 gain -3
# A bright bell: a high note with two overtones, dying away.
sox -n $wav "$out/Cling.wav" synth 0.25 sine 2093 sine mix 3136 sine mix 5274 fade p 0.002 0.25 0.24
# A low buzz.
sox -n $wav buzz.wav synth 0.4 square 98 sawtooth mix 104 gain -7 lowpass 900 fade q 0.01 0.4 0.05
lame --quiet -m m -b 32 --resample 22.05 buzz.wav "$out/Error.mp3"
# A rising jingle: C, E, G and the high C held.
for note in "523.25 0.22" "659.25 0.22" "783.99 0.22" "1046.5 0.6"; do
    set -- $note
    sox -n $wav "n$1.wav" synth "$2" sine "$1" sine mix "$(awk "BEGIN { print $1 * 2 }")" fade q 0.01 "$2" 0.08 gain -6
done
sox n523.25.wav n659.25.wav n783.99.wav n1046.5.wav jingle.wav
lame --quiet -m m -b 32 --resample 22.05 jingle.wav "$out/Correcto.mp3"
