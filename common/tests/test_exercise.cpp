// What exercise windows share: the standard buttons as built and coloured.

#include "common/exercise.h"
#include "common/testing/testkit.h"

#include <QTest>

using namespace kv;

namespace {

// A form built with the shared exercise helpers, whose load handler colours the buttons they made.
class Ejercicio : public Form {
    Q_OBJECT
public:
    using Form::Form;
    QPointer<CommandButton> Command1;
    ControlArray<CommandButton> Command2{this, QStringLiteral("Command2")};
    void Form_Load() override { ColoreaBotones(Command1, Command2); }

protected:
    void Design() override
    {
        SetClientSize(6000, 4000);
        // The last figure in the brace list reappears as the button's TabIndex, 3, and its top as
        // Px(100).
        Command1 = CreaBotonHecho(*this, {100, 100, 1500, 495, 3}, DesignFont(QStringLiteral("Arial"), 9.75));
        // A design without "&Borrar" and with its own spelling of the last.
        CreaBotonesEjercicio(*this, Command2,
                             {{2, {100, 1100, 1500, 495, 5}, QStringLiteral("&Ver Solución")},
                              {0, {100, 600, 1500, 495, 4}}});
    }
};

// A function-local static: one program, created on first call and shared by every test function.
Program& Programa()
{
    static Program p(QStringLiteral("ejercicio"));
    return p;
}

} // namespace

class TestExercise : public QObject {
    Q_OBJECT
    std::unique_ptr<testing::ProgramSeams> seams;

private slots:
    // Each test function gets fresh seams on the shared program, dropped again in cleanup.
    void init() { seams = std::make_unique<testing::ProgramSeams>(Programa()); }
    void cleanup() { seams.reset(); }

    void standardButtons()
    {
        Ejercicio& f = Programa().Get<Ejercicio>();
        f.Show();
        QCOMPARE(f.Command1->Caption(), QStringLiteral("&Hecho"));
        QCOMPARE(f.Command1->Style(), 1);
        QCOMPARE(f.Command1->TabIndex, 3);
        QCOMPARE(f.Command1->font().pointSizeF(), 9.75);
        QCOMPARE(f.Command1->geometry().top(), Px(100));
        QCOMPARE(f.Command2.Count(), 2);
        // The design leaves index 1 out, so that element is null while Count still reports two
        // buttons.
        QVERIFY(!f.Command2[1]);
        // Given no caption, element 0 takes the standard "&Continuar".
        QCOMPARE(f.Command2[0]->Caption(), QStringLiteral("&Continuar"));
        QCOMPARE(f.Command2[0]->TabIndex, 4);
        QCOMPARE(f.Command2[2]->Caption(), QStringLiteral("&Ver Solución"));
        QCOMPARE(f.Command2[2]->Style(), 1);
        // Coloured by the load handler.
        QCOMPARE(f.Command1->BackColor(), colors::Yellow);
        QCOMPARE(f.Command2[0]->BackColor(), colors::Cyan);
        QCOMPARE(f.Command2[2]->BackColor(), colors::Red);
    }
};

QTEST_MAIN(TestExercise)
#include "test_exercise.moc"
