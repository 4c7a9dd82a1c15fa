// The course's style: icons made when painted, and one kept palette per set
// of colours.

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
