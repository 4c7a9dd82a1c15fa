// In every multi-line box that the pupil or the teacher can write in, in
// every window of every program, the line that holds the caret stays on the
// page after each typed key and after each paste, at the size the window
// gives the box: the page scrolls down (and sideways, in a box whose lines
// do not wrap) to follow the caret, and a page that shows its whole text
// does not scroll at all.

#include "common/controls.h"
#include "common/testing/testkit.h"
#include "tools/programs.h"
#include "tools/tests/support_programa.h"

#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <map>
#include <utility>

using kv::testing::PasteWay;
using kv::tools::NombreDe;
using kv::tools::ProgramaDePrueba;
using kv::tools::ProgramEntry;
using kv::tools::Programs;

namespace {

// Keys typed into a box before giving up on filling two pages.
constexpr int MaxTeclas = 400;
// Keys in a row that leave the text as it was: the box takes no more.
constexpr int TeclasEnBalde = 24;
// Backspaces pressed at the end of what was typed.
constexpr int Retrocesos = 4;

// The height the box's text needs against the height of its page, as its
// editor lays the text out; whether it needs at least two pages.
bool LlenaDosPaginas(kv::TextBox* caja)
{
    auto* plain = qobject_cast<QPlainTextEdit*>(caja->focusWidget());
    if (!plain)
        return true;
    const QRect pagina = plain->viewport()->rect();
    const int dos = 2 * pagina.height();
    return kv::PageHeightNeeded(plain->toPlainText(), plain->font(), plain->document()->defaultTextOption(),
                                pagina.width(), plain->document()->documentMargin(), dos)
        >= dos;
}

// The end of the box's text, for a failure message, each line break as ⏎.
QString Cola(kv::TextBox* caja)
{
    return caja->Text().right(24).replace(QStringLiteral("\r\n"), QStringLiteral("⏎"));
}

// What is typed: digits and blanks, so that lines wrap. In a scratch box,
// where Enter starts a new line, a line wider than most pages (the page
// scrolls to the right, where lines do not wrap) and then short ones (back
// to the left, and down).
const QString Cifras = QStringLiteral("1234567890 ");
const QString Borrador = Cifras.repeated(8) + QStringLiteral("\r1\r2\r3\r4\r5\r6\r7\r8\r9\r");

// What is pasted: a long line, and many short lines.
const std::pair<QString, const char*> Pegados[] = {
    {Cifras.repeated(40), "a long line"},
    {[] {
         QStringList l;
         for (int i = 0; i < 40; ++i)
             l << QString::number(1000 + i);
         return l.join(QStringLiteral("\r\n"));
     }(),
     "many lines"},
};

} // namespace

