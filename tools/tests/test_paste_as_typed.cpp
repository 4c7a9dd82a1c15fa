// A pasted line gives what typing it gives, in every box whose pasted
// characters go through a paste filter, in the seven programs: the box
// ends with the same text, and "&Hecho" (or what stands for it)
// then shows the same: every text and caption of the window (the verdict,
// the counters), the focus, and the messages and windows shown. Each case
// runs in its program started afresh with the same scripted draws, once
// typing its lines key by key and once for each way of pasting them (all
// but a drop, which the boxes refuse, and the box's Paste called by code);
// the pupil's steps around them (buttons, menus, caret keys, clicks) are
// the same real events every time. A box with a paste filter that the
// table leaves out fails the test, as each window opens and after each
// case's steps.
//
// What a paste leaves out on purpose is not compared: the beep of a refused
// key, and the rules that move the caret before a typed key, which only
// boxes without a paste filter have (La compra's right-to-left entry). The
// boxes here apply their rules to each pasted character as to a typed one;
// the middle button puts the caret where it is released, so each line's
// caret is one that a click at that point leaves too. A line holds no line
// break: Enter is a key with a meaning of its own (it presses "&Hecho"),
// and a pasted line break comes in as a blank.

#include "common/controls.h"
#include "common/menu.h"
#include "common/testing/rnd.h"
#include "common/testing/testkit.h"
#include "components/carrera/windows/ventanacarrera.h"
#include "components/colocasuma/core/colocacion.h"
#include "components/colocasuma/windows/ventanacolocasuma.h"
#include "components/division/windows/rejillatexto.h"
#include "tools/programs.h"
#include "tools/tests/support_programa.h"

#include <QSet>
#include <QTest>
#include <functional>
#include <map>
#include <optional>
#include <vector>

using kv::testing::PasteWay;
using kv::tools::FindProgram;
using kv::tools::NombreDe;
using kv::tools::ProgramaDePrueba;
using kv::tools::ProgramEntry;
using kv::tools::Programs;
using kv::tools::Vista;

namespace {

// The control named as the tables write it ("Text1", "TbSumando(2)").
kv::Control* Busca(kv::Form& f, const QString& nombre)
{
    for (kv::Control* c : f.Controls())
        if (NombreDe(*c) == nombre)
            return c;
    return nullptr;
}

QString TextoDe(const kv::Control* c)
{
    if (auto* t = dynamic_cast<const kv::TextBox*>(c))
        return t->Text();
    if (auto* r = dynamic_cast<const kv::division::RejillaTexto*>(c))
        return r->Text();
    return {};
}

// A window of a case, and the steps the pupil takes in it.
struct Escena {
    ProgramaDePrueba& programa;
    kv::Form& f;
    QStringList fallos;

