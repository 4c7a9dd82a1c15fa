// Every program of the build: its menu table is consistent, every window it
// declares loads, shows, renders and unloads, and its menu's last button
// ends it once; every window opens with its texts whole; in every window
// the pupil can type only into the boxes meant
// for answers and data, each label's access key takes the focus into the
// box it labels, and a paste into any box is one act that brings in no
// control character; and where a typed key empties the verdict on the old
// answer, a paste that changes the answer empties it too. A window added to
// a table is covered here with no edit.

#include "common/controls.h"
#include "common/keys.h"
#include "common/testing/testkit.h"
#include "components/division/windows/rejillatexto.h"
#include "tools/programs.h"
#include "tools/tests/support_programa.h"

#include <QSet>
#include <QTest>
#include <map>

using kv::tools::NombreDe;
using kv::tools::ProgramaDePrueba;
using kv::tools::ProgramEntry;
using kv::tools::Programs;
using kv::tools::Visible;
using kv::tools::Vista;

namespace {

// Where a control lies in its window's client area.
QRect Sitio(kv::Form& f, const kv::Control& c)
{
    const QWidget* w = c.widget();
    return QRect(w->mapTo(f.window(), QPoint(0, 0)), w->size());
}

// The control a label names: the nearest one that can take the focus, to its
// right on the same line or below it in the same column, as the pupil reads
// the window. Null when none stands there.
kv::Control* CajaEtiquetada(kv::Form& f, kv::Control* etiqueta)
{
    const QRect e = Sitio(f, *etiqueta);
    kv::Control* mejor = nullptr;
    int distancia = 0;
    for (kv::Control* c : f.Controls()) {
        if (c == etiqueta || c->AccessKeyFocusesNext() || !c->CanTakeFocus())
            continue;
        const QRect r = Sitio(f, *c);
        const bool mismaLinea = r.top() < e.bottom() && r.bottom() > e.top() && r.left() >= e.center().x();
        const bool mismaColumna = r.left() < e.right() && r.right() > e.left() && r.top() >= e.center().y();
        if (!mismaLinea && !mismaColumna)
            continue;
        const int d = mismaLinea ? std::max(0, r.left() - e.right()) : std::max(0, r.top() - e.bottom());
        if (!mejor || d < distancia) {
            mejor = c;
            distancia = d;
        }
    }
    return mejor;
}

// The boxes of each window where the pupil or the teacher writes (answers,
// data, scratch work), as "program.window". "A|B" means exactly one of them
// (the gap that the exercise leaves). A window not listed has none.
const std::map<QString, QStringList>& CajasDeEscritura()
{
    static const std::map<QString, QStringList> cajas{
        {QStringLiteral("kalvori1.Form2"), {QStringLiteral("Text3")}},
        {QStringLiteral("kalvori1.Form3"),
         {QStringLiteral("Text3(0)"), QStringLiteral("Text3(1)"), QStringLiteral("Text3(2)"),
          QStringLiteral("Text3(3)"), QStringLiteral("Text3(4)"), QStringLiteral("Text3(5)"),
          QStringLiteral("Text3(6)"), QStringLiteral("Text3(7)"), QStringLiteral("Text3(8)")}},
        {QStringLiteral("kalvori1.Form4"), {QStringLiteral("Text3")}},
        {QStringLiteral("kalvori1.Form5"), {QStringLiteral("Text3")}},
        {QStringLiteral("kalvori1.Form6"), {QStringLiteral("Text1|Text2|Text3")}},
        {QStringLiteral("kalvori2.Form2"), {QStringLiteral("Text3")}},
        {QStringLiteral("kalvori2.Form3"), {QStringLiteral("Text3")}},
        {QStringLiteral("kalvori2.Form4"), {QStringLiteral("Text2"), QStringLiteral("Text3"), QStringLiteral("Text5")}},
        {QStringLiteral("kalvori2.Form6"), {QStringLiteral("Text2(4)")}},
        {QStringLiteral("kalvori2.Form7"), {QStringLiteral("TBRespuesta")}},
        {QStringLiteral("kalvori2.Form8"), {QStringLiteral("TBDatos(0)|TBDatos(2)")}},
        {QStringLiteral("kalvori2.Form9"), {QStringLiteral("TBResult")}},
        {QStringLiteral("kalvori2.DLGProblemas"), {QStringLiteral("Text1"), QStringLiteral("Text2"), QStringLiteral("Text3")}},
        {QStringLiteral("kalvori2.FormColoSuma"),
         {QStringLiteral("TbResultado"), QStringLiteral("TbSumando(0)"), QStringLiteral("TbSumando(1)"),
          QStringLiteral("TbSumando(2)"), QStringLiteral("TbSumando(3)")}},
        {QStringLiteral("kalvori3.Form3"),
         {QStringLiteral("TBResultado"), QStringLiteral("TbParcial(0)"), QStringLiteral("TbParcial(1)")}},
        {QStringLiteral("kalvori3.Form4"), {QStringLiteral("Text3(0)"), QStringLiteral("Text3(2)")}},
        {QStringLiteral("kalvori3.Form6"), {QStringLiteral("Text3")}},
        {QStringLiteral("kalvori3.FormProblemas"), {QStringLiteral("TBRespuesta")}},
        {QStringLiteral("kalvori3.DLGProblemas"), {QStringLiteral("Text1"), QStringLiteral("Text2"), QStringLiteral("Text3")}},
        {QStringLiteral("kalvori3.FRMCombi"), {QStringLiteral("TBCálculos"), QStringLiteral("TBResultado")}},
        {QStringLiteral("kalvori3.FrmCarrera"), {QStringLiteral("TBResultado")}},
        {QStringLiteral("kalvori3.FrmMultHuecos"), {QStringLiteral("TbTermin(1)")}},
        {QStringLiteral("kalvori3.FrmMultidivi"), {QStringLiteral("Text3(0)"), QStringLiteral("Text3(1)"), QStringLiteral("Text3(2)")}},
        {QStringLiteral("kalvori4.Form2"), {QStringLiteral("Text1(4)"), QStringLiteral("Text1(5)")}},
        {QStringLiteral("kalvori4.Form3"), {QStringLiteral("Text1(4)"), QStringLiteral("Text1(5)")}},
        {QStringLiteral("kalvori4.Form4"), {QStringLiteral("Text1(4)"), QStringLiteral("Text1(5)")}},
        {QStringLiteral("kalvori4.Form5"), {QStringLiteral("Text1(4)"), QStringLiteral("Text1(5)")}},
        {QStringLiteral("kalvori4.Form6"), {QStringLiteral("TbDesco"), QStringLiteral("TbValor")}},
        {QStringLiteral("kalvori4.Form7"), {QStringLiteral("Text4(0)")}},
        {QStringLiteral("kalvori4.Form8"), {QStringLiteral("Text6")}},
        {QStringLiteral("kalvori4.Form9"), {QStringLiteral("Text1(4)"), QStringLiteral("Text2(4)")}},
        {QStringLiteral("kalvori4.FRExpresa"),
         {QStringLiteral("TBFrac(0)"), QStringLiteral("TBFrac(1)"), QStringLiteral("TBFrac(2)"),
          QStringLiteral("TBFrac(3)"), QStringLiteral("TBFrac(4)"), QStringLiteral("TBFrac(5)")}},
        {QStringLiteral("kalvori4.FrmComun"),
         {QStringLiteral("TBMedi(0)"), QStringLiteral("TBMedi(1)"), QStringLiteral("TBMedi(2)"),
          QStringLiteral("TBMedi(3)"), QStringLiteral("TBFin(0)"), QStringLiteral("TBFin(1)"),
          QStringLiteral("TBFin(2)"), QStringLiteral("TBFin(3)")}},
        {QStringLiteral("kalvori5.Form2"), {QStringLiteral("Text3")}},
        {QStringLiteral("kalvori5.Form3"), {QStringLiteral("Text3")}},
        {QStringLiteral("kalvori5.Form4"),
         {QStringLiteral("TbParcial(0)"), QStringLiteral("TbParcial(1)"), QStringLiteral("TbResultado")}},
        {QStringLiteral("kalvori5.Form5"), {QStringLiteral("Text3")}},
        {QStringLiteral("kalvori5.FrmUnidad"), {QStringLiteral("TBRespuesta")}},
        {QStringLiteral("kalvori5.FormColoSuma"),
         {QStringLiteral("TbResultado"), QStringLiteral("TbSumando(0)"), QStringLiteral("TbSumando(1)"),
          QStringLiteral("TbSumando(2)"), QStringLiteral("TbSumando(3)")}},
        {QStringLiteral("kalvori5.DLGProductos"), {QStringLiteral("TBDatos(0)"), QStringLiteral("TBDatos(1)"), QStringLiteral("TBDatos(2)")}},
        {QStringLiteral("kalvori6.Form2"), {QStringLiteral("Text3")}},
        {QStringLiteral("kalvori6.Form3"), {QStringLiteral("Text3")}},
        {QStringLiteral("kalvori6.Form4"), {QStringLiteral("TbNotas"), QStringLiteral("tbRespuesta")}},
        {QStringLiteral("kalvori6.FormComplej"), {QStringLiteral("Text2")}},
        {QStringLiteral("kalvori7.Form2"), {QStringLiteral("Text2")}},
        {QStringLiteral("kalvori7.FormProblemas"), {QStringLiteral("TBRespuesta")}},
        {QStringLiteral("kalvori7.DLGProblemas"), {QStringLiteral("Text1"), QStringLiteral("Text2"), QStringLiteral("Text3")}},
    };
    return cajas;
}

// The text pasted into every box: several lines holding digits, a comma, a
// full stop, letters and the bar that parts a bank line's fields.
const QString Pegado = QStringLiteral("12\r\n3,4ab\n.Z|9");

// What a box that takes every character holds after the paste at its
// start: the pasted text with each line break as a blank (or as a line
// break, in a multi-line box whose keys have no handler), within its
// maximum length, before what it held.
QString PegadoEntero(kv::TextBox& t, const QString& antes)
{
    const QString salto = t.MultiLine() && !t.HasKeyPressHandler() ? QStringLiteral("\r\n") : QStringLiteral(" ");
    QString entra = QString(Pegado).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', salto);
    if (t.MaxLength() > 0)
        entra.truncate(std::max<qsizetype>(0, t.MaxLength() - antes.size()));
    return entra + antes;
}

// What a box that takes only some characters, or writes them by a rule of
// its own, holds after the paste at its start.
struct PegadoFiltrado {
    QString texto;
    // The box's change lays the window's figure out anew (the number of
    // parts of a rectangle): what it shows follows the box.
    bool redibuja = false;
};

// Those boxes, as "program.window.box".
const std::map<QString, PegadoFiltrado>& PegadosFiltrados()
{
    static const std::map<QString, PegadoFiltrado> cajas = [] {
        // The word-problem editor's fields leave out the bar that parts a
        // line of the bank.
        const PegadoFiltrado campo{QStringLiteral("12 3,4ab .Z9")};
        std::map<QString, PegadoFiltrado> c;
        for (const char* programa : {"kalvori2", "kalvori3", "kalvori7"})
            for (const char* caja : {"Text1", "Text2", "Text3"})
                c.emplace(QStringLiteral("%1.DLGProblemas.%2").arg(QLatin1String(programa), QLatin1String(caja)), campo);
        // Numbers and signs of a comparison.
        c.emplace(QStringLiteral("kalvori1.Form6.Text1"), PegadoFiltrado{QStringLiteral("123")});
        c.emplace(QStringLiteral("kalvori1.Form6.Text3"), PegadoFiltrado{QStringLiteral("123")});
        // More than ten parts are ten.
        c.emplace(QStringLiteral("kalvori4.Form7.Text4(0)"), PegadoFiltrado{QStringLiteral("10"), true});
        // The factor ladder is written over its template, cell by cell, up
        // to the first bar, which takes nothing but "=".
        c.emplace(QStringLiteral("kalvori4.Form6.TbDesco"),
                  PegadoFiltrado{QStringLiteral("12 3,|    \r\n") + QStringLiteral("     |    \r\n").repeated(14)});
        // The rows of a column addition are written in overwrite mode:
        // digits, blanks (a line break among them) and, with decimals, the
        // comma, as far as the row goes.
        for (const QString& programa : {QStringLiteral("kalvori2"), QStringLiteral("kalvori5")}) {
            const QString fila = programa == u"kalvori5" ? QStringLiteral("12 3,4 9") : QStringLiteral("12 34 9");
            for (int i = 0; i < 6; ++i)
                c.emplace(QStringLiteral("%1.FormColoSuma.TbSumando(%2)").arg(programa).arg(i), PegadoFiltrado{fila});
            c.emplace(programa + QStringLiteral(".FormColoSuma.TbResultado"), PegadoFiltrado{fila.left(7)});
        }
        return c;
    }();
    return cajas;
}

// The division's grid after the paste at the start of its second row: the
// dividend's row as it was, the cells as many, and the pasted characters
// from there on in their order, a full stop and each line break blank.
QString RejillaPegada(const kv::division::RejillaTexto& r, const QString& antes)
{
    const QString texto = r.Text();
    if (texto.size() != antes.size() || texto.left(r.Ancho()) != antes.left(r.Ancho()))
        return texto;
    QString escritos = texto.mid(r.Ancho());
    escritos.remove(u' ');
    return escritos;
}

// One paste into a box that the pupil or the teacher can write in as its
// window opens: an unlocked text box, or the division's grid.
struct Pegada {
    kv::Form& f;
    kv::Control* c;
    kv::TextBox* caja;                     // null for the grid
    kv::division::RejillaTexto* rejilla;   // null for a text box
    QString rotulo;                        // "program.window.box"
    QString antes;                         // the box's text as the window opened
    kv::testing::PasteWay way;
    QString donde;                         // the box and the way, for a failure message
    QString Texto() const { return caja ? caja->Text() : rejilla->Text(); }
};

// Opens each window of `programa` and, in every box the pupil or the
// teacher can write in as it opens, pastes `texto` by every way in but a
// drop (which the boxes refuse) and the box's Paste called by code (the
// paste keys stand for it): each time from the text the box opened with,
// the focus in it and the caret at its start (the grid's: at its second
// row). `mira` gets each paste and `pega`, which pastes: it looks at the
// window around that; false stops the ways into that box (the window
// closed). The box gets its text back afterwards, so that leaving it
// validates nothing pasted. A window that a dialog stands modal over gets
// no paste by the edit menu nor by an assistive tool. Returns the windows
// that did not open.
QStringList PegaEnCadaCaja(ProgramaDePrueba& programa, const QString& programaNombre, const QString& texto,
                           const std::function<bool(const Pegada&, const std::function<void()>& pega)>& mira)
{
    return programa.CadaVentana([&](const QString& nombre, kv::Form& f) {
        for (kv::Control* c : f.Controls()) {
            auto* caja = dynamic_cast<kv::TextBox*>(c);
            auto* rejilla = dynamic_cast<kv::division::RejillaTexto*>(c);
            if (!((caja && !caja->Locked()) || rejilla) || !c->CanTakeFocus())
                continue;
            const QString rotulo = programaNombre + u'.' + nombre + u'.' + NombreDe(*c);
            const QString antes = caja ? caja->Text() : rejilla->Text();
            auto ponAntes = [&] {
                if (caja)
                    caja->SetText(antes);
                else
                    rejilla->SetText(antes);
            };
            for (const auto& [via, way] : kv::testing::PasteWays()) {
                if (way == kv::testing::PasteWay::Drop || way == kv::testing::PasteWay::Call || !f.IsLoaded()
                    || !kv::tools::LlegaLaVia(f, way))
                    continue;
                ponAntes();
                c->SetFocus();
                if (caja)
                    caja->SetSelStart(0);
                else
                    rejilla->SetSelStart(rejilla->Ancho());
                const Pegada p{f, c, caja, rejilla, rotulo, antes, way,
                               QStringLiteral("%1 (%2)").arg(rotulo, QString::fromUtf8(via))};
                if (!mira(p, [&] { kv::testing::PasteBy(c, way, texto); }))
                    break;
            }
            if (f.IsLoaded())
                ponAntes();
        }
    });
}

// Presses a key as the pupil does: on the control that has the focus, or on
// the window when none has it.
void Pulsa(kv::Form& f, Qt::Key tecla, Qt::KeyboardModifiers mods)
{
    if (kv::Control* c = f.ActiveControl())
        kv::testing::PressKey(c, tecla, mods);
    else
        QTest::keyClick(f.window(), tecla, mods);
}

} // namespace

