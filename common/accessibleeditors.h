#pragma once
// What assistive tools (a screen reader, an on-screen keyboard, a dictation
// tool) read of the editors where text is written, and how what they write
// comes in.

class QWidget;

namespace kv {

// Makes the toolkit's accessibility take the interface of every one-line
// and multi-line editor from here. A tool reads an editor's text, caret,
// selection and character places as the toolkit offers them, and the
// character, word, sentence, line or paragraph at, before and after an
// offset as the toolkit finds them in a document (answered at once at
// every offset; nothing outside the text). What it writes (text inserted
// at a place, a range replaced, the whole text set) comes in as a paste of
// the same text at that place does: through the editor's tracker
// (EditTracker::AtRange with its BringIn), so through the owner's rules of
// a paste, as one step for Ctrl+Z; a range written backwards is a place,
// its start. A range it deletes goes as the Delete key on that range does,
// where the range holds characters of the text; one that names none (a
// negative offset, an end before its start) deletes nothing. A read-only
// editor, one with no tracker, one disabled or hidden, and one whose window
// a modal window stands over take none of it.
// Call before such an editor is made; once is enough.
void ServeEditorsToAssistiveTools();

// Whether tools read the selection of `editor` while it lacks the focus, as
// they do unless told otherwise. A screen reader says every change of
// selection, in any editor: a box whose new texts reach it as notices keeps
// the selection the code makes while the pupil works elsewhere to itself,
// or the reader would say the highlighted sentence again, or a stale piece
// of it.
void OfferSelectionWithoutFocus(QWidget* editor, bool on);

} // namespace kv
