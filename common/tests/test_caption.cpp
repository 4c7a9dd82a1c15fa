// Captions laid out once: drawn and measured exactly as QPainter::drawText
// draws and measures them for the same room and flags.

#include "common/captionlayout.h"
#include "common/fonts.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace kv;

class TestCaption : public QObject {
    Q_OBJECT
private slots:
    void drawsAndMeasuresAsQPainter_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("narrow");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("certain");
        // TextShowMnemonic makes "&" mark the access key, underlined, and "&&" draw a single
        // ampersand, as captions of buttons and labels show them.
        const int centre = Qt::AlignCenter | Qt::TextShowMnemonic;
        const int left = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
        const int wrap = Qt::TextWordWrap;
        const QSize button(110, 25), wide(240, 40), tall(100, 80);
        // The last column says whether the layout should call its fit certain. The narrow face and
        // the wrapped captions that stay inside their room expect it not to.
        QTest::newRow("key first") << QStringLiteral("&Salir") << 8.25 << false << button << centre << true;
        QTest::newRow("key inside, kerned pairs")
            << QStringLiteral("A&Vanzar: Ay&uda, VAyA Tú") << 12.0 << false << wide << centre << true;
        QTest::newRow("ampersand doubled, trailing")
            << QStringLiteral("Sumas && restas &") << 12.0 << false << wide << left << true;
        QTest::newRow("too wide, clipped")
            << QStringLiteral("&Lectura y escritura de números") << 14.25 << false << button << centre << true;
        QTest::newRow("narrow face") << QStringLiteral("&Comprobar") << 15.75 << true << button << centre << false;
        QTest::newRow("wrapped") << QStringLiteral("&Operaciones con paréntesis") << 12.0 << false << tall
                                 << (centre | wrap) << false;
        QTest::newRow("wrapped, left") << QStringLiteral("Descomposición de &números") << 12.0 << true << tall
                                       << (left | wrap) << false;
        QTest::newRow("wrapped past the bottom")
            << QStringLiteral("Una frase muy larga que no cabe en tan poco sitio") << 14.25 << false
            << QSize(80, 30) << (centre | wrap) << true;
        QTest::newRow("line breaks") << QStringLiteral("Uno\ndos\r\ntres") << 8.25 << false << tall << left << true;
        QTest::newRow("only the marker") << QStringLiteral("&") << 8.25 << false << button << centre << true;
    }
    void drawsAndMeasuresAsQPainter()
    {
        QFETCH(QString, caption);
        QFETCH(double, points);
        QFETCH(bool, narrow);
        QFETCH(QSize, room);
        QFETCH(int, flags);
        QFont font = Arial(points);
        if (narrow)
            font.setFamily(FontFamilyFor(QStringLiteral("Arial Narrow")));
        // The room starts at (3,2) inside an image 6 wider and 4 taller (116x29 for a button of
        // 110x25), so ink drawn just past the room's edge still differs between the two images.
        const QRect r(QPoint(3, 2), room);
        QImage expected(room + QSize(6, 4), QImage::Format_RGB32);
        expected.fill(Qt::white);
        // Both images start as the same white copy, so any pixel that differs after drawing comes
        // from the two ways of laying out the caption.
        QImage actual = expected;
        {
            QPainter p(&expected);
            p.setFont(font);
            p.setPen(Qt::black);
            p.drawText(r, flags, caption);
        }
        // The layout is built once, given the image it will paint on, and then drawn with the same
        // font and pen as drawText. Every pixel must match, clipped lines included.
        const CaptionLayout layout(caption, font, &actual, r, flags);
        {
            QPainter p(&actual);
            p.setFont(font);
            p.setPen(Qt::black);
            layout.draw(p, caption);
        }
        QCOMPARE(actual, expected);
        // Asked for the bounds, QPainter lays out every line, even those
        // it would not draw.
        QRect bounds;
        {
            QImage scratch = expected;
            QPainter p(&scratch);
            p.setFont(font);
            // drawText with a rect pointer reports the bounds of every laid-out line. It draws on
            // a scratch copy so the compared images stay as they were.
            p.drawText(r, flags, caption, &bounds);
        }
        QCOMPARE(layout.bounds(), bounds);
        // Width always counts, height only when wrapping. For example, "wrapped past the bottom"
        // in 80x30 is taller than its room, so it does not fit.
        const bool fits = bounds.width() <= r.width() && (!(flags & Qt::TextWordWrap) || bounds.height() <= r.height());
        QCOMPARE(layout.fits(), fits);
        // When it says so, its verdict is the one of the text measured
        // without the key's own run.
        QFETCH(bool, certain);
        QCOMPARE(layout.fitIsCertain(), certain);
        if (certain) {
            // QFontMetrics measures the caption with "&" in it as given, without painting. A
            // certain verdict must agree with that measure.
            const QRect measured = QFontMetrics(font).boundingRect(r, flags, caption);
            QCOMPARE(layout.fits(),
                     measured.width() <= r.width() && (!(flags & Qt::TextWordWrap) || measured.height() <= r.height()));
        }
    }
};

QTEST_MAIN(TestCaption)
#include "test_caption.moc"
