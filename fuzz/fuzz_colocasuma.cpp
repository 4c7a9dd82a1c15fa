// The rows of a column addition typed key by key, and the check of the sum:
// an exercise drawn from the first bytes, then the rest of the input typed
// into a row (each character a key, Delete on byte 127) with the selection
// moved by the bytes in between.
// Properties: a row never grows past the characters it was made for; the
// caret stays inside the row; a column key overwrites the character right of
// the caret in place (the row keeps its length) and moves on, or is added at
// the end while there is room; Delete blanks that character and leaves the
// caret; the exercise's own total, written as the exercise writes numbers,
// with blanks around it, is a right sum; the check of anything typed answers.

#include "common/core/random.h"
#include "components/colocasuma/core/colocacion.h"
#include "components/colocasuma/core/sobrescritura.h"
#include "fuzz/fuzz.h"

namespace {

using namespace kv::colocasuma;

QString Describe(const Fila& f, QChar tecla)
{
    return QStringLiteral("row \"%1\" caret %2 selection %3, key %4")
        .arg(f.Texto)
        .arg(f.SelStart)
        .arg(f.SelLength)
        .arg(tecla.unicode());
}

void Invariantes(const Fila& antes, const Fila& despues, int maximo, QChar tecla)
{
    kvfuzz::Check(despues.Texto.size() <= std::max<qsizetype>(maximo, antes.Texto.size()),
                  "a row never grows past its length", Describe(antes, tecla));
    kvfuzz::Check(despues.SelStart >= 0 && despues.SelStart <= despues.Texto.size(), "the caret stays in the row",
                  Describe(antes, tecla));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kvfuzz::Bytes bytes(data, size);
    const Clase clase = bytes.Byte() % 2 ? Clase::Decimal : Clase::Entera;
    const int sumandos = kMinSumandos + bytes.Byte() % (kMaxSumandos - kMinSumandos + 1);
    const int cifras = kMinCifras + bytes.Byte() % (kMaxCifras - kMinCifras + 1);
    kv::ScriptedRandom random;
    for (int i = 0; i < 60; ++i)
        random.Push(bytes.Byte() / 256.0);
    const Colocacion c = SorteaColocacion(random, clase, sumandos, cifras);
    const LongitudFilas longitudes = Longitudes(clase, c);
    const QString total = TextoNumero(c.Total);
    kvfuzz::Check(SumaCorrecta(clase, QStringLiteral("  ") + total + QStringLiteral(" "), c.Total),
                  "the exercise's own total is a right sum", LineaSumandos(c) + QStringLiteral(" = ") + total);
    kvfuzz::Check(int(total.size()) <= longitudes.Resultado, "the total fits in the result row", total);

    const int maximo = bytes.Byte() % 2 ? longitudes.Sumando : longitudes.Resultado;
    Fila fila{QString(maximo, u' '), 0, 0};
    const QString teclas = bytes.Rest();
    for (qsizetype i = 0; i < teclas.size(); ++i) {
        const QChar tecla = teclas[i];
        // Every fourth character moves the selection instead of typing.
        if (i % 4 == 3) {
            fila.SelStart = tecla.unicode() % (fila.Texto.size() + 1);
            fila.SelLength = (tecla.unicode() >> 8) % (fila.Texto.size() - fila.SelStart + 1);
            continue;
        }
        const Fila antes = fila;
        if (tecla == u'\x7f') {
            fila = Suprime(antes, maximo);
            Invariantes(antes, fila, maximo, tecla);
            const bool alFinal = antes.SelStart >= antes.Texto.size();
            kvfuzz::Check(fila.SelStart == std::min<qsizetype>(antes.SelStart, antes.Texto.size()),
                          "Delete leaves the caret", Describe(antes, tecla));
            kvfuzz::Check(alFinal || (fila.Texto.size() == antes.Texto.size() && fila.Texto[antes.SelStart] == u' '),
                          "Delete blanks the character right of the caret", Describe(antes, tecla));
            continue;
        }
        const Pulsacion p = Sobrescribe(clase, antes, tecla, maximo);
        Invariantes(antes, p.Resultado, maximo, tecla);
        if (EsDeColumna(clase, tecla) && antes.SelStart < antes.Texto.size()) {
            kvfuzz::Check(p.Resultado.Texto.size() == antes.Texto.size() && p.Resultado.Texto[antes.SelStart] == tecla
                              && p.Resultado.SelStart == antes.SelStart + 1 && !p.Pitido,
                          "a column key overwrites in place and moves on", Describe(antes, tecla));
        }
        fila = p.Resultado;
        SumaCorrecta(clase, fila.Texto, c.Total);
    }
    return 0;
}
