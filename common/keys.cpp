/*
 * Converts Qt key events into the key codes, shift bits and character codes that window key
 * handlers use, reads the "&" access-key markers of captions, and sorts out edit keys such as
 * paste, undo, redo, menu request and Alt characters. Each function is stateless and works only on
 * the event or string it gets; only PasteKeyOf and PastedText look at the system clipboard.
 * Character codes go through Windows-1252 both ways.
 */
#include "common/keys.h"

#include "common/core/windows1252.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kv {

int KeyCodeOf(const QKeyEvent& e)
{
    const int k = e.key();
    const bool keypad = e.modifiers() & Qt::KeypadModifier;
    // Digits, letters and F keys map by their offset in the range. For example, Qt::Key_7 with
    // KeypadModifier gives keys::Numpad0 + 7, and without it keys::Key0 + 7.
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return keypad ? keys::Numpad0 + (k - Qt::Key_0) : keys::Key0 + (k - Qt::Key_0);
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return keys::A + (k - Qt::Key_A);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return keys::F1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return keys::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return keys::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return keys::Return;
    case Qt::Key_Shift: return keys::Shift;
    case Qt::Key_Control: return keys::Control;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return keys::Menu;
    case Qt::Key_Escape: return keys::Escape;
    case Qt::Key_Space: return keys::Space;
    case Qt::Key_PageUp: return keys::PageUp;
    case Qt::Key_PageDown: return keys::PageDown;
    case Qt::Key_End: return keys::End;
    case Qt::Key_Home: return keys::Home;
    case Qt::Key_Left: return keys::Left;
    case Qt::Key_Up: return keys::Up;
    case Qt::Key_Right: return keys::Right;
    case Qt::Key_Down: return keys::Down;
    case Qt::Key_Insert: return keys::Insert;
    case Qt::Key_Delete: return keys::Delete;
    // Outside the keypad, "*" and "/" have no key code and give 0.
    case Qt::Key_Asterisk: return keypad ? keys::Multiply : 0;
    case Qt::Key_Plus: return keypad ? keys::Add : keys::Plus;
    case Qt::Key_Slash: return keypad ? keys::Divide : 0;
    case Qt::Key_Comma: return keypad ? keys::Decimal : keys::Comma;
    case Qt::Key_Minus: return keypad ? keys::Subtract : keys::Minus;
    // The "-" key with Shift comes as "_": the key's code stays that of "-".
    case Qt::Key_Underscore: return keys::Minus;
    // Qt's Key_Period is 46, the code of Delete for the windows: translate.
    case Qt::Key_Period: return keypad ? keys::Decimal : keys::Period;
    // Key_Equal gives the same code that Key_Plus gives outside the keypad.
    case Qt::Key_Equal: return keys::Plus;
    default: return 0;
    }
}

int ShiftStateOf(Qt::KeyboardModifiers m)
{
    // Only Shift, Ctrl and Alt add bits; Keypad and Meta are dropped. For example, Ctrl+Shift
    // gives ShiftMask | CtrlMask.
    return (m & Qt::ShiftModifier ? ShiftMask : 0) | (m & Qt::ControlModifier ? CtrlMask : 0)
        | (m & Qt::AltModifier ? AltMask : 0);
}

QChar AccessKeyOf(const QString& caption)
{
    // The loop stops one character before the end, so a trailing lone "&" marks nothing. Only the
    // first marker counts. For example, "Save && &Quit" skips the "&&" and returns 'Q'.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != u'&')
            continue;
        if (caption.at(i + 1) == u'&') {
            ++i;
            continue;
        }
        return caption.at(i + 1).toUpper();
    }
    return {};
}

QString CaptionText(const QString& caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A lone "&" is dropped, even at the end, and "&&" becomes one "&". For example, "A&&B &C"
        // shows as "A&B C".
        if (caption.at(i) == u'&') {
            if (i + 1 < caption.size() && caption.at(i + 1) == u'&') {
                shown += u'&';
                ++i;
            }
            continue;
        }
        shown += caption.at(i);
    }
    return shown;
}

QChar CharOfAscii(int keyAscii)
{
    // Only 0 to 255 goes through the code page; any other value, negative ones included, gives a
    // null QChar.
    if (keyAscii >= 0 && keyAscii < 0x100)
        return QChar(cp1252::ToUnicode(static_cast<unsigned char>(keyAscii)));
    return QChar();
}

