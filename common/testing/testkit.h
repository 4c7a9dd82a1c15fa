#pragma once
// Seams for tests: message and input boxes that record what was shown and
// answer without blocking, a fixed clock, a scripted random source, modal
// windows that do not block, media players that record what they are asked,
// and typing helpers.

#include "common/controls_text.h"
#include "common/editmenu.h"
#include "common/form.h"
#include "common/program.h"
#include "common/services.h"
#include "common/sound.h"

#include <QDateTime>
#include <QMenu>
#include <QSet>
#include <QStringList>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace kv::testing {

struct Shown {
    QString prompt;
    int buttons = 0;
    QString title;
    QString defaultText;
};

class RecordingDialogs final : public Dialogs {
public:
    int MsgBox(QWidget* parent, const QString& prompt, int buttons, const QString& title) override;
    QString InputBox(QWidget* parent, const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    void Beep() override { ++beeps; }

    QList<Shown> messages;
    QList<Shown> inputs;
    int beeps = 0;
    // Answers given in order; without one, a message box answers its first
    // button and an input box answers Cancel ("").
    std::deque<int> msgAnswers;
    std::deque<QString> inputAnswers;
    // Run while a message box, or an input box, is "on screen" (before it
    // answers).
    std::function<void(const Shown&)> onMessage;
    std::function<void(const Shown&)> onInput;

    QString lastMessage() const { return messages.isEmpty() ? QString() : messages.last().prompt; }
};

// A media player that plays nothing and writes each call into a log shared
// by every recording player: "Stop", "Open(path)", "Balance = v",
// "Volume = v" (values out of range are written too; the player refuses
// them as the runtime's does).
class RecordingPlayer final : public MediaPlayer {
public:
    RecordingPlayer(QObject* parent, std::shared_ptr<QStringList> log)
        : MediaPlayer(parent), log_(std::move(log)) {}
    void Stop() override;
    void Open(const QString& path) override;

protected:
    void Put(Setting setting, std::int32_t value, bool taken) override;

private:
    std::shared_ptr<QStringList> log_;
};

class FixedClock final : public Clock {
public:
    QDateTime now = QDateTime(QDate(2026, 12, 14), QTime(10, 20, 30));
    QDateTime Now() const override { return now; }
};

// Installs the recording seams for its lifetime and restores the defaults
// afterwards. Modal shows do not block: they are recorded, and a handler
// registered for the window's class name runs in place of the pupil.
class Seams {
public:
    Seams();
    ~Seams();
    Seams(const Seams&) = delete;
    Seams& operator=(const Seams&) = delete;

