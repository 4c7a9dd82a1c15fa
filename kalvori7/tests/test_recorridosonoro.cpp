// What the figure windows share: the switch "&Sonido" and the sound update
// that follows a point.

#include "common/testing/testkit.h"
#include "kalvori7/app.h"
#include "kalvori7/recorridosonoro.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace kalvori7;

namespace {

// A figure window reduced to its sound: a point and a tour that starts.
class Figura : public VentanaFigura {
    Q_OBJECT
public:
    explicit Figura(kv::Program& p) : VentanaFigura(p) {}
    QPointer<kv::MenuItem> MnuOpc;
    double PosX = 0, PosY = 0;
    int empiezos = 0;

    void Form_Load() override { CargaSonido(); }
    // As the triangles do it: place the point at the start, then follow it.
    void ActualizaSonido(bool inicio)
    {
        if (SigueSonido(inicio, [this] {
                ++empiezos;
                PosX = 5500;
                PosY = 4400;
            }))
            ColocaSonido(PosX, PosY, SonidoTriangulos);
    }
    // As the polygons do it: set, then open.
    void RecorreLado()
    {
        ColocaSonido(PosX, PosY, {KPoligonos, Y0Poligonos, FPoligonosLado});
        AbreSonido();
    }

protected:
    void Design() override
    {
        SetClientSize(5880, 7000);
        MnuOpc = NewMenu(QStringLiteral("MnuOpc"), QStringLiteral("&Opciones"));
        DisenaSonido(MnuOpc);
    }
};

} // namespace

class TestRecorridoSonoro : public QObject {
    Q_OBJECT
    std::unique_ptr<kv::testing::ProgramSeams> seams;
    QTemporaryDir dir;

    QString Ruta() const { return QDir(dir.path()).filePath(QStringLiteral("bola04.wav")); }
    QStringList& calls() { return seams->playerCalls(); }

private slots:
    void init() { seams = std::make_unique<kv::testing::ProgramSeams>(App(), dir.path()); }
    void cleanup() { seams.reset(); }

    void tourOpensThenFollowsThePoint()
    {
        auto& f = App().Get<Figura>();
        f.Show();
        QCOMPARE(f.RutaSonido(), Ruta());
        f.ActualizaSonido(true);
        f.PosX = 3000;
        f.PosY = 1400;
        f.ActualizaSonido(false);
        QCOMPARE(f.empiezos, 1);
        QCOMPARE(calls(), (QStringList{"Open(" + Ruta() + ")", "Balance = 1667", "Volume = 0", "Balance = 0",
                                       "Volume = -900"}));
    }

    // Switching off stops the player at the next update and starts nothing;
    // switching on plays again from the next tour.
    void switchStopsAtTheNextUpdate()
    {
        auto& f = App().Get<Figura>();
        f.Show();
        QVERIFY(f.SonidoActivo && f.MnuOpcSon->Checked());
        QCOMPARE(f.MnuOpcSon->Caption(), QStringLiteral("&Sonido"));
        f.ActualizaSonido(true);
        calls().clear();
        f.MnuOpcSon->Press();
        QVERIFY(!f.SonidoActivo && !f.MnuOpcSon->Checked());
        QVERIFY(calls().isEmpty());
        f.ActualizaSonido(false);
        f.ActualizaSonido(true);
        QCOMPARE(calls(), (QStringList{"Stop", "Stop"}));
        QCOMPARE(f.empiezos, 1);
        f.MnuOpcSon->Press();
        QVERIFY(f.SonidoActivo && f.MnuOpcSon->Checked());
        f.ActualizaSonido(true);
        QCOMPARE(f.empiezos, 2);
    }

    // Each load switches the sound on again, whatever it was.
    void soundIsOnAtEachLoad()
    {
        auto& f = App().Get<Figura>();
        f.Show();
        f.MnuOpcSon->Press();
        QVERIFY(f.Unload());
        f.Show();
        QVERIFY(f.SonidoActivo && f.MnuOpcSon->Checked());
    }

    // A volume the player refuses is ignored: the last one stays and the
    // window goes on. The polygons set the values before opening, and the
    // player keeps them across the opening.
    void refusedValuesKeepTheLastOnes()
    {
        auto& f = App().Get<Figura>();
        f.Show();
        f.PosX = 4414;
        f.PosY = 4414;
        f.RecorreLado();
        f.PosX = 3000;
        f.PosY = 9000; // far below the line: a positive volume
        f.RecorreLado();
        QCOMPARE(f.MPlayer1->Balance(), 0);
        QCOMPARE(f.MPlayer1->Volume(), -293);
        QCOMPARE(calls(), (QStringList{"Balance = -943", "Volume = -293", "Open(" + Ruta() + ")", "Balance = 0",
                                       "Volume = 2000", "Open(" + Ruta() + ")"}));
    }
};

QTEST_MAIN(TestRecorridoSonoro)
#include "test_recorridosonoro.moc"