class TestCaretInView : public QObject {
    Q_OBJECT

private slots:
    // Each program, and the multi-line boxes that must be among those tried
    // (a program whose every answer box is a single line has none).
    void programs_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("cajas");
        const std::map<QString, QStringList> cajas{
            {QStringLiteral("kalvori2"), {QStringLiteral("DLGProblemas.Text1")}},
            {QStringLiteral("kalvori3"), {QStringLiteral("DLGProblemas.Text1")}},
            {QStringLiteral("kalvori4"), {QStringLiteral("Form6.TbDesco")}},
            {QStringLiteral("kalvori5"), {QStringLiteral("Form5.Text3")}},
            {QStringLiteral("kalvori6"), {QStringLiteral("Form4.TbNotas")}},
            {QStringLiteral("kalvori7"), {QStringLiteral("DLGProblemas.Text1")}},
        };
        for (int i = 0; i < int(Programs().size()); ++i) {
            const QString& nombre = Programs()[std::size_t(i)].name;
            const auto it = cajas.find(nombre);
            QTest::newRow(qPrintable(nombre)) << i << (it == cajas.end() ? QStringList() : it->second);
        }
    }

    void caretStaysInViewAsThePupilTypesAndPastes_data() { programs_data(); }
    void caretStaysInViewAsThePupilTypesAndPastes()
    {
        QFETCH(int, index);
        QFETCH(QStringList, cajas);
        const ProgramEntry& entry = Programs()[std::size_t(index)];
        ProgramaDePrueba programa(entry);
        QVERIFY(programa.Listo());
        QStringList errores;
        QStringList probadas;
        const QStringList cerradas = programa.CadaVentana([&](const QString& nombre, kv::Form& f) {
            for (kv::Control* c : f.Controls()) {
                // A window that unloads takes its controls with it.
                if (!f.IsLoaded())
                    return;
                auto* caja = dynamic_cast<kv::TextBox*>(c);
                if (!caja || !caja->MultiLine() || caja->Locked() || !c->CanTakeFocus())
                    continue;
                const QString rotulo = entry.name + u'.' + nombre + u'.' + NombreDe(*c);
                probadas << nombre + u'.' + NombreDe(*c);
                const QString antes = caja->Text();
                auto mira = [&](const QString& que) {
                    if (!f.IsLoaded())
                        return;
                    if (const QString fuera = kv::testing::CaretOutOfView(caja); !fuera.isEmpty())
                        errores << QStringLiteral("%1: %2 («%3»): %4").arg(rotulo, que, Cola(caja), fuera);
                };

                // Typing at the end until the text needs two pages. Enter
                // only where it types a line break (no KeyPress handler: the
                // scratch boxes), since elsewhere it may answer.
                const QString& teclas = caja->HasKeyPressHandler() ? Cifras : Borrador;
                c->SetFocus();
                kv::testing::PressKey(c, Qt::Key_End, Qt::ControlModifier);
                // A caret on the empty last line of a page that shows the
                // whole text moves nothing.
                mira(QStringLiteral("Ctrl+End"));
                int n = 0;
                for (int enBalde = 0;
                     n < MaxTeclas && enBalde < TeclasEnBalde && f.IsLoaded() && !LlenaDosPaginas(caja); ++n) {
                    const QString previo = caja->Text();
                    kv::testing::TypeText(c, teclas.at(n % teclas.size()));
                    mira(QStringLiteral("key %1").arg(n + 1));
                    enBalde = f.IsLoaded() && caja->Text() == previo ? enBalde + 1 : 0;
                }
                for (int i = 0; i < Retrocesos && f.IsLoaded(); ++i) {
                    kv::testing::PressKey(c, Qt::Key_Backspace);
                    mira(QStringLiteral("key %1").arg(++n));
                }

                // Pasting at the end of the text the box opened with.
                for (const auto& [via, way] : kv::testing::PasteWays()) {
                    if (way == PasteWay::Drop || way == PasteWay::Call || !kv::tools::LlegaLaVia(f, way))
                        continue;
                    for (const auto& [pegado, que] : Pegados) {
                        if (!f.IsLoaded())
                            break;
                        caja->SetText(antes);
                        c->SetFocus();
                        kv::testing::PressKey(c, Qt::Key_End, Qt::ControlModifier);
                        kv::testing::PasteBy(c, way, pegado);
                        mira(QStringLiteral("%1 pasted by %2").arg(QLatin1String(que), QString::fromUtf8(via)));
                    }
                }
                // Leaving the box validates nothing that was typed.
                if (f.IsLoaded())
                    caja->SetText(antes);
            }
        });
        QVERIFY2(cerradas.isEmpty(), qPrintable(cerradas.join(u' ')));
        QVERIFY2(errores.isEmpty(), qPrintable(errores.join(u'\n')));
        for (const QString& caja : cajas)
            QVERIFY2(probadas.contains(caja),
                     qPrintable(caja + QStringLiteral(" was not tried; tried: ") + probadas.join(u' ')));
    }
};

QTEST_MAIN(TestCaretInView)
#include "test_caret_in_view.moc"