    kv::Control* Caja(const QString& nombre)
    {
        kv::Control* c = Busca(f, nombre);
        if (!c)
            fallos << nombre + QStringLiteral(" is not in the window");
        return c;
    }
    // A click of the left button on the control's middle.
    void Clic(const QString& nombre)
    {
        if (kv::Control* c = Caja(nombre))
            kv::testing::MouseClick(c->widget());
    }
    // A key pressed where the focus is.
    void Tecla(Qt::Key tecla, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        if (kv::Control* c = f.ActiveControl())
            kv::testing::PressKey(c, tecla, mods);
        else
            fallos << QStringLiteral("no control has the focus");
    }
    // A menu item chosen as the pupil chooses it (an element of a list of
    // items when `indice` is given).
    void Menu(const QString& nombre, int indice = -1)
    {
        for (kv::MenuItem* m : f.window()->findChildren<kv::MenuItem*>())
            if (m->Name == nombre && m->Index == indice) {
                m->Press();
                return;
            }
        fallos << QStringLiteral("no menu item %1(%2)").arg(nombre).arg(indice);
    }
    kv::ScriptedRandom& Azar() { return programa.Seams().random; }
};

// One box written in a case: the pupil's steps that put the caret where the
// line goes, and the line, read off the window where it depends on the
// draw (the right answer of the exercise shown).
struct Paso {
    QString caja;
    std::function<void(Escena&, kv::Control*)> caret;
    std::function<QString(Escena&)> linea;
};

struct Caso {
    QString nombre;
    QString programa;
    QString ventana;
    // From the window as it opens to the exercise the lines are written in.
    std::function<void(Escena&)> prepara;
    std::vector<Paso> pasos;
    // "&Hecho", or what stands for it in the window.
    std::function<void(Escena&)> hecho;
    // The ways in that this case leaves out, and why (in a comment of the
    // table).
    QList<PasteWay> sinVia;
};

// A click in the box, then Home: the caret at the start of the line
// clicked (the only line of a single-line box).
void AlInicio(Escena& e, kv::Control* c)
{
    kv::testing::MouseClick(c->widget());
    e.Tecla(Qt::Key_Home);
}

std::function<QString(Escena&)> Fija(const QString& linea)
{
    return [linea](Escena&) { return linea; };
}

// A Roman numeral as the pupil might type it: lower case, a blank after each
// letter (the box takes only the letters, in upper case).
QString RomanoTecleado(int n)
{
    static const std::pair<int, const char*> valores[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"},
                                                          {100, "c"},  {90, "xc"},  {50, "l"},  {40, "xl"},
                                                          {10, "x"},   {9, "ix"},   {5, "v"},   {4, "iv"},
                                                          {1, "i"}};
    QString romano;
    for (const auto& [v, letras] : valores)
        for (; n >= v; n -= v)
            romano += QLatin1String(letras);
    QString espaciado;
    for (QChar c : romano)
        espaciado += c + QStringLiteral(" ");
    return espaciado;
}

// The number a comparison's empty box needs, with an "x" after its first
// figure that the box refuses; or the sign, between blanks and letters it
// refuses.
QString RespuestaComparacion(Escena& e, const QString& vacia)
{
    const QString a = TextoDe(Busca(e.f, QStringLiteral("Text1")));
    const QString signo = TextoDe(Busca(e.f, QStringLiteral("Text2")));
    const QString b = TextoDe(Busca(e.f, QStringLiteral("Text3")));
    if (vacia == u"Text2") {
        const int x = a.toInt(), y = b.toInt();
        return QStringLiteral(" a") + (x < y ? u'<' : x == y ? u'=' : u'>') + QStringLiteral("b ");
    }
    const int otro = (vacia == u"Text1" ? b : a).toInt();
    // Text1 ? otro, or otro ? Text3.
    const bool menor = vacia == u"Text1" ? signo == u"<" : signo == u">";
    const bool mayor = vacia == u"Text1" ? signo == u">" : signo == u"<";
    const QString n = QString::number(menor ? otro - 1 : mayor ? otro + 1 : otro);
    return n.left(1) + u'x' + n.mid(1);
}

// The case of a comparison whose empty box is `vacia`: "&Continuar" until
// the draw leaves that box empty.
Caso Comparacion(const QString& vacia)
{
    return Caso{
        QStringLiteral("comparación, casilla %1").arg(vacia),
        QStringLiteral("kalvori1"),
        QStringLiteral("Form6"),
        [vacia](Escena& e) {
            for (int i = 0; i < 60; ++i) {
                auto* caja = dynamic_cast<kv::TextBox*>(Busca(e.f, vacia));
                if (!caja || !caja->Locked())
                    return;
                e.Clic(QStringLiteral("Command2(0)"));
            }
            e.fallos << QStringLiteral("no draw left %1 empty").arg(vacia);
        },
        {Paso{vacia, AlInicio, [vacia](Escena& e) { return RespuestaComparacion(e, vacia); }}},
        [](Escena& e) { e.Clic(QStringLiteral("Command1")); },
        {},
    };
}

// The rows of a column addition, with six addends: each the row of its
// solution written from the row's first cell in overwrite mode (an addend
// with a letter after it, which the full row refuses), and the sum
// likewise; then "&Hecho".
Caso ColocaYSuma(const QString& programa)
{
    auto fila = [](int i) {
        return [i](Escena& e) {
            auto* v = dynamic_cast<kv::colocasuma::VentanaColocaSuma*>(&e.f);
            if (!v)
                return QString();
            const std::vector<QString> filas =
                kv::colocasuma::Solucion(v->ClaseDeNumero(), kv::colocasuma::Colocacion{v->Sumandos, v->Total});
            return i < 0 ? filas.back() : filas.at(std::size_t(i)) + u'x';
        };
    };
    Caso caso{
        QStringLiteral("coloca y suma, seis sumandos"),
        programa,
        QStringLiteral("FormColoSuma"),
        [](Escena& e) {
            e.Menu(QStringLiteral("MnuOpcSumLis"), kv::colocasuma::kMaxSumandos - kv::colocasuma::kMinSumandos);
        },
        {},
        [](Escena& e) { e.Clic(QStringLiteral("Command1")); },
        {},
    };
    for (int i = 0; i < kv::colocasuma::kMaxSumandos; ++i)
        caso.pasos.push_back(Paso{QStringLiteral("TbSumando(%1)").arg(i), AlInicio, fila(i)});
    caso.pasos.push_back(Paso{QStringLiteral("TbResultado"), AlInicio, fila(-1)});
    return caso;
}

// The bank editor's three fields, the bar that parts a line of the bank
// among what is written (refused typed, left out pasted), then "&Probar".
Caso Editor(const QString& programa)
{
    return Caso{
        QStringLiteral("editor de problemas"),
        programa,
        QStringLiteral("DLGProblemas"),
        [](Escena&) {},
        {
            Paso{QStringLiteral("Text1"), AlInicio,
                 Fija(QStringLiteral("Ana tiene [2_9] cromos| y le dan [3_5]. ¿Cuántos tiene?"))},
            Paso{QStringLiteral("Text2"), AlInicio, Fija(QStringLiteral("{&1+&2}|"))},
            Paso{QStringLiteral("Text3"), AlInicio, Fija(QStringLiteral("cro|mos"))},
        },
        [](Escena& e) { e.Clic(QStringLiteral("CBProbar")); },
        {},
    };
}

// A work row of a long division: the caret in the cell a left click
// reaches at the point where the middle button pastes (the grid's middle,
// below the dividend's row), then a line whose full stop types a blank.
Caso Division(const QString& programa, const QString& ventana)
{
    auto caret = [](Escena& e, kv::Control* c) {
        QWidget* w = c->widget();
        const QPoint medio = w->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        kv::testing::MouseClick(w, w->rect().contains(medio) ? medio : w->rect().center());
        auto* r = dynamic_cast<kv::division::RejillaTexto*>(c);
        if (!r || r->SelStart() < r->Ancho())
            e.fallos << QStringLiteral("the click left the caret in the dividend's row");
    };
    return Caso{
        QStringLiteral("división, fila de trabajo"),
        programa,
        ventana,
        [](Escena&) {},
        {Paso{QStringLiteral("Text1"), caret, Fija(QStringLiteral("1.2x"))}},
        [](Escena& e) { e.Clic(QStringLiteral("Command1")); },
        // The grid takes no text from an input method, typed or pasted,
        // nor from an assistive tool (as decided before: it takes keys and
        // pastes only, and offers no editable text).
        {PasteWay::InputMethod, PasteWay::AssistiveTool},
    };
}

// The clock's reading exercise with the hands at `hora`:`minuto` drawn by
// "&Continuar"; `vacia` empties the answer box first (the whole box
// selected, Delete), otherwise the caret goes to the start of «00:00».
Caso Reloj(const QString& nombre, int hora, int minuto, bool vacia, const QString& linea)
{
    return Caso{
        nombre,
        QStringLiteral("kalvori6"),
        QStringLiteral("Form5"),
        [hora, minuto](Escena& e) {
            kv::testing::Vacia(e.Azar());
            e.Azar().Push(kv::testing::RndPara(hora, 12, 1));
            e.Azar().Push(kv::testing::RndPara(minuto / 5, 12, 0));
            e.Clic(QStringLiteral("Command2(0)"));
        },
        {Paso{QStringLiteral("Text1"),
              [vacia](Escena& e, kv::Control* c) {
                  e.Tecla(Qt::Key_Home);
                  if (vacia) {
                      e.Tecla(Qt::Key_End, Qt::ShiftModifier);
                      e.Tecla(Qt::Key_Delete);
                  }
                  if (TextoDe(c) != (vacia ? QString() : QStringLiteral("00:00")))
                      e.fallos << QStringLiteral("the answer box holds «%1» before the line").arg(TextoDe(c));
              },
              Fija(linea)}},
        [](Escena& e) { e.Clic(QStringLiteral("Command1")); },
        {},
    };
}

// Every box with a paste filter, in the seven programs.
const std::vector<Caso>& Tabla()
{
    static const std::vector<Caso> casos = [] {
        std::vector<Caso> c;
        // kalvori1 "Comparaciones": digits, or one of <, =, >, in the
        // empty box.
        for (const char* caja : {"Text1", "Text2", "Text3"})
            c.push_back(Comparacion(QLatin1String(caja)));
        // kalvori1 "Números romanos", from decimal to Roman: the letters of
        // the numeral, in upper case whatever is typed.
        c.push_back(Caso{
            QStringLiteral("números romanos, de decimal a romano"),
            QStringLiteral("kalvori1"),
            QStringLiteral("Form4"),
            [](Escena& e) { e.Menu(QStringLiteral("MnuOpcPas")); },
            {Paso{QStringLiteral("Text2"), AlInicio,
                  [](Escena& e) {
                      QString decimal = TextoDe(Busca(e.f, QStringLiteral("Text3")));
                      decimal.remove(u'.');
                      return RomanoTecleado(decimal.toInt());
                  }}},
            [](Escena& e) { e.Clic(QStringLiteral("Command1")); },
            {},
        });
        // kalvori2 "La gran carrera": the answer, then Enter (the race's
        // "&Hecho"), which draws the next operation and moves the car.
        c.push_back(Caso{
            QStringLiteral("la gran carrera"),
            QStringLiteral("kalvori2"),
            QStringLiteral("Form6"),
            [](Escena&) {},
            {Paso{QStringLiteral("Text2(4)"), AlInicio,
                  [](Escena& e) {
                      auto* v = dynamic_cast<kv::carrera::VentanaCarrera*>(&e.f);
                      return v ? QString::number(v->Resultado) : QString();
                  }}},
            [](Escena& e) { e.Tecla(Qt::Key_Return); },
            {},
        });
        // Its operation's boxes take keys but are locked: a line typed or
        // pasted into each leaves the operation as it was; then the answer,
        // typed.
        Caso operacion{
            QStringLiteral("la gran carrera, la operación"),
            QStringLiteral("kalvori2"),
            QStringLiteral("Form6"),
            [](Escena&) {},
            {},
            [](Escena& e) {
                auto* v = dynamic_cast<kv::carrera::VentanaCarrera*>(&e.f);
                e.Clic(QStringLiteral("Text2(4)"));
                kv::testing::TypeText(e.Caja(QStringLiteral("Text2(4)")),
                                      v ? QString::number(v->Resultado) : QString());
                e.Tecla(Qt::Key_Return);
            },
            {},
        };
        for (int i = 0; i < 4; ++i)
            operacion.pasos.push_back(Paso{QStringLiteral("Text2(%1)").arg(i), AlInicio, Fija(QStringLiteral("7"))});
        c.push_back(operacion);
        c.push_back(ColocaYSuma(QStringLiteral("kalvori2")));
        c.push_back(ColocaYSuma(QStringLiteral("kalvori5")));
        // The bank editors.
        for (const char* programa : {"kalvori2", "kalvori3", "kalvori7"})
            c.push_back(Editor(QLatin1String(programa)));
        // kalvori4 "Descomposición en factores primos": 12 in the number
        // box, then the whole ladder, a line at a time: each number from
        // its row's first cell, each factor from the cell after the bar;
        // a line that runs into the bar stops there.
        c.push_back(Caso{
            QStringLiteral("escalera de factores"),
            QStringLiteral("kalvori4"),
            QStringLiteral("Form6"),
            [](Escena& e) {
                AlInicio(e, e.Caja(QStringLiteral("TbValor")));
                e.Tecla(Qt::Key_End, Qt::ShiftModifier);
                kv::testing::TypeText(e.Caja(QStringLiteral("TbValor")), QStringLiteral("12"));
            },
            {
                Paso{QStringLiteral("TbDesco"),
                     [](Escena& e, kv::Control* c) {
                         kv::testing::MouseClick(c->widget());
                         e.Tecla(Qt::Key_Home, Qt::ControlModifier);
                     },
                     Fija(QStringLiteral("   12|2"))},
                Paso{QStringLiteral("TbDesco"), [](Escena& e, kv::Control*) { e.Tecla(Qt::Key_Right); },
                     Fija(QStringLiteral("2"))},
                Paso{QStringLiteral("TbDesco"),
                     [](Escena& e, kv::Control*) {
                         e.Tecla(Qt::Key_Down);
                         e.Tecla(Qt::Key_Home);
                     },
                     Fija(QStringLiteral("    6"))},
                Paso{QStringLiteral("TbDesco"), [](Escena& e, kv::Control*) { e.Tecla(Qt::Key_Right); },
                     Fija(QStringLiteral("2  "))},
                Paso{QStringLiteral("TbDesco"),
                     [](Escena& e, kv::Control*) {
                         e.Tecla(Qt::Key_Down);
                         e.Tecla(Qt::Key_Home);
                     },
                     Fija(QStringLiteral("    3|"))},
                Paso{QStringLiteral("TbDesco"), [](Escena& e, kv::Control*) { e.Tecla(Qt::Key_Right); },
                     Fija(QStringLiteral("3"))},
                Paso{QStringLiteral("TbDesco"),
                     [](Escena& e, kv::Control*) {
                         e.Tecla(Qt::Key_Down);
                         e.Tecla(Qt::Key_Home);
                     },
                     Fija(QStringLiteral("    1"))},
            },
            [](Escena& e) { e.Clic(QStringLiteral("Command1")); },
            {},
        });
        // The long divisions' grids (kalvori3 whole numbers, kalvori5 with
        // decimals, whose typing steps over the comma's column).
        c.push_back(Division(QStringLiteral("kalvori3"), QStringLiteral("Form6")));
        c.push_back(Division(QStringLiteral("kalvori5"), QStringLiteral("Form5")));
        // kalvori6 "El reloj", reading the time: the box emptied and the
        // time written whole; the box «00:00» with the hour written over
        // its first figures; a letter, which the rules beep at and leave to
        // the box.
        c.push_back(Reloj(QStringLiteral("reloj, caja vaciada, 05:10"), 5, 10, true, QStringLiteral("05:10")));
        c.push_back(Reloj(QStringLiteral("reloj, caja 00:00, 05"), 5, 0, false, QStringLiteral("05")));
        c.push_back(Reloj(QStringLiteral("reloj, caja vaciada, 5:1o"), 5, 10, true, QStringLiteral("5:1o")));
        return c;
    }();
    return casos;
}

// The boxes of the table, as "program.window.box".
const QSet<QString>& CajasDeLaTabla()
{
    static const QSet<QString> cajas = [] {
        QSet<QString> s;
        for (const Caso& caso : Tabla())
            for (const Paso& p : caso.pasos)
                s << QStringLiteral("%1.%2.%3").arg(caso.programa, caso.ventana, p.caja);
        return s;
    }();
    return cajas;
}

// The dialogs a window shows modal as it opens (the race's choices) are
// accepted as they stand, as the pupil does with "Aceptar", so that the
// window itself is the active one, on a real display too.
void AceptaLosDialogos(ProgramaDePrueba& programa, const ProgramEntry& entry)
{
    for (const QString& nombre : entry.app().WindowNames())
        programa.Seams().onModal[nombre] = [](kv::Form& d) {
            if (auto* ok = dynamic_cast<kv::CommandButton*>(Busca(d, QStringLiteral("OKButton"))))
                ok->Press();
        };
}

// What one run of a case leaves.
struct Ensayo {
    QStringList fallos;
    // Each box after its line, in order.
    QStringList cajas;
    // The window after "&Hecho": every control's text, the focus, and the
    // messages, boxes and windows shown along the case.
    QStringList vista;
    // The boxes with a paste filter that the table leaves out.
    QStringList fuera;
};

// The seed of every case's draws.
constexpr double kSemilla = 64;

// Runs `caso` in its program started afresh: the line typed key by key, or
// pasted by `via`.
Ensayo Ejecuta(const Caso& caso, std::optional<PasteWay> via)
{
    Ensayo r;
    const ProgramEntry* entry = FindProgram(caso.programa);
    if (!entry) {
        r.fallos << caso.programa + QStringLiteral(" is not built");
        return r;
    }
    ProgramaDePrueba programa(*entry);
    if (!programa.Listo()) {
        r.fallos << QStringLiteral("no data folder");
        return r;
    }
    kv::testing::Siembra(programa.Seams().random, kSemilla);
    AceptaLosDialogos(programa, *entry);
    auto& guarda = entry->app().Get<kv::testing::ClosingProbe>();
    guarda.Show();
    kv::Form* f = entry->app().WindowByName(caso.ventana);
    if (!f || !kv::testing::ShowAndActivate(*f) || !f->IsLoaded()) {
        r.fallos << caso.ventana + QStringLiteral(" does not open");
        return r;
    }
    Escena e{programa, *f, {}};
    caso.prepara(e);
    for (const Paso& p : caso.pasos) {
        if (!f->IsLoaded())
            break;
        kv::Control* c = e.Caja(p.caja);
        if (!c)
            continue;
        if (!c->HasPasteFilter())
            r.fallos << p.caja + QStringLiteral(" has no paste filter: it does not belong in the table");
        p.caret(e, c);
        const QString linea = p.linea(e);
        if (linea.isEmpty())
            r.fallos << p.caja + QStringLiteral(": no line to write");
        if (via)
            kv::testing::PasteBy(c, *via, linea);
        else
            kv::testing::TypeText(c, linea);
        r.cajas << QStringLiteral("%1 «%2» → «%3»").arg(p.caja, linea, TextoDe(c));
    }
    if (f->IsLoaded())
        for (kv::Control* c : f->Controls()) {
            const QString rotulo = QStringLiteral("%1.%2.%3").arg(caso.programa, caso.ventana, NombreDe(*c));
            if (c->HasPasteFilter() && !CajasDeLaTabla().contains(rotulo))
                r.fuera << NombreDe(*c);
        }
    if (f->IsLoaded())
        caso.hecho(e);
    r.fallos << e.fallos;
    if (f->IsLoaded()) {
        r.vista = Vista(*f, nullptr);
        kv::Control* foco = f->ActiveControl();
        r.vista << QStringLiteral("focus: %1").arg(foco ? NombreDe(*foco) : QStringLiteral("none"));
    } else {
        r.vista << QStringLiteral("the window closed");
    }
    kv::testing::RecordingDialogs& cajas = programa.Seams().dialogs;
    for (const kv::testing::Shown& m : cajas.messages)
        r.vista << QStringLiteral("message %1: %2").arg(m.title, m.prompt);
    for (const kv::testing::Shown& m : cajas.inputs)
        r.vista << QStringLiteral("input box %1: %2").arg(m.title, m.prompt);
    for (const QString& w : programa.Seams().modalShown)
        r.vista << QStringLiteral("modal window %1").arg(w);
    if (f->IsLoaded())
        f->Unload();
    guarda.Unload();
    return r;
}

// The lines of `a` and `b` that differ, for a failure message.
QStringList Diferencias(const QStringList& a, const QStringList& b)
{
    QStringList d;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString x = i < a.size() ? a[i] : QStringLiteral("(nothing)");
        const QString y = i < b.size() ? b[i] : QStringLiteral("(nothing)");
        if (x != y)
            d << QStringLiteral("  %1 (typed: %2)").arg(y, x);
    }
    return d;
}

} // namespace

