// In every window of every program, as the pupil finds it: a right click in
// a box where text is written opens the edit menu (every entry, or only
// "Copiar" and "Seleccionar todo" in a locked box, none on the targets of
// "Tiro al número", whose mouse is the window's) and opening it changes
// nothing; Shift+F10 opens the same menu; no entry of a locked box's menu
// changes its text or the window; Ctrl+Z takes back the pupil's last key
// and Ctrl+Y brings it again; Alt with a letter that nothing takes types
// nothing; and Ctrl+Z after "&Continuar" never brings back what the pupil
// wrote for the exercise before. A window added to a table is covered here
// with no edit.

#include "common/controls.h"
#include "common/keys.h"
#include "common/testing/testkit.h"
#include "components/division/windows/rejillatexto.h"
#include "kalvori1/comparaciones.h"
#include "kalvori1/tiroalnumero.h"
#include "kalvori4/descomposicion.h"
#include "kalvori4/representacion.h"
#include "tools/programs.h"
#include "tools/tests/support_programa.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QTest>

using kv::tools::NombreDe;
using kv::tools::ProgramaDePrueba;
using kv::tools::ProgramEntry;
using kv::tools::Programs;
using kv::tools::TapadaPorUnaModal;
using kv::tools::Visible;
using kv::tools::Vista;

namespace {

// The edit menu of a box the pupil can write in, and of a locked one.
const QStringList MenuEntero = {QStringLiteral("&Deshacer"), QStringLiteral("-"), QStringLiteral("Cor&tar"),
                                QStringLiteral("&Copiar"),   QStringLiteral("&Pegar"), QStringLiteral("&Eliminar"),
                                QStringLiteral("-"),         QStringLiteral("&Seleccionar todo")};
const QStringList MenuBloqueado = {QStringLiteral("&Copiar"), QStringLiteral("-"), QStringLiteral("&Seleccionar todo")};

// The entries of an open menu, greyed out or not; none when no menu opened.
QStringList Entradas(QMenu* menu)
{
    QStringList entradas = menu ? kv::testing::MenuEntries(menu) : QStringList();
    for (QString& e : entradas)
        e.remove(QStringLiteral(" (off)"));
    return entradas;
}

// Whether `c` is one of the targets of "Tiro al número" (kalvori1's Form7):
// a click on one, with either button, is a shot, so no edit menu opens there.
bool EsDiana(kv::Form& f, const kv::Control& c)
{
    return qobject_cast<kalvori1::Form7*>(&f) && c.Name == u"tbDiana";
}

// Whether the target `c` lies wholly inside its window, where the pupil can
// click it: it is launched beyond the right edge and flies in on a timer.
bool DianaALaVista(const kv::Control& c)
{
    const QWidget* w = c.widget();
    return w->isVisible() && w->parentWidget()->rect().contains(w->geometry());
}

// Whether the window rewrites what "1" and "2" type into `t`, so that Ctrl+Z
// rightly has nothing to take back: each such box with its reason.
bool TecleoCorregido(kv::Form& f, const kv::TextBox& t)
{
    // kalvori4 "Representación gráfica de fracciones": the rectangle takes
    // at most 10 parts, and the window writes "10" over a greater number
    // ("12") from its Change handler: text set by code, a new history.
    return qobject_cast<kalvori4::Form7*>(&f) && t.Name == u"Text4" && t.Index == 0;
}

// Whether the window drops the keys of Ctrl+Z and Ctrl+Y in `t`, so that the
// pupil's last key stays: each such box with its reason. Every other box
// takes its last key back.
bool RechazaDeshacer(kv::Form& f, const kv::TextBox& t)
{
    // kalvori1 "Comparaciones": the box left empty for the answer lets
    // through only the characters of an answer (digits, or a sign).
    if (qobject_cast<kalvori1::Form6*>(&f) && (t.Name == u"Text1" || t.Name == u"Text2" || t.Name == u"Text3"))
        return true;
    // kalvori4 "Descomposición en factores primos": the factor ladder is a
    // template the window writes each key into, and it takes no control
    // character but copy's.
    return qobject_cast<kalvori4::Form6*>(&f) && t.Name == u"TbDesco";
}

// The boxes of a window that the pupil sees and can write in, as it opens.
QList<QPointer<kv::TextBox>> CajasDondeSeEscribe(kv::Form& f)
{
    QList<QPointer<kv::TextBox>> cajas;
    for (kv::Control* c : f.Controls())
        if (auto* t = dynamic_cast<kv::TextBox*>(c); t && !t->Locked() && Visible(f, *t) && t->CanTakeFocus())
            cajas << t;
    return cajas;
}

// A box's text and selection, as the pupil sees them: «text» start+length.
QString EstadoDe(const kv::TextBox* t)
{
    return QStringLiteral("«%1» %2+%3").arg(t->Text()).arg(t->SelStart()).arg(t->SelLength());
}

// The letters that no control of the window (its caption's "&" letter) and
// no title of its menu bar takes as an access key.
QString LetrasLibres(kv::Form& f)
{
    QSet<QChar> tomadas;
    for (kv::Control* c : f.Controls())
        tomadas.insert(kv::AccessKeyOf(c->AccessCaption()));
    for (const QMenuBar* barra : f.window()->findChildren<QMenuBar*>())
        for (const QAction* a : barra->actions())
            tomadas.insert(kv::AccessKeyOf(a->text()));
    QString libres;
    for (char16_t l = u'A'; l <= u'Z'; ++l)
        if (!tomadas.contains(QChar(l)))
            libres += QChar(l);
    return libres;
}

// What the pupil has in front of a window at one moment: every control as
// Vista shows it, the message and input boxes shown so far, the modal
// windows shown and the windows loaded.
class Testigo {
public:
    Testigo(ProgramaDePrueba& programa, const ProgramEntry& entry, kv::Form& f)
        : programa_(programa), entry_(entry), f_(f), vista_(Vista(f, nullptr)),
          mensajes_(programa.Seams().dialogs.messages.size()), entradas_(programa.Seams().dialogs.inputs.size()),
          modales_(programa.Seams().modalShown.size()), abiertas_(entry.app().LoadedForms())
    {
    }

