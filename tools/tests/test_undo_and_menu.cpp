// In every window of every program, as the pupil finds it: a right click in
// a box where text is written opens the edit menu (every entry, or only
// "Copiar" and "Seleccionar todo" in a locked box, none where the window
// takes the box's mouse itself) and opening it changes nothing; no entry of
// a locked box's menu changes its text or the window; and Ctrl+Z after
// "&Continuar" never brings back what the pupil wrote for the exercise
// before. A window added to a table is covered here with no edit.

#include "common/controls.h"
#include "common/testing/testkit.h"
#include "components/division/windows/rejillatexto.h"
#include "tools/programs.h"
#include "tools/tests/support_programa.h"

#include <QApplication>
#include <QClipboard>
#include <QPointer>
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
                                QStringLiteral("-"),         QStringLiteral("Seleccionar &todo")};
const QStringList MenuBloqueado = {QStringLiteral("&Copiar"), QStringLiteral("-"), QStringLiteral("Seleccionar &todo")};

// The entries of an open menu, greyed out or not; none when no menu opened.
QStringList Entradas(QMenu* menu)
{
    QStringList entradas = menu ? kv::testing::MenuEntries(menu) : QStringList();
    for (QString& e : entradas)
        e.remove(QStringLiteral(" (off)"));
    return entradas;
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
    // locked one, none where the window takes the box's mouse. Dismissed,
    // the menu leaves the window as it was, and no box or window appears.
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
        int menus = 0;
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
                c->SetFocus();
                if (!f.IsLoaded())
                    return;
                const QStringList esperado = c->HasMouseHandler()     ? QStringList()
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
                errores << antes.Cambios(donde);
            }
        });
        QVERIFY2(cerradas.isEmpty(), qPrintable(cerradas.join(u' ')));
        QVERIFY2(errores.isEmpty(), qPrintable(errores.join(u'\n')));
        QVERIFY(menus > 0);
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
                                        QStringLiteral("&Eliminar"), QStringLiteral("Seleccionar &todo")};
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
                        const bool copia = !texto.isEmpty() && !caja->HasMouseHandler();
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
