// Every number, word and caption of every activity window shows whole, at
// the options' largest choices: the widest cases are drawn with scripted
// numbers, the solution is shown where there is one, and every visible
// control is measured in its own font against the room it has.

#include "common/controls.h"
#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "kalvori2/app.h"
#include "kalvori2/series.h"

#include <QFontMetrics>
#include <QSet>
#include <QTest>

using kalvori2::App;
using kv::testing::RndPara;

namespace {

// Every visible control of `form` whose text does not show whole.
QStringList TextsCut(kv::Form& form)
{
    QStringList cut;
    for (kv::Control* c : form.Controls()) {
        QWidget* w = c->widget();
        if (!w->isVisibleTo(form.window()))
            continue;
        const QString nombre = c->Index >= 0 ? QStringLiteral("%1(%2)").arg(c->Name).arg(c->Index) : c->Name;
        QString texto, por;
        if (auto* t = dynamic_cast<kv::TextBox*>(c)) {
            texto = t->Text();
            por = kv::testing::TextOverflow(t, texto);
        } else if (auto* l = dynamic_cast<kv::Label*>(c)) {
            texto = l->Caption();
            const QRect sitio = l->contentsRect();
            const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextShowMnemonic;
            const QRect necesita = QFontMetrics(l->font()).boundingRect(sitio, flags, texto);
            if (!texto.isEmpty() && (necesita.width() > sitio.width() || necesita.height() > sitio.height()))
                por = QStringLiteral("needs %1x%2 px in %3x%4")
                          .arg(necesita.width()).arg(necesita.height()).arg(sitio.width()).arg(sitio.height());
        } else if (auto* b = dynamic_cast<kv::CommandButton*>(c)) {
            texto = b->Caption();
            if (!b->CaptionWhole())
                por = QStringLiteral("caption cut");
        }
        if (!por.isEmpty())
            cut << QStringLiteral("%1.%2 «%3»: %4").arg(form.Caption(), nombre, texto, por);
    }
    return cut;
}

} // namespace

class TestTextosCompletos : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestTextosCompletos() : kv::testing::ProgramTest(App) {}

private:
    QStringList cortes;
    QSet<QString> vistos;
    // Adds what does not show whole in `form` now, once for each control,
    // saying when it was first seen.
    void Mide(kv::Form& form, const QString& cuando)
    {
        for (const QString& c : TextsCut(form)) {
            const QString control = c.section(QStringLiteral(" «"), 0, 0);
            if (!vistos.contains(control)) {
                vistos.insert(control);
                cortes << c + QStringLiteral(" (") + cuando + u')';
            }
        }
    }

    // Types `texto` into `caja` as the pupil does and leaves it with Tab.
    static void Teclea(kv::TextBox* caja, const QString& texto)
    {
        caja->SetFocus();
        QTRY_VERIFY(caja->HasFocus());
        caja->SetText(QString());
        kv::testing::TypeText(caja, texto);
        kv::testing::PressKey(caja, Qt::Key_Tab);
    }

private slots:
    void init()
    {
        ProgramTest::init();
        cortes.clear();
        vistos.clear();
    }

    // Series: the labels over the boxes, and the widest terms: an increment
    // of 1 from the largest start value the box takes, to the series's end;
    // the largest increment typed, both ways.
    void series()
    {
        auto& f = App().Get<kalvori2::Form4>();
        QVERIFY(kv::testing::ShowAndActivate(f, kv::Modal));
        Mide(f, QStringLiteral("al abrir"));

        seams->random.Push(RndPara(0, 1, 0));
        f.MnuOpcIncrLis[0]->Press();
        Teclea(f.Text2, QStringLiteral("32752"));
        QCOMPARE(f.ValorInicial, 32752);
        for (int i = 1; i < kalvori2::Serie::Terminos; ++i) {
            f.Command2[1]->Press();
            Mide(f, QStringLiteral("Ver solución %1").arg(i));
            kv::testing::PressKey(f.Text5, Qt::Key_Return);
        }
        QCOMPARE(f.ValorActual, 32766);
        Mide(f, QStringLiteral("serie terminada"));

        Teclea(f.Text3, QStringLiteral("-2184"));
        QCOMPARE(f.ValorInicial, 32760);
        Mide(f, QStringLiteral("incremento -2184"));
        seams->random.Push(RndPara(0, 1, 0));
        f.MnuOpcSer->Press();
        Teclea(f.Text3, QStringLiteral("2184"));
        QCOMPARE(f.Incremento, 2184);
        Mide(f, QStringLiteral("incremento 2184"));
        QVERIFY2(cortes.isEmpty(), qPrintable(cortes.join(u'\n')));
    }
};

QTEST_MAIN(TestTextosCompletos)
#include "test_textoscompletos.moc"
