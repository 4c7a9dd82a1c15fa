// What a paste brings into a text box, however it comes (the paste keys,
// the edit menu's "Pegar", the mouse's middle button, an input method's
// committed text, an assistive tool's writing): one act, at the caret in
// place of the selection, each character through the box's PasteFilter and
// within its maximum length, never through the KeyPress handlers.

#include "common/controls_text.h"
#include "common/keys.h"

#include <QPointer>

namespace kv {

void TextBox::PasteText(const QString& text)
{
    if (locked_ || !AcceptsEvents())
        return;
    const bool lineas = plain_ && !HasKeyPressHandler();
    const QString antes = Text();
    QPointer<TextBox> self(this);
    // A paste is one edit, however its filter writes it.
    edit(EditKind::Other, [&] {
        QString entra;
        BringInPasted(text, lineas ? ascii::Return : ' ', [&entra](int k) {
            if (k == ascii::Return)
                entra += u'\n';
            else if (const QChar ch = CharOfAscii(k); !ch.isNull())
                entra += ch;
        });
        if (AcceptsEvents() && !locked_ && !entra.isEmpty())
            insertPasted(entra);
    });
    if (self && AcceptsEvents() && !locked_ && Text() != antes)
        RaisePasted();
}

void TextBox::insertPasted(QString text)
{
    if (line_) {
        line_->insert(text); // within the maximum length
        return;
    }
    if (maxLength_ > 0) {
        // As typing counts it: a line break takes two characters.
        int largo = int(Text().size()) - SelLength();
        qsizetype n = 0;
        while (n < text.size() && largo < maxLength_)
            largo += text.at(n++) == u'\n' ? 2 : 1;
        text.truncate(n);
    }
    plain_->textCursor().insertText(text);
}

void TextBox::Paste() { PasteFrom(PasteSource::Clipboard); }

bool TextBox::PasteFrom(PasteSource source)
{
    if (!locked_)
        PasteText(PastedText(source));
    return true;
}

void TextBox::pasteAt(const QPointF& pos)
{
    if (locked_)
        return;
    const QString text = PastedText(PasteSource::Selection);
    if (text.isEmpty())
        return;
    if (line_)
        line_->setCursorPosition(line_->cursorPositionAt(pos.toPoint()));
    else
        plain_->setTextCursor(plain_->cursorForPosition(pos.toPoint()));
    PasteText(text);
}

} // namespace kv
