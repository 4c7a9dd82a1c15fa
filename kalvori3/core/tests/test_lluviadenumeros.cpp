// Number rain as plain code: phases, the falling numbers and their moves,
// clicks, escapes, lives and phases passed, against a recording screen.

#include "kalvori3/core/lluviadenumeros.h"
#include "common/testing/rnd.h"

#include <QTest>

using namespace kalvori3;

namespace {

// Records what the game shows; message boxes answer from a list.
class Grabadora : public PantallaLluvia {
public:
    bool abierta = true;
    bool reloj = true; // running until the game stops it
    int pitidos = 0;
    QStringList mensajes;       // "title|text"
    // Read at each box, so a test can see whether the game stopped the clock before showing it.
    QList<bool> relojEnMensaje; // whether the clock ran inside each box
    QList<bool> respuestas;     // for Pregunta; Yes when none is left
    QString puntos, vidas, titulo, instruccion;
    // The slots passed to MuestraNumero and QuitaNumero, in call order.
    QList<int> mostrados, quitados;
    int esperas = 0, focoFuera = 0;

    bool Abierta() const override { return abierta; }
    void Cierra() override { abierta = false; }
    void ParaReloj() override { reloj = false; }
    void Pitido() override { ++pitidos; }
    void Aviso(const std::string& texto, const std::string& t) override
    {
        mensajes << QString::fromStdString(t + "|" + texto);
        relojEnMensaje << reloj;
    }
    bool Pregunta(const std::string& texto, const std::string& t) override
    {
        Aviso(texto, t);
        // When the answer list is empty the recorder answers Yes, which at a game over starts a
        // new game.
        return respuestas.isEmpty() ? true : respuestas.takeFirst();
    }
    void EscribePuntos(const std::string& t) override { puntos = QString::fromStdString(t); }
    void EscribeVidas(const std::string& t) override { vidas = QString::fromStdString(t); }
    void EscribeFase(const std::string& t, const std::string& i) override
    {
        titulo = QString::fromStdString(t);
        instruccion = QString::fromStdString(i);
    }
    void MuestraNumero(int r) override { mostrados << r; }
    // Moves are not recorded; tests read the slot's row and column instead.
    void ColocaNumero(int) override {}
    void QuitaNumero(int r) override { quitados << r; }
    void FocoFuera() override { ++focoFuera; }
    void Espera() override { ++esperas; }
};

// A game as the window starts it, at a difficulty.
struct Partida {
    Grabadora pantalla;
    LluviaDeNumeros juego{pantalla};
    kv::ScriptedRandom rnd;
    explicit Partida(int dificultad = 0)
    {
        // The load comes first, then a difficulty, which starts a new game and stops the clock.
        juego.Reinicia();
        juego.EligeDificultad(dificultad);
        pantalla.reloj = true; // "&EMPEZAR"
        // Removals made during setup are forgotten, so a test sees only the ones it causes.
        pantalla.quitados.clear();
    }
    // Puts a number in a slot as if it had fallen in.
    Ranura& Pon(int ranura, int valor, int velocidad, int columna = 5, int fila = 0)
    {
        Ranura& r = juego.ranuras[std::size_t(ranura)];
        // The slot is busy with a count of 6 - speed: speed 5 moves a row at the next tick and
        // speed 1 at the fifth. No sideways move has started yet.
        r = Ranura{false, velocidad, 6 - velocidad, 0, 0, columna, fila, valor};
        return r;
    }
};

// The Rnd values of a number falling in: column, speed, target or not, entry.
QList<double> Caida(int columna, int velocidad, bool objetivo, int entrada, int cuantos)
{
    // Column 1 to 19 and speed 1 to 5, then 0.5 for the phase's targets or 0.7 for the others,
    // then the index of the entry in a list of cuantos numbers.
    return {kv::testing::RndPara(columna, 19, 1), kv::testing::RndPara(velocidad, 5, 1), objetivo ? 0.5 : 0.7, kv::testing::RndPara(entrada, cuantos, 0)};
}

// A window 1024 pixels wide (15360 twips) that no number escapes from.
constexpr AreaJuego Alta{100000, 15360};

} // namespace

