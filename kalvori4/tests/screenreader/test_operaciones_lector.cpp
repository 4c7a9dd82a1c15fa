// What a screen reader hears of the fraction operation windows: each
// reading written into the multi-line reading box raises Qt's text events,
// and the box's accessible value is the last reading. Runs under
// common/testing/screenreader-session.sh (Xvfb, D-Bus and the AT-SPI bus).

#include "common/testing/rnd.h"
#include "common/testing/testkit.h"
#include "kalvori4/app.h"
#include "kalvori4/sumadefracciones.h"

#include <QAccessible>
#include <QTest>

using kalvori4::App;
using kalvori4::Form2;

namespace {

// The texts that Qt announced for the reading box, inserted or updated.
QStringList& Heard()
{
    static QStringList heard;
    return heard;
}

void Record(QAccessibleEvent* e)
{
    // The event comes from the inner editor; the box is its parent.
    QObject* editor = e->object();
    if (!editor || !editor->parent() || editor->parent()->objectName() != QStringLiteral("TBMensajes"))
        return;
    if (e->type() == QAccessible::TextInserted)
        Heard() << static_cast<QAccessibleTextInsertEvent*>(e)->textInserted();
    else if (e->type() == QAccessible::TextUpdated)
        Heard() << static_cast<QAccessibleTextUpdateEvent*>(e)->textInserted();
}

} // namespace

class TestOperacionesLector : public QObject {
    Q_OBJECT
    std::unique_ptr<kv::testing::ProgramSeams> seams;

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        seams = std::make_unique<kv::testing::ProgramSeams>(App());
        for (int n : {3, 7, 5, 7}) // 3/7 + 5/7
            seams->random.Push(kv::testing::RndPara(n, 9, 2));
        QVERIFY(kv::testing::ShowAndActivate(App().Get<Form2>()));
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    }
    void cleanupTestCase()
    {
        seams.reset();
    }

    // F3 twice: two readings that differ by their leading blank, both
    // announced.
    void twoReadingsAreAnnounced()
    {
        Form2& f = App().Get<Form2>();
        f.Text1[4]->SetFocus();
        QStringList lecturas;
        Heard().clear();
        QAccessible::installUpdateHandler(&Record);
        kv::testing::PressKey(f.Text1[4], Qt::Key_F3);
        lecturas << f.TBMensajes->Text();
        kv::testing::PressKey(f.Text1[4], Qt::Key_F3);
        lecturas << f.TBMensajes->Text();
        QAccessible::installUpdateHandler(nullptr);

        QCOMPARE(lecturas[0].trimmed(), QStringLiteral("tres séptimos+cinco séptimos="));
        QCOMPARE(lecturas[1].trimmed(), lecturas[0].trimmed());
        QVERIFY(lecturas[0] != lecturas[1]);
        QVERIFY2(Heard().count(lecturas[0]) == 1 && Heard().count(lecturas[1]) == 1, qPrintable(Heard().join(u'|')));

        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f.TBMensajes->focusWidget());
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Value), lecturas[1]);
        QAccessibleTextInterface* t = a->textInterface();
        QVERIFY(t);
        QCOMPARE(t->text(0, t->characterCount()), lecturas[1]);
    }
};

QTEST_MAIN(TestOperacionesLector)
#include "test_operaciones_lector.moc"
