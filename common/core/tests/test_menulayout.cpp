// The main menus' layouts, with the numbers that the menus of the course give.

#include "common/core/menulayout.h"

#include <QTest>

using namespace kv;

// Checks each menu layout function by the places it returns: Left, Top, Width and Height of every
// button. Each _data slot fills a table whose rows QtTest runs one at a time through the slot of
// the same name, which reads them back with QFETCH.
class TestMenuLayout : public QObject {
    Q_OBJECT

private slots:
    // kalvori3: rows from the inner height (8700 outer, less 405 of frame and
    // 300 of menu bar: 7995).
    void dosColumnasPorFilas_data()
    {
        // n is the number of buttons and h the full row height the test expects; each button takes
        // the middle eight tenths of its row.
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("h");
        QTest::newRow("12 buttons, 6 rows") << 12 << 1332.0; // 7995 / 6 = 1332.5, halves to even
        // Thirteen buttons need seven rows: 7995 / 7 = 1142.1, which gives 1142.
        QTest::newRow("13 buttons, 7 rows") << 13 << 1142.0;
    }
    void dosColumnasPorFilas()
    {
        QFETCH(int, n);
        QFETCH(double, h);
        // The function is given the inner height already reduced, not the outer 8700.
        const auto l = DosColumnasPorFilas(7995, n);
        QCOMPARE(int(l.size()), n);
        for (int i = 0; i < n; ++i) {
            // Buttons alternate by index: even ones go to the left column at 500 and odd ones to
            // the right at 5500. With a width of 5000, the two columns meet at 5500.
            QCOMPARE(l[i].Left, i % 2 ? 5500.0 : 500.0);
            // Each row starts at row × h and its button sits a tenth of h below that start. With h
            // = 1332, index 3 is in row 1: Top is 1332 + 133.2 = 1465.2 and Height is 1065.6.
            QCOMPARE(l[i].Top, (i / 2) * h + h / 10);
            QCOMPARE(l[i].Height, 0.8 * h);
            QCOMPARE(l[i].Width, 5000.0);
        }
        if (n % 2)
            QCOMPARE(l[n - 1].Left, 500.0); // the odd last button stands alone on the left
    }

    // kalvori2: rows from the outer height.
    void dosColumnasPorAltura_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("i");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("height");