class TestLluviaDeNumeros : public QObject {
    Q_OBJECT

private slots:
    void fases_data()
    {
        QTest::addColumn<int>("fase");
        QTest::addColumn<QList<int>>("objetivos");
        QTest::addColumn<int>("otros");
        QTest::addColumn<QString>("instruccion");
        // The others counted are the numbers up to the tenth target less the ten targets: 20 - 10,
        // 30 - 10 and 70 - 10.
        QTest::newRow("1") << 1 << QList<int>{1, 3, 5, 7, 9, 11, 13, 15, 17, 19} << 10
                           << QString::fromUtf8("Elimina los  números impares. Selecciona la dificultad antes de empezar.");
        QTest::newRow("2") << 2 << QList<int>{2, 4, 6, 8, 10, 12, 14, 16, 18, 20} << 10
                           << QString::fromUtf8("Elimina todos los números pares");
        QTest::newRow("3") << 3 << QList<int>{3, 6, 9, 12, 15, 18, 21, 24, 27, 30} << 20
                           << QString::fromUtf8("Elimina todos los múltiplos de 3");
        QTest::newRow("7") << 7 << QList<int>{7, 14, 21, 28, 35, 42, 49, 56, 63, 70} << 60
                           << QString::fromUtf8("Elimina todos los múltiplos de 7");
    }
    void fases()
    {
        QFETCH(int, fase);
        QFETCH(QList<int>, objetivos);
        QFETCH(int, otros);
        QFETCH(QString, instruccion);
        const FaseLluvia f = DatosFase(fase);
        QCOMPARE(QList<int>(f.objetivos.begin(), f.objetivos.end()), objetivos);
        QCOMPARE(int(f.otros.size()), otros);
        QVERIFY(std::is_sorted(f.otros.begin(), f.otros.end()));
        QCOMPARE(QString::fromStdString(f.titulo), QString::fromUtf8("Lluvia de números - Fase %1").arg(fase));
        QCOMPARE(QString::fromStdString(f.instruccion), instruccion);
    }

    void nuevaPartida()
    {
        // Normal takes its penalties from Dificultades[1]; the new game wrote points, lives and
        // caption and called Espera once.
        Partida p(1);
        QCOMPARE(p.juego.penalizacionEscape, 5);
        QCOMPARE(p.juego.penalizacionClic, 10);
        QCOMPARE(p.pantalla.puntos, QStringLiteral("100 puntos"));
        QCOMPARE(p.pantalla.vidas, QStringLiteral("Vidas : 3"));
        QCOMPARE(p.pantalla.titulo, QString::fromUtf8("Lluvia de números - Fase 1"));
        QCOMPARE(p.pantalla.esperas, 1);
    }

    void caenCadaSeisTicks()
    {
        Partida p;
        // With no number in play, five ticks draw nothing and show nothing.
        for (int t = 1; t <= 5; ++t)
            p.juego.Tick(p.rnd, Alta);
        QVERIFY(p.pantalla.mostrados.isEmpty());
        // Column 7, speed 3, a target, and entry 4 of the ten odd numbers, which is 9; the count
        // is 6 - 3 and Left is 7 x 500.
        for (double x : Caida(7, 3, true, 4, 10))
            p.rnd.Push(x);
        p.juego.Tick(p.rnd, Alta);
        QCOMPARE(p.pantalla.mostrados, QList<int>{0});
        const Ranura& r = p.juego.ranuras[0];
        QVERIFY(!r.libre);
        QCOMPARE(r.columna, 7);
        QCOMPARE(r.velocidad, 3);
        QCOMPARE(r.cuenta, 3);
        QCOMPARE(r.valor, 9); // the fifth odd number
        QCOMPARE(r.Top(), 780);
        QCOMPARE(r.Left(), 3500);
        // The fall resets the tick counter.
        QCOMPARE(p.juego.ticks, 0);
        QCOMPARE(p.rnd.Remaining(), std::size_t(0));

        // 0.6 rounded to single precision is above 0.6: another number.
        p.juego.ranuras[0].libre = true;
        // 0.6 picks the others, whose first entry in phase 1 is 2.
        p.rnd.Push({kv::testing::RndPara(1, 19, 1), kv::testing::RndPara(5, 5, 1), 0.6, kv::testing::RndPara(0, 10, 0)});
        p.juego.CaeNumero(p.rnd);
        QCOMPARE(p.juego.ranuras[0].valor, 2);

        // The lowest free slot; none when all twenty are in use.
        for (int i = 0; i < NumRanuras; ++i)
            p.Pon(i, 1, 1);
        // Slot 4 is the only one free, so the number must land there.
        p.juego.ranuras[4].libre = true;
        for (double x : Caida(2, 2, false, 0, 10))
            p.rnd.Push(x);
        p.juego.CaeNumero(p.rnd);
        QCOMPARE(p.pantalla.mostrados.last(), 4);
        p.pantalla.mostrados.clear();
        // With every slot busy nothing falls and nothing is shown.
        p.juego.CaeNumero(p.rnd);
        QVERIFY(p.pantalla.mostrados.isEmpty());
    }

