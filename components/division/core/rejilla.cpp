#include "components/division/core/rejilla.h"

#include "common/core/numbers.h"

#include <algorithm>
#include <cmath>

namespace kv::division {

QString RejillaInicial(QStringView dividendo)
{
    return QStringLiteral(" ") + dividendo.toString() + QString(kBlancosFinales, u' ');
}

void EscribeEnPosicion(QString& rejilla, int ancho, QStringView texto, int columna, int fila, ColumnaComa& coma)
{
    if (ancho < 1)
        return;
    // k: the characters kept before the text, so k mod W is the column where
    // the text starts.
    qsizetype k = qsizetype(ancho) * fila + columna + 1 - texto.size();
    if (k < 0) {
        // A text longer than the room before its end loses its first characters.
        texto = texto.sliced(std::min(texto.size(), -k));
        k = 0;
    }
    const qsizetype k0 = k;
    // Without a comma column (M = -1) nothing ever moves, whatever an earlier
    // division with decimals left in DesplazaComa.
    const int M = coma.Columna < ancho ? coma.Columna : -1;
    if (M >= 0) {
        if (k % ancho < M)
            coma.DesplazaComa = false;
        else if (coma.DesplazaComa)
            ++k;
    }

    if (rejilla.size() < k)
        rejilla.append(QString(k - rejilla.size(), u' '));
    rejilla.truncate(k);
    rejilla.append(texto);
    rejilla.append(QString(kBlancosFinales, u' '));
    if (M < 0)
        return;

    // The first character written into the comma column, from the text's
    // start up to the start of the next row, is moved one column right with
    // the rest of its row; the row's last character drops out.
    const qsizetype hasta = std::min<qsizetype>((k0 / ancho + 1) * ancho, rejilla.size() - 1);
    for (qsizetype p = k0; p <= hasta; ++p) {
        if (p % ancho != M || rejilla.at(p) == u' ')
            continue;
        coma.DesplazaComa = true;
        const qsizetype inicioFila = p - M;
        QString fila = rejilla.mid(inicioFila, ancho);
        fila = fila.left(M) + u' ' + fila.mid(M, ancho - M - 1);
        rejilla.replace(inicioFila, ancho, fila);
        break;
    }
}

void EscribeEnPosicion(QString& rejilla, int ancho, QStringView texto, int columna, int fila)
{
    ColumnaComa sinComa;
    EscribeEnPosicion(rejilla, ancho, texto, columna, fila, sinComa);
}

QString FilaRejilla(QStringView rejilla, int ancho, int fila)
{
    if (ancho < 1 || fila < 0)
        return {};
    const qsizetype inicio = qsizetype(ancho) * fila;
    QString r = inicio < rejilla.size() ? rejilla.sliced(inicio, std::min<qsizetype>(ancho, rejilla.size() - inicio)).toString()
                                        : QString();
    return r + QString(ancho - r.size(), u' ');
}

std::optional<double> ValorUltimaFila(QStringView rejilla, int ancho)
{
    if (ancho < 1)
        return std::nullopt;
    std::optional<double> ultimo;
    for (qsizetype inicio = 0; inicio < rejilla.size(); inicio += ancho) {
        const QStringView fila = rejilla.sliced(inicio, std::min<qsizetype>(ancho, rejilla.size() - inicio));
        if (std::all_of(fila.begin(), fila.end(), [](QChar c) { return c == u' '; }))
            break;
        bool overflow = false;
        const double v = Val(fila, &overflow);
        if (overflow)
            return std::nullopt;
        ultimo = v;
    }
    return ultimo;
}

int ColumnaDeLaComa(QStringView rejilla, int ancho)
{
    const qsizetype c = rejilla.first(std::min<qsizetype>(std::max(ancho, 0), rejilla.size())).indexOf(u',');
    return int(c);
}

bool SobrescribeCelda(QString& rejilla, int posicion, QChar c)
{
    if (posicion < 0 || posicion >= rejilla.size())
        return false;
    rejilla[posicion] = c;
    return true;
}

} // namespace kv::division
