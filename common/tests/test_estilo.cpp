// The course's style: icons made when painted, one kept palette per set
// of colours, and text boxes that paint every pixel of their place.

#include "common/controls_text.h"
#include "common/estilo.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <memory>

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

    // A single-line box counts as opaque, so Qt paints nothing beneath it
    // and moves it by copying its pixels: that holds only while its panel
    // really covers every pixel, with or without a border, locked or not.
    void singleLineBoxesPaintEveryPixel_data()
    {
        QTest::addColumn<int>("border");
        QTest::addColumn<bool>("locked");
        QTest::newRow("border") << 1 << false;
        QTest::newRow("no border") << 0 << false;
        QTest::newRow("locked, no border") << 0 << true;
    }
    void singleLineBoxesPaintEveryPixel()
    {
        QFETCH(int, border);
        QFETCH(bool, locked);
        QWidget ventana;
        ventana.resize(200, 100);
        auto* caja = new TextBox(&ventana);
        caja->setGeometry(10, 10, 60, 25);
        caja->SetBorderStyle(border);
        caja->SetLocked(locked);
        caja->SetText(QStringLiteral("12"));
        auto* varias = new TextBox(&ventana, true);
        varias->setGeometry(10, 40, 60, 40);
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        QVERIFY(caja->testAttribute(Qt::WA_OpaquePaintEvent));
        QVERIFY(caja->focusWidget()->testAttribute(Qt::WA_OpaquePaintEvent));
        // A multi-line box draws a frame the style may leave partly empty.
        QVERIFY(!varias->testAttribute(Qt::WA_OpaquePaintEvent));

        const QColor testigo(255, 0, 255);
        QImage lienzo(caja->size(), QImage::Format_RGB32);
        lienzo.fill(testigo);
        caja->render(&lienzo, QPoint(), QRegion(), QWidget::DrawChildren);
        for (int y = 0; y < lienzo.height(); ++y)
            for (int x = 0; x < lienzo.width(); ++x)
                QVERIFY2(lienzo.pixelColor(x, y) != testigo, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
    }

    // The frame of a panel is filled rather than stroked: the pixels must be
    // Fusion's, at any size and place, in any state, under a clip.
    void panelFramesDrawFusionsPixels_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<bool>("clipped");
        QTest::newRow("box") << QRect(3, 4, 120, 60) << false << false;
        QTest::newRow("smallest") << QRect(0, 0, 2, 2) << false << false;
        QTest::newRow("thin") << QRect(5, 1, 3, 40) << false << false;
        QTest::newRow("disabled") << QRect(2, 2, 50, 30) << true << false;
        QTest::newRow("clipped") << QRect(2, 2, 100, 50) << false << true;
    }
    void panelFramesDrawFusionsPixels()
    {
        QFETCH(QRect, rect);
        QFETCH(bool, disabled);
        QFETCH(bool, clipped);
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QPlainTextEdit caja;
        QListWidget lista;
        for (QWidget* w : {static_cast<QWidget*>(&caja), static_cast<QWidget*>(&lista)}) {
            w->setEnabled(!disabled);
            QStyleOptionFrame opcion;
            opcion.initFrom(w);
            opcion.rect = rect;
            opcion.lineWidth = 1;
            opcion.frameShape = QFrame::StyledPanel;
            auto pinta = [&](const QStyle& estilo) {
                QImage lienzo(rect.bottomRight().x() + 8, rect.bottomRight().y() + 8, QImage::Format_RGB32);
                lienzo.fill(QColor(255, 0, 255));
                QPainter p(&lienzo);
                p.translate(2, 3);
                if (clipped)
                    p.setClipRect(rect.adjusted(10, -5, -20, -5));
                estilo.drawPrimitive(QStyle::PE_Frame, &opcion, &p, w);
                return lienzo;
            };
            QCOMPARE(pinta(*QApplication::style()), pinta(*fusion));
        }
    }

    // The kept palette stands in for an equal one, but a disabled control
    // still draws with the disabled colours (its scroll arrows grey).
    void keptPalettesDrawInTheControlsState_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("enabled") << true;
        QTest::newRow("disabled") << false;
    }
    void keptPalettesDrawInTheControlsState()
    {
        QFETCH(bool, enabled);
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QScrollBar barra(Qt::Vertical);
        barra.setEnabled(enabled);
        QStyleOptionSlider opcion;
        opcion.initFrom(&barra);
        opcion.rect = QRect(0, 0, 16, 120);
        opcion.orientation = Qt::Vertical;
        opcion.subControls = QStyle::SC_All;
        opcion.minimum = 0;
        opcion.maximum = 100;
        opcion.pageStep = 10;
        auto pinta = [&](const QStyle& estilo) {
            QImage lienzo(opcion.rect.size(), QImage::Format_RGB32);
            lienzo.fill(QColor(255, 0, 255));
            QPainter p(&lienzo);
            estilo.drawComplexControl(QStyle::CC_ScrollBar, &opcion, &p, &barra);
            return lienzo;
        };
        // The kept palette is the one the other state stored first.
        QStyleOptionSlider otra = opcion;
        otra.palette.setCurrentColorGroup(enabled ? QPalette::Disabled : QPalette::Active);
        QImage tirar(opcion.rect.size(), QImage::Format_RGB32);
        QPainter p(&tirar);
        QApplication::style()->drawComplexControl(QStyle::CC_ScrollBar, &otra, &p, &barra);
        QCOMPARE(pinta(*QApplication::style()), pinta(*fusion));
    }
};

QTEST_MAIN(TestEstilo)
#include "test_estilo.moc"