    // What changed since, one line each, headed by `donde`.
    QStringList Cambios(const QString& donde) const
    {
        QStringList cambios;
        const kv::testing::RecordingDialogs& cajas = programa_.Seams().dialogs;
        if (cajas.messages.size() != mensajes_ || cajas.inputs.size() != entradas_)
            cambios << donde + QStringLiteral(": a message or input box was shown");
        if (programa_.Seams().modalShown.size() != modales_ || entry_.app().LoadedForms() != abiertas_)
            cambios << donde + QStringLiteral(": a window opened or closed");
        if (!f_.IsLoaded())
            return cambios;
        const QStringList ahora = Vista(f_, nullptr);
        if (ahora.size() != vista_.size())
            cambios << donde + QStringLiteral(": controls were loaded or unloaded");
        for (qsizetype i = 0; i < std::min(ahora.size(), vista_.size()); ++i)
            if (ahora[i] != vista_[i])
                cambios << QStringLiteral("%1: %2 became %3").arg(donde, vista_[i], ahora[i]);
        return cambios;
    }

private:
    ProgramaDePrueba& programa_;
    const ProgramEntry& entry_;
    kv::Form& f_;
    QStringList vista_;
    qsizetype mensajes_, entradas_, modales_;
    QList<kv::Form*> abiertas_;
};

} // namespace