class TestPasteAsTyped : public QObject {
    Q_OBJECT

private slots:
    void aPastedLineGivesWhatTypingGives_data()
    {
        QTest::addColumn<int>("caso");
        for (int i = 0; i < int(Tabla().size()); ++i) {
            const Caso& c = Tabla()[std::size_t(i)];
            QTest::newRow(qPrintable(QStringLiteral("%1.%2 %3").arg(c.programa, c.ventana, c.nombre))) << i;
        }
    }

    // Each case typed, then pasted by each way in, from the same start: the
    // boxes hold the same texts, and after "&Hecho" the window shows the
    // same.
    void aPastedLineGivesWhatTypingGives()
    {
        QFETCH(int, caso);
        const Caso& c = Tabla()[std::size_t(caso)];
        const Ensayo tecleado = Ejecuta(c, std::nullopt);
        QVERIFY2(tecleado.fallos.isEmpty(), qPrintable(tecleado.fallos.join(u'\n')));
        QVERIFY2(tecleado.fuera.isEmpty(), qPrintable(QStringLiteral("boxes with a paste filter missing from the table: ")
                                                      + tecleado.fuera.join(u' ')));
        QCOMPARE(tecleado.cajas.size(), qsizetype(c.pasos.size()));
        // What went wrong, once for all the ways that went wrong alike.
        std::map<QString, QStringList> errores; // what, ways
        int vias = 0;
        for (const auto& [nombre, via] : kv::testing::PasteWays()) {
            if (via == PasteWay::Drop || via == PasteWay::Call || c.sinVia.contains(via))
                continue;
            ++vias;
            const Ensayo pegado = Ejecuta(c, via);
            QStringList mal = pegado.fallos;
            if (pegado.cajas != tecleado.cajas)
                mal << QStringLiteral("the boxes differ:") << Diferencias(tecleado.cajas, pegado.cajas);
            if (pegado.vista != tecleado.vista)
                mal << QStringLiteral("after \"Hecho\" the window differs:")
                    << Diferencias(tecleado.vista, pegado.vista);
            if (!mal.isEmpty())
                errores[mal.join(u'\n')] << QString::fromUtf8(nombre);
        }
        QVERIFY(vias > 0);
        QStringList informe;
        for (const auto& [mal, como] : errores)
            informe << QStringLiteral("pasted by %1: %2").arg(como.join(QStringLiteral(", ")), mal);
        QVERIFY2(informe.isEmpty(), qPrintable(informe.join(u'\n')));
    }

