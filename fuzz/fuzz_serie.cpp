// The start value and the increment typed into kalvori2's series window,
// read as its boxes read them (the leading number) on a series drawn from
// the first bytes; the rest of the input is lines typed alternately into
// the start value box and the increment box.
// Properties: a refused or unchanged value changes nothing; an accepted one
// starts the series again from its start value (and, for an increment, sets
// the direction); the start value is never negative and the start value
// plus 15 increments always fits in 16 bits and is never negative, so every
// term of the series typed to its end fits and none is below 0; the value
// just taken, typed again, changes nothing.

#include "common/core/numbers.h"
#include "fuzz/fuzz.h"
#include "kalvori2/core/series.h"

#include <QStringList>
#include <limits>

namespace {

using kalvori2::Serie;
using Tecleo = Serie::Tecleo;

bool Iguales(const Serie& a, const Serie& b)
{
    return a.Incremento == b.Incremento && a.IndiceIncremento == b.IndiceIncremento
           && a.ValorInicial == b.ValorInicial && a.ValorActual == b.ValorActual
           && a.SerieAscendente == b.SerieAscendente && a.NumTerminos == b.NumTerminos;
}

bool Cabe(long long v)
{
    return v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max();
}

QString Estado(const Serie& s, const QString& tecleado)
{
    return QStringLiteral("typed %1: start %2, increment %3").arg(tecleado).arg(s.ValorInicial).arg(s.Incremento);
}

void Invariantes(const Serie& s, const QString& tecleado)
{
    const long long ultimo = s.ValorInicial + 15LL * s.Incremento;
    kvfuzz::Check(s.ValorInicial >= 0, "the start value is never negative", Estado(s, tecleado));
    kvfuzz::Check(Cabe(ultimo) && ultimo >= 0, "15 increments on fit in 16 bits and stay at 0 or above",
                  Estado(s, tecleado));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kvfuzz::Bytes bytes(data, size);
    Serie s;
    s.IndiceIncremento = std::int16_t(bytes.Byte() % 13);
    s.SerieAscendente = (bytes.Byte() & 1) != 0;
    kv::ScriptedRandom random{bytes.Byte() / 256.0, bytes.Byte() / 256.0};
    s.Nueva(random);
    Invariantes(s, QStringLiteral("(drawn)"));

    const QStringList lineas = bytes.Rest().split(u'\n');
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const QString& tecleado = lineas[i];
        const bool incremento = i % 2 == 1;
        const Serie antes = s;
        const double v = kv::Val(tecleado);
        const Tecleo t = incremento ? s.TecleaIncremento(v) : s.TecleaValorInicial(v);
        if (t == Tecleo::SinCambio || t == Tecleo::Incorrecto) {
            kvfuzz::Check(Iguales(s, antes), "a refused or unchanged value changes nothing", Estado(s, tecleado));
        } else {
            kvfuzz::Check(s.NumTerminos == 1 && s.ValorActual == s.ValorInicial,
                          "an accepted value starts the series again", Estado(s, tecleado));
            if (incremento)
                kvfuzz::Check(s.SerieAscendente == (s.Incremento >= 0), "a typed increment sets the direction",
                              Estado(s, tecleado));
            const Serie tomada = s;
            const QString otraVez = QString::number(incremento ? s.Incremento : s.ValorInicial);
            const Tecleo t2 = incremento ? s.TecleaIncremento(kv::Val(otraVez)) : s.TecleaValorInicial(kv::Val(otraVez));
            kvfuzz::Check(t2 == Tecleo::SinCambio && Iguales(s, tomada), "the value taken, typed again, changes nothing",
                          Estado(s, tecleado));
        }
        Invariantes(s, tecleado);
    }

    // The series typed to its end.
    while (!s.Terminada()) {
        const int siguiente = s.Siguiente();
        kvfuzz::Check(Cabe(siguiente) && siguiente >= 0, "every term fits and is not below 0", Estado(s, QString()));
        s.Avanza();
        kvfuzz::Check(s.ValorActual == siguiente, "the series moves on to the next term", Estado(s, QString()));
    }
    return 0;
}
