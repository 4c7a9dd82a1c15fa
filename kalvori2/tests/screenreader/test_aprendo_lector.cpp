// What a screen reader hears of "Aprendo a sumar": the same sentence said
// twice in a row reaches the listener twice, because the second time it
// comes with a leading blank. Runs under common/testing/screenreader-session.sh
// (Xvfb, D-Bus and the AT-SPI bus).

#include "common/testing/testkit.h"
#include "kalvori2/app.h"
#include "kalvori2/aprendoasumar.h"
#include "kalvori2/core/aprendo.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

using kalvori2::App;
using kalvori2::FormSumar;

class TestAprendoLector : public QObject {
    Q_OBJECT
    std::unique_ptr<kv::testing::ProgramSeams> seams;

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        seams = std::make_unique<kv::testing::ProgramSeams>(App());
        seams->random.Push({0.1225, 0.0445}); // 123 + 45
        QVERIFY(kv::testing::ShowAndActivate(App().Get<FormSumar>(), kv::Modal));
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    }
    void cleanupTestCase()
    {
        seams.reset();
    }

    void sameSentenceTwiceIsHeardTwice()
    {
        FormSumar& f = App().Get<FormSumar>();
        QProcess listener;
        listener.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(KV_ATSPI_LISTENER), QStringLiteral("60")});
        QVERIFY2(listener.waitForStarted(5000), qPrintable(listener.errorString()));
        QString heard;
        auto listen = [&] {
            heard += QString::fromUtf8(listener.readAllStandardOutput());
            return heard;
        };
        auto insertedLines = [&](const QString& text) {
            int n = 0;
            for (const QString& line : listen().split(u'\n'))
                n += line.startsWith(QStringLiteral("object:text-changed:insert\t") + text + u'\t');
            return n;
        };
        QTRY_VERIFY_WITH_TIMEOUT(listen().contains(QStringLiteral("ready\n")) || listener.state() == QProcess::NotRunning,
                                 20000);
        QVERIFY2(listener.state() == QProcess::Running, qPrintable(QString::fromUtf8(listener.readAllStandardError())));

        // The application learns of the listener through the registry a
        // moment later: read the operation again (Up, which leaves the column
        // where it is) until one reading is heard.
        bool reached = false;
        for (int i = 0; i < 40 && !reached; ++i) {
            kv::testing::PressKey(f.Picture1, Qt::Key_Up);
            const QString reading = f.TBMens->Text();
            QElapsedTimer t;
            t.start();
            while (!reached && t.elapsed() < 500) {
                QTest::qWait(20);
                reached = insertedLines(reading) > 0;
            }
        }
        QVERIFY2(reached, qPrintable(heard));

        // The same reading twice: Down, then Space, on the units column.
        while (f.Columna < kalvori2::ColumnaUnidades)
            kv::testing::PressKey(f.Picture1, Qt::Key_Right);
        const QString units = QStringLiteral("Unidades 3 + 5 =  ");
        QTRY_COMPARE_WITH_TIMEOUT(insertedLines(units), 1, 5000);
        kv::testing::PressKey(f.Picture1, Qt::Key_Down);
        QCOMPARE(f.TBMens->Text(), u' ' + units);
        kv::testing::PressKey(f.Picture1, Qt::Key_Space);
        QCOMPARE(f.TBMens->Text(), units);
        QTRY_COMPARE_WITH_TIMEOUT(insertedLines(u' ' + units), 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(insertedLines(units), 2, 5000);
        // The listener reads back the box's whole text: the sentence itself.
        QVERIFY2(listen().contains(QStringLiteral("insert\t") + units + QStringLiteral("\ttext\t") + units),
                 qPrintable(heard));

        listener.closeWriteChannel();
        if (!listener.waitForFinished(5000)) {
            listener.kill();
            listener.waitForFinished(2000);
        }
    }
};

QTEST_MAIN(TestAprendoLector)
#include "test_aprendo_lector.moc"
