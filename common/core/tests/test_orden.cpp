/*
 * Sorts a shuffled list of Spanish words with kv::ComparaEspanol and checks the order: Ñ falls
 * between N and O, an accent never moves a word past another letter, and lowercase "azúcar" comes
 * before "Azúcar" although the input lists them the other way round.
 */
#include "common/core/orden.h"

#include <QStringList>
#include <QTest>

#include <algorithm>

class TestOrden : public QObject {
    Q_OBJECT
private slots:
    void ordenEspanol()
    {
        const QStringList esperado{"Álbum", "azúcar", "Azúcar", "Nata", "Nuez", "Ñoquis", "Olivas", "Zumo"};
        QStringList lista{"Zumo", "Olivas", "Ñoquis", "Azúcar", "Nuez", "Nata", "azúcar", "Álbum"};
        std::stable_sort(lista.begin(), lista.end(),
                         [](const QString& a, const QString& b) { return kv::ComparaEspanol(a, b) < 0; });
        QCOMPARE(lista, esperado);
        QCOMPARE(kv::ComparaEspanol(u"Pan", u"Pan"), 0);
        // A decomposed accent sorts as the composed one.
        QCOMPARE(kv::ComparaEspanol(QStringLiteral("Pin\u0303a"), QStringLiteral("Piña")), 0);
    }
};

QTEST_APPLESS_MAIN(TestOrden)
#include "test_orden.moc"
