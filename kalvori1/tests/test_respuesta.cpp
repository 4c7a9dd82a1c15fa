// Reading an answer box: grouped numbers, and a value too large to hold.

#include "common/controls_text.h"
#include "common/testing/programtest.h"
#include "kalvori1/app.h"
#include "kalvori1/respuesta.h"

#include <QTest>

using kalvori1::App;
using kalvori1::LeeRespuesta;
using kalvori1::Lector;

namespace {
// A bare form with a single text box, used to call LeeRespuesta outside any exercise window.
class Caja : public kv::Form {
    Q_OBJECT
public:
    using Form::Form;
    QPointer<kv::TextBox> Text3;

protected:
    void Design() override
    {
        SetClientSize(3000, 1000);
        Text3 = New<kv::TextBox>(QStringLiteral("Text3"), 100, 100, 2000, 495);
    }
};
} // namespace

class TestRespuesta : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestRespuesta() : kv::testing::ProgramTest(App) {}

private slots:
    void lee_data()
    {
        QTest::addColumn<int>("lector");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<double>("valor");
        // LeeNumero takes the dot as a group mark (2345), while Val keeps it as a decimal point
        // (2.345).
        QTest::newRow("grouped") << int(Lector::LeeNumero) << "2.345" << 2345.0;
        QTest::newRow("leading number") << int(Lector::Val) << "2.345" << 2.345;
        // Under LeeNumero, an empty box reads as 0 rather than as no answer.
        QTest::newRow("empty") << int(Lector::LeeNumero) << "" << 0.0;
    }
    void lee()
    {
        QFETCH(int, lector);
        QFETCH(QString, texto);
        QFETCH(double, valor);
        auto& f = App().Get<Caja>();
        f.Show();
        f.Text3->SetText(texto);
        QCOMPARE(LeeRespuesta(*f.Text3, Lector(lector)), std::optional<double>(valor));
        // A readable value leaves the text in place and shows no message.
        QCOMPARE(f.Text3->Text(), texto);
        QVERIFY(seams->dialogs.messages.isEmpty());
    }

    void tooLargeIsNoAnswer_data()
    {
        QTest::addColumn<int>("lector");
        QTest::newRow("grouped") << int(Lector::LeeNumero);
        QTest::newRow("leading number") << int(Lector::Val);
    }
    void tooLargeIsNoAnswer()
    {
        QFETCH(int, lector);
        auto& f = App().Get<Caja>();
        f.Show();
        f.Text3->SetText(QStringLiteral("1e999"));
        // Under either reader, an oversized value gives no answer, empties the box and shows one
        // OK-only message with the program's name as its title.
        QCOMPARE(LeeRespuesta(*f.Text3, Lector(lector)), std::nullopt);
        QCOMPARE(f.Text3->Text(), QString());
        QCOMPARE(seams->dialogs.messages.size(), 1);
        const kv::testing::Shown& m = seams->dialogs.messages.first();
        QCOMPARE(m.prompt, QStringLiteral("El valor introducido no es válido."));
        QCOMPARE(m.buttons, int(kv::mb::OKOnly));
        QCOMPARE(m.title, QStringLiteral("kalvori1"));
    }
};

QTEST_MAIN(TestRespuesta)
#include "test_respuesta.moc"
