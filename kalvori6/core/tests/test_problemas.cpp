/*
 * Qt Test cases for the story problem generators. Each template row scripts every random draw,
 * then checks the text, the answer in the asked unit, that unit and the label, that all draws were
 * used, and that the template differs from the one before. Further cases check the fields a
 * template leaves alone, the solution message, the reading of typed answers, and long seeded runs
 * over all five magnitudes. The unit tables are loaded once before any case.
 */
#include "kalvori6/core/problemas.h"

#include "common/core/numbers.h"
#include "common/testing/rnd.h"
#include "kalvori6/core/unidades.h"

#include <QRegularExpression>
#include <QTest>

using namespace kalvori6;
using kv::testing::RndPara;

class TestProblemas : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        CargaUnidades();
    }

    // One row per template: the draws in order (template number first),
    // the text, the answer in the unit asked for, that unit and the label.
    void plantillas_data()
    {
        QTest::addColumn<int>("magnitud");
        QTest::addColumn<int>("ultimo");
        QTest::addColumn<QList<double>>("rnd");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<double>("respuesta");
        QTest::addColumn<int>("unidad");
        QTest::addColumn<QString>("etiqueta");
        // RndPara(n, K, c) gives the draw for which Int(Rnd * K) + c comes out as n; t(n, K) is
        // the template draw among K templates.
        const auto t = [](int n, int K) { return RndPara(n, K, 1); };

        // The data are drawn in kilometres, 150 and 20, and shown in the drawn units 4 and 5: 150
        // km is 15000 dam and 20 km is 200 hm. The question unit, km, is not drawn, and 150 + 20 =
        // 170.
        QTest::newRow("longitud 1") << 0 << 0
                                    << QList<double>{t(1, 5), RndPara(150, 100, 100), RndPara(20, 20, 10),
                                                     RndPara(4, 3, 4), RndPara(5, 3, 4)}
                                    << "Cogemos el coche y recorremos 15000 decámetros para ir hasta una ciudad, y "
                                       "después recorremos otros 200 hectómetros para llegar hasta nuestro destino. "
                                       "¿Cuántos kilómetros hemos recorrido en total?"
                                    << 170.0 << 6 << " kilómetros";
        // The template of the problem before is drawn again.
        QTest::newRow("longitud 2") << 0 << 1
                                    << QList<double>{t(1, 5), t(2, 5), RndPara(199, 100, 100), RndPara(30, 60, 30),
                                                     RndPara(6, 3, 4), RndPara(4, 3, 4)}
                                    << "Desde una ciudad hasta Madrid hay 199 kilómetros por la autovía, y en ésta hay "
                                       "un hotel que está a 3000 decámetros de la ciudad de partida. ¿A cuántos "
                                       "kilómetros estará el hotel de Madrid?"
                                    << 169.0 << 6 << " kilómetros";
        // 60 km an hour for 3 hours is 180 km, asked in unit 5: 1800 hm.
        QTest::newRow("longitud 3") << 0 << 0
                                    << QList<double>{t(3, 5), RndPara(60, 61, 60), RndPara(3, 7, 3), RndPara(6, 3, 4),
                                                     RndPara(5, 3, 4)}
                                    << "Un coche recorre 60 kilómetros en una hora. Si avanza durante 3 horas a esa "
                                       "velocidad, ¿Cuántos hectómetros habrá recorrido en total?"
                                    << 1800.0 << 5 << " hectómetros";
        // The road is the two draws multiplied, 7 * 5 = 35 km, with a sign every 5 km (500 dam): 7
        // signs, a count in unit 8. The double blanks are part of the template.
        QTest::newRow("longitud 4") << 0 << 0
                                    << QList<double>{t(4, 5), RndPara(7, 11, 5), RndPara(5, 18, 3), RndPara(6, 3, 4),
                                                     RndPara(4, 3, 4)}
                                    << "En un tramo de carretera de 35 kilómetros de longitud   se quiere colocar un "
                                       "cartel cada 500 decámetros.  ¿cuántos carteles serán necesarios?"
                                    << 7.0 << 8 << " carteles";
        // The units are fixed, so there are only three draws: 12 cm and 7 mm make 127 mm.
        QTest::newRow("longitud 5") << 0 << 0 << QList<double>{t(5, 5), RndPara(12, 18, 3), RndPara(7, 20, 1)}
                                    << "La parte de madera de un lapicero mide 12 centímetros y la parte de la goma "
                                       "mide 7 milímetros. ¿Cuántos milímetros medirá el lapicero completo?"
                                    << 127.0 << 0 << " milímetros";

        // Drawn in decilitres, 8 and 12: 8 dl shows as 80 cl, and the total of 20 dl is 2 litres.
        QTest::newRow("capacidad 1") << 1 << 0
                                     << QList<double>{t(1, 5), RndPara(8, 18, 3), RndPara(12, 18, 3), RndPara(1, 3, 1),
                                                      RndPara(2, 3, 1), RndPara(3, 3, 1)}
                                     << "En una botella hay 80 centilitros de leche, y en otra 12 decilitros. Si "
                                        "juntamos toda la leche en un mismo recipiente, ¿cuántos litros de leche habrá "
                                        "en él?"
                                     << 2.0 << 3 << " litros";
        // The draw 15 shows as 1500 litres; 1500 - 75 = 1425 l, which is 142,5 decalitres.
        QTest::newRow("capacidad 2") << 1 << 0
                                     << QList<double>{t(2, 5), RndPara(15, 11, 10), RndPara(75, 51, 50),
                                                      RndPara(3, 4, 3), RndPara(3, 4, 3), RndPara(4, 4, 3)}
                                     << "En una gasolinera tienen 1500 litros de gasolina. Si un coche se ha llevado "
                                        "75 litros, ¿cuántos decalitros de gasolina quedan en la gasolinera?"
                                     << 142.5 << 4 << " decalitros";
        // 120 glasses of 20 cl each hold 2400 cl, which is 240 dl.
        QTest::newRow("capacidad 3") << 1 << 0
                                     << QList<double>{t(3, 5), RndPara(12, 11, 10), RndPara(20, 11, 15),
                                                      RndPara(1, 4, 0), RndPara(2, 4, 1)}
                                     << "En un banquete se han servido 120 vasos de vino. Si en cada vaso caben 20 "
                                        "centilitros, cuántos decilitros de vino se han gastado en la comida?"
                                     << 240.0 << 2 << " decilitros";
        // Shown in the unit of B, whatever unit A had in the problem before.
        QTest::newRow("capacidad 4") << 1 << 0
                                     << QList<double>{t(4, 5), RndPara(25, 60, 0), RndPara(30, 41, 20), RndPara(2, 4, 1)}
                                     << "De una fuente salen cada minuto 45 decilitros de agua. ¿Cuántos  decilitros "
                                        "de agua habrán salido en 30 minutos?"
                                     << 1350.0 << 2 << " decilitros";
        // The total is bottles times size: 12 * 75 cl = 900 cl, shown as 0,9 dal. The answer is
        // the count 12, stored in unit 3 and labelled "Botellas" with no leading blank.
        QTest::newRow("capacidad 5") << 1 << 0
                                     << QList<double>{t(5, 5), RndPara(75, 51, 50), RndPara(12, 16, 5), RndPara(4, 5, 1),
                                                      RndPara(1, 5, 0)}
                                     << "se quieren envasar 0,9 decalitros de aceite  en botellas de 75 centilitros. "
                                        "¿Cuántas botellas serán necesarias para envasar todo el aceite?"
                                     << 12.0 << 3 << "Botellas";

        // 70 hg is 7 kg, and 7 + 6 = 13 kg.
        QTest::newRow("masa 1") << 2 << 0
                                << QList<double>{t(1, 5), RndPara(70, 50, 30), RndPara(60, 40, 30), RndPara(5, 2, 5),
                                                 RndPara(6, 2, 5), RndPara(6, 2, 5)}
                                << "Una piedra pesa 70 hectogramos, y una barra de hierro 6 kilogramos. ¿Cuántos "
                                   "kilogramos pesarán las dos  cosas juntas?"
                                << 13.0 << 6 << " kilogramos";
        // Only three draws; 65 and 20 are scaled to 650 and 200 kg.
        QTest::newRow("masa 2") << 2 << 0 << QList<double>{t(2, 5), RndPara(65, 35, 65), RndPara(20, 41, 20)}
                                << "Un camión pesa 650 kilogramos, y los ladrillos que lleva 200 kilogramos. Si el "
                                   "camión cargado se sube a una báscula, Cuántos kilogramos marcará?"
                                << 850.0 << 6 << " kilogramos";
        // A zero draw gives a piece of 0 dg, so the answer is the whole 20 dag, which is 200 g.
        QTest::newRow("masa 3, un trozo de 0")
            << 2 << 0
            << QList<double>{t(3, 5), RndPara(20, 40, 10), 0.0, RndPara(4, 5, 2), RndPara(2, 5, 2), RndPara(3, 5, 2)}
            << "Una persona Pide 20 decagramos de queso en una tienda. El vendedor pone en la balanza un trozo que pesa "
               "0 decigramos. ¿Cuántos gramos faltan hasta lo que se ha pedido?"
            << 200.0 << 3 << " gramos";
        // Ten jugs of 5 kg (50 hg each) weigh 500 hg.
        QTest::newRow("masa 4") << 2 << 0
                                << QList<double>{t(4, 5), RndPara(10, 16, 5), RndPara(50, 40, 30), RndPara(6, 4, 3),
                                                 RndPara(5, 4, 3)}
                                << "En una carretilla se han colocado 10 garrafas de plástico, cada una de las cuales "
                                   "pesa 5 kilogramos. ¿Cuántos hectogramos soporta la carretilla en total?"
                                << 500.0 << 5 << " hectogramos";
        // The total is trips times load: 15 trips of 400 dag make 6000 dag, shown as 60 kg. The
        // answer is the count 15, labelled "Viajes".
        QTest::newRow("masa 5") << 2 << 0
                                << QList<double>{t(5, 5), RndPara(40, 30, 30), RndPara(15, 20, 10), RndPara(6, 3, 4),
                                                 RndPara(4, 3, 4)}
                                << "Queremos transportar 60 kilogramos de arena. Si en cada viaje  llevamos 400 "
                                   "decagramos, ¿cuántos viajes deberemos hacer?"
                                << 15.0 << 3 << "Viajes";

        // Surface texts have no blank before the unit name. 3000000 cm² is 300 m²; with the other
        // 500 m² that is 800 m², or 8 dam².
        QTest::newRow("superficie 1") << 3 << 0
                                      << QList<double>{t(1, 4), RndPara(30, 11, 25), RndPara(50, 11, 45),
                                                       RndPara(1, 5, 1), RndPara(3, 5, 1), RndPara(4, 5, 1)}
                                      << "Un agricultor posee dos campos, uno de 3000000centímetros cuadrados y otro de "
                                         "500metros cuadrados. ¿Cuántos decámetros cuadrados de terreno tiene el "
                                         "agricultor?"
                                      << 8.0 << 4 << "decámetros cuadrados";
        // A zero draw for the cut still cuts 1 m², so 30 - 1 = 29.
        QTest::newRow("superficie 2, el menor corte")
            << 3 << 0 << QList<double>{t(2, 4), RndPara(30, 26, 5), 0.0, RndPara(3, 5, 0), RndPara(3, 5, 0), RndPara(3, 5, 0)}
            << "De una pieza de tela de 30metros cuadrados se ha cortado un trozo de 1metros cuadrados. ¿Cuántos "
               "metros cuadrados medirá ahora la superficie de la pieza de tela?"
            << 29.0 << 3 << "metros cuadrados";
        // 500 dm² is 5 m² and the cut of 0,04 dam² is 4 m², so the 1 m² left is 1000000 mm².
        QTest::newRow("superficie 2, el mayor corte")
            << 3 << 0
            << QList<double>{t(2, 4), RndPara(5, 26, 5), 0.9999, RndPara(2, 5, 0), RndPara(4, 5, 0), RndPara(0, 5, 0)}
            << "De una pieza de tela de 500decímetros cuadrados se ha cortado un trozo de 0,04decámetros cuadrados. "
               "¿Cuántos milímetros cuadrados medirá ahora la superficie de la pieza de tela?"
            << 1000000.0 << 0 << "milímetros cuadrados";
        // 6 dm² times 10 sheets is 60 dm², which is 6000 cm².
        QTest::newRow("superficie 3") << 3 << 0
                                      << QList<double>{t(3, 4), RndPara(600, 200, 500), RndPara(10, 16, 5),
                                                       RndPara(2, 4, 0), RndPara(1, 4, 0)}
                                      << "Si una hoja de papel tiene una superficie de 6decímetros cuadrados, ¿Cuántos "
                                         "centímetros cuadrados medirá la superficie de 10 hojas iguales?"
                                      << 6000.0 << 1 << "centímetros cuadrados";
        // 1 km² shared among 500 farms is 2000 m² each, which is 20 dam².
        QTest::newRow("superficie 4") << 3 << 0
                                      << QList<double>{t(4, 4), RndPara(50, 53, 28), RndPara(200, 51, 150),
                                                       RndPara(6, 4, 3), RndPara(4, 4, 3)}
                                      << "Un terreno de 1kilómetros cuadrados se ha repartido en 500 fincas de la misma "
                                         "superficie. ¿cuántos decámetros cuadrados medirá la superficie de cada una "
                                         "de esas fincas?"
                                      << 20.0 << 4 << "decámetros cuadrados";

        // 3 hours and 120 minutes make 5 hours.
        QTest::newRow("tiempo 1") << 4 << 0
                                  << QList<double>{t(1, 4), RndPara(30, 11, 25), RndPara(20, 11, 15), RndPara(2, 3, 0),
                                                   RndPara(1, 3, 0), RndPara(2, 3, 0)}
                                  << "Si un autobús tarda 3 horas en ir desde Madrid hasta Burgos y 120 minutos en ir "
                                     "desde Burgos hasta San Sebastián, ¿Cuántas horas durará el viaje desde Madrid "
                                     "hasta San Sebastián?"
                                  << 5.0 << 2 << " horas";
        // 20 minutes less 300 seconds is 15 minutes.
        QTest::newRow("tiempo 2") << 4 << 0
                                  << QList<double>{t(2, 4), RndPara(20, 16, 15), RndPara(5, 7, 2), RndPara(1, 2, 0),
                                                   RndPara(0, 2, 0), RndPara(1, 2, 0)}
                                  << "Pedro tarda normalmente 20 minutos en ir hasta el colegio, pero un día descubre "
                                     "un atajo que le ahorra 300 segundos. ¿Cuántos minutos  tardará Pedro en ir al "
                                     "colegio si va por el atajo que ha encontrado?"
                                  << 15.0 << 1 << " minutos";
        // 8 turns of 25 s are 200 s, which is 3,333... minutes. The answer has no exact decimal,
        // so the check in plantillas uses a tolerance of 1e-9.
        QTest::newRow("tiovivo en minutos")
            << 4 << 0 << QList<double>{t(3, 4), RndPara(8, 8, 8), RndPara(25, 31, 20), RndPara(1, 2, 0)}
            << "Un tiovivo da 8 vueltas en cada viaje. Si cada una de esas vueltas dura 25 segundos, ¿Cuántos minutos "
               "dura en total cada viaje del tiovivo?"
            << 200.0 / 60 << 1 << " minutos";
        const QString noria = QStringLiteral(" funcionando sin parar. Si tarda %1 minutos en dar una vuelta, ¿Cuántas "
                                             "vueltas habrá dado en ese tiempo?");
        // The duration is turns times period: 25 turns of 7 minutes take 175 minutes, shown as 2
        // hours and 55 minutes.
        QTest::newRow("noria, 2 horas y 55 minutos")
            << 4 << 0 << QList<double>{t(4, 4), RndPara(7, 6, 5), RndPara(25, 41, 10), RndPara(2, 2, 1)}
            << "Una noria está 2 horas y 55 minutos" + noria.arg(7) << 25.0 << 2 << "Vueltas";
        // 14 * 5 = 70 minutes, shown as 1 hour and 10 minutes.
        QTest::newRow("noria, 1 horas y 10 minutos")
            << 4 << 0 << QList<double>{t(4, 4), RndPara(5, 6, 5), RndPara(14, 41, 10), RndPara(2, 2, 1)}
            << "Una noria está 1 horas y 10 minutos" + noria.arg(5) << 14.0 << 2 << "Vueltas";
        // With the unit draw 1, the 150 minutes are shown in minutes; 150 / 6 = 25.
        QTest::newRow("noria en minutos")
            << 4 << 0 << QList<double>{t(4, 4), RndPara(6, 6, 5), RndPara(25, 41, 10), RndPara(1, 2, 1)}
            << "Una noria está 150 minutos" + noria.arg(6) << 25.0 << 2 << "Vueltas";
        // 60 minutes are shown as hours alone, with no minutes part.
        QTest::newRow("noria en horas justas")
            << 4 << 0 << QList<double>{t(4, 4), RndPara(5, 6, 5), RndPara(12, 41, 10), RndPara(2, 2, 1)}
            << "Una noria está 1 horas" + noria.arg(5) << 12.0 << 2 << "Vueltas";
    }
    void plantillas()
    {
        QFETCH(int, magnitud);
        QFETCH(int, ultimo);
        QFETCH(QList<double>, rnd);
        QFETCH(QString, texto);
        QFETCH(double, respuesta);
        QFETCH(int, unidad);
        QFETCH(QString, etiqueta);
        kv::ScriptedRandom azar;
        for (double r : rnd)
            azar.Push(r);
        // A problem before whose fields a template may leave as they were.
        Problema anterior;
        anterior.UnidadDatoA = 6;
        anterior.UnidadPregunta = 5;
        anterior.UnidadCuenta = QStringLiteral("cartele");
        const Problema p = GeneraProblema(magnitud, azar, std::int16_t(ultimo), anterior);
        // Each scripted draw must be used.
        QCOMPARE(azar.Remaining(), std::size_t(0));
        QCOMPARE(p.Texto, texto);
        QCOMPARE(p.Magnitud, magnitud);
        // Compared within 1e-9, since the answer comes from unit conversions in doubles; on
        // failure the message shows the value.
        QVERIFY2(qAbs(RespuestaEsperada(p) - respuesta) < 1e-9, qPrintable(kv::Str(RespuestaEsperada(p))));
        QCOMPARE(p.UnidadRespuesta, unidad);
        QCOMPARE(p.Etiqueta, etiqueta);
        if (unidad != 8)
            QVERIFY(p.UnidadCuenta.isEmpty());
        QVERIFY(p.Enunciado != ultimo);
        // The solution written by kv::Str must read back as right.
        QVERIFY(RespuestaCorrecta(p, kv::Str(RespuestaEsperada(p))));
    }

    void camposQueNoSeTocan()
    {
        // Capacity template 4 sets only the unit of B, so UnidadDatoA keeps the 6 of anterior.
        // RespuestaBase is 135 litres, the same 1350 dl as the matching row in plantillas.
        kv::ScriptedRandom azar{RndPara(4, 5, 1), RndPara(25, 60, 0), RndPara(30, 41, 20), RndPara(2, 4, 1)};
        Problema anterior;
        anterior.UnidadDatoA = 6;
        const Problema p = GeneraProblemaCapacidad(azar, 0, anterior);
        QCOMPARE(p.UnidadDatoA, 6);
        QCOMPARE(p.UnidadDatoB, 2);
        QCOMPARE(p.DatoA, 45.0);
        QCOMPARE(p.DatoB, 30.0);
        QCOMPARE(p.RespuestaBase, 135.0);
    }

    void mensajes_data()
    {
        QTest::addColumn<int>("magnitud");
        QTest::addColumn<int>("unidad");
        QTest::addColumn<double>("base");
        QTest::addColumn<QString>("cuenta");
        QTest::addColumn<QString>("cosa");
        QTest::addColumn<QString>("mensaje");
        // Unit 8 adds "s" to UnidadCuenta after one blank, and a non-empty CosaContada follows one
        // blank as it is; otherwise the answer gets two blanks and the plural. The base of time is
        // the hour, so 0,5 in unit 1 is 30 minutes.
        QTest::newRow("metros") << 0 << 3 << 250.0 << "" << "" << "250  metros. ";
        QTest::newRow("carteles") << 0 << 8 << 7.0 << "cartele" << "" << "7 carteles. ";
        QTest::newRow("botellas") << 1 << 3 << 12.0 << "" << "botellas" << "12 botellas. ";
        QTest::newRow("superficie") << 3 << 3 << 250.0 << "" << "" << "250  metros cuadrados. ";
        QTest::newRow("horas") << 4 << 1 << 0.5 << "" << "" << "30  minutos. ";
    }
    void mensajes()
    {
        QFETCH(int, magnitud);
        QFETCH(int, unidad);
        QFETCH(double, base);
        QFETCH(QString, cuenta);
        QFETCH(QString, cosa);
        QFETCH(QString, mensaje);
        Problema p;
        p.Magnitud = std::int16_t(magnitud);
        p.UnidadRespuesta = std::int16_t(unidad);
        p.RespuestaBase = base;
        p.UnidadCuenta = cuenta;
        p.CosaContada = cosa;
        QCOMPARE(MensajeSolucion(p), mensaje);
    }

    void lectura_data()
    {
        QTest::addColumn<double>("esperada");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<bool>("correcta");
        // The rows expect a point as the thousands separator and a comma as the decimal mark, so
        // "12.5" reads as 125. Text that does not read whole as a number, including "3,3a" and the
        // overflowing "1e400", counts as 0.
        QTest::newRow("coma decimal") << 3.5 << "3,5" << true;
        QTest::newRow("punto de miles") << 1000.0 << "1.000" << true;
        QTest::newRow("miles y decimales") << 1000.5 << "1.000,5" << true;
        QTest::newRow("12.5 es 125") << 125.0 << "12.5" << true;
        QTest::newRow("12.5 no es 12,5") << 12.5 << "12.5" << false;
        QTest::newRow("sin cero") << 0.5 << ",5" << true;
        QTest::newRow("blancos") << 7.0 << " 7 " << true;
        QTest::newRow("vacío es 0") << 0.0 << "" << true;
        QTest::newRow("letras son 0") << 0.0 << "abc" << true;
        QTest::newRow("número y letra son 0") << 0.0 << "3,3a" << true;
        QTest::newRow("número y letra no son 3,3") << 3.3 << "3,3a" << false;
        // 10/3 - 3,33333333 is about 3.3e-9, inside 1e-8; with seven decimals the gap is about
        // 3.3e-8, outside it.
        QTest::newRow("ocho decimales") << 10.0 / 3 << "3,33333333" << true;
        QTest::newRow("siete decimales") << 10.0 / 3 << "3,3333333" << false;
        QTest::newRow("demasiado grande") << 0.0 << "1e400" << true;
    }
    void lectura()
    {
        QFETCH(double, esperada);
        QFETCH(QString, tecleado);
        QFETCH(bool, correcta);
        Problema p;
        p.Magnitud = 0;
        // Unit 3 of length is the base unit, so the expected answer is RespuestaBase itself.
        p.UnidadRespuesta = 3;
        p.RespuestaBase = esperada;
        QCOMPARE(RespuestaCorrecta(p, tecleado), correcta);
    }

    // Seeded runs over every magnitude: two problems in a row never share a
    // template number, and the solution text is always judged right.
    void corridas()
    {
        // Fixed seeds make each run repeat.
        for (int semilla : {1, 2, 3}) {
            kv::SystemRandom azar;
            azar.Randomize(semilla);
            Problema p;
            std::int16_t ultimo = 0;
            for (int i = 0; i < 3000; ++i) {
                const int m = kv::Draw(azar, 5, 0);
                // p is passed back as anterior, so fields a template leaves alone carry over from
                // the previous problem, possibly of another magnitude.
                p = GeneraProblema(m, azar, ultimo, p);
                QVERIFY(p.Enunciado != ultimo);
                // Surface and time have four templates; the other magnitudes have five.
                QVERIFY(p.Enunciado >= 1 && p.Enunciado <= (m == 3 || m == 4 ? 4 : 5));
                ultimo = p.Enunciado;
                const QString solucion = kv::Str(RespuestaEsperada(p));
                QVERIFY2(RespuestaCorrecta(p, solucion), qPrintable(p.Texto + " | " + solucion));
                // No datum shows the noise of binary fractions.
                QVERIFY2(!p.Texto.contains(QRegularExpression(QStringLiteral(",\\d{7}"))), qPrintable(p.Texto));
                QVERIFY(!p.Etiqueta.isEmpty());
            }
        }
    }
};

QTEST_MAIN(TestProblemas)
#include "test_problemas.moc"