    void caidaSegunVelocidad()
    {
        Partida p;
        Ranura& rapida = p.Pon(0, 1, 5);
        Ranura& lenta = p.Pon(1, 3, 1);
        for (int t = 1; t <= 5; ++t) {
            p.rnd.Push(0.99); // no sideways move for the fast one
            if (t == 5)
                p.rnd.Push(0.99); // nor for the slow one
            // Each row a number moves costs one draw for the sideways check. The fast number moves
            // at every call; the slow one moves only at the fifth, when its count of 5 runs out.
            p.juego.MueveNumeros(p.rnd, Alta);
            QCOMPARE(rapida.fila, t);
            QCOMPARE(lenta.fila, t == 5 ? 1 : 0);
        }
        QCOMPARE(p.rnd.Remaining(), std::size_t(0));
    }

    void movimientoLateral()
    {
        Partida p;
        Ranura& r = p.Pon(0, 1, 5, 8);
        // Starts right (the column stays), then 9, 10, turns at 10: 9, 8.
        p.rnd.Push({0.49, 0.5});
        p.juego.MueveNumeros(p.rnd, Alta);
        QCOMPARE(r.direccion, 1);
        QCOMPARE(r.pasosLaterales, 5);
        QCOMPARE(r.columna, 8);
        QList<int> columnas;
        for (int t = 0; t < 5; ++t) {
            p.juego.MueveNumeros(p.rnd, Alta);
            columnas << r.columna;
        }
        // Five steps in all; the turn at column 10 is itself one of them.
        QCOMPARE(columnas, (QList<int>{9, 10, 9, 8, 7}));
        QCOMPARE(r.pasosLaterales, 0);
        QCOMPARE(p.rnd.Remaining(), std::size_t(0));

        // Speed 1: a move starts only below 0.1; to the left when the
        // second draw is below 0.5; turned back at column 1.
        Ranura& s = p.Pon(1, 3, 1, 2);
        // A count of 1 makes the slow number move a row, and draw, at this call.
        s.cuenta = 1;
        p.rnd.Push({0.99, 0.1}); // slot 0 (speed 5) stays straight; slot 1 does not start at 0.1
        p.juego.MueveNumeros(p.rnd, Alta);
        QCOMPARE(s.pasosLaterales, 0);
        s.cuenta = 1;
        // 0.09 starts the move and 0.2 picks the left.
        p.rnd.Push({0.99, 0.09, 0.2});
        p.juego.MueveNumeros(p.rnd, Alta);
        QCOMPARE(s.direccion, -1);
        s.cuenta = 1;
        // Slot 1 is in the middle of its move, so only slot 0 draws.
        p.rnd.Push(0.99);
        p.juego.MueveNumeros(p.rnd, Alta);
        QCOMPARE(s.columna, 1);
        s.cuenta = 1;
        p.rnd.Push(0.99);
        p.juego.MueveNumeros(p.rnd, Alta);
        // At column 1 the number turns and steps back to 2.
        QCOMPARE(s.columna, 2);
        QCOMPARE(s.direccion, 1);

        // Right of column 10 a number going right keeps going (up to the
        // last column inside the window).
        Ranura& t = p.Pon(2, 5, 5, 11);
        t.direccion = 1;
        t.pasosLaterales = 3;
        p.juego.ranuras[0].libre = p.juego.ranuras[1].libre = true;
        // These are steps 3 and 2 of its move, so nothing is drawn; the other slots are free.
        p.juego.MueveNumeros(p.rnd, Alta);
        p.juego.MueveNumeros(p.rnd, Alta);
        QCOMPARE(t.columna, 13);
    }

