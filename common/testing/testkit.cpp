#include "common/testing/testkit.h"

#include "common/captionlayout.h"
#include "common/controls_buttons.h"
#include "common/controls_label.h"
#include "common/keys.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTextEdit>
#include <QWindow>
#include <algorithm>
#include <initializer_list>
#include <optional>

namespace kv::testing {

int RecordingDialogs::MsgBox(QWidget*, const QString& prompt, int buttons, const QString& title)
{
    Shown s{prompt, buttons, title, {}};
    messages.append(s);
    if (onMessage)
        onMessage(s);
    if (!msgAnswers.empty()) {
        const int a = msgAnswers.front();
        msgAnswers.pop_front();
        return a;
    }
    switch (buttons & 0x0F) {
    case mb::AbortRetryIgnore: return mb::Abort;
    case mb::YesNoCancel:
    case mb::YesNo: return mb::Yes;
    case mb::RetryCancel: return mb::Retry;
    default: return mb::OK;
    }
}

QString RecordingDialogs::InputBox(QWidget*, const QString& prompt, const QString& title, const QString& defaultText)
{
    inputs.append(Shown{prompt, 0, title, defaultText});
    if (onInput)
        onInput(inputs.last());
    if (inputAnswers.empty())
        return QString();
    QString a = inputAnswers.front();
    inputAnswers.pop_front();
    return a;
}

void CloseDuringEveryBox(RecordingDialogs& dialogs, Form& form, QStringList& log)
{
    auto intenta = [&form, &log](const Shown& box) {
        if (FormWindow* w = form.window())
            w->close();
        form.Unload();
        log << box.title + (form.IsLoaded() ? QStringLiteral(": stays") : QStringLiteral(": unloaded"));
    };
    dialogs.onMessage = intenta;
    dialogs.onInput = intenta;
}

void RecordingPlayer::Stop() { log_->append(QStringLiteral("Stop")); }

void RecordingPlayer::Open(const QString& path) { log_->append(QStringLiteral("Open(%1)").arg(path)); }

void RecordingPlayer::Put(Setting setting, std::int32_t value, bool)
{
    log_->append(QStringLiteral("%1 = %2")
                     .arg(setting == Setting::Balance ? QStringLiteral("Balance") : QStringLiteral("Volume"))
                     .arg(value));
}

namespace {
template <class Base, class T> T& InstallAs(void (*setter)(std::unique_ptr<Base>))
{
    auto p = std::make_unique<T>();
    T& ref = *p;
    setter(std::move(p));
    return ref;
}
} // namespace

Seams::Seams()
    : dialogs(InstallAs<Dialogs, RecordingDialogs>(&SetDialogs)),
      clock(InstallAs<Clock, FixedClock>(&SetClock)),
      random(InstallAs<RandomSource, ScriptedRandom>(&SetRandom))
{
    SetPlayerFactory([log = playerLog_](QObject* parent) { return new RecordingPlayer(parent, log); });
    SetModalRunner([this](Form& f) {
        const QString name = QString::fromLatin1(f.metaObject()->className()).section(u':', -1);
        modalShown.append(name);
        auto it = onModal.find(name);
        if (it != onModal.end() && it->second)
            it->second(f);
    });
}

Seams::~Seams()
{
    SetModalRunner(nullptr);
    SetPlayerFactory(nullptr);
    SetDialogs(nullptr);
    SetClock(nullptr);
    SetRandom(nullptr);
}

ProgramSeams::ProgramSeams(Program& p, const QString& dataFolder) : program(p)
{
    program.Reset();
    program.QuitHook = [this] { ++quits; };
    if (!dataFolder.isEmpty())
        program.SetDataFolder(dataFolder);
}

ProgramSeams::~ProgramSeams()
{
    program.Reset();
    program.QuitHook = [] {};
}

void PressKey(Control* c, Qt::Key key, Qt::KeyboardModifiers mods, const QString& text)
{
    QWidget* w = c ? c->focusWidget() : nullptr;
    if (!w)
        return;
    QString t = text;
    if (t.isEmpty() && key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde && !(mods & Qt::ControlModifier))
        t = QString(QChar(key)).toLower();
    if (key == Qt::Key_Return)
        t = QStringLiteral("\r");
    QKeyEvent press(QEvent::KeyPress, key, mods, t);
    QApplication::sendEvent(w, &press);
    if (QPointer<QWidget> alive(w); alive) {
        QKeyEvent release(QEvent::KeyRelease, key, mods, t);
        QApplication::sendEvent(w, &release);
    }
}

void TypeText(Control* c, const QString& text)
{
    for (QChar ch : text) {
        Qt::Key key = Qt::Key(ch.toUpper().unicode());
        if (ch == u'\r' || ch == u'\n')
            key = Qt::Key_Return;
        PressKey(c, key, Qt::NoModifier, QString(ch));
    }
}

namespace {
void MouseThroughWindow(QTest::MouseAction action, QWidget* w, QPoint pos, Qt::MouseButton button,
                        Qt::KeyboardModifiers mods)
{
    QWindow* window = w ? w->window()->windowHandle() : nullptr;
    if (!window)
        return;
    if (pos.isNull())
        pos = w->rect().center();
    QTest::mouseEvent(action, window, button, mods, window->mapFromGlobal(w->mapToGlobal(pos)));
}

QPoint ItemCentre(ListBox* list, int row)
{
    return list->visualItemRect(list->item(row)).center();
}
} // namespace

void MouseClick(QWidget* w, QPoint pos, Qt::MouseButton button, Qt::KeyboardModifiers mods)
{
    MouseThroughWindow(QTest::MouseClick, w, pos, button, mods);
}

void MouseDoubleClick(QWidget* w, QPoint pos)
{
    MouseThroughWindow(QTest::MouseDClick, w, pos, Qt::LeftButton, Qt::NoModifier);
}

void ClickItem(ListBox* list, int row) { MouseClick(list->viewport(), ItemCentre(list, row)); }

void DoubleClickItem(ListBox* list, int row) { MouseDoubleClick(list->viewport(), ItemCentre(list, row)); }

void ClearClipboard()
{
    QClipboard* cb = QApplication::clipboard();
    cb->clear(QClipboard::Clipboard);
    if (cb->supportsSelection())
        cb->clear(QClipboard::Selection);
}

void DropText(QWidget* w, QPoint at, const QString& text)
{
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &drop);
}