class TestEveryWindow : public QObject {
    Q_OBJECT

private slots:
    void programs_data() { kv::tools::ProgramasComoFilas(); }

    void menuTableIsConsistent_data() { programs_data(); }
    void menuTableIsConsistent()
    {
        QFETCH(int, index);
        const kv::TablaMenu& tabla = Programs()[std::size_t(index)].menu();
        QVERIFY(tabla.botones.size() >= 2);
        // The last button, and only it, ends the program, in red (green in
        // kalvori4, whose buttons are all green).
        const kv::BotonMenu& ultimo = tabla.botones.back();
        QVERIFY(ultimo.abre.ventana.isEmpty());
        QCOMPARE(ultimo.color, Programs()[std::size_t(index)].name == u"kalvori4" ? kv::colors::Green : kv::colors::Red);
        QSet<QString> nombres;
        for (std::size_t i = 0; i + 1 < tabla.botones.size(); ++i) {
            const kv::BotonMenu& b = tabla.botones[i];
            QVERIFY2(!b.abre.ventana.isEmpty(), qPrintable(b.caption));
            QCOMPARE(b.color, kv::colors::Green);
            QVERIFY(b.modo == kv::Modal || b.modo == kv::Modeless);
            QVERIFY2(!nombres.contains(b.abre.ventana), qPrintable(b.abre.ventana));
            nombres << b.abre.ventana;
        }
        for (const kv::VentanaDeclarada& v : tabla.Ventanas())
            nombres << v.nombre;
        // The closing lists name windows of the table (built or not).
        for (const QString& n : tabla.alSalir)
            QVERIFY2(nombres.contains(n), qPrintable(n));
        for (const QString& n : tabla.alCerrar)
            QVERIFY2(nombres.contains(n), qPrintable(n));
    }

