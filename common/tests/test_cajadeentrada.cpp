// The input box on its own: a program whose first editor is the input
// box's line (no text box made before it in the process) still serves that
// line to assistive tools through the project's interface, so that what a
// tool writes comes in as a paste does. A process of its own: the
// interface is installed once per process, by the first editor made.

#include "common/services.h"
#include "common/testing/programtest.h"

#include <QAccessible>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

using namespace kv;

class TestCajaDeEntrada : public testing::RuntimeTest {
    Q_OBJECT

private slots:
    // A tool writes a line break and a control character into the line:
    // the box takes them as it takes a paste (the break as a blank, the
    // control character left out), as one step for Ctrl+Z.
    void aToolsWriteComesInCleaned()
    {
        for (QWidget* w : QApplication::allWidgets())
            QVERIFY2(!qobject_cast<QLineEdit*>(w) && !qobject_cast<QPlainTextEdit*>(w),
                     "an editor was made before the input box");
        SetDialogs(nullptr); // the real boxes
        QStringList pasos;
        QTimer::singleShot(50, [&] {
            QPointer<QInputDialog> box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            auto cierra = qScopeGuard([&] {
                if (box && box->isVisible())
                    box->reject();
            });
            QVERIFY(box);
            auto* linea = box->findChild<QLineEdit*>();
            QVERIFY(linea);
            linea->setFocus();
            linea->end(false);
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(linea);
            QVERIFY(a && a->editableTextInterface());
            a->editableTextInterface()->insertText(1, QStringLiteral("2\x01\r\n3"));
            pasos << linea->text();
            QTest::keyClick(linea, Qt::Key_Z, Qt::ControlModifier);
            pasos << linea->text();
            QTest::keyClick(linea, Qt::Key_Y, Qt::ControlModifier);
            QTest::keyClick(linea, Qt::Key_Return);
        });
        const QString respuesta = InputBox(QStringLiteral("Precio:"), QStringLiteral("Modificar producto"),
                                           QStringLiteral("1"));
        QCOMPARE(pasos, (QStringList{"12 3", "1"}));
        QCOMPARE(respuesta, QStringLiteral("12 3"));
    }
};

QTEST_MAIN(TestCajaDeEntrada)
#include "test_cajadeentrada.moc"
