// The division's character grid shows every row written, or a scroll bar
// that shows there is more: the bar comes when the rows written pass the
// rows in view, scrolls them with the mouse, and goes when they fit again.

#include "common/program.h"
#include "common/testing/programtest.h"
#include "common/testing/testkit.h"
#include "components/division/windows/rejillatexto.h"

#include <QScrollBar>
#include <QTest>

using namespace kv;
using kv::division::RejillaTexto;

namespace {

constexpr int kAncho = 4;
constexpr int kFilas = 5;

class Rejilla : public Form {
    Q_OBJECT
public:
    using Form::Form;
    QPointer<RejillaTexto> Text1;

protected:
    void Design() override
    {
        SetClientSize(4000, 5000);
        Text1 = New<RejillaTexto>(QStringLiteral("Text1"), 100, 100, kAncho * RejillaTexto::kAnchoCeldaTwips, 1000);
        Text1->SetAncho(kAncho);
        Text1->SetHeight(Text1->AltoParaFilas(kFilas));
    }
};

// A grid text with `filas` rows written ("1", "2", ...) and blanks after.
QString Escritas(int filas)
{
    QString t;
    for (int i = 1; i <= filas; ++i)
        t += QString::number(i % 10).leftJustified(kAncho, u' ');
    return t + QString(40 * kAncho, u' ');
}

} // namespace

class TestFilasRejilla : public testing::RuntimeTest {
    Q_OBJECT
private slots:
    void barraDeDesplazamiento()
    {
        Rejilla& f = program->Get<Rejilla>();
        QVERIFY(testing::ShowAndActivate(f));
        RejillaTexto& r = *f.Text1;
        QCOMPARE(r.FilasVisibles(), kFilas);
        auto* barra = r.widget()->findChild<QScrollBar*>();
        QVERIFY(barra);

        // As many rows as there is room for: every one shows, no bar.
        r.SetText(Escritas(kFilas));
        QCOMPARE(r.FilasEscritas(), kFilas);
        QVERIFY(!r.HayBarra());
        QVERIFY(!barra->isVisible());

        // One more: the bar shows, inside the grid, and scrolls to the last.
        r.SetText(Escritas(kFilas + 3));
        QVERIFY(r.HayBarra());
        QVERIFY(barra->isVisible());
        QVERIFY(r.widget()->rect().contains(barra->geometry()));
        QCOMPARE(barra->maximum(), 3);
        QCOMPARE(r.PrimeraFilaVisible(), 0);
        const QRect abajo = barra->style()->subControlRect(QStyle::CC_ScrollBar, nullptr, QStyle::SC_ScrollBarAddLine,
                                                           barra);
        for (int i = 0; i < 5; ++i)
            QTest::mouseClick(barra, Qt::LeftButton, {}, abajo.isValid() ? abajo.center()
                                                                            : QPoint(barra->width() / 2, barra->height() - 4));
        if (barra->value() != 3) // a style without arrows: a page down
            QTest::mouseClick(barra, Qt::LeftButton, {}, QPoint(barra->width() / 2, barra->height() - 4));
        QCOMPARE(barra->value(), 3);
        QCOMPARE(r.PrimeraFilaVisible() + r.FilasVisibles(), kFilas + 3);

        // The caret moved down past the written rows takes the bar along.
        r.SetText(Escritas(2));
        QVERIFY(!r.HayBarra());
        r.SetFocus();
        for (int i = 0; i < kFilas + 1; ++i)
            testing::PressKey(f.Text1, Qt::Key_Down);
        QVERIFY(r.HayBarra());
        QCOMPARE(barra->value(), r.PrimeraFilaVisible());
        QCOMPARE(r.PrimeraFilaVisible(), 2);

        // A new text that fits: the bar goes.
        r.SetText(Escritas(1));
        QVERIFY(!r.HayBarra());
    }
};

QTEST_MAIN(TestFilasRejilla)
#include "test_filasrejilla.moc"