    void bordeDerecho_data()
    {
        QTest::addColumn<int>("ancho");
        QTest::addColumn<int>("ultima");
        // Column c's button spans c x 500 to c x 500 + 1215 twips.
        QTest::newRow("1024 px") << 15360 << 28;
        QTest::newRow("exactly fits") << 14000 + AnchoNumero << 28;
        QTest::newRow("one twip short") << 14000 + AnchoNumero - 1 << 27;
        QTest::newRow("narrower than column 19") << 9000 << 15;
    }
    void bordeDerecho()
    {
        QFETCH(int, ancho);
        QFETCH(int, ultima);
        const AreaJuego area{Alta.altura, ancho};
        QCOMPARE(area.UltimaColumna(), ultima);

        // A number that falls in at column 19 and always drifts right: it
        // turns back at the last column, and once inside stays inside.
        Partida p;
        Ranura& r = p.Pon(0, 1, 5, 19);
        // In the narrow window the number starts beyond the edge.
        bool dentro = r.columna <= ultima;
        int mayor = r.columna;
        for (int t = 0; t < 60; ++t) {
            // A new rightward move starts whenever the last one has ended: 0.1 starts it at speed
            // 5 and 0.9 turns it right.
            if (r.pasosLaterales == 0)
                p.rnd.Push({0.1, 0.9}); // a move to the right starts
            p.juego.MueveNumeros(p.rnd, area);
            QVERIFY(r.columna >= 1 && r.columna <= std::max(19, ultima));
            if (dentro)
                QVERIFY2(r.columna <= ultima, qPrintable(QString::number(r.columna)));
            dentro = dentro || r.columna <= ultima;
            mayor = std::max(mayor, r.columna);
        }
        QVERIFY(dentro);
        QCOMPARE(p.rnd.Remaining(), std::size_t(0));
        // A wide window lets the number reach the last column; a narrow one keeps it at or left of
        // its start.
        QCOMPARE(mayor, std::max(19, ultima));
    }

    void clicsYEscapes_data()
    {
        QTest::addColumn<int>("dificultad");
        QTest::addColumn<bool>("escape");
        QTest::addColumn<int>("valor");
        QTest::addColumn<int>("velocidad");
        QTest::addColumn<int>("puntosAntes");
        QTest::addColumn<int>("vidas");
        QTest::addColumn<QString>("puntos");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<bool>("sigue"); // the number still falls
        const QString escapar = QString::fromUtf8(
            "Lluvia de números|Has dejado escapar demasiados números y pierdes una vida. Deberás volver a empezar esta fase.");
        const QString errores = QString::fromUtf8(
            "Lluvia de números|Has cometido demasiados errores y pierdes una vida. Deberás volver a empezar esta fase.");
        // A click on a target adds 10 per unit of speed: 100 + 4 x 10 = 140.
        QTest::newRow("target clicked") << 0 << false << 7 << 4 << 100 << 3 << "140" << "" << false;
        // Wrong clicks and target escapes cost the difficulty's penalty times the speed. 1 x 3
        // leaves 97, and 10 x 2 takes 20 to 0. 10 x 3 takes 20 below 0 and costs a life, as does
        // Difícil's 40 x 3 from 100; points then restart at 100.
        QTest::newRow("wrong click, Fácil") << 0 << false << 8 << 3 << 100 << 3 << "97" << "" << false;
        QTest::newRow("wrong click leaves 0") << 1 << false << 8 << 2 << 20 << 3 << "0" << "" << true;
        QTest::newRow("wrong click below 0") << 1 << false << 8 << 3 << 20 << 2 << "100" << errores << false;
        QTest::newRow("target escapes, Difícil") << 2 << true << 7 << 3 << 100 << 2 << "100" << escapar << false;
        // Reaching exactly 0 costs no life.
        QTest::newRow("target escapes to 0") << 0 << true << 7 << 2 << 10 << 3 << "0" << "" << false;
        // A number that is not a target escapes without cost.
        QTest::newRow("other escapes free") << 2 << true << 8 << 5 << 10 << 3 << "10" << "" << false;
    }
    void clicsYEscapes()
    {
        QFETCH(int, dificultad);
        QFETCH(bool, escape);
        QFETCH(int, valor);
        QFETCH(int, velocidad);
        QFETCH(int, puntosAntes);
        QFETCH(int, vidas);
        QFETCH(QString, puntos);
        QFETCH(QString, mensaje);
        QFETCH(bool, sigue);
        Partida p(dificultad);
        p.juego.puntos = puntosAntes;
        p.Pon(3, valor, velocidad, 5, 3);
        p.Pon(9, 1, 1, 5, 0);
        if (escape) {
            // A count of 1 makes the number fall a row at this call, and 0.99 keeps it from
            // drifting.
            p.juego.ranuras[3].cuenta = 1;
            p.rnd.Push(0.99);
            p.juego.MueveNumeros(p.rnd, {1300, Alta.ancho}); // row 4: Top 2780 > 1300
        } else {
            p.juego.Clic(3);
        }
        QCOMPARE(p.juego.vidas, vidas);
        QCOMPARE(p.pantalla.puntos, puntos);
        QCOMPARE(p.pantalla.mensajes.isEmpty() ? QString() : p.pantalla.mensajes.first(), mensaje);
        QCOMPARE(!p.juego.ranuras[3].libre, sigue);
        // Only an escaping odd number, a target of phase 1, beeps.
        QCOMPARE(p.pantalla.pitidos, escape && valor % 2 == 1 ? 1 : 0);
        if (!mensaje.isEmpty()) {
            QCOMPARE(p.pantalla.relojEnMensaje, QList<bool>{false});
            QCOMPARE(p.pantalla.vidas, QStringLiteral("Vidas : 2"));
            QVERIFY(p.juego.ranuras[9].libre); // every number removed
            QCOMPARE(p.juego.eliminados, 0);
            // One Espera comes from the constructor and one from after the lost life.
            QCOMPARE(p.pantalla.esperas, 2);
        } else if (!escape && !sigue) {
            QCOMPARE(p.pantalla.focoFuera, 1);
        }
    }