    void everyWindowLoadsShowsAndUnloads_data() { programs_data(); }
    void everyWindowLoadsShowsAndUnloads()
    {
        QFETCH(int, index);
        const ProgramEntry& entry = Programs()[std::size_t(index)];
        ProgramaDePrueba programa(entry);
        QVERIFY(programa.Listo());
        kv::testing::ProgramSeams& seams = programa.Seams();
        const QStringList nombres = entry.app().WindowNames();
        QVERIFY(nombres.contains(QStringLiteral("Form1")));
        QCOMPARE(QSet<QString>(nombres.begin(), nombres.end()).size(), nombres.size());

        // A window stays loaded meanwhile, so that no unload ends the program.
        auto& guarda = entry.app().Get<kv::testing::ClosingProbe>();
        guarda.Show();
        for (const QString& nombre : nombres) {
            kv::Form* f = entry.app().WindowByName(nombre);
            QVERIFY2(f, qPrintable(nombre));
            // Each window is checked by the class that it was declared as.
            QVERIFY2(QString::fromLatin1(f->metaObject()->className()).endsWith(QStringLiteral("::") + nombre), qPrintable(nombre));
            f->Show();
            QVERIFY2(f->IsLoaded() && f->window(), qPrintable(nombre));
            QVERIFY2(!f->window()->grab().isNull(), qPrintable(nombre));
            f->Unload();
            QVERIFY2(!f->IsLoaded(), qPrintable(nombre));
        }
        QCOMPARE(seams.quits, 0);

        // The program ends once, by its menu's last button.
        guarda.Unload();
        QCOMPARE(seams.quits, 1);
        seams.quits = 0;
        auto* menu = dynamic_cast<kv::MenuPrincipal*>(entry.app().WindowByName(QStringLiteral("Form1")));
        QVERIFY(menu);
        menu->Show();
        menu->Command1_Click(menu->Command1.UBound());
        QCOMPARE(seams.quits, 1);
        QVERIFY(entry.app().LoadedForms().isEmpty());
    }