class TestUndoAndMenu : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { kv::testing::ClearClipboard(); }

    void programs_data() { kv::tools::ProgramasComoFilas(); }

    // A right click in every shown and enabled text box and division grid of
    // every window, as it opens, opens the edit menu: every entry in a box
    // the pupil can write in, "Copiar" and "Seleccionar todo" alone in a
    // locked one, none on a target of "Tiro al número" (the test waits until
    // one has flown into sight, as the pupil does). Dismissed, the menu
    // leaves the window as it was, and no box or window appears.
    // The box has the focus first, as any click into it gives it: what the
    // window does when a box takes the focus (a caption naming the box, a
    // number read from the box left) is no doing of the menu's.
    void everyBoxOpensTheEditMenu_data() { programs_data(); }
    void everyBoxOpensTheEditMenu()
    {
        QFETCH(int, index);
        const ProgramEntry& entry = Programs()[std::size_t(index)];
        ProgramaDePrueba programa(entry);
        QVERIFY(programa.Listo());
        QApplication::clipboard()->setText(QStringLiteral("9"));
        QStringList errores;
        int menus = 0, dianas = 0;
        const QStringList cerradas = programa.CadaVentana([&](const QString& nombre, kv::Form& f) {
            if (TapadaPorUnaModal(f))
                return;
            for (kv::Control* c : f.Controls()) {
                auto* caja = dynamic_cast<kv::TextBox*>(c);
                if (!f.IsLoaded())
                    return;
                if ((!caja && !dynamic_cast<kv::division::RejillaTexto*>(c)) || !Visible(f, *c))
                    continue;
                const QString donde = entry.name + u'.' + nombre + u'.' + NombreDe(*c);
                const bool diana = EsDiana(f, *c);
                // A target is launched out of sight: the test waits until it
                // has flown in, as the pupil does, so that it can be clicked.
                const auto llegada = [&] { return !f.IsLoaded() || !c->widget()->isVisible() || DianaALaVista(*c); };
                if (diana && !QTest::qWaitFor(llegada, 10000))
                    errores << donde + QStringLiteral(": the target never flew in");
                if (!f.IsLoaded())
                    return;
                if (diana && !DianaALaVista(*c))
                    continue;
                dianas += diana;
                c->SetFocus();
                if (!f.IsLoaded())
                    return;
                const QStringList esperado = diana                    ? QStringList()
                                             : caja && caja->Locked() ? MenuBloqueado
                                                                      : MenuEntero;
                const Testigo antes(programa, entry, f);
                QMenu* menu = kv::testing::RightClick(c);
                const QStringList hay = Entradas(menu);
                if (menu) {
                    ++menus;
                    kv::testing::Dismiss(menu);
                }
                if (QApplication::activePopupWidget())
                    errores << donde + QStringLiteral(": the menu stayed open");
                if (hay != esperado)
                    errores << QStringLiteral("%1 opens {%2}, not {%3}")
                                   .arg(donde, hay.join(QStringLiteral(", ")), esperado.join(QStringLiteral(", ")));
                // A click on a target shoots it: the window changes, its own
                // doing.
                if (!diana)
                    errores << antes.Cambios(donde);
            }
        });
        QVERIFY2(cerradas.isEmpty(), qPrintable(cerradas.join(u' ')));
        QVERIFY2(errores.isEmpty(), qPrintable(errores.join(u'\n')));
        QVERIFY(menus > 0);
        if (entry.name == u"kalvori1")
            QVERIFY2(dianas > 0, "no target of \"Tiro al número\" was clicked");
    }

    // Shift+F10, as the keyboard delivers it, opens in every shown and
    // enabled text box and division grid of every window the menu that a
    // right click opens there (none on a target of "Tiro al número");
    // dismissed, it leaves the window as it was.
    void shiftF10OpensTheEditMenu_data() { programs_data(); }
    void shiftF10OpensTheEditMenu()
    {
        QFETCH(int, index);
        const ProgramEntry& entry = Programs()[std::size_t(index)];
        ProgramaDePrueba programa(entry);
        QVERIFY(programa.Listo());
        QApplication::clipboard()->setText(QStringLiteral("9"));
        QStringList errores;
        int menus = 0;
        const QStringList cerradas = programa.CadaVentana([&](const QString& nombre, kv::Form& f) {
            if (TapadaPorUnaModal(f))
                return;
            for (kv::Control* c : f.Controls()) {
                if (!f.IsLoaded())
                    return;
                if ((!dynamic_cast<kv::TextBox*>(c) && !dynamic_cast<kv::division::RejillaTexto*>(c))
                    || !Visible(f, *c))
                    continue;
                const QString donde = entry.name + u'.' + nombre + u'.' + NombreDe(*c);
                c->SetFocus();
                if (!f.IsLoaded())
                    return;
                QStringList esperado;
                if (!EsDiana(f, *c)) {
                    QMenu* menu = kv::testing::RightClick(c);
                    esperado = Entradas(menu);
                    if (menu)
                        kv::testing::Dismiss(menu);
                }
                // Shift goes down first: what the window shows for Shift
                // alone (a column hint) is no doing of the menu's.
                QTest::keyClick(c->focusWidget(), Qt::Key_Shift);
                if (!f.IsLoaded())
                    return;
                const Testigo antes(programa, entry, f);
                QTest::keyClick(c->focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                const QStringList hay = Entradas(menu);
                if (menu) {
                    ++menus;
                    kv::testing::Dismiss(menu);
                }
                if (QApplication::activePopupWidget())
                    errores << donde + QStringLiteral(": the menu stayed open");
                if (hay != esperado)
                    errores << QStringLiteral("%1: Shift+F10 opens {%2}, a right click {%3}")
                                   .arg(donde, hay.join(QStringLiteral(", ")), esperado.join(QStringLiteral(", ")));
                errores << antes.Cambios(donde);
            }
        });
        QVERIFY2(cerradas.isEmpty(), qPrintable(cerradas.join(u' ')));
        QVERIFY2(errores.isEmpty(), qPrintable(errores.join(u'\n')));
        QVERIFY(menus > 0);
    }

    // In every box of every window that the pupil can write in, "1" and
    // then "2" typed: where both keys changed the text, Ctrl+Z takes back
    // the last one (the box as "1" left it, selection included), or both
    // where they typed "12" as one run, each where the other left the caret
    // (the box as it was before "1"). Only the boxes that RechazaDeshacer
    // lists keep the text and selection "2" left, and they must. Ctrl+Y
    // then brings the box back as "2" left it. Whether the box typed the
    // key or the window wrote it in for the pupil makes no difference.
    void everyBoxTakesBackTheLastKey_data() { programs_data(); }
    void everyBoxTakesBackTheLastKey()
    {
        QFETCH(int, index);
        const ProgramEntry& entry = Programs()[std::size_t(index)];
        ProgramaDePrueba programa(entry);
        QVERIFY(programa.Listo());
        QStringList errores;
        int deshechas = 0;
        const QStringList cerradas = programa.CadaVentana([&](const QString& nombre, kv::Form& f) {
            if (TapadaPorUnaModal(f))
                return;
            const QList<QPointer<kv::TextBox>> cajas = CajasDondeSeEscribe(f);
            for (const QPointer<kv::TextBox>& caja : cajas) {
                if (!f.IsLoaded())
                    return;
                if (!caja || !caja->CanTakeFocus() || caja->Locked() || TecleoCorregido(f, *caja))
                    continue;
                const QString donde = entry.name + u'.' + nombre + u'.' + NombreDe(*caja);
                caja->SetFocus();
                const QString texto0 = caja->Text();
                const int inicio0 = caja->SelStart(), largo0 = caja->SelLength();
                const QString s0 = EstadoDe(caja);
                kv::testing::TypeText(caja, QStringLiteral("1"));
                if (!f.IsLoaded() || !caja)
                    return;
                const QString s1 = EstadoDe(caja), texto1 = caja->Text();
                kv::testing::TypeText(caja, QStringLiteral("2"));
                if (!f.IsLoaded() || !caja)
                    return;
                const QString s2 = EstadoDe(caja);
                if (texto1 == texto0 || caja->Text() == texto1)
                    continue;
                ++deshechas;
                // Typed straight: "12" in place of the selection, the caret
                // after it.
                const QString seguido = QString(texto0).replace(inicio0, largo0, QStringLiteral("12"));
                const bool racha = caja->Text() == seguido && caja->SelStart() == inicio0 + 2 && caja->SelLength() == 0;
                if (!caja->CanUndo())
                    errores << QStringLiteral("%1: %2 typed, nothing to take back").arg(donde, s2);
                kv::testing::PressKey(caja, Qt::Key_Z, Qt::ControlModifier, QString(QChar(26)));
                if (!f.IsLoaded() || !caja)
                    return;
                const QString deshecho = EstadoDe(caja);
                const bool rechaza = RechazaDeshacer(f, *caja);
                if (rechaza ? deshecho != s2 : deshecho != s1 && !(racha && deshecho == s0))
                    errores << QStringLiteral("%1%6: from %2, \"1\" gave %3, \"2\" %4; Ctrl+Z gave %5")
                                   .arg(donde, s0, s1, s2, deshecho,
                                        rechaza ? QStringLiteral(" (listed as refusing Ctrl+Z)") : QString());
                kv::testing::PressKey(caja, Qt::Key_Y, Qt::ControlModifier, QString(QChar(25)));
                if (!f.IsLoaded() || !caja)
                    return;
                if (EstadoDe(caja) != s2)
                    errores << QStringLiteral("%1: \"2\" gave %2, Ctrl+Z %3, Ctrl+Y %4")
                                   .arg(donde, s2, deshecho, EstadoDe(caja));
            }
        });
        QVERIFY2(cerradas.isEmpty(), qPrintable(cerradas.join(u' ')));
        QVERIFY2(errores.isEmpty(), qPrintable(errores.join(u'\n')));
        QVERIFY(deshechas > 0);
    }

    // What comes in from outside at a place of its own is one step in
    // every box the pupil writes in: an input method's correction (a
    // commit in place of the character before the caret) and an assistive
    // tool's writing through the accessibility interface (at the caret).
    // From the box as "1" typed left it, Ctrl+Z brings that state back
    // whole, and Ctrl+Y the text as the text from outside left it (the
    // caret goes where the window's rule puts it after the key); a box
    // that drops Ctrl+Z and Ctrl+Y keeps it.
    void textFromOutsideIsOneStepInEveryBox_data() { programs_data(); }
    void textFromOutsideIsOneStepInEveryBox()
    {
        QFETCH(int, index);
        const ProgramEntry& entry = Programs()[std::size_t(index)];
        ProgramaDePrueba programa(entry);
        QVERIFY(programa.Listo());
        QStringList errores;
        int escritas = 0;
        const QStringList cerradas = programa.CadaVentana([&](const QString& nombre, kv::Form& f) {
            if (TapadaPorUnaModal(f))
                return;
            const QList<QPointer<kv::TextBox>> cajas = CajasDondeSeEscribe(f);
            for (const QPointer<kv::TextBox>& caja : cajas) {
                for (const char* via : {"método de entrada", "herramienta de accesibilidad"}) {
                    if (!f.IsLoaded())
                        return;
                    if (!caja || !caja->CanTakeFocus() || caja->Locked() || TecleoCorregido(f, *caja))
                        break;
                    const QString donde = QStringLiteral("%1.%2.%3 (%4)")
                                              .arg(entry.name, nombre, NombreDe(*caja), QString::fromUtf8(via));
                    caja->SetFocus();
                    kv::testing::TypeText(caja, QStringLiteral("1"));
                    if (!f.IsLoaded() || !caja)
                        return;
                    const QString s1 = EstadoDe(caja), texto1 = caja->Text();
                    if (via == std::string_view("método de entrada")) {
                        QInputMethodEvent correccion;
                        correccion.setCommitString(QStringLiteral("2"), -1, 1);
                        QApplication::sendEvent(caja->focusWidget(), &correccion);
                    } else {
                        kv::testing::WriteAsAssistiveTool(caja, QStringLiteral("2"));
                    }
                    if (!f.IsLoaded() || !caja)
                        return;
                    const QString s2 = EstadoDe(caja), texto2 = caja->Text();
                    if (texto2 == texto1)
                        continue;
                    ++escritas;
                    kv::testing::PressKey(caja, Qt::Key_Z, Qt::ControlModifier, QString(QChar(26)));
                    if (!f.IsLoaded() || !caja)
                        return;
                    const QString deshecho = EstadoDe(caja);
                    if (deshecho != (RechazaDeshacer(f, *caja) ? s2 : s1))
                        errores << QStringLiteral("%1: \"1\" gave %2, then %3; Ctrl+Z gave %4")
                                       .arg(donde, s1, s2, deshecho);
                    kv::testing::PressKey(caja, Qt::Key_Y, Qt::ControlModifier, QString(QChar(25)));
                    if (!f.IsLoaded() || !caja)
                        return;
                    if (caja->Text() != texto2)
                        errores << QStringLiteral("%1: %2, Ctrl+Z %3, Ctrl+Y %4").arg(donde, s2, deshecho, EstadoDe(caja));
                }
            }
        });
        QVERIFY2(cerradas.isEmpty(), qPrintable(cerradas.join(u' ')));
        QVERIFY2(errores.isEmpty(), qPrintable(errores.join(u'\n')));
        QVERIFY(escritas > 0);
    }

    // Alt with a letter that no control of the window and no title of its
    // menu bar takes, pressed as the keyboard delivers it (the shortcut
    // check first) in every box that takes the focus, one-line or
    // multi-line, locked or not, and in every division grid, types nothing
    // and leaves the window as it was; no menu opens.
    void altWithAFreeLetterTypesNothing_data() { programs_data(); }
    void altWithAFreeLetterTypesNothing()
    {
        QFETCH(int, index);
        const ProgramEntry& entry = Programs()[std::size_t(index)];
        ProgramaDePrueba programa(entry);
        QVERIFY(programa.Listo());
        QStringList errores;
        int pulsadas = 0;
        const QStringList cerradas = programa.CadaVentana([&](const QString& nombre, kv::Form& f) {
            if (TapadaPorUnaModal(f))
                return;
            const QString libres = LetrasLibres(f);
            if (libres.isEmpty())
                return;
            for (kv::Control* c : f.Controls()) {
                if (!f.IsLoaded())
                    return;
                if ((!dynamic_cast<kv::TextBox*>(c) && !dynamic_cast<kv::division::RejillaTexto*>(c))
                    || !Visible(f, *c) || !c->CanTakeFocus())
                    continue;
                // Each box its letter, so that the window's free letters are
                // tried in turn.
                const QChar letra = libres.at(pulsadas % libres.size());
                ++pulsadas;
                const QString donde =
                    QStringLiteral("%1.%2.%3, Alt+%4").arg(entry.name, nombre, NombreDe(*c), QString(letra));
                c->SetFocus();
                if (!f.IsLoaded())
                    return;
                const Testigo antes(programa, entry, f);
                QTest::keyClick(c->focusWidget(), Qt::Key(letra.unicode()), Qt::AltModifier);
                if (QWidget* abierto = QApplication::activePopupWidget()) {
                    errores << donde + QStringLiteral(": a menu opened");
                    abierto->close();
                }
                errores << antes.Cambios(donde);
            }
        });
        QVERIFY2(cerradas.isEmpty(), qPrintable(cerradas.join(u' ')));
        QVERIFY2(errores.isEmpty(), qPrintable(errores.join(u'\n')));
        QVERIFY(pulsadas > 0);
    }

    // Every entry of a locked box's edit menu, chosen with its whole text
    // selected and "9" on the clipboard, leaves its text and the window as
    // they were: the entries that would change it are absent. "Copiar"
    // copies the text, when there is any. The box has the focus first, as
    // above.
    void aLockedBoxKeepsItsTextWhateverIsChosen_data() { programs_data(); }
    void aLockedBoxKeepsItsTextWhateverIsChosen()
    {
        QFETCH(int, index);
        const ProgramEntry& entry = Programs()[std::size_t(index)];
        ProgramaDePrueba programa(entry);
        QVERIFY(programa.Listo());
        const QStringList elecciones = {QStringLiteral("&Deshacer"), QStringLiteral("Cor&tar"),
                                        QStringLiteral("&Copiar"),   QStringLiteral("&Pegar"),
                                        QStringLiteral("&Eliminar"), QStringLiteral("&Seleccionar todo")};
        QStringList errores;
        int copiadas = 0;
        const QStringList cerradas = programa.CadaVentana([&](const QString& nombre, kv::Form& f) {
            if (TapadaPorUnaModal(f))
                return;
            for (kv::Control* c : f.Controls()) {
                auto* caja = dynamic_cast<kv::TextBox*>(c);
                if (!caja || !caja->Locked() || !Visible(f, *c))
                    continue;
                caja->SetFocus();
                if (!f.IsLoaded())
                    return;
                const QString texto = caja->Text();
                caja->SetSelStart(0);
                caja->SetSelLength(int(texto.size()));
                const Testigo antes(programa, entry, f);
                for (const QString& eleccion : elecciones) {
                    const QString donde =
                        QStringLiteral("%1.%2.%3, %4").arg(entry.name, nombre, NombreDe(*c), eleccion);
                    QApplication::clipboard()->setText(QStringLiteral("9"));
                    const bool elegida = kv::testing::ChooseFromEditMenu(caja, eleccion);
                    if (!f.IsLoaded()) {
                        errores << donde + QStringLiteral(": the window closed");
                        return;
                    }
                    if (caja->Text() != texto)
                        errores << QStringLiteral("%1: «%2» became «%3»").arg(donde, texto, caja->Text());
                    if (eleccion == u"&Copiar") {
                        const bool copia = !texto.isEmpty() && !EsDiana(f, *caja);
                        copiadas += copia;
                        if (elegida != copia || (copia && QApplication::clipboard()->text() != texto))
                            errores << QStringLiteral("%1: chosen %2, the clipboard holds «%3»")
                                           .arg(donde, elegida ? QStringLiteral("yes") : QStringLiteral("no"),
                                                QApplication::clipboard()->text());
                    }
                }
                errores << antes.Cambios(QStringLiteral("%1.%2.%3").arg(entry.name, nombre, NombreDe(*c)));
            }
        });
        QVERIFY2(cerradas.isEmpty(), qPrintable(cerradas.join(u' ')));
        QVERIFY2(errores.isEmpty(), qPrintable(errores.join(u'\n')));
        QVERIFY(copiadas > 0);
    }

    // The pupil writes "12" into every box of the window open to writing,
    // clicks "&Continuar" with the mouse, and presses Ctrl+Z in each box
    // (with the key's character and without it): each box that "&Continuar"
    // gave a new text keeps that text. A box it left alone still holds the
    // pupil's typing, which Ctrl+Z may rightly take back: it is not checked.
    void undoAfterContinuarLeavesTheNewExercise_data() { programs_data(); }
    void undoAfterContinuarLeavesTheNewExercise()
    {
        QFETCH(int, index);
        const ProgramEntry& entry = Programs()[std::size_t(index)];
        ProgramaDePrueba programa(entry);
        QVERIFY(programa.Listo());
        QStringList errores;
        int nuevas = 0;
        const QStringList cerradas = programa.CadaVentana([&](const QString& nombre, kv::Form& f) {
            if (TapadaPorUnaModal(f))
                return;
            kv::CommandButton* continuar = nullptr;
            QList<QPointer<kv::TextBox>> cajas;
            for (kv::Control* c : f.Controls()) {
                auto* b = dynamic_cast<kv::CommandButton*>(c);
                if (b && !continuar && b->Caption() == u"&Continuar" && Visible(f, *b))
                    continuar = b;
                auto* t = dynamic_cast<kv::TextBox*>(c);
                if (t && !t->Locked() && t->CanTakeFocus())
                    cajas << t;
            }
            if (!continuar || cajas.isEmpty())
                return;
            const QString ventana = entry.name + u'.' + nombre;
            for (const QPointer<kv::TextBox>& caja : cajas) {
                if (!f.IsLoaded())
                    return;
                if (!caja || !caja->CanTakeFocus())
                    continue;
                caja->SetFocus();
                kv::testing::TypeText(caja, QStringLiteral("12"));
            }
            if (!f.IsLoaded())
                return;
            QStringList tecleado;
            for (const QPointer<kv::TextBox>& caja : cajas)
                tecleado << (caja ? caja->Text() : QString());
            kv::testing::MouseClick(continuar->widget());
            if (!f.IsLoaded())
                return;
            QStringList dejado;
            for (const QPointer<kv::TextBox>& caja : cajas)
                dejado << (caja ? caja->Text() : QString());
            for (qsizetype i = 0; i < cajas.size(); ++i) {
                kv::TextBox* caja = cajas[i];
                if (!caja || dejado[i] == tecleado[i] || !caja->CanTakeFocus())
                    continue;
                ++nuevas;
                const QString donde = ventana + u'.' + NombreDe(*caja);
                caja->SetFocus();
                kv::testing::PressKey(caja, Qt::Key_Z, Qt::ControlModifier, QString(QChar(26)));
                if (!f.IsLoaded())
                    return;
                if (caja->Text() != dejado[i])
                    errores << QStringLiteral("%1: Ctrl+Z turned «%2» into «%3»").arg(donde, dejado[i], caja->Text());
                kv::testing::PressKey(caja, Qt::Key_Z, Qt::ControlModifier);
                if (!f.IsLoaded())
                    return;
                if (caja->Text() != dejado[i])
                    errores << QStringLiteral("%1: Ctrl+Z without its character turned «%2» into «%3»")
                                   .arg(donde, dejado[i], caja->Text());
            }
        });
        QVERIFY2(cerradas.isEmpty(), qPrintable(cerradas.join(u' ')));
        QVERIFY2(errores.isEmpty(), qPrintable(errores.join(u'\n')));
        if (nuevas == 0)
            QSKIP("no window whose \"&Continuar\" gives a box the pupil writes in a new text");
    }
};

QTEST_MAIN(TestUndoAndMenu)
#include "test_undo_and_menu.moc"