    void faseSuperada()
    {
        Partida p;
        p.juego.eliminados = 14;
        p.juego.puntos = 300;
        p.juego.total = 150;
        p.Pon(0, 5, 2);
        p.Pon(1, 6, 1);
        // The fifteenth elimination passes the phase: 300 + 2 x 10 = 320 points, and 150 + 320 =
        // 470 in total.
        p.juego.Clic(0);
        QCOMPARE(p.pantalla.mensajes, QStringList{QString::fromUtf8(
            "FASE SUPERADA|Ha superado la fase 1.\r\nEn esta fase ha conseguido 320 puntos y en total lleva 470 puntos "
            "acumulados.")});
        QCOMPARE(p.pantalla.relojEnMensaje, QList<bool>{false});
        QCOMPARE(p.juego.fase, 2);
        QCOMPARE(p.juego.total, 470);
        QCOMPARE(p.juego.eliminados, 0);
        QCOMPARE(p.pantalla.puntos, QStringLiteral("100 puntos"));
        QCOMPARE(p.pantalla.vidas, QStringLiteral("Vidas: 3"));
        QCOMPARE(p.pantalla.titulo, QString::fromUtf8("Lluvia de números - Fase 2"));
        // The other number still falling is removed for the new phase.
        QVERIFY(p.juego.ranuras[1].libre);
        QVERIFY(p.juego.EsObjetivo(20) && !p.juego.EsObjetivo(19));
        // The total stops at its limit.
        p.juego.total = 32700;
        p.juego.eliminados = 14;
        p.Pon(0, 8, 5);
        // Speed 5 brings the phase's points to 150, and 32700 + 150 = 32850 is held at 32767.
        p.juego.Clic(0);
        QCOMPARE(p.juego.total, 32767);
    }