int AsciiOfChar(QChar c)
{
    return cp1252::FromUnicode(c.unicode()).value_or(63); // '?': not in the code page
}

int KeyAsciiOf(const QKeyEvent& e)
{
    // These keys give fixed codes whatever their text says. Tab and Backtab deliver no character
    // code.
    switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0;
    default: break;
    }
    // Ctrl+letter gives its control character whether the event brings it
    // or not (some systems send Ctrl+Z without it).
    const Qt::KeyboardModifiers m = e.modifiers();
    // For example, Ctrl+C gives Key_C - Key_A + 1 = 3. Alt in the mix sends the press on to its
    // text instead.
    if ((m & Qt::ControlModifier) && !(m & Qt::AltModifier) && e.key() >= Qt::Key_A && e.key() <= Qt::Key_Z)
        return e.key() - Qt::Key_A + 1;
    const QString t = e.text();
    if (t.isEmpty())
        return 0;
    const QChar c = t.at(0);
    // Control characters in the text pass through unchanged. Other characters count only when
    // IsTypedChar accepts them, and are then converted through Windows-1252.
    if (c.unicode() < 0x20)
        return c.unicode();
    return IsTypedChar(c) ? AsciiOfChar(c) : 0;
}

std::optional<PasteSource> PasteKeyOf(const QKeyEvent& e)
{
    // A key release never pastes; only KeyPress and ShortcutOverride are looked at.
    if (e.type() != QEvent::KeyPress && e.type() != QEvent::ShortcutOverride)
        return std::nullopt;
    const Qt::KeyboardModifiers m = e.modifiers() & ~Qt::KeypadModifier;
    // Tested before QKeySequence::Paste, so if the system also binds Ctrl+Shift+Insert to Paste,
    // the selection still wins.
    if (e.key() == Qt::Key_Insert && m == (Qt::ControlModifier | Qt::ShiftModifier))
        return QGuiApplication::clipboard()->supportsSelection() ? PasteSource::Selection : PasteSource::Clipboard;
    // Ctrl+V also when the key comes as its control character only, or
    // without it.
    const bool ctrlV = m == Qt::ControlModifier && (e.key() == Qt::Key_V || e.text() == QChar(22));
    if (ctrlV || (e.key() == Qt::Key_Insert && m == Qt::ShiftModifier) || e.matches(QKeySequence::Paste))
        return PasteSource::Clipboard;
    return std::nullopt;
}

bool IsUndoKey(const QKeyEvent& e)
{
    const Qt::KeyboardModifiers m = e.modifiers() & ~Qt::KeypadModifier;
    // Modifiers must match exactly, so Ctrl+Shift+Z is not undo here; IsRedoKey takes it.
    return (m == Qt::ControlModifier && e.key() == Qt::Key_Z) || e.matches(QKeySequence::Undo);
}

bool IsMenuRequestKey(const QKeyEvent& e)
{
    return e.key() == Qt::Key_F10 && (e.modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
}

bool IsAltCharacter(const QKeyEvent& e)
{
    const Qt::KeyboardModifiers m = e.modifiers();
    // Needs non-empty text, so Alt alone or Alt with a key that carries no character does not
    // count.
    return (m & Qt::AltModifier) && !(m & Qt::ControlModifier) && !e.text().isEmpty();
}

bool IsRedoKey(const QKeyEvent& e)
{
    const Qt::KeyboardModifiers m = e.modifiers() & ~Qt::KeypadModifier;
    return (m == Qt::ControlModifier && e.key() == Qt::Key_Y)
        || (m == (Qt::ControlModifier | Qt::ShiftModifier) && e.key() == Qt::Key_Z) || e.matches(QKeySequence::Redo);
}

QString PastedText(PasteSource source)
{
    QClipboard* cb = QGuiApplication::clipboard();
    // Where the system has no selection, this gives empty text rather than falling back to the
    // clipboard.
    if (source == PasteSource::Selection && !cb->supportsSelection())
        return {};
    return cb->text(source == PasteSource::Selection ? QClipboard::Selection : QClipboard::Clipboard);
}

} // namespace kv
