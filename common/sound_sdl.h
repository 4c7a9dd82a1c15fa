#pragma once
// What the runtime's sound does on SDL2_mixer, for tests that look at the
// mixer itself.

#include "common/sound.h"

namespace kv::sdl {

// The mixer channel of the beep; the players have channels above it.
constexpr int BeepChannel = 0;

// Whether audio has been opened (on the first sound played).
bool AudioOpened();
// The mixer channel of a player made by the runtime; −1 for any other.
int ChannelOf(const MediaPlayer& player);

} // namespace kv::sdl
