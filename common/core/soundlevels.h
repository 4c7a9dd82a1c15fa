#pragma once
// The media player's scales and what they become on the sound output:
// balance and volume in hundredths of a decibel, the loudspeaker levels and
// channel volume of the mixer, and the beep's tone as a WAV file in memory.

#include <cstdint>
#include <vector>

namespace kv {

// Balance: 0 centred, down to −10000 for the left loudspeaker alone, up to
// +10000 for the right one alone. Volume: 0 full level, down to −10000
// silent.
constexpr std::int32_t BalanceLeft = -10000;
constexpr std::int32_t BalanceRight = 10000;
constexpr std::int32_t VolumeSilent = -10000;
constexpr std::int32_t VolumeFull = 0;

constexpr bool IsBalance(std::int32_t b) { return b >= BalanceLeft && b <= BalanceRight; }
constexpr bool IsVolume(std::int32_t v) { return v >= VolumeSilent && v <= VolumeFull; }

// The levels of the two loudspeakers (0 to 255) for a balance: the side the
// sound moves away from is lowered by |balance| hundredths of a decibel, the
// other keeps its full level.
struct Panning {
    int left = 255;
    int right = 255;
};
Panning PanningFor(std::int32_t balance);

// The mixer's channel volume (0 to `full`) for a volume in hundredths of a
// decibel.
int ChannelVolumeFor(std::int32_t volume, int full = 128);

// A complete WAV file (16-bit mono PCM) holding a sine tone that fades in
// and out over a few milliseconds so that it does not click.
std::vector<unsigned char> ToneWav(double frequencyHz, int milliseconds, int sampleRate = 22050,
                                   double amplitude = 0.5);

} // namespace kv
