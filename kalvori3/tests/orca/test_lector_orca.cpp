// What a pupil who uses the screen reader Orca hears of the boxes written
// for it in kalvori3, worked with real keys: the long division's message
// box names each box as Tab reaches it and gives the verdict on Enter, and
// the green or red patch of "TABLAS RÁPIDAS" says «BIEN» or «MAL» after
// each answer. Every sentence is spoken as it is written, once, a repeated
// one too. Runs under common/testing/orca-session.sh.

#include "common/testing/orca.h"
#include "common/testing/rnd.h"
#include "common/testing/testkit.h"
#include "kalvori3/app.h"
#include "kalvori3/divisiones.h"
#include "kalvori3/tablasrapidas.h"

#include <QAccessible>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using kalvori3::App;
using kv::testing::OrcaSpeech;
using kv::testing::PressRealKeys;
using kv::testing::RunUntil;
using kv::testing::SpokenSentences;

class TestLectorOrca : public QObject {
    Q_OBJECT
    std::unique_ptr<kv::testing::ProgramSeams> seams;
    OrcaSpeech orca;
    // Every text the spoken box under test was given, in order.
    std::unique_ptr<SpokenSentences> frases;
    // How many utterances Orca had made before the window opened.
    qsizetype antes = 0;

    // Shows `f` as the menu does, once Orca has dealt with what came
    // before, and records every sentence written into the box that `caja`
    // names once the window is loaded, from its first text on (a text of
    // blanks alone is nothing to say).
    bool Abre(kv::Form& f, const std::function<kv::TextBox*()>& caja)
    {
        if (!orca.WaitUntilIdle())
            return false;
        antes = orca.Said().size();
        frases = std::make_unique<SpokenSentences>(orca);
        f.Show(kv::Modal);
        frases->Follow(caja());
        f.window()->activateWindow();
        return RunUntil([&] { return f.window()->isActiveWindow(); }, 10000);
    }

    // Presses each key and waits until its sentence is heard.
    bool Pulsa(const QStringList& teclas, QString& fallo)
    {
        for (const QString& tecla : teclas) {
            if (!PressRealKeys({tecla})) {
                fallo = tecla + QStringLiteral(": the key did not arrive");
                return false;
            }
            if (!frases->Heard(tecla, fallo))
                return false;
        }
        return true;
    }

    // Once the last is heard, every one before it is, and each as many
    // times as it was written; the box is heard through its notices alone,
    // never read again (its highlighted sentence, or a piece of it).
    void TodasOidas()
    {
        const QString cuenta = frases->Tally();
        QVERIFY2(cuenta.isEmpty(), qPrintable(cuenta));
        const QStringList& escritas = frases->Written();
        for (const QString& dicho : orca.Said().mid(antes)) {
            QString d = dicho.trimmed();
            if (d.endsWith(u'.'))
                d.chop(1);
            const bool repetida = std::any_of(escritas.cbegin(), escritas.cend(),
                                              [&](const QString& frase) { return frase.trimmed() == d; });
            QVERIFY2(!repetida && !d.endsWith(QStringLiteral("selected")),
                     qPrintable(QStringLiteral("Orca read the box again: '%1' in:\n%2").arg(dicho, orca.Transcript())));
        }
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY2(orca.Listening(), "run under common/testing/orca-session.sh");
        QVERIFY(RunUntil([] { return QAccessible::isActive(); }, 10000));
    }

    void init()
    {
        seams = std::make_unique<kv::testing::ProgramSeams>(App());
    }

    // The long division: 74 ÷ 6 spoken as the window opens; Tab to the
    // divisor and the quotient, a wrong quotient and Enter; back to the
    // grid, which names the dividend once the operation is gone, with a
    // blank in front when the box already says so (the buttons before the
    // grid write nothing), and without it after that.
    void mensajesDeFoco()
    {
        seams->random.Push({kv::testing::RndParaCifras(74, 2), kv::testing::RndParaCifras(6, 1)});
        auto& f = App().Get<kalvori3::Form6>();
        QVERIFY(Abre(f, [&] { return f.Text4.data(); }));
        QVERIFY(f.Text1->HasFocus());
        QCOMPARE(frases->Written(), QStringList{QStringLiteral("74 ÷ 6")});
        QString fallo;
        QVERIFY2(frases->Heard(QStringLiteral("opened"), fallo), qPrintable(fallo));
        QVERIFY2(Pulsa({"Tab", "Tab", "9", "Return", "shift+Tab", "shift+Tab", "shift+Tab", "Tab", "shift+Tab", "Tab",
                        "Tab"},
                       fallo),
                 qPrintable(fallo));
        QCOMPARE(frases->Written(), (QStringList{"74 ÷ 6", "Divisor", "Cociente", "Resultado incorrecto", "Divisor", "Dividendo",
                                        " Dividendo", "Dividendo", "Divisor"}));
        TodasOidas();
    }

    // "TABLAS RÁPIDAS": "&Empezar" reached with Tab and pressed; 3 x 5
    // answered right, 6 x 7 right too (the patch is emptied before each
    // verdict, so the same one is written again), 2 x 9 wrong.
    void veredictos()
    {
        for (auto [a, b] : {std::pair{3, 5}, {6, 7}, {2, 9}, {5, 8}})
            seams->random.Push({kv::testing::RndPara(a, 10, 1), kv::testing::RndPara(b, 10, 1)});
        auto& f = App().Get<kalvori3::Form8>();
        QVERIFY(Abre(f, [&] { return f.TBResul.data(); }));
        // The ten-second countdown stands still: a time-out on a slow
        // machine would give a verdict of its own.
        f.Timer1->SetInterval(0);
        for (int i = 0; i < 12 && !f.Command1->HasFocus(); ++i)
            QVERIFY(PressRealKeys({QStringLiteral("Tab")}));
        QVERIFY(f.Command1->HasFocus());
        QVERIFY(PressRealKeys({QStringLiteral("space")}));
        QVERIFY(RunUntil([&] { return f.TbDatos[4]->HasFocus(); }, 10000));
        QCOMPARE(int(f.Producto), 15);

        QString fallo;
        QVERIFY2(Pulsa({"1", "5", "Return", "4", "2", "Return", "1", "9", "Return"}, fallo), qPrintable(fallo));
        QCOMPARE(frases->Written(), (QStringList{"BIEN", "BIEN", "MAL"}));
        QCOMPARE(int(f.Producto), 40);
        TodasOidas();
    }

    void cleanup()
    {
        seams.reset();
    }
};

QTEST_MAIN(TestLectorOrca)
#include "test_lector_orca.moc"