    void everyPasteFilterIsInTheTable_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(Programs().size()); ++i)
            QTest::newRow(qPrintable(Programs()[std::size_t(i)].name)) << i;
    }

    // Every box whose pasted characters go through a paste filter, in every
    // window of every program as it opens, has its case in the table (the
    // cases check it again after their own steps, with the boxes loaded
    // then).
    void everyPasteFilterIsInTheTable()
    {
        QFETCH(int, index);
        const ProgramEntry& entry = Programs()[std::size_t(index)];
        ProgramaDePrueba programa(entry);
        QVERIFY(programa.Listo());
        AceptaLosDialogos(programa, entry);
        QStringList fuera;
        const QStringList cerradas = programa.CadaVentana([&](const QString& nombre, kv::Form& f) {
            for (kv::Control* c : f.Controls()) {
                const QString rotulo = entry.name + u'.' + nombre + u'.' + NombreDe(*c);
                if (c->HasPasteFilter() && !CajasDeLaTabla().contains(rotulo))
                    fuera << rotulo;
            }
        });
        QVERIFY2(cerradas.isEmpty(), qPrintable(cerradas.join(u' ')));
        QVERIFY2(fuera.isEmpty(), qPrintable(QStringLiteral("not in the table: ") + fuera.join(u' ')));
    }
};

QTEST_MAIN(TestPasteAsTyped)
#include "test_paste_as_typed.moc"
