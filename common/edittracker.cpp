#include "common/edittracker.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>

#include <algorithm>
#include <utility>

namespace kv {

namespace {

// The characters that an input method's commit replaces, in the editor's
// positions: the selection, which the toolkit takes out first, and the
// `length` characters that start `start` characters from where that leaves
// the caret. Where the two do not meet (no input method sends such an
// event), the commit replaces those characters alone and the selected text
// stays.
std::pair<int, int> CommitRange(const TextState& s, int start, int length)
{
    const qint64 selFrom = std::min(s.anchor, s.caret);
    const qint64 selected = std::max(s.anchor, s.caret) - selFrom;
    const qint64 rest = s.text.size() - selected;
    const qint64 from = std::clamp(selFrom + start, qint64(0), rest);
    const qint64 to = std::clamp(from + std::max(length, 0), from, rest);
    if (to < selFrom)
        return {int(from), int(to)};
    if (from > selFrom)
        return {int(from + selected), int(to + selected)};
    return {int(from), int(to + selected)};
}

} // namespace

EditTracker::EditTracker(QLineEdit* line) : EditTracker(line, line, nullptr)
{
    connect(line, &QLineEdit::textChanged, this, &EditTracker::textChanged);
}

EditTracker::EditTracker(QPlainTextEdit* plain) : EditTracker(plain, nullptr, plain)
{
    // The tracker keeps the history itself.
    plain->setUndoRedoEnabled(false);
    connect(plain, &QPlainTextEdit::textChanged, this, &EditTracker::textChanged);
}

EditTracker::EditTracker(QObject* editor, QLineEdit* line, QPlainTextEdit* plain)
    : QObject(editor), line_(line), plain_(plain)
{
    shown_ = State();
}

EditTracker* EditTracker::Of(const QObject* editor)
{
    if (editor)
        for (QObject* child : editor->children())
            if (auto* tracker = dynamic_cast<EditTracker*>(child))
                return tracker;
    return nullptr;
}

QWidget* EditTracker::editor() const
{
    return line_ ? static_cast<QWidget*>(line_) : static_cast<QWidget*>(plain_);
}

bool EditTracker::ReadOnly() const
{
    return line_ ? line_->isReadOnly() : plain_->isReadOnly();
}

TextState EditTracker::State() const
{
    if (line_) {
        const int caret = line_->cursorPosition();
        int anchor = caret;
        if (line_->hasSelectedText())
            anchor = caret == line_->selectionStart() ? line_->selectionEnd() : line_->selectionStart();
        return {line_->text(), anchor, caret};
    }
    const QTextCursor c = plain_->textCursor();
    return {plain_->toPlainText(), c.anchor(), c.position()};
}

void EditTracker::restore(const TextState& s)
{
    if (line_) {
        if (line_->text() != s.text)
            line_->setText(s.text);
        if (s.anchor == s.caret)
            line_->setCursorPosition(s.caret);
        else
            line_->setSelection(s.anchor, s.caret - s.anchor);
        return;
    }
    const QString now = plain_->toPlainText();
    if (now != s.text) {
        // Only what differs is replaced: the rest of the page stays put.
        const qsizetype menor = std::min(now.size(), s.text.size());
        qsizetype inicio = 0;
        while (inicio < menor && now.at(inicio) == s.text.at(inicio))
            ++inicio;
        if (inicio > 0 && now.at(inicio - 1).isHighSurrogate())
            --inicio;
        qsizetype fin = 0;
        while (fin < menor - inicio && now.at(now.size() - 1 - fin) == s.text.at(s.text.size() - 1 - fin))
            ++fin;
        if (fin > 0 && now.at(now.size() - fin).isLowSurrogate())
            --fin;
        QTextCursor c(plain_->document());
        c.setPosition(int(inicio));
        c.setPosition(int(now.size() - fin), QTextCursor::KeepAnchor);
        c.insertText(s.text.mid(inicio, s.text.size() - fin - inicio));
    }
    QTextCursor c = plain_->textCursor();
    c.setPosition(std::clamp(s.anchor, 0, int(s.text.size())));
    c.setPosition(std::clamp(s.caret, 0, int(s.text.size())), QTextCursor::KeepAnchor);
    plain_->setTextCursor(c);
}

void EditTracker::select(int from, int to)
{
    const int size = line_ ? int(line_->text().size()) : plain_->document()->characterCount() - 1;
    from = std::clamp(from, 0, size);
    to = std::clamp(to, from, size);
    if (line_) {
        if (from == to)
            line_->setCursorPosition(from);
        else
            line_->setSelection(from, to - from);
        return;
    }
    QTextCursor c = plain_->textCursor();
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    plain_->setTextCursor(c);
}

void EditTracker::AtRange(int from, int to, const std::function<void()>& act)
{
    if (ReadOnly())
        return;
    QPointer<EditTracker> self(this);
    Edit(EditKind::Other, [&] {
        const TextState before = State();
        select(from, to);
        const TextState selected = State();
        act();
        // Where `act` took nothing, the box as it was; where it brought in
        // the very text it replaced, the caret where that leaves it, as a
        // paste of it does.
        if (self && State() == selected)
            restore(before);
    });
}

void EditTracker::BringInAt(int from, int to, const QString& text)
{
    // A copy: the owner's handlers may take the editor and its tracker away.
    if (const std::function<void(const QString&)> bringIn = BringIn)
        AtRange(from, to, [&] { bringIn(text); });
}

bool EditTracker::TakeInputMethod(QInputMethodEvent& e)
{
    // The toolkit's editors would write an input method's text into a
    // read-only one.
    if (ReadOnly()) {
        e.ignore();
        return true;
    }
    const QString commit = e.commitString();
    if (commit.isEmpty() || !BringIn)
        return false;
    const auto [from, to] = CommitRange(State(), e.replacementStart(), e.replacementLength());
    QPointer<QWidget> target(editor());
    BringInAt(from, to, commit);
    // The composition that goes on, if any, at the caret the commit left:
    // where the toolkit shows it.
    if (target) {
        QInputMethodEvent rest(e.preeditString(), e.attributes());
        QCoreApplication::sendEvent(target, &rest);
    }
    e.accept();
    return true;
}

void EditTracker::Edit(EditKind kind, const std::function<void()>& change)
{
    if (editing_ || restoring_) {
        change();
        return;
    }
    QPointer<EditTracker> self(this);
    keyBefore_.reset();
    const TextState before = State();
    const int sets = codeSets_;
    editing_ = true;
    change();
    if (!self)
        return;
    editing_ = false;
    // A key the editor acted on within the edit is part of it.
    keyBefore_.reset();
    const TextState after = State();
    // Text that the code set meanwhile (a Change handler's) ends the history.
    if (sets == codeSets_ && after.text != before.text) {
        history_.Record(before, after, kind);
        lastWasEdit_ = true;
    }
    shown_ = after;
    if (AfterChange)
        AfterChange();
}

void EditTracker::SetByCode(const std::function<void()>& change)
{
    QPointer<EditTracker> self(this);
    const bool antes = std::exchange(settingByCode_, true);
    change();
    if (!self)
        return;
    settingByCode_ = antes;
    ++codeSets_;
    history_.Clear();
    keyBefore_.reset();
    lastWasEdit_ = false;
    shown_ = State();
}

void EditTracker::MoveByCode(const std::function<void()>& change)
{
    if (editing_ || restoring_ || settingByCode_) {
        change();
        return;
    }
    QPointer<EditTracker> self(this);
    const bool completes = lastWasEdit_ && State() == shown_;
    change();
    if (!self || !completes)
        return;
    const TextState now = State();
    if (now == shown_)
        return;
    history_.AmendLast(now);
    shown_ = now;
}

void EditTracker::KeyComing(const QKeyEvent& key)
{
    keyBefore_ = State();
    const Qt::KeyboardModifiers m = key.modifiers() & ~Qt::KeypadModifier;
    const QString text = key.text();
    if (key.key() == Qt::Key_Delete && m == Qt::NoModifier)
        keyKind_ = EditKind::ErasingForward;
    else if (key.key() == Qt::Key_Backspace && m == Qt::NoModifier)
        keyKind_ = EditKind::ErasingBack;
    else if (!(m & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && !text.isEmpty()
             && text.at(0).isPrint())
        keyKind_ = EditKind::Typing;
    else
        keyKind_ = EditKind::Other;
}

void EditTracker::textChanged()
{
    if (editing_ || restoring_ || settingByCode_)
        return;
    // A change that the editor made itself: on a key, or in some other way
    // (from the box as the last edit left it). The editor reports a change
    // even where the text came out the same (a character typed over
    // itself): that is no edit, as it is none for the edits made through
    // Edit.
    const TextState now = State();
    const TextState before = keyBefore_.value_or(shown_);
    const EditKind kind = std::exchange(keyKind_, EditKind::Other);
    keyBefore_.reset();
    shown_ = now;
    if (now.text == before.text)
        return;
    history_.Record(before, now, kind);
    lastWasEdit_ = true;
}

void EditTracker::step(bool redo)
{
    const std::optional<TextState> s = redo ? history_.Redo() : history_.Undo();
    if (!s)
        return;
    QPointer<EditTracker> self(this);
    keyBefore_.reset();
    const bool antes = std::exchange(restoring_, true);
    restore(*s);
    if (!self)
        return;
    restoring_ = antes;
    lastWasEdit_ = false;
    shown_ = State();
    if (AfterChange)
        AfterChange();
}

} // namespace kv