        // With 12 buttons every height is 308, which fits 7700 / 25. Rows step by 2 × 308 = 616,
        // starting at 808 = 500 + 308.
        QTest::newRow("12: first row, left") << 12 << 0 << 1000.0 << 808.0 << 308.0;
        QTest::newRow("12: first row, right") << 12 << 1 << 7000.0 << 808.0 << 308.0;
        QTest::newRow("12: second row") << 12 << 2 << 1000.0 << 1424.0 << 308.0;
        // Index 5 is the right button of the third row: 808 + 2 × 616 = 2040.
        QTest::newRow("12: third row") << 12 << 5 << 7000.0 << 2040.0 << 308.0;
        QTest::newRow("12: fourth row") << 12 << 6 << 1000.0 << 2656.0 << 308.0;
        QTest::newRow("12: fifth row") << 12 << 9 << 7000.0 << 3272.0 << 308.0;
        QTest::newRow("12: last row, right") << 12 << 11 << 7000.0 << 3888.0 << 308.0;
        // 7700 / 27 = 285.2; the thirteenth button opens a seventh row alone on the left.
        QTest::newRow("13: first row") << 13 << 0 << 1000.0 << 785.0 << 285.0;
        // Index 12 is in row 6, alone on the left: 785 + 6 × 570 = 4205.
        QTest::newRow("13: seventh row") << 13 << 12 << 1000.0 << 4205.0 << 285.0;
    }
    void dosColumnasPorAltura()
    {
        QFETCH(int, n);
        QFETCH(int, i);
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(double, height);

        const auto l = DosColumnasPorAltura(8700, n);
        QCOMPARE(int(l.size()), n);
        QCOMPARE(l[i].Left, left);
        QCOMPARE(l[i].Top, top);
        // Both columns keep the same width of 4000; the left one starts at 1000 and the right one
        // at 7000.
        QCOMPARE(l[i].Width, 4000.0);
        QCOMPARE(l[i].Height, height);
    }

    // kalvori5, kalvori1, kalvori6 and kalvori7: one column.
    void unaColumna_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("h");
        QTest::addColumn<QList<int>>("tops");

        // Each row steps by twice the height, starting at 500 + h; for nine buttons that is 905,
        // then 905 + 810 = 1715. The heights match 7700 / (2n + 1) rounded, for example 7700 / 17
        // = 452.9 gives 453 for eight buttons.
        QTest::newRow("nine (kalvori5)") << 9 << 405
                                         << QList<int>{905, 1715, 2525, 3335, 4145, 4955, 5765, 6575, 7385};
        QTest::newRow("eight (kalvori1)") << 8 << 453
                                          << QList<int>{953, 1859, 2765, 3671, 4577, 5483, 6389, 7295};
        QTest::newRow("seven (kalvori6)") << 7 << 513 << QList<int>{1013, 2039, 3065, 4091, 5117, 6143, 7169};
        QTest::newRow("six (kalvori7)") << 6 << 592 << QList<int>{1092, 2276, 3460, 4644, 5828, 7012};
    }
    void unaColumna()
    {
        QFETCH(int, n);
        QFETCH(int, h);
        QFETCH(QList<int>, tops);

        const std::vector<Lugar> lugares = UnaColumna(8700, n);
        QCOMPARE(int(lugares.size()), n);
        for (int i = 0; i < n; ++i) {
            const Lugar& l = lugares[std::size_t(i)];
            QCOMPARE(l.Top, double(tops[i]));
            QCOMPARE(l.Height, double(h));
            QCOMPARE(l.Left, 1000.0);
            // The test checks only that Width is negative, which the message ties to the button
            // keeping its designed width.
            QVERIFY2(l.Width < 0, "the width stays as designed");
        }
    }

    // kalvori4: two columns filling the maximised client area.
    void dosColumnasMaximizada_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("u");
        QTest::addColumn<double>("v");
        QTest::addColumn<int>("rows");

        // u is the width divided by 11 and v is the height divided by three times the rows plus
        // one. Here 12000 / 11 = 1090.9 gives 1091, and 9500 / 19 = 500.
        QTest::newRow("12 buttons, 12000 x 9500") << 12000 << 9500 << 12 << 1091.0 << 500.0 << 6;
        // 9911 / 22 = 450.5, halves to even; the left column holds the odd button.
        QTest::newRow("13 buttons, v 450.5") << 12000 << 9911 << 13 << 1091.0 << 450.0 << 7;
        // A very large screen: places beyond 16 bits stay exact.
        QTest::newRow("12 buttons, huge screen") << 440000 << 380000 << 12 << 40000.0 << 20000.0 << 6;
    }
    void dosColumnasMaximizada()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, n);
        QFETCH(double, u);
        QFETCH(double, v);
        QFETCH(int, rows);

        const std::vector<Lugar> l = DosColumnasMaximizada(w, h, n);
        QCOMPARE(int(l.size()), n);
        for (int i = 0; i < n; ++i) {
            QCOMPARE(l[std::size_t(i)].Width, 4 * u);
            QCOMPARE(l[std::size_t(i)].Height, 2 * v);
            // Unlike the alternating layouts, the first `rows` buttons fill the left column from
            // top to bottom before any button goes right. The columns span u to 5u and 6u to 10u.
            QCOMPARE(l[std::size_t(i)].Left, i < rows ? u : 6 * u);
            // Each button is 2v tall with a gap of v above it, so rows are 3v apart.
            QCOMPARE(l[std::size_t(i)].Top, 3 * v * (i % rows) + v);
        }
        if (n == 12 && w == 12000) {
            // Spot checks in numbers: 3 × 500 × 5 + 500 = 8000 for the sixth button, and 6 × 1091
            // = 6546 for the first button of the right column.
            QCOMPARE(l[5].Top, 8000.0);
            QCOMPARE(l[6].Left, 6546.0);
            QCOMPARE(l[11].Top, 8000.0);
        }
    }

    void noButtonsNoPlaces()
    {
        // Zero buttons give an empty list from each of the four layouts.
        QVERIFY(DosColumnasMaximizada(12000, 9500, 0).empty());
        QVERIFY(DosColumnasPorFilas(7995, 0).empty());
        QVERIFY(DosColumnasPorAltura(8700, 0).empty());
        QVERIFY(UnaColumna(8700, 0).empty());
    }
};

// QTEST_APPLESS_MAIN builds a main that runs every private slot without creating an application
// object. The layout functions are plain calls and need none.
QTEST_APPLESS_MAIN(TestMenuLayout)
#include "test_menulayout.moc"
