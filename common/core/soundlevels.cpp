/*
 * Converts the media player's balance and volume, given in hundredths of a decibel, into linear
 * loudspeaker levels and a mixer channel volume, and builds a beep tone as a WAV file in memory.
 * PanningFor and ChannelVolumeFor first clamp their input to the header's ranges and then share
 * Level, which turns the attenuation into a gain. ToneWav writes the 44-byte RIFF header with
 * PutTag and PutLE, then the samples.
 */
#include "common/core/soundlevels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kv {
namespace {

// The gain of an attenuation given in hundredths of a decibel (≤ 0).
double Gain(std::int32_t hundredthsOfDb) { return std::pow(10.0, hundredthsOfDb / 2000.0); }

int Level(std::int32_t hundredthsOfDb, int full)
{
    // Gain is 10^(h/2000); for example −600 gives about 0.501, times 255 is 127.8, rounded to 128.
    // The clamp keeps the result within 0..full even for a positive input.
    return std::clamp(int(std::lround(full * Gain(hundredthsOfDb))), 0, full);
}

void PutLE(std::vector<unsigned char>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFF));
}

void PutTag(std::vector<unsigned char>& out, const char (&tag)[5])
{
    out.insert(out.end(), tag, tag + 4);
}

} // namespace

Panning PanningFor(std::int32_t balance)
{
    const std::int32_t b = std::clamp(balance, BalanceLeft, BalanceRight);
    Panning p;
    // Only the side the sound leaves is lowered: −10000 gives right = round(255·10⁻⁵) = 0, so the
    // right loudspeaker is silent.
    if (b < 0)
        p.right = Level(b, 255);
    else if (b > 0)
        p.left = Level(-b, 255);
    return p;
}

int ChannelVolumeFor(std::int32_t volume, int full)
{
    return Level(std::clamp(volume, VolumeSilent, VolumeFull), full);
}

std::vector<unsigned char> ToneWav(double frequencyHz, int milliseconds, int sampleRate, double amplitude)
{
    // For example, 100 ms at 22050 Hz gives 2205 samples and 4410 data bytes.
    const std::uint32_t samples = std::uint32_t(std::max(0, milliseconds)) * std::uint32_t(sampleRate) / 1000;
    const std::uint32_t dataBytes = samples * 2;
    std::vector<unsigned char> wav;
    wav.reserve(44 + dataBytes);
    PutTag(wav, "RIFF");
    // The RIFF size counts everything after its own eight bytes: the 36 remaining header bytes
    // plus the data.
    PutLE(wav, 36 + dataBytes, 4);
    PutTag(wav, "WAVE");
    PutTag(wav, "fmt ");
    PutLE(wav, 16, 4);             // size of the format block
    PutLE(wav, 1, 2);              // PCM
    PutLE(wav, 1, 2);              // mono
    PutLE(wav, sampleRate, 4);
    PutLE(wav, sampleRate * 2, 4); // bytes per second
    PutLE(wav, 2, 2);              // bytes per frame
    PutLE(wav, 16, 2);             // bits per sample
    PutTag(wav, "data");
    PutLE(wav, dataBytes, 4);

    // At 22050 Hz the fade lasts 110.25 samples; the floor of one sample avoids dividing by zero
    // at tiny rates.
    const double fade = std::max(1.0, sampleRate * 0.005); // 5 ms each end
    const double a = std::clamp(amplitude, 0.0, 1.0) * 32767.0;
    for (std::uint32_t i = 0; i < samples; ++i) {
        // The ramp rises from 1/fade at the first sample and falls to 1/fade at the last, so
        // neither end jumps.
        const double envelope = std::min({1.0, (i + 1) / fade, (samples - i) / fade});
        const double s = a * envelope * std::sin(2.0 * std::numbers::pi * frequencyHz * i / sampleRate);
        // A negative sample keeps its two's-complement bits through the uint16 cast and is written
        // little-endian.
        PutLE(wav, std::uint32_t(std::uint16_t(std::int16_t(std::lround(s)))), 2);
    }
    return wav;
}

} // namespace kv
