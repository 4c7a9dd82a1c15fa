#include "common/testing/programtest.h"
#include "kalvori6/abreviaturas.h"
#include "kalvori6/app.h"
#include "kalvori6/menuprincipal.h"

#include <QTest>

using kalvori6::App;
using kalvori6::Form2;

class TestAbreviaturas : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestAbreviaturas() : kv::testing::ProgramTest(App) {}

private:
    Form2& Abre()
    {
        auto& f = App().Get<Form2>();
        f.Show();
        return f;
    }

private slots:
    void aceptacion_data()
    {
        QTest::addColumn<QString>("esperada");
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<bool>("correcta");
        QTest::newRow("sin acento") << "milímetro" << "milimetro" << true;
        QTest::newRow("mayúsculas") << "milímetro" << "MILÍMETRO" << true;
        QTest::newRow("blancos") << "milímetro" << " Milímetro " << true;
        QTest::newRow("punto final") << "km" << "km." << true;
        QTest::newRow("punto dentro") << "km" << "k.m" << false;
        QTest::newRow("dos blancos") << "metro cuadrado" << "metro  cuadrado" << false;
        QTest::newRow("superíndice") << "m2" << "m²" << false;
        QTest::newRow("gr") << "g" << "gr" << true;
        QTest::newRow("GR") << "g" << "GR" << true;
    }
    void aceptacion()
    {
        QFETCH(QString, esperada);
        QFETCH(QString, respuesta);
        QFETCH(bool, correcta);
        Form2& f = Abre();
        f.RespuestaEsperada = esperada;
        f.Text3->SetText(respuesta);
        f.Command1->Press();
        QCOMPARE(f.Text4->Text(), correcta ? QStringLiteral("Respuesta correcta") : QStringLiteral("Respuesta incorrecta"));
        if (esperada == QStringLiteral("g")) {
            f.Command2[2]->Press();
            QCOMPARE(f.Text3->Text(), QStringLiteral("gr"));
        }
    }

    void cuentaYFoco()
    {
        Form2& f = Abre();
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios : 0; Errores : 0"));
        f.Text3->SetText(QStringLiteral("nada"));
        f.Command1->Press();
        QCOMPARE(f.Text3->Text(), QString());
        f.Text3->SetText(QStringLiteral("nada"));
        kv::testing::PressKey(f.Text3, Qt::Key_Return);
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios : 2; Errores : 2"));
        f.Text3->SetText(f.RespuestaEsperada);
        f.Command1->Press();
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios : 3; Errores : 2"));
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Command2[0]));
        f.Command2[0]->Press();
        f.Command2[2]->Press();
        f.Command1->Press();
        f.Text3->SetText(QStringLiteral("nada"));
        f.Command1->Press();
        QCOMPARE(f.Text5->Text(), QStringLiteral("Ejercicios : 3; Errores : 2"));
    }

    void arranque()
    {
        Form2& f = Abre();
        QCOMPARE(f.Caption(), QStringLiteral("Abreviaturas"));
        QVERIFY(f.MnuOpcTraLis[0]->Checked() && f.MnuOpcTraLis[1]->Checked() && f.MnuOpcTraLis[2]->Checked());
        QVERIFY(!f.MnuOpcTraLis[3]->Checked());
        QCOMPARE(f.MnuOpcTraLis[3]->Caption(), QStringLiteral("&Superficie"));
        QVERIFY(!f.Text2->Text().isEmpty());
        QCOMPARE(f.ListaUnidades.Codigos().size(), 21u - 1);
    }

    void sinMagnitudes()
    {
        Form2& f = Abre();
        for (int i = 0; i < 3; ++i)
            f.MnuOpcTraLis[i]->Press();
        QCOMPARE(seams->dialogs.messages.size(), 1);
        const kv::testing::Shown& m = seams->dialogs.messages.first();
        QCOMPARE(m.prompt, QStringLiteral("Debe seleccionar al menos una de las magnitudes a trabajar"));
        QCOMPARE(m.buttons, int(kv::mb::OKOnly));
        QCOMPARE(m.title, QStringLiteral("kalvori6"));
        const QString pregunta = f.Text2->Text(), esperada = f.RespuestaEsperada;
        f.Command2[0]->Press();
        QCOMPARE(seams->dialogs.messages.size(), 2);
        QCOMPARE(f.Text2->Text(), pregunta);
        f.Text3->SetText(esperada);
        f.Command1->Press();
        QCOMPARE(f.Text4->Text(), QStringLiteral("Respuesta correcta"));
    }

    void direccion()
    {
        Form2& f = Abre();
        f.MnuOpcDirLis[1]->Press();
        QVERIFY(!f.MnuOpcDirLis[0]->Checked() && f.MnuOpcDirLis[1]->Checked());
        QCOMPARE(f.Text1->Text(), QStringLiteral("Introduzca el texto correspondiente a esta abreviatura"));
        QCOMPARE(f.Label1->Caption(), QStringLiteral("&Abreviatura"));
        QCOMPARE(f.Label2->Caption(), QStringLiteral("&Texto completo"));
        QVERIFY(f.RespuestaEsperada.size() > f.Text2->Text().size());
    }

    void teclaEnLaPregunta()
    {
        Form2& f = Abre();
        f.Text2->SetFocus();
        kv::testing::PressKey(f.Text2, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCOMPARE(seams->dialogs.beeps, 1);
        QCOMPARE(f.Text3->Text(), QString());
        QCOMPARE(f.ActiveControl(), static_cast<kv::Control*>(f.Text3));
    }

    void reabiertaEmpiezaDeNuevo()
    {
        auto& menu = App().Get<kalvori6::Form1>();
        menu.Show();
        menu.Command1[0]->Press();
        QCOMPARE(seams->modalShown, QStringList{QStringLiteral("Form2")});
        Form2& f = App().Get<Form2>();
        f.Text3->SetText(QStringLiteral("nada"));
        f.Command1->Press();
        f.MnuOpcTraLis[3]->Press();
        f.Unload();
        menu.Command1[0]->Press();
        Form2& g = App().Get<Form2>();
        QCOMPARE(g.Text5->Text(), QStringLiteral("Ejercicios : 0; Errores : 0"));
        QCOMPARE(g.Contador.NumEjercicios(), 0);
        QVERIFY(!g.MnuOpcTraLis[3]->Checked());
        QVERIFY(!g.Text2->Text().isEmpty());
    }
};

QTEST_MAIN(TestAbreviaturas)
#include "test_abreviaturas.moc"