    void gameOver()
    {
        // Yes: a new game at phase 1 with three lives.
        Partida p(2);
        p.juego.fase = 4;
        p.juego.PreparaFase();
        p.juego.vidas = 1;
        p.juego.puntos = 5;
        p.juego.total = 420;
        p.Pon(0, 9, 1);
        // 9 is not a multiple of 4, so Difícil's click penalty of 10 x 1 takes 5 points below 0.
        // The last life goes, the game-over box shows the total, and the recorder answers Yes.
        p.juego.Clic(0);
        QCOMPARE(p.pantalla.mensajes, QStringList{QString::fromUtf8(
            "GAME OVER|En esta partida has conseguido 420 puntos. \r\n¿Deseas volver a jugar?")});
        QCOMPARE(p.pantalla.relojEnMensaje, QList<bool>{false});
        QCOMPARE(p.juego.fase, 1);
        QCOMPARE(p.juego.vidas, 3);
        QCOMPARE(p.juego.total, 0);
        QCOMPARE(p.pantalla.puntos, QStringLiteral("100"));
        // The new game keeps the difficulty's penalties.
        QCOMPARE(p.juego.penalizacionEscape, 40);

        // No: the window closes and the tick that showed it does nothing
        // more: no slot freed, no number falling in.
        Partida q;
        q.juego.vidas = 1;
        q.juego.puntos = 0;
        q.juego.ticks = 5;
        // Slot 0 holds a phase 1 target at speed 5, and its Fácil escape of 5 x 5 takes 0 points
        // below 0, costing the last life.
        q.Pon(0, 7, 5, 5, 3).cuenta = 1;
        q.Pon(1, 1, 5, 5, 3).cuenta = 1;
        q.pantalla.respuestas = {false};
        q.rnd.Push(0.99);
        // The one value pushed is slot 0's sideways draw; slot 1 is never reached once the window
        // closes.
        q.juego.Tick(q.rnd, {1000, Alta.ancho});
        QVERIFY(!q.pantalla.abierta);
        QCOMPARE(q.pantalla.mensajes.size(), 1);
        QVERIFY(q.pantalla.quitados.isEmpty());
        // Once the window is closed no number falls, even though this is the sixth tick.
        QVERIFY(q.pantalla.mostrados.isEmpty());
        QCOMPARE(q.juego.ranuras[1].fila, 3); // the next slot did not move
        QCOMPARE(q.rnd.Remaining(), std::size_t(0));
    }

    void vidaPerdidaEnMitadDelBucle()
    {
        // Slot 2 escapes and costs a life: every number is removed, the
        // loop finds nothing more to move, and a number may still fall in.
        Partida p(2);
        p.juego.puntos = 10;
        p.juego.ticks = 5;
        // At Difícil, 40 x 3 = 120 takes the 10 points below 0.
        p.Pon(2, 9, 3, 5, 3).cuenta = 1;
        p.Pon(5, 9, 3, 5, 0).cuenta = 1;
        p.rnd.Push(0.99);
        for (double x : Caida(4, 2, true, 0, 10))
            p.rnd.Push(x);
        // Slot 2 escapes and every slot is cleared before slot 5 would move. The sixth tick then
        // drops a number into slot 0, the lowest free one.
        p.juego.Tick(p.rnd, {1000, Alta.ancho});
        QCOMPARE(p.juego.vidas, 2);
        QCOMPARE(p.pantalla.mensajes.size(), 1);
        QCOMPARE(p.juego.ranuras[5].fila, 0);
        QCOMPARE(p.pantalla.mostrados, QList<int>{0});
        QVERIFY(!p.juego.ranuras[0].libre);
        QCOMPARE(p.rnd.Remaining(), std::size_t(0));
    }

    void dificultadEnMitadDePartida()
    {
        Partida p;
        p.juego.fase = 4;
        p.juego.vidas = 1;
        p.juego.puntos = 250;
        p.Pon(6, 8, 2);
        // Changing the difficulty starts a new game even in mid-game: phase, lives and points
        // reset, the slots are freed and the clock stops.
        p.juego.EligeDificultad(1);
        QCOMPARE(p.juego.fase, 1);
        QCOMPARE(p.juego.vidas, 3);
        QCOMPARE(p.juego.puntos, 100);
        QVERIFY(p.juego.ranuras[6].libre);
        QVERIFY(!p.pantalla.reloj);
        QCOMPARE(p.pantalla.titulo, QString::fromUtf8("Lluvia de números - Fase 1"));
    }
};

// Runs the tests without an application object.
QTEST_APPLESS_MAIN(TestLluviaDeNumeros)
#include "test_lluviadenumeros.moc"
