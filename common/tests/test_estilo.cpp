// The course's style: graphical buttons painted without style sheets, icons
// made when painted, and one kept palette per set of colours.

#include "common/controls.h"
#include "common/estilo.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

using namespace kv;

namespace {

bool ImagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("imageformats");
}

} // namespace

class TestEstilo : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setStyle(new EstiloCurso); }

    // Runs first, in a process that has drawn no icon yet.
    void menuBarLoadsNoImagePlugin()
    {
        QVERIFY(!ImagePluginLoaded());
        QMainWindow w;
        w.menuBar()->addAction(QStringLiteral("Acerca de..."));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(!ImagePluginLoaded());
        // The icon is still there when something paints it.
        const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        QVERIFY(!icon.isNull());
        QVERIFY(!icon.pixmap(16, 16).isNull());
    }

    void graphicalButtonIsFlatWithoutStyleSheet()
    {
        QWidget window;
        window.resize(200, 100);
        auto* b = new CommandButton(&window);
        b->setGeometry(10, 10, 100, 40);
        b->SetCaption(QStringLiteral("&Hecho"));
        b->SetStyle(1);
        b->SetBackColor(colors::Green);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(b->styleSheet().isEmpty());

        // The first button of the window has the focus: a black border.
        QTRY_VERIFY(b->hasFocus());
        QImage face = b->grab().toImage();
        QCOMPARE(face.pixel(5, 5), QColor(0, 255, 0).rgb());
        QCOMPARE(face.pixel(50, 0), QColor(Qt::black).rgb());
        QCOMPARE(face.pixel(50, face.height() - 1), QColor(Qt::black).rgb());

        // Without it, raised: light above and to the left, dark below and to
        // the right.
        b->clearFocus();
        face = b->grab().toImage();
        const QColor edge = QColor(0, 255, 0).darker(140);
        QCOMPARE(face.pixel(50, face.height() - 1), edge.rgb());
        QCOMPARE(face.pixel(face.width() - 1, 20), edge.rgb());
        QCOMPARE(face.pixel(50, 0), edge.lighter().rgb());
        QCOMPARE(face.pixel(0, 20), edge.lighter().rgb());

        // A standard button goes back to the window's colours.
        b->SetStyle(0);
        QCOMPARE(b->palette().color(QPalette::Button), window.palette().color(QPalette::Button));
    }

    // Fusion keys the pixmaps it caches by palette identity: two palettes of
    // the same colours must draw as one, or every window loaded again fills
    // the cache with copies.
    void palettesOfTheSameColoursAreKeptOnce()
    {
        auto* estilo = qobject_cast<EstiloCurso*>(QApplication::style());
        QVERIFY(estilo);
        QPalette a = QApplication::palette();
        a.setColor(QPalette::Base, Qt::blue);
        QPalette b = QApplication::palette();
        b.setColor(QPalette::Base, Qt::blue);
        QVERIFY(a.cacheKey() != b.cacheKey());
        QCOMPARE(estilo->PaletaGuardada(a).cacheKey(), estilo->PaletaGuardada(b).cacheKey());
        QPalette c = b;
        c.setColor(QPalette::Base, Qt::red);
        QVERIFY(estilo->PaletaGuardada(c).cacheKey() != estilo->PaletaGuardada(a).cacheKey());
    }
};

QTEST_MAIN(TestEstilo)
#include "test_estilo.moc"
