#include "common/core/orden.h"

#include <QString>

namespace kv {

namespace {

// The letter without case and accents; "ñ" sorts after every "n" word as
// "n" followed by a character above any letter.
QString ClavePrimaria(QStringView texto)
{
    const QString compuesto = texto.toString().normalized(QString::NormalizationForm_C);
    QString clave;
    clave.reserve(compuesto.size() + 2);
    for (const QChar c : compuesto) {
        const QChar minuscula = c.toLower();
        if (minuscula == QChar(0x00F1)) {
            clave += QLatin1Char('n');
            clave += QChar(0xFFFF);
            continue;
        }
        const QString descompuesto = QString(minuscula).normalized(QString::NormalizationForm_D);
        clave += descompuesto.isEmpty() ? minuscula : descompuesto.front();
    }
    return clave;
}

int Signo(int v)
{
    return (v > 0) - (v < 0);
}

} // namespace

int ComparaEspanol(QStringView a, QStringView b)
{
    if (const int c = ClavePrimaria(a).compare(ClavePrimaria(b)))
        return Signo(c);
    const QString pa = a.toString().normalized(QString::NormalizationForm_C);
    const QString pb = b.toString().normalized(QString::NormalizationForm_C);
    if (const int c = pa.toLower().compare(pb.toLower()))
        return Signo(c);
    // Lower case first: "a" (97) before "A" (65) reverses the code order.
    return Signo(pb.compare(pa));
}

} // namespace kv