    RecordingDialogs& dialogs;
    FixedClock& clock;
    ScriptedRandom& random;
    QStringList modalShown;
    std::map<QString, std::function<void(Form&)>> onModal;
    // The calls made to the media players made while the seams are in.
    QStringList& playerCalls() { return *playerLog_; }

private:
    std::shared_ptr<QStringList> playerLog_ = std::make_shared<QStringList>();
};

// The seams plus one program under test: its window objects start afresh,
// its data folder is set when one is given, and its endings are counted
// instead of leaving the event loop. The windows go before the seams.
class ProgramSeams : public Seams {
public:
    explicit ProgramSeams(Program& program, const QString& dataFolder = {});
    ~ProgramSeams();
    Program& program;
    int quits = 0;
};

// A window whose closing handlers count their runs, to show which way of
// ending a program runs them.
class ClosingProbe : public Form {
    Q_OBJECT
public:
    using Form::Form;
    int queryUnloads = 0;
    int unloads = 0;
    void Form_QueryUnload(int&, int) override { ++queryUnloads; }
    void Form_Unload(int&) override { ++unloads; }

protected:
    void Design() override { SetClientSize(3000, 2000); }
};

// While each message or input box is "on screen", asks `form` to close as
// the pupil does (its close box) and as code does (Unload), and writes
// what became of it into `log`: "title: stays" or "title: unloaded".
void CloseDuringEveryBox(RecordingDialogs& dialogs, Form& form, QStringList& log);

// Keys as the pupil presses them, delivered to the control's focus widget.
void PressKey(Control* c, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {});
void TypeText(Control* c, const QString& text);
// The mouse as the pupil uses it, at `pos` in `w` (its centre when null),
// delivered through the window as the system delivers it: the widget under
// the point gets it, a press gives the focus, a right press asks for a
// context menu, and a double click comes as press, release, double click,
// release.
void MouseClick(QWidget* w, QPoint pos = {}, Qt::MouseButton button = Qt::LeftButton,
                Qt::KeyboardModifiers mods = Qt::NoModifier);
void MouseDoubleClick(QWidget* w, QPoint pos = {});
// The same on a line of a list box.
void ClickItem(ListBox* list, int row);
void DoubleClickItem(ListBox* list, int row);
// Text dragged over `w` and dropped at `at`, as a drag from another program
// delivers it: entering, moving, dropping.
void DropText(QWidget* w, QPoint at, const QString& text);
// The ways text comes into a box without being typed: Ctrl+V with its
// control character and without it (as some key events come), Shift+Insert,
// Ctrl+Shift+Insert, the box's Paste, a drop at the end of the text (which
// the boxes refuse), the committed text of an input method, a click of the
// middle button at the caret, "&Pegar" chosen in the edit menu of a right
// click and an assistive tool writing through the accessibility interface
// (WriteAsAssistiveTool). The keys, Paste, the menu and the middle button
// take the text from the clipboard or the selection, which PasteBy fills
// first (the selection where the system has one); the input method and the
// tool bring the clipboard's text. `box` may be any control that takes
// pastes (Call: a text box only).
enum class PasteWay {
    CtrlV,
    CtrlVKeyOnly,
    ShiftInsert,
    CtrlShiftInsert,
    Call,
    Drop,
    InputMethod,
    MiddleButton,
    EditMenu,
    AssistiveTool
};
void PasteBy(Control* box, PasteWay way, const QString& text);
// What an on-screen keyboard or a dictation tool does: writes `text` into
// the box's editor through the accessibility interface, in place of its
// selection (inserted at its caret when nothing is selected). False, and
// nothing written, where the editor offers no editable text.
bool WriteAsAssistiveTool(Control* box, const QString& text);
// The same way in with the clipboard and the selection left as they are.
void PasteFromWhatIsThere(Control* box, PasteWay way);
// Empties the clipboard and the selection: no program owns them.
void ClearClipboard();
// Every way with a name, for tables of cases: the middle button only where
// the system keeps a selection (X11; not the offscreen platform).
const std::vector<std::pair<const char*, PasteWay>>& PasteWays();
// The edit menu that a right click at `pos` of `box` (the middle of the
// area where it shows its text when null) opens, as the system delivers the
// click; null when none opens.
QMenu* RightClick(Control* box, QPoint pos = {});
// Each entry of an open menu as the pupil reads it, "-" for a separator,
// with "(off)" after a greyed-out one: {"&Deshacer (off)", "-", …}.
QStringList MenuEntries(QMenu* menu);
// Clicks the entry `caption` ("&Pegar") of an open menu with the mouse and
// lets what it does run; false (and the menu closed) when the menu has no
// such entry or it is greyed out, and false when the menu is gone before
// the click (deleted with its box's window).
bool ChooseEntry(QMenu* menu, const QString& caption);
// Closes an open menu with Escape, as the pupil does.
void Dismiss(QMenu* menu);
// Right-clicks `box` and chooses `caption` in its edit menu.
bool ChooseFromEditMenu(Control* box, const QString& caption);
// Where the caret of `box` lies out of the pupil's sight: empty when the
// page shows the line that holds it (or, in a page without a vertical
// scroll bar, which never scrolls, when the page shows its first line),
// and otherwise where the caret and the page are, for a failure message.
QString CaretOutOfView(TextBox* box);
// The names of the controls that Tab visits (visible and enabled), from
// `from` round the window's focus chain ("Name(index)" for array elements).
QStringList TabOrder(Control* from);
// Whether `text` shows whole in `box`, measured in the box's font against
// the room its editor gives the text: one line within a single-line box's
// text area (the ink of the characters inside its height as the box centres
// them), or, in a multi-line box, the text wrapped at its page's width,
// each word within a line, in as many lines as the page holds
// (PageHeightNeeded). Empty when it shows whole; otherwise the size the
// text needs and the room there is, for a failure message.
QString TextOverflow(TextBox* box, const QString& text);
// Whether a multi-line box shows its vertical scroll bar.
bool ShowsVerticalScrollBar(TextBox* box);
// Every visible control of `form` (its client area, frames and picture boxes included)
// whose text does not show whole, one line each:
//   "Window.Control(index) «text»: needs N px, has M px"
// It measures, in the control's own font:
// - single-line text boxes: the text's advance against the box's inner text width (and
//   the ink inside its height);
// - multi-line text boxes: each word against the width of a line, and the height the page
//   needs to show every line (PageHeightNeeded) against the page's height; a scroll bar
//   that the box shows shows the rest its way. A box shows a vertical bar of its own
//   (without SetScrollBars) only while its text, on the page without the bar, is taller
//   than the page: a box that shows one while the text fits is listed as
//   "Window.Control «text»: a scroll bar, but the page without it needs N px, has M px";
// - word-wrapped labels: the text laid out at the inner width, every line, against the
//   inner height;
// - one-line labels: the advance against the label's width (its height too);
// - captions of command buttons, check boxes and option buttons: a caption that only fits
//   after the runtime falls back to the narrow face or a smaller size counts as cut.
// Empty when every text shows whole.
QStringList TextsCut(Form& form);
// Gathers what does not show whole over the steps of a test: each cut
// control once, with the moment it was first seen cut.
class TextosCortados {
public:
    QStringList lista;
    // One line of TextsCut's, unless its control is listed already.
    void Anota(const QString& linea, const QString& cuando = {});
    // Every visible control of `form` as it stands now.
    void Mira(Form& form, const QString& cuando = {});
    // A text `box` will be given (a typed answer, a value of the draw),
    // measured without giving it.
    void Mide(TextBox* box, const QString& text);
    // The text the box shows now.
    void Muestra(TextBox* box) { Mide(box, box->Text()); }
    // A line of the text of multi-line `box` that must show on one line of
    // its page as the page is now (a row of a ladder or a table), its
    // trailing blanks left out as the box leaves them past the edge.
    void MideFila(TextBox* box, const QString& fila);
    QString Informe() const { return lista.join(u'\n'); }

private:
    // A line for `text` of `box`, which does not show whole for `por`.
    void AnotaTexto(TextBox* box, const QString& text, const QString& por);
    QSet<QString> vistos_;
};
// Shows a window and waits until it is exposed and active.
bool ShowAndActivate(Form& form, int mode = Modeless);
// Loads every declared window of a program and lists the captions of
// buttons, check boxes and option buttons that do not show whole in their
// own face, one line or wrapped (as TextsCut measures them):
// "Window.Control: caption". The windows are unloaded again.
QStringList CutCaptions(Program& program);
// Loads every declared window of a program and lists each visible control
// that does not lie wholly inside the inner area of its container (the
// window's client area, a frame, a picture box), a pixel's slack allowed
// for controls without a border (none for buttons, framed boxes, frames,
// lists and shapes, whose border would be missing; a shape may lie on the
// border line of a framed container):
// "Window "caption": Control(index) left..right x top..bottom in
// width x height", in pixels. Left out: the controls that their windows
// move at run time, and strips as wide as the window's outer width. The
// windows are unloaded again.
QStringList ControlsOutside(Program& program);
// Loads every declared window of a program and lists what the program's
// declared fonts (Program::DesignFonts) miss: each font that a control
// draws text in, or is given while its window loads, and that is not
// declared; each character shown once loaded that its
// font does not draw ahead (a font of words not declared with
// letra::Palabras), and each declared font that no window uses. The
// windows are unloaded again.
QStringList UndeclaredFonts(Program& program);

// The ticks the pupil sees in a menu item's submenu, in order.
QList<bool> VisibleTicks(MenuItem* parent);
// The ticks of a list's items, from its lowest index to its highest (false
// where an index has no item).
QList<bool> Ticks(const MenuArray& list);

} // namespace kv::testing
