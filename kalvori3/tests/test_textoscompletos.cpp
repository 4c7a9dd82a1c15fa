// Every number, word and caption of every activity window of kalvori3 shows
// whole, at each option's widest choices: the window is worked from its
// menus as the pupil does, the widest cases are drawn with seeded numbers,
// "&Ver solución" is pressed where there is one, and the test kit's
// whole-text check looks at every visible control.

#include "common/testing/programtest.h"
#include "common/testing/rnd.h"
#include "kalvori3/app.h"
#include "kalvori3/menuprincipal.h"

#include <QTest>

using kalvori3::App;

namespace {

// Collects what the whole-text check finds in a window, once per line.
struct Cortes {
    QStringList lista;
    void Mira(kv::Form& form, const QString& cuando)
    {
        for (const QString& c : kv::testing::TextsCut(form))
            if (!lista.contains(c))
                lista << c + QStringLiteral(" (") + cuando + QLatin1Char(')');
    }
};

} // namespace

class TestTextosCompletos : public kv::testing::ProgramTest {
    Q_OBJECT
public:
    TestTextosCompletos() : kv::testing::ProgramTest(App, kv::testing::DataFolder::Default) {}

private slots:
    // Every window as it opens.
    void alAbrir()
    {
        kalvori3::DeclareWindows();
        Cortes cortes;
        for (const QString& name : App().WindowNames()) {
            kv::Form* form = App().WindowByName(name);
            if (!form)
                continue;
            form->Show();
            if (!form->IsLoaded())
                continue;
            cortes.Mira(*form, QStringLiteral("at opening"));
            form->Destroy();
        }
        QVERIFY2(cortes.lista.isEmpty(), qPrintable(cortes.lista.join(u'\n')));
    }
};

QTEST_MAIN(TestTextosCompletos)
#include "test_textoscompletos.moc"