void PasteBy(Control* box, PasteWay way, const QString& text)
{
    QClipboard* cb = QApplication::clipboard();
    cb->setText(text);
    if (cb->supportsSelection())
        cb->setText(text, QClipboard::Selection);
    PasteFromWhatIsThere(box, way);
}

void PasteFromWhatIsThere(Control* box, PasteWay way)
{
    QWidget* w = box->focusWidget();
    // Where the mouse meets the box: a scrolled editor's viewport.
    QWidget* area = w;
    if (auto* scrolled = qobject_cast<QAbstractScrollArea*>(w))
        area = scrolled->viewport();
    switch (way) {
    case PasteWay::CtrlV:
        PressKey(box, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
        break;
    case PasteWay::CtrlVKeyOnly:
        PressKey(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case PasteWay::ShiftInsert:
        PressKey(box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case PasteWay::CtrlShiftInsert:
        PressKey(box, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
        break;
    case PasteWay::Call:
        if (auto* t = dynamic_cast<TextBox*>(box))
            t->Paste();
        break;
    case PasteWay::Drop:
        DropText(area, QPoint(area->width() - 2, area->height() - 4), QApplication::clipboard()->text());
        break;
    case PasteWay::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(QApplication::clipboard()->text());
        QApplication::sendEvent(w, &commit);
        break;
    }
    case PasteWay::EditMenu:
        ChooseFromEditMenu(box, QStringLiteral("&Pegar"));
        break;
    case PasteWay::AssistiveTool:
        WriteAsAssistiveTool(box, QApplication::clipboard()->text());
        break;
    case PasteWay::MiddleButton: {
        const QRect caret = w->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QPoint at = area->mapFrom(w, caret.center());
        QTest::mouseClick(area, Qt::MiddleButton, Qt::NoModifier, area->rect().contains(at) ? at : area->rect().center());
        break;
    }
    }
}

bool WriteAsAssistiveTool(Control* box, const QString& text)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box->focusWidget());
    QAccessibleTextInterface* t = a ? a->textInterface() : nullptr;
    QAccessibleEditableTextInterface* e = a ? a->editableTextInterface() : nullptr;
    if (!t || !e)
        return false;
    int from = t->cursorPosition();
    int to = from;
    if (t->selectionCount() > 0)
        t->selection(0, &from, &to);
    if (from == to)
        e->insertText(from, text);
    else
        e->replaceText(from, to, text);
    return true;
}

const std::vector<std::pair<const char*, PasteWay>>& PasteWays()
{
    static const std::vector<std::pair<const char*, PasteWay>> ways = [] {
        std::vector<std::pair<const char*, PasteWay>> w = {
            {"Ctrl+V", PasteWay::CtrlV},
            {"Ctrl+V sin carácter", PasteWay::CtrlVKeyOnly},
            {"Mayús+Insert", PasteWay::ShiftInsert},
            {"Ctrl+Mayús+Insert", PasteWay::CtrlShiftInsert},
            {"Paste", PasteWay::Call},
            {"soltar", PasteWay::Drop},
            {"método de entrada", PasteWay::InputMethod},
            {"menú Pegar", PasteWay::EditMenu},
            {"herramienta de accesibilidad", PasteWay::AssistiveTool},
        };
        if (QApplication::clipboard()->supportsSelection())
            w.emplace_back("botón central", PasteWay::MiddleButton);
        return w;
    }();
    return ways;
}

QMenu* RightClick(Control* box, QPoint pos)
{
    QWidget* w = box->focusWidget();
    if (auto* scrolled = qobject_cast<QAbstractScrollArea*>(w))
        w = scrolled->viewport();
    if (pos.isNull())
        pos = w->rect().center();
    MouseClick(w, pos, Qt::RightButton);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QStringList MenuEntries(QMenu* menu)
{
    QStringList entries;
    for (const QAction* a : menu->actions())
        entries << (a->isSeparator() ? QStringLiteral("-")
                                     : a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (off)")));
    return entries;
}

bool ChooseEntry(QMenu* menu, const QString& caption)
{
    QAction* chosen = nullptr;
    for (QAction* a : menu->actions())
        if (!a->isSeparator() && a->text() == caption)
            chosen = a;
    if (!chosen || !chosen->isEnabled()) {
        Dismiss(menu);
        return false;
    }
    const QPoint at = menu->actionGeometry(chosen).center();
    // Moving the mouse lets queued work run (the deletions of a window that
    // has just gone, the menu with it): the menu is clicked only while it
    // is still there.
    const QPointer<QMenu> held(menu);
    QTest::mouseMove(menu, at);
    if (!held)
        return false;
    QTest::mouseClick(held, Qt::LeftButton, Qt::NoModifier, at);
    // The entry acts once the menu has gone.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    return true;
}

void Dismiss(QMenu* menu)
{
    QTest::keyClick(menu, Qt::Key_Escape);
    QCoreApplication::processEvents();
}

bool ChooseFromEditMenu(Control* box, const QString& caption)
{
    QMenu* menu = RightClick(box);
    return menu && ChooseEntry(menu, caption);
}

QString CaretOutOfView(TextBox* box)
{
    auto* plain = qobject_cast<QPlainTextEdit*>(box->focusWidget());
    if (!plain)
        return {};
    const QRect page = plain->viewport()->rect();
    const QRect caret = plain->cursorRect();
    const bool sideways = plain->lineWrapMode() == QPlainTextEdit::NoWrap;
    const bool dentro = ShowsVerticalScrollBar(box)
        ? caret.top() >= page.top() && caret.bottom() <= page.bottom()
        : plain->verticalScrollBar()->value() == 0;
    // Sideways the editor scrolls the end of the longest line to the page's
    // edge, where the caret stands on its last column or just past it.
    const bool alLado = !sideways || (caret.left() >= page.left() && caret.left() <= page.right() + 1);
    if (dentro && alLado)
        return {};
    return QStringLiteral("caret at %1,%2 %3x%4 in a page of %5x%6 scrolled to %7,%8")
        .arg(caret.x())
        .arg(caret.y())
        .arg(caret.width())
        .arg(caret.height())
        .arg(page.width())
        .arg(page.height())
        .arg(plain->horizontalScrollBar()->value())
        .arg(plain->verticalScrollBar()->value());
}

QStringList TabOrder(Control* from)
{
    QStringList names;
    QWidget* start = from ? from->focusWidget() : nullptr;
    QWidget* w = start;
    while (w) {
        if (Control* c = Control::Of(w); c && c->focusWidget() == w && (w->focusPolicy() & Qt::TabFocus) && w->isVisible()
            && w->isEnabled())
            names << c->widget()->objectName();
        w = w->nextInFocusChain();
        if (w == start)
            break;
    }
    return names;
}

namespace {

// What a text needs and the room it has, in pixels.
struct Medida {
    QSize necesita;
    QRect sitio;
    bool entera = true;
};

// The text in a box as TextOverflow below describes it; nothing for a
// control that is not a text box.
std::optional<Medida> MideEnCaja(TextBox* box, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(box->focusWidget())) {
        // The text area as QLineEdit paints it: the style's contents rect,
        // less the text margins and the editor's own 2 pixels on each side;
        // the text fits when it does not scroll, that is with a pixel to
        // spare and the caret after it.
        QStyleOptionFrame opt;
        opt.initFrom(line);
        opt.rect = line->rect();
        opt.lineWidth = line->hasFrame() ? line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, line) : 0;
        opt.midLineWidth = 0;
        opt.state |= QStyle::State_Sunken;
        const QRect area =
            line->style()->subElementRect(QStyle::SE_LineEditContents, &opt, line).marginsRemoved(line->textMargins());
        const QRect sitio = area.adjusted(2, 0, -2, 0);
        const QFontMetrics fm(line->font());
        const int ancho = fm.horizontalAdvance(text) + 2;
        // The line is centred in the area (as the editor does) and clipped
        // to it: the ink of the characters must lie inside.
        const int base = area.top() + (area.height() - fm.height() + 1) / 2 + fm.ascent();
        const QRect tinta = fm.tightBoundingRect(text).translated(0, base);
        const bool tintaDentro = tinta.top() >= area.top() && tinta.bottom() <= area.bottom();
        return Medida{QSize(ancho, tinta.height()), sitio,
                      ancho <= sitio.width() && (text.trimmed().isEmpty() || tintaDentro)};
    }
    auto* plain = qobject_cast<QPlainTextEdit*>(box->focusWidget());
    if (!plain)
        return std::nullopt;
    // Across, each line less the document's margins: a word wider than it
    // is broken. Down, the page (the editor's viewport) against the height
    // it needs to show every line.
    const QRect pagina = plain->viewport()->rect();
    const qreal margen = plain->document()->documentMargin();
    const QRect sitio(0, 0, pagina.width() - 2 * int(margen), pagina.height());
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const int ancho =
        QFontMetrics(plain->font()).boundingRect(QRect(0, 0, sitio.width(), 1 << 20), Qt::TextWordWrap, t).width();
    const int alto =
        PageHeightNeeded(t, plain->font(), plain->document()->defaultTextOption(), pagina.width(), margen);
    return Medida{QSize(ancho, alto), sitio, ancho <= sitio.width() && alto <= sitio.height()};
}

} // namespace

QString TextOverflow(TextBox* box, const QString& text)
{
    const std::optional<Medida> m = MideEnCaja(box, text);
    if (!m)
        return QStringLiteral("not a text box");
    if (m->entera)
        return {};
    return QStringLiteral("needs %1x%2 px in %3x%4")
        .arg(m->necesita.width())
        .arg(m->necesita.height())
        .arg(m->sitio.width())
        .arg(m->sitio.height());
}

bool ShowsVerticalScrollBar(TextBox* box)
{
    const auto* plain = qobject_cast<const QPlainTextEdit*>(box->focusWidget());
    return plain && plain->verticalScrollBar()->isVisibleTo(plain);
}

namespace {

// What a label needs: its caption laid out as the label draws it, within
// the label's inner area; on one line or wrapped at its width, the ink of
// the last line inside its height.
Medida MideEtiqueta(Label& label)
{
    const QRect sitio = label.contentsRect();
    const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextShowMnemonic;
    const CaptionLayout texto(label.Caption(), label.font(), &label, sitio, flags);
    const QSize necesita(texto.bounds().width(), texto.inkBottom());
    return Medida{necesita, sitio, necesita.width() <= sitio.width() && necesita.height() <= sitio.height()};
}

} // namespace

QStringList TextsCut(Form& form)
{
    QStringList cortados;
    if (!form.window())
        return cortados;
    const QString ventana = form.window()->objectName();
    for (Control* c : form.Controls()) {
        QWidget* w = c->widget();
        if (!w->isVisibleTo(form.window()))
            continue;
        QString texto;
        int necesita = 0, tiene = 0;
        auto corta = [&](const Medida& m, bool mideAncho, bool mideAlto) {
            if (m.entera)
                return false;
            if (mideAncho && m.necesita.width() > m.sitio.width()) {
                necesita = m.necesita.width();
                tiene = m.sitio.width();
                return true;
            }
            if (!mideAlto)
                return false;
            necesita = m.necesita.height();
            tiene = m.sitio.height();
            return true;
        };
        auto boton = [&](const CaptionFit& fit, const QString& caption) {
            texto = CaptionText(caption);
            necesita = fit.needs;
            tiene = fit.has;
            return !fit.ownFace;
        };
        bool cortado = false, barraDeMas = false;
        if (auto* box = dynamic_cast<TextBox*>(c)) {
            const auto* plain = qobject_cast<const QPlainTextEdit*>(box->focusWidget());
            const auto* line = qobject_cast<const QLineEdit*>(box->focusWidget());
            texto = line ? line->displayText() : box->Text();
            if (const std::optional<Medida> m = MideEnCaja(box, texto)) {
                // A scroll bar that the box shows shows the rest of the text
                // its way. A vertical one that the box has not of its own
                // shows only while the text, on the page without the bar,
                // is taller than the page.
                const QScrollBar* barra = plain ? plain->verticalScrollBar() : nullptr;
                const bool conBarra = barra && barra->isVisibleTo(plain);
                cortado = corta(*m, !plain || !plain->horizontalScrollBar()->isVisibleTo(plain), !conBarra);
                if (!cortado && conBarra && !(box->ScrollBars() & 2)) {
                    const QWidget* pagina = plain->viewport();
                    const int sinBarra =
                        PageHeightNeeded(QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                                         plain->font(), plain->document()->defaultTextOption(),
                                         pagina->width() + barra->width(), plain->document()->documentMargin());
                    if (sinBarra <= pagina->height()) {
                        cortado = true;
                        barraDeMas = true;
                        necesita = sinBarra;
                        tiene = pagina->height();
                    }
                }
            }
        } else if (auto* label = dynamic_cast<Label*>(c)) {
            texto = CaptionText(label->Caption());
            cortado = !texto.isEmpty() && corta(MideEtiqueta(*label), true, true);
        } else if (auto* b = dynamic_cast<CommandButton*>(c)) {
            cortado = boton(b->CaptionShown(), b->Caption());
        } else if (auto* k = dynamic_cast<CheckBox*>(c)) {
            cortado = boton(k->CaptionShown(), k->Caption());
        } else if (auto* o = dynamic_cast<OptionButton*>(c)) {
            cortado = boton(o->CaptionShown(), o->Caption());
        }
        if (!cortado)
            continue;
        const QString control = c->Index >= 0 ? QStringLiteral("%1(%2)").arg(c->Name).arg(c->Index) : c->Name;
        cortados << QStringLiteral("%1.%2 «%3»: %4needs %5 px, has %6 px")
                        .arg(ventana, control, texto,
                             barraDeMas ? QStringLiteral("a scroll bar, but the page without it ") : QString())
                        .arg(necesita)
                        .arg(tiene);
    }
    return cortados;
}

void TextosCortados::Anota(const QString& linea, const QString& cuando)
{
    const QString control = linea.section(QStringLiteral(" «"), 0, 0);
    if (vistos_.contains(control))
        return;
    vistos_.insert(control);
    lista << (cuando.isEmpty() ? linea : linea + QStringLiteral(" (") + cuando + u')');
}

void TextosCortados::Mira(Form& form, const QString& cuando)
{
    for (const QString& linea : TextsCut(form))
        Anota(linea, cuando);
}

void TextosCortados::AnotaTexto(TextBox* box, const QString& text, const QString& por)
{
    QString control = box->widget()->window()->objectName() + u'.' + box->Name;
    if (box->Index >= 0)
        control += QStringLiteral("(%1)").arg(box->Index);
    // Each text once: a box may be measured with several texts.
    const QString linea = QStringLiteral("%1 «%2»: %3").arg(control, text, por);
    if (!lista.contains(linea))
        lista << linea;
}

void TextosCortados::Mide(TextBox* box, const QString& text)
{
    if (const QString por = TextOverflow(box, text); !por.isEmpty())
        AnotaTexto(box, text, por);
}

void TextosCortados::MideFila(TextBox* box, const QString& fila)
{
    const auto* plain = qobject_cast<const QPlainTextEdit*>(box->focusWidget());
    if (!plain) {
        Mide(box, fila);
        return;
    }
    // The row laid out at the page's width takes the height it takes
    // unwrapped.
    const QTextOption opcion = plain->document()->defaultTextOption();
    const qreal margen = plain->document()->documentMargin();
    const int ancho = plain->viewport()->width();
    if (PageHeightNeeded(fila, plain->font(), opcion, ancho, margen)
        == PageHeightNeeded(fila, plain->font(), opcion, 0, margen))
        return;
    qsizetype largo = fila.size();
    while (largo > 0 && fila.at(largo - 1) == u' ')
        --largo;
    AnotaTexto(box, fila,
               QStringLiteral("needs %1 px on one line, has %2 px")
                   .arg(QFontMetrics(plain->font()).horizontalAdvance(fila.left(largo)))
                   .arg(ancho - 2 * int(margen)));
}

bool ShowAndActivate(Form& form, int mode)
{
    form.Show(mode);
    if (!form.window())
        return false;
    form.window()->activateWindow();
    return QTest::qWaitForWindowActive(form.window());
}

QStringList CutCaptions(Program& program)
{
    QStringList cut;
    for (const QString& name : program.WindowNames()) {
        Form* form = program.WindowByName(name);
        if (!form)
            continue;
        form->Show();
        if (!form->IsLoaded())
            continue;
        for (Control* c : form->Controls()) {
            // Whole in the window's own face: a caption that only fits
            // in the narrow face or a smaller size counts as cut.
            bool whole = true;
            if (auto* b = dynamic_cast<CommandButton*>(c))
                whole = b->CaptionWhole();
            else if (auto* k = dynamic_cast<CheckBox*>(c))
                whole = k->CaptionWhole();
            else if (auto* o = dynamic_cast<OptionButton*>(c))
                whole = o->CaptionWhole();
            if (!whole)
                cut << QStringLiteral("%1.%2: %3").arg(name, c->widget()->objectName(), c->AccessCaption());
        }
        form->Destroy();
    }
    return cut;
}

namespace {

// Controls that their windows move at run time, left out of the check
// below: where they stand when the window opens says nothing of where the
// pupil sees them (window class, control names).
const struct {
    const char* ventana;
    std::initializer_list<const char*> controles;
} Moviles[] = {
    // The targets fly in from beyond the right edge.
    {"kalvori1::Form7", {"tbDiana"}},
    // The falling numbers.
    {"kalvori3::Form5", {"CbNave"}},
    // The cars run along the track.
    {"kalvori3::FrmCarrera", {"Image1"}},
    {"kalvori2::Form6", {"Image1"}},
    // The controls of the activity not chosen wait, disabled, beyond the
    // right edge of the tables' window.
    {"kalvori3::Form2", {"TBOperación", "Command1", "Text1", "Command2"}},
};

bool SeMueve(const Form& form, const Control& c)
{
    for (const auto& m : Moviles)
        if (QLatin1String(form.metaObject()->className()) == QLatin1String(m.ventana))
            for (const char* nombre : m.controles)
                if (c.Name == QString::fromUtf8(nombre))
                    return true;
    return false;
}

// The pixels a control covers in its container: a line's, from end to end.
QRect Ocupa(const Control& c)
{
    if (auto* l = dynamic_cast<const Line*>(&c))
        return QRect(QPoint(std::min(Px(l->X1()), Px(l->X2())), std::min(Px(l->Y1()), Px(l->Y2()))),
                     QPoint(std::max(Px(l->X1()), Px(l->X2())), std::max(Px(l->Y1()), Px(l->Y2()))));
    return c.widget()->geometry();
}

// Where a container's controls may lie: a frame's whole box (its controls
// are placed from its outer corner, as in the designer); inside the border
// of a picture box; the window's client area.
QRect AreaDe(const QWidget* caja)
{
    return qobject_cast<const QGroupBox*>(caja) ? caja->rect() : caja->contentsRect();
}

// Whether a control draws a border along its edges: a pixel of it past the
// container's edge is missing on screen. A shape's outline that lies on the
// border line of a framed container shows as that line.
bool TieneBorde(const Control& c)
{
    const QWidget* w = c.widget();
    if (const auto* box = dynamic_cast<const TextBox*>(&c))
        return box->BorderStyle() != 0;
    if (dynamic_cast<const Shape*>(&c)) {
        const auto* marco = qobject_cast<const QFrame*>(w->parentWidget());
        return !(marco && marco->frameShape() != QFrame::NoFrame) && !qobject_cast<const QGroupBox*>(w->parentWidget());
    }
    if (const auto* frame = qobject_cast<const QFrame*>(w))
        return frame->frameShape() != QFrame::NoFrame;
    return dynamic_cast<const CommandButton*>(&c) || qobject_cast<const QGroupBox*>(w)
        || qobject_cast<const QComboBox*>(w);
}

} // namespace

QStringList ControlsOutside(Program& program)
{
    QStringList fuera;
    for (const QString& name : program.WindowNames()) {
        Form* form = program.WindowByName(name);
        if (!form)
            continue;
        form->Show();
        // As the pupil sees it: a window that opens maximised has grown.
        QApplication::processEvents();
        if (!form->IsLoaded())
            continue;
        // The window's outer width, frame included.
        const int anchoExterior = Px(form->Width());
        for (Control* c : form->Controls()) {
            QWidget* w = c->widget();
            QWidget* caja = w->parentWidget();
            if (!caja || !w->isVisibleTo(form->window()) || SeMueve(*form, *c))
                continue;
            const QRect area = AreaDe(caja);
            const QRect r = Ocupa(*c);
            // A pixel's slack for what has no border, none for a border.
            const int Holgura = TieneBorde(*c) ? 0 : 1;
            // A strip laid across the window from its left edge, as wide as
            // the window's outer width, loses only its own frame under the
            // window's border: only its height is checked.
            const bool franja = caja == form->client() && r.left() <= area.left() && r.width() >= area.width()
                && r.right() < anchoExterior;
            if ((franja || (r.left() >= area.left() - Holgura && r.right() <= area.right() + Holgura))
                && r.top() >= area.top() - Holgura && r.bottom() <= area.bottom() + Holgura)
                continue;
            const QString control = c->Index >= 0 ? QStringLiteral("%1(%2)").arg(c->Name).arg(c->Index) : c->Name;
            const Control* contenedor = Control::Of(caja);
            const QString donde =
                contenedor && contenedor->widget() == caja ? contenedor->Name : QStringLiteral("the client area");
            fuera << QStringLiteral("%1 \"%2\": %3 at %4..%5 x %6..%7 px, %8 %9..%10 x %11..%12")
                         .arg(name, form->Caption(), control)
                         .arg(r.left()).arg(r.right() + 1).arg(r.top()).arg(r.bottom() + 1)
                         .arg(donde)
                         .arg(area.left()).arg(area.right() + 1).arg(area.top()).arg(area.bottom() + 1);
        }
        form->Destroy();
    }
    return fuera;
}

namespace {

// A font as the table of a program would declare it.
QString Declaracion(const QFont& f)
{
    QStringList estilo;
    if (f.bold())
        estilo << QStringLiteral("letra::Negrita");
    if (f.italic())
        estilo << QStringLiteral("letra::Cursiva");
    // The design name that stands for the installed face.
    QString nombre = f.family();
    for (const char* design : {"Arial", "Arial Narrow", "Courier New", "Times New Roman"})
        if (FontFamilyFor(QString::fromLatin1(design)) == f.family())
            nombre = QString::fromLatin1(design);
    return QStringLiteral("{\"%1\", %2%3}")
        .arg(nombre)
        .arg(f.pointSizeF())
        .arg(estilo.isEmpty() ? QString() : QStringLiteral(", ") + estilo.join(QStringLiteral(" | ")));
}

// Whether a widget draws text in its font, and the texts it shows now
// (captions without their access-key marks).
bool DrawsText(QWidget* w, QStringList& texts)
{
    auto caption = [](QString s) { return s.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&'); };
    if (dynamic_cast<Line*>(w) || dynamic_cast<Shape*>(w) || dynamic_cast<PictureBox*>(w) || dynamic_cast<Image*>(w))
        return false;
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        texts << caption(b->text());
    else if (auto* l = qobject_cast<QLabel*>(w))
        texts << caption(l->text());
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        texts << e->text();
    else if (auto* t = qobject_cast<QPlainTextEdit*>(w))
        texts << t->toPlainText();
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        texts << t->toPlainText();
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        texts << caption(g->title());
    else if (auto* l = qobject_cast<QListWidget*>(w))
        for (int i = 0; i < l->count(); ++i)
            texts << l->item(i)->text();
    else if (auto* c = qobject_cast<QComboBox*>(w))
        for (int i = 0; i < c->count(); ++i)
            texts << c->itemText(i);
    else if (auto* m = qobject_cast<QMenuBar*>(w))
        for (QAction* a : m->actions())
            texts << caption(a->text());
    else if (!dynamic_cast<Control*>(w))
        return false; // containers, scroll bars, viewports
    if (auto* c = dynamic_cast<Control*>(w))
        texts << caption(c->AccessCaption());
    return true;
}

} // namespace

namespace {

// The fonts that text-drawing widgets are given while a window loads: a
// font given in the design and replaced in Form_Load has had its face
// looked up in between (an edit box lays its text out at once).
class FontWatcher : public QObject {
public:
    std::vector<std::pair<QFont, QString>> given; // font, widget

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FontChange && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            QStringList texts;
            if (DrawsText(w, texts))
                given.emplace_back(w->font(), Place(w));
        }
        return false;
    }
    static QString Place(const QWidget* w)
    {
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    }
};

} // namespace

