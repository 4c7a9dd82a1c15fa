// Every program of the build: its menu table is consistent, every window it
// declares loads, shows, renders and unloads, and its menu's last button
// ends it once. A window added to a table is covered here with no edit.

#include "common/testing/testkit.h"
#include "tools/programs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using kv::tools::ProgramEntry;
using kv::tools::Programs;

namespace {

// A copy of the program's Recursos folder, so that no window can touch the
// files of the source tree.
bool CopiaRecursos(const QString& desde, const QString& hacia)
{
    const QDir dir(desde);
    for (const QString& f : dir.entryList(QDir::Files))
        if (!QFile::copy(dir.filePath(f), QDir(hacia).filePath(f)))
            return false;
    return true;
}

} // namespace

class TestEveryWindow : public QObject {
    Q_OBJECT

private slots:
    void programs_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(Programs().size()); ++i)
            QTest::newRow(qPrintable(Programs()[std::size_t(i)].name)) << i;
    }

    void menuTableIsConsistent_data() { programs_data(); }
    void menuTableIsConsistent()
    {
        QFETCH(int, index);
        const kv::TablaMenu& tabla = Programs()[std::size_t(index)].menu();
        QVERIFY(tabla.botones.size() >= 2);
        // The last button, and only it, ends the program, in red (green in
        // kalvori4, whose buttons are all green).
        const kv::BotonMenu& ultimo = tabla.botones.back();
        QVERIFY(ultimo.abre.ventana.isEmpty());
        QCOMPARE(ultimo.color, Programs()[std::size_t(index)].name == u"kalvori4" ? kv::colors::Green : kv::colors::Red);
        QSet<QString> nombres;
        for (std::size_t i = 0; i + 1 < tabla.botones.size(); ++i) {
            const kv::BotonMenu& b = tabla.botones[i];
            QVERIFY2(!b.abre.ventana.isEmpty(), qPrintable(b.caption));
            QCOMPARE(b.color, kv::colors::Green);
            QVERIFY(b.modo == kv::Modal || b.modo == kv::Modeless);
            QVERIFY2(!nombres.contains(b.abre.ventana), qPrintable(b.abre.ventana));
            nombres << b.abre.ventana;
        }
        for (const kv::VentanaDeclarada& v : tabla.Ventanas())
            nombres << v.nombre;
        // The closing lists name windows of the table (built or not).
        for (const QString& n : tabla.alSalir)
            QVERIFY2(nombres.contains(n), qPrintable(n));
        for (const QString& n : tabla.alCerrar)
            QVERIFY2(nombres.contains(n), qPrintable(n));
    }

    void everyWindowLoadsShowsAndUnloads_data() { programs_data(); }
    void everyWindowLoadsShowsAndUnloads()
    {
        QFETCH(int, index);
        const ProgramEntry& entry = Programs()[std::size_t(index)];
        QTemporaryDir datos;
        const QString raiz = QFileInfo(QFINDTESTDATA("../../CMakeLists.txt")).absolutePath();
        const QString recursos = QDir(raiz).filePath(entry.name + QStringLiteral("/Recursos"));
        if (QFileInfo::exists(recursos))
            QVERIFY(CopiaRecursos(recursos, datos.path()));
        kv::testing::ProgramSeams seams(entry.app(), datos.path());
        entry.declareWindows();
        const QStringList nombres = entry.app().WindowNames();
        QVERIFY(nombres.contains(QStringLiteral("Form1")));
        QCOMPARE(QSet<QString>(nombres.begin(), nombres.end()).size(), nombres.size());

        // A window stays loaded meanwhile, so that no unload ends the program.
        auto& guarda = entry.app().Get<kv::testing::ClosingProbe>();
        guarda.Show();
        for (const QString& nombre : nombres) {
            kv::Form* f = entry.app().WindowByName(nombre);
            QVERIFY2(f, qPrintable(nombre));
            // Each window is checked by the class that it was declared as.
            QVERIFY2(QString::fromLatin1(f->metaObject()->className()).endsWith(QStringLiteral("::") + nombre), qPrintable(nombre));
            f->Show();
            QVERIFY2(f->IsLoaded() && f->window(), qPrintable(nombre));
            QVERIFY2(!f->window()->grab().isNull(), qPrintable(nombre));
            f->Unload();
            QVERIFY2(!f->IsLoaded(), qPrintable(nombre));
        }
        QCOMPARE(seams.quits, 0);

        // The program ends once, by its menu's last button.
        guarda.Unload();
        QCOMPARE(seams.quits, 1);
        seams.quits = 0;
        auto* menu = dynamic_cast<kv::MenuPrincipal*>(entry.app().WindowByName(QStringLiteral("Form1")));
        QVERIFY(menu);
        menu->Show();
        menu->Command1_Click(menu->Command1.UBound());
        QCOMPARE(seams.quits, 1);
        QVERIFY(entry.app().LoadedForms().isEmpty());
    }
};

QTEST_MAIN(TestEveryWindow)
#include "test_every_window.moc"
