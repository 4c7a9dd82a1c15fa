#pragma once
// Grids written as their rows, for the tests.

#include "components/division/core/rejilla.h"

#include <QStringList>

namespace kv::division::prueba {

// The grid whose rows are `filas`, each padded with blanks to `ancho`.
inline QString Rejilla(const QStringList& filas, int ancho)
{
    QString r;
    for (const QString& f : filas)
        r += f.leftJustified(ancho, u' ', true);
    return r + QString(kBlancosFinales, u' ');
}

// The rows of a grid down to the last one that is not blank, each without
// its trailing blanks.
inline QStringList Filas(const QString& rejilla, int ancho)
{
    QStringList filas;
    const int n = int(rejilla.size() / ancho);
    for (int i = 0; i < n; ++i) {
        QString f = FilaRejilla(rejilla, ancho, i);
        while (f.endsWith(u' '))
            f.chop(1);
        filas << f;
    }
    while (!filas.isEmpty() && filas.last().isEmpty())
        filas.removeLast();
    return filas;
}

} // namespace kv::division::prueba
