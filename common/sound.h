#pragma once
// Sound: the media player of a window (its MPlayer1) and the beep, both on
// SDL2_mixer. Audio opens the first time something is played, never at
// start-up, and a sound opened while its window loads starts just after the
// window's first paint, so that it never holds the window back. Without an
// audio device, or with a missing or damaged file,
// nothing plays and nothing is shown: the exercise goes on in silence.

#include "common/core/soundlevels.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

namespace kv {

class Form;

// A media player: a file opened starts playing at once, once; opening
// another cuts the sound playing. Balance and volume may change while a
// sound plays; they keep their values across Open.
class MediaPlayer : public QObject {
public:
    using QObject::QObject;

    virtual void Stop() = 0;
    // Plays a WAV or MP3 file from its start.
    virtual void Open(const QString& path) = 0;

    // The last value set (0 for a new player).
    std::int32_t Balance() const { return balance_; }
    std::int32_t Volume() const { return volume_; }
    // False, keeping the last value, when the value is out of its range
    // (see soundlevels.h); the caller may ignore it.
    bool SetBalance(std::int32_t balance);
    bool SetVolume(std::int32_t volume);

protected:
    enum class Setting { Balance, Volume };
    // Every value put, in the order put, and whether it was taken.
    virtual void Put(Setting setting, std::int32_t value, bool taken) = 0;

private:
    std::int32_t balance_ = 0;
    std::int32_t volume_ = VolumeFull;
};

// A window's player, made in its Design. It lives while the window is
// loaded; unloading the window silences it.
MediaPlayer* NewMediaPlayer(Form& form);

// Who makes the players: the runtime's play through SDL; tests install a
// recording one. An empty factory restores SDL.
using PlayerFactory = std::function<MediaPlayer*(QObject* parent)>;
void SetPlayerFactory(PlayerFactory factory);

// The beep: a short tone on a channel of its own, so that it never cuts a
// player's sound.
void PlayBeepTone();

} // namespace kv