    // Every text of every window shows whole as the window opens: each
    // multi-line box shows all its lines or its scroll bar, and a scroll
    // bar of its own only while its text is taller than the box.
    void everyTextShowsWholeAsTheWindowOpens_data() { programs_data(); }
    void everyTextShowsWholeAsTheWindowOpens()
    {
        QFETCH(int, index);
        ProgramaDePrueba programa(Programs()[std::size_t(index)]);
        QVERIFY(programa.Listo());
        QStringList cortados;
        const QStringList cerradas =
            programa.CadaVentana([&](const QString&, kv::Form& f) { cortados << kv::testing::TextsCut(f); });
        QVERIFY2(cerradas.isEmpty(), qPrintable(cerradas.join(u' ')));
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(u'\n')));
    }

    // The pupil can type only where an answer or data goes: every other text
    // box (an instruction, a statement, a question, a verdict, a counter) is
    // locked, whatever key or paste reaches it. Checked as each window opens.
    void onlyAnswerBoxesAreEditable_data() { programs_data(); }
    void onlyAnswerBoxesAreEditable()
    {
        QFETCH(int, index);
        const ProgramEntry& entry = Programs()[std::size_t(index)];
        ProgramaDePrueba programa(entry);
        QVERIFY(programa.Listo());
        QStringList errores;
        const QStringList cerradas = programa.CadaVentana([&](const QString& nombre, kv::Form& f) {
            std::map<QString, QString> editables; // name, text
            for (kv::Control* c : f.Controls())
                if (auto* t = dynamic_cast<kv::TextBox*>(c); t && !t->Locked() && t->CanTakeFocus())
                    editables[NombreDe(*c)] = t->Text();
            const QString ventana = entry.name + u'.' + nombre;
            const auto it = CajasDeEscritura().find(ventana);
            const QStringList esperadas = it == CajasDeEscritura().end() ? QStringList() : it->second;
            QSet<QString> previstas;
            for (const QString& e : esperadas) {
                const QStringList una = e.split(u'|');
                qsizetype abiertas = 0;
                for (const QString& caja : una) {
                    previstas << caja;
                    abiertas += qsizetype(editables.count(caja));
                }
                if (abiertas != 1)
                    errores << QStringLiteral("%1: %2 should be open to the pupil").arg(ventana, e);
            }
            for (const auto& [caja, texto] : editables)
                if (!previstas.contains(caja))
                    errores << QStringLiteral("%1: %2 (\"%3\") takes the pupil's keys and is not an answer box")
                                   .arg(ventana, caja, texto);
        });
        QVERIFY2(cerradas.isEmpty(), qPrintable(cerradas.join(u' ')));
        QVERIFY2(errores.isEmpty(), qPrintable(errores.join(u'\n')));
    }

    // A paste is one act, in every box the pupil or the teacher can write in
    // as the window opens: by each way in, a text of several lines holding
    // digits, a comma and letters comes in at the caret, in the order
    // pasted, through the box's rule of accepted characters and its length;
    // no button is pressed, no counter moves, no message, box or verdict
    // appears, and the focus stays in the box.
    void aPasteIsOneAct_data() { programs_data(); }
    void aPasteIsOneAct()
    {
        QFETCH(int, index);
        const ProgramEntry& entry = Programs()[std::size_t(index)];
        ProgramaDePrueba programa(entry);
        QVERIFY(programa.Listo());
        kv::testing::RecordingDialogs& cajas = programa.Seams().dialogs;
        QStringList errores;
        int probadas = 0;
        const QStringList cerradas = PegaEnCadaCaja(programa, entry.name, Pegado, [&](const Pegada& p, const auto& pega) {
            const auto filtrado = PegadosFiltrados().find(p.rotulo);
            const bool redibuja = filtrado != PegadosFiltrados().end() && filtrado->second.redibuja;
            const QString esperado = filtrado != PegadosFiltrados().end() ? filtrado->second.texto
                : p.caja                                             ? PegadoEntero(*p.caja, p.antes)
                                                                     : QStringLiteral("123,4abZ|9");
            const QStringList vista = Vista(p.f, p.c);
            const auto mensajes = cajas.messages.size();
            const auto entradas = cajas.inputs.size();
            const auto modales = programa.Seams().modalShown.size();
            const QList<kv::Form*> abiertas = entry.app().LoadedForms();
            pega();
            ++probadas;
            if (!p.f.IsLoaded() || entry.app().LoadedForms() != abiertas) {
                errores << p.donde + QStringLiteral(": a window opened or closed");
                return false;
            }
            // The grid takes no text from an input method or an assistive
            // tool.
            const QString queda = p.caja ? p.caja->Text() : RejillaPegada(*p.rejilla, p.antes);
            if (p.rejilla
                && (p.way == kv::testing::PasteWay::InputMethod || p.way == kv::testing::PasteWay::AssistiveTool)) {
                if (queda != QString())
                    errores << QStringLiteral("%1 took «%2»").arg(p.donde, queda);
            } else if (queda != esperado) {
                errores << QStringLiteral("%1 holds «%2», not «%3»").arg(p.donde, queda, esperado);
            }
            if (cajas.messages.size() != mensajes || cajas.inputs.size() != entradas
                || programa.Seams().modalShown.size() != modales)
                errores << p.donde + QStringLiteral(": a box was shown");
            if (!p.c->HasFocus())
                errores << p.donde + QStringLiteral(": the focus left the box");
            const QStringList despues = Vista(p.f, p.c);
            if (redibuja)
                return true;
            if (despues.size() != vista.size())
                errores << p.donde + QStringLiteral(": controls were loaded or unloaded");
            for (qsizetype i = 0; i < std::min(vista.size(), despues.size()); ++i)
                if (vista[i] != despues[i])
                    errores << QStringLiteral("%1: %2 became %3").arg(p.donde, vista[i], despues[i]);
            return true;
        });
        QVERIFY2(cerradas.isEmpty(), qPrintable(cerradas.join(u' ')));
        QVERIFY2(errores.isEmpty(), qPrintable(errores.join(u'\n')));
        QVERIFY(probadas > 0);
    }

    // Where a key typed into an answer box empties the verdict on the old
    // answer, a paste that changes the box's text empties it too, by every
    // way of pasting; where the keys leave it, so does the paste. A paste
    // that changes nothing (only characters that no key types) leaves the
    // verdict, unless the window empties it at any key pressed in the box,
    // the paste keys among them. Either way the paste gives no verdict,
    // presses no button and moves no counter: nothing else in the window
    // changes. The pupil answers, presses Enter ("&Hecho"), selects the
    // answer and pastes another.
    void aPasteEmptiesTheVerdictAsAKeyDoes_data()
    {
        QTest::addColumn<QString>("programa");
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QString>("respuesta"); // the first box so named that the pupil can write in
        QTest::addColumn<QString>("veredicto");
        QTest::addColumn<bool>("borra"); // a typed key empties the verdict
        QTest::addColumn<bool>("teclaBorra"); // any key pressed in the box does, the paste keys too

        auto fila = [](const char* nombre, const char* programa, const char* ventana, const char* respuesta,
                       const char* veredicto, bool borra, bool teclaBorra = false) {
            QTest::newRow(nombre) << QString::fromUtf8(programa) << QString::fromUtf8(ventana)
                                  << QString::fromUtf8(respuesta) << QString::fromUtf8(veredicto) << borra
                                  << teclaBorra;
        };
        fila("kalvori5 10, 100, 1000", "kalvori5", "FrmUnidad", "TBRespuesta", "TbResultado", true);
        fila("kalvori4 serie, numerador", "kalvori4", "Form9", "Text1", "Text3", true);
        fila("kalvori4 serie, denominador", "kalvori4", "Form9", "Text2", "Text3", false);
        fila("kalvori4 cantidad", "kalvori4", "Form8", "Text6", "Text7", true);
        fila("kalvori4 producto", "kalvori4", "Form4", "Text1", "Text3", true);
        fila("kalvori4 suma", "kalvori4", "Form2", "Text1", "Text3", false);
        fila("kalvori2 carrera", "kalvori2", "Form6", "Text2", "Text4", true);
        fila("kalvori2 series", "kalvori2", "Form4", "Text5", "Text6", true, true);
        // Its box's change empties the verdict.
        fila("kalvori2 hueco", "kalvori2", "Form8", "TBDatos", "Text1", true);
    }
    void aPasteEmptiesTheVerdictAsAKeyDoes()
    {
        QFETCH(QString, programa);
        QFETCH(QString, ventana);
        QFETCH(QString, respuesta);
        QFETCH(QString, veredicto);
        QFETCH(bool, borra);
        QFETCH(bool, teclaBorra);
        const ProgramEntry* entry = kv::tools::FindProgram(programa);
        QVERIFY(entry);
        ProgramaDePrueba prueba(*entry);
        QVERIFY(prueba.Listo());
        QStringList errores;
        bool abierta = false;
        prueba.CadaVentana(
            [&](const QString&, kv::Form& f) {
                abierta = true;
                kv::TextBox* caja = nullptr;
                kv::TextBox* fallo = nullptr;
                for (kv::Control* c : f.Controls()) {
                    auto* t = dynamic_cast<kv::TextBox*>(c);
                    if (t && !caja && t->Name == respuesta && !t->Locked() && t->CanTakeFocus())
                        caja = t;
                    if (t && NombreDe(*t) == veredicto)
                        fallo = t;
                }
                if (!caja || !fallo) {
                    errores << QStringLiteral("no %1 or no %2").arg(respuesta, veredicto);
                    return;
                }
                // All but the answer and the verdict.
                const QString lineaVeredicto = veredicto + u' ';
                auto resto = [&] {
                    QStringList v = Vista(f, caja);
                    v.removeIf([&](const QString& l) { return l.startsWith(lineaVeredicto); });
                    return v;
                };
                struct Caso {
                    const char* que;
                    QString texto;
                    bool cambia;
                };
                const Caso pegados[] = {{"another answer", QStringLiteral("12"), true},
                                        {"nothing a key types", QStringLiteral("\x01\x7F"), false}};
                for (const auto& [via, way] : kv::testing::PasteWays()) {
                    if (way == kv::testing::PasteWay::Drop || way == kv::testing::PasteWay::Call
                        || !kv::tools::LlegaLaVia(f, way))
                        continue;
                    const bool conTecla = way != kv::testing::PasteWay::InputMethod
                        && way != kv::testing::PasteWay::MiddleButton && way != kv::testing::PasteWay::EditMenu
                        && way != kv::testing::PasteWay::AssistiveTool;
                    for (const Caso& p : pegados) {
                        if (!f.IsLoaded())
                            return;
                        const QString donde = QStringLiteral("%1, %2 (%3)")
                                                  .arg(NombreDe(*caja), QLatin1String(p.que), QString::fromUtf8(via));
                        caja->SetFocus();
                        kv::testing::TypeText(caja, QStringLiteral("7"));
                        kv::testing::PressKey(caja, Qt::Key_Return);
                        const QString dado = fallo->Text();
                        if (dado.isEmpty()) {
                            errores << donde + QStringLiteral(": Enter gave no verdict");
                            continue;
                        }
                        caja->SetFocus();
                        caja->SetSelStart(0);
                        caja->SetSelLength(int(caja->Text().size()));
                        const QString antes = caja->Text();
                        const QStringList vista = resto();
                        kv::testing::PasteBy(caja, way, p.texto);
                        if (!f.IsLoaded()) {
                            errores << donde + QStringLiteral(": the window closed");
                            return;
                        }
                        if ((caja->Text() != antes) != p.cambia)
                            errores << QStringLiteral("%1: «%2» became «%3»").arg(donde, antes, caja->Text());
                        const bool vacia = (p.cambia && borra) || (conTecla && teclaBorra);
                        const QString esperado = vacia ? QString() : dado;
                        if (fallo->Text() != esperado)
                            errores << QStringLiteral("%1: the verdict is «%2», not «%3»")
                                           .arg(donde, fallo->Text(), esperado);
                        const QStringList despues = resto();
                        for (qsizetype i = 0; i < std::min(vista.size(), despues.size()); ++i)
                            if (vista[i] != despues[i])
                                errores << QStringLiteral("%1: %2 became %3").arg(donde, vista[i], despues[i]);
                        if (vista.size() != despues.size())
                            errores << donde + QStringLiteral(": controls were loaded or unloaded");
                    }
                }
            },
            ventana);
        QVERIFY2(abierta, qPrintable(ventana));
        QVERIFY2(errores.isEmpty(), qPrintable(errores.join(u'\n')));
    }

    // No control character that a key cannot type (the C0 codes but the
    // line breaks, DEL, U+0080 to U+009F) comes in by any way of pasting,
    // into any box the pupil or the teacher can write in as the window
    // opens: the characters around them come in as they would.
    void noControlCharacterIsPasted_data() { programs_data(); }
    void noControlCharacterIsPasted()
    {
        QFETCH(int, index);
        const ProgramEntry& entry = Programs()[std::size_t(index)];
        ProgramaDePrueba programa(entry);
        QVERIFY(programa.Listo());
        QString pegado = QStringLiteral("1");
        for (char16_t c : {0x01, 0x08, 0x09, 0x1B, 0x7F, 0x80, 0x81, 0x85, 0x8D, 0x8F, 0x90, 0x9D, 0x9F})
            pegado += QChar(c) + QStringLiteral("2");
        QStringList errores;
        int probadas = 0;
        const QStringList cerradas = PegaEnCadaCaja(programa, entry.name, pegado, [&](const Pegada& p, const auto& pega) {
            pega();
            ++probadas;
            if (!p.f.IsLoaded())
                return false;
            const QString queda = p.Texto();
            for (const QChar ch : queda)
                if (!kv::IsTypedChar(ch) && ch != u'\r' && ch != u'\n') {
                    errores << QStringLiteral("%1 took U+%2 into «%3»")
                                   .arg(p.donde)
                                   .arg(ch.unicode(), 4, 16, QChar(u'0'))
                                   .arg(queda);
                    break;
                }
            return true;
        });
        QVERIFY2(cerradas.isEmpty(), qPrintable(cerradas.join(u' ')));
        QVERIFY2(errores.isEmpty(), qPrintable(errores.join(u'\n')));
        QVERIFY(probadas > 0);
    }

    // Each label's access key takes the focus into the box that the label
    // stands over or beside (a frame's, into the frame), pressed as the
    // pupil presses it wherever the focus is. A key that other controls
    // share moves the focus from one of them to the next: it is pressed
    // until the label's turn comes. Checked as each window opens.
    void labelKeysReachTheirBoxes_data() { programs_data(); }
    void labelKeysReachTheirBoxes()
    {
        QFETCH(int, index);
        const ProgramEntry& entry = Programs()[std::size_t(index)];
        ProgramaDePrueba programa(entry);
        QVERIFY(programa.Listo());
        QStringList errores;
        int probadas = 0;
        const QStringList cerradas = programa.CadaVentana([&](const QString& nombre, kv::Form& f) {
            const QString ventana = entry.name + u'.' + nombre;
            for (kv::Control* etiqueta : f.Controls()) {
                const QChar letra = kv::AccessKeyOf(etiqueta->AccessCaption());
                if (!etiqueta->AccessKeyFocusesNext() || letra.isNull() || !Visible(f, *etiqueta))
                    continue;
                auto* marco = dynamic_cast<kv::Frame*>(etiqueta);
                kv::Control* caja = marco ? nullptr : CajaEtiquetada(f, etiqueta);
                const QString rotulo = QStringLiteral("%1: %2 \"%3\"").arg(ventana, NombreDe(*etiqueta),
                                                                           etiqueta->AccessCaption());
                if (!marco && !caja) {
                    errores << rotulo + QStringLiteral(" labels no box");
                    continue;
                }
                auto llego = [&] {
                    kv::Control* foco = f.ActiveControl();
                    return foco && (marco ? marco->isAncestorOf(foco->widget()) : foco == caja);
                };
                int duenos = 0;
                for (kv::Control* c : f.Controls())
                    duenos += Visible(f, *c) && kv::AccessKeyOf(c->AccessCaption()) == letra;
                bool bien = false;
                for (int vez = 0; vez < duenos && !bien && f.IsLoaded(); ++vez) {
                    Pulsa(f, Qt::Key(letra.unicode()), Qt::AltModifier);
                    bien = llego();
                }
                ++probadas;
                if (!bien) {
                    kv::Control* foco = f.IsLoaded() ? f.ActiveControl() : nullptr;
                    errores << rotulo + QStringLiteral(" takes the focus to %1, not to %2")
                                            .arg(foco ? NombreDe(*foco) : QStringLiteral("nothing"),
                                                 marco ? QStringLiteral("its frame") : NombreDe(*caja));
                }
            }
        });
        QVERIFY2(cerradas.isEmpty(), qPrintable(cerradas.join(u' ')));
        QVERIFY2(errores.isEmpty(), qPrintable(errores.join(u'\n')));
        // Every program has a window with such a label.
        QVERIFY(probadas > 0);
    }
};

QTEST_MAIN(TestEveryWindow)
#include "test_every_window.moc"
