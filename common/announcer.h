#pragma once
// Sentences a screen reader says at once, wherever the focus is.

#include <QString>

class QWidget;

namespace kv {

// Has a screen reader say `sentence` now, without moving the focus: a
// notice of the window of `near` comes into view for assistive tools only
// (nothing on screen, no focus, no mouse, no place among the window's
// controls), and Orca says 'notification <sentence>'. Each sentence is a
// notice of its own, so a reader that asks late still reads the sentence
// of the moment it was told; older notices go once a few newer ones stand,
// and every notice goes when its window hides. While the window is hidden
// only its last sentence waits, spoken when the window shows. Does nothing
// when no assistive tool is listening, or for a sentence of blanks alone.
void Announce(QWidget* near, const QString& sentence);

} // namespace kv