QStringList UndeclaredFonts(Program& program)
{
    // Every window first: the main menu declares the program's fonts.
    struct Uso {
        QFont font;
        QStringList donde;
        QString caracteres; // shown once loaded
    };
    std::vector<Uso> usos;
    auto uso = [&](QFont f, const QString& lugar) -> Uso& {
        f.setUnderline(false);
        f.setStrikeOut(false);
        auto it = std::find_if(usos.begin(), usos.end(), [&](const Uso& u) { return u.font == f; });
        if (it == usos.end())
            it = usos.insert(usos.end(), Uso{f, {}, {}});
        if (!it->donde.contains(lugar))
            it->donde << lugar;
        return *it;
    };
    for (const QString& name : program.WindowNames()) {
        Form* form = program.WindowByName(name);
        if (!form)
            continue;
        FontWatcher watcher;
        qApp->installEventFilter(&watcher);
        form->Show();
        qApp->removeEventFilter(&watcher);
        if (!form->IsLoaded())
            continue;
        for (const auto& [font, widget] : watcher.given)
            uso(font, name + u'.' + widget);
        for (QWidget* w : form->window()->findChildren<QWidget*>()) {
            QStringList texts;
            if (!DrawsText(w, texts))
                continue;
            Uso& u = uso(w->font(), name + u'.' + FontWatcher::Place(w));
            for (const QString& t : texts)
                for (QChar ch : t)
                    if (ch.isPrint() && !ch.isSpace() && !u.caracteres.contains(ch))
                        u.caracteres += ch;
        }
        form->Destroy();
    }

    QStringList faltan;
    const std::vector<TipoDeLetra>& tipos = program.DesignFonts();
    for (const Uso& u : usos) {
        const auto t = std::find_if(tipos.begin(), tipos.end(), [&](const TipoDeLetra& t) { return t.Covers(u.font); });
        const QString donde = u.donde.mid(0, 4).join(u", ") + (u.donde.size() > 4 ? QStringLiteral(", ...") : QString());
        if (t == tipos.end()) {
            faltan << QStringLiteral("%1 is not declared (%2)").arg(Declaracion(u.font), donde);
            continue;
        }
        QString fuera;
        for (QChar ch : u.caracteres)
            if (!t->Muestra().contains(ch))
                fuera += ch;
        if (!fuera.isEmpty())
            faltan << QStringLiteral("%1 shows \"%2\", not drawn ahead (%3)").arg(Declaracion(u.font), fuera, donde);
    }
    for (const TipoDeLetra& t : tipos)
        if (std::none_of(usos.begin(), usos.end(), [&](const Uso& u) { return t.Covers(u.font); }))
            faltan << QStringLiteral("%1 is declared but no window uses it").arg(Declaracion(t.Font()));
    return faltan;
}

QList<bool> VisibleTicks(MenuItem* parent)
{
    QList<bool> ticks;
    for (const QAction* a : parent->submenu()->actions())
        ticks << a->isChecked();
    return ticks;
}

QList<bool> Ticks(const MenuArray& list)
{
    QList<bool> ticks;
    for (int i = list.LBound(); i <= list.UBound(); ++i)
        ticks << (list[i] && list[i]->Checked());
    return ticks;
}

} // namespace kv::testing
