#pragma once
// Key codes and character codes of Qt's key events, as the windows' key
// handlers know them (the codes themselves: common/core/keycodes.h).

#include "common/core/keycodes.h"
#include "common/core/text.h"

#include <QKeyEvent>

#include <optional>

namespace kv {

// The key code of a Qt key event (0 for keys without one).
int KeyCodeOf(const QKeyEvent& e);
// The shift bits of a set of modifiers.
int ShiftStateOf(Qt::KeyboardModifiers m);
// The character code a key press delivers (0 when it delivers none):
// Windows-1252 for the characters of that code page, 13 for Enter, 8 for
// Backspace, control codes for Ctrl+letter (26 for Ctrl+Z, with Shift too).
int KeyAsciiOf(const QKeyEvent& e);

// The access key that "&" marks in a caption, in capitals ("&&" is a plain
// "&"); null when the caption has none.
QChar AccessKeyOf(const QString& caption);
// A caption as shown: the "&" markers dropped, "&&" shown as one "&".
QString CaptionText(const QString& caption);

// Character code <-> character through Windows-1252.
QChar CharOfAscii(int keyAscii);
int AsciiOfChar(QChar c);

// Where pasted text comes from: the clipboard, or the selection (the text
// selected last in any program, which X11 keeps apart; other systems have
// none).
enum class PasteSource { Clipboard, Selection };
// The source that a paste key takes its text from, or nothing when the key
// does not paste: Ctrl+V, Shift+Insert and any other key the system binds to
// pasting take the clipboard; Ctrl+Shift+Insert takes the selection where the
// system keeps one, the clipboard elsewhere.
std::optional<PasteSource> PasteKeyOf(const QKeyEvent& e);
// Whether a key takes back the last edit: Ctrl+Z or the system's own undo
// key.
bool IsUndoKey(const QKeyEvent& e);
// Whether a key brings back what Ctrl+Z took back: Ctrl+Y, Ctrl+Shift+Z or
// the system's own redo key.
bool IsRedoKey(const QKeyEvent& e);
// Whether a key asks for the menu at the caret as the menu key does:
// Shift+F10.
bool IsMenuRequestKey(const QKeyEvent& e);
// Whether a key is held with Alt (not with Ctrl) and carries a character:
// an access key, which types nothing when nothing takes it. AltGr's
// characters come without Alt.
bool IsAltCharacter(const QKeyEvent& e);
// The text there is to paste from `source`: empty when it holds no text, when
// no program owns it, or when the system has no such source.
QString PastedText(PasteSource source);

} // namespace kv
