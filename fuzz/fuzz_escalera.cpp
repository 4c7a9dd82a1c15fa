// The prime-factorisation ladder typed key by key, then read and checked:
// a value from the first two bytes, then the rest of the input typed over
// the empty ladder (each character a key, Delete on byte 127), with the
// caret moved by every fourth character.
// Properties: only a typed "=" removes a bar; a line break is never split
// (every CR is followed by LF and every LF follows a CR); the caret stays in
// the text and never between the two characters of a break; a key that
// beeps changes nothing; the change reported replays into the new text;
// at most fifteen rows are read; the product line lists the factors of the
// product; and the solution of the value is judged right (or, for a value
// below 1, its product differs).

#include "fuzz/fuzz.h"
#include "kalvori4/core/descomposicion.h"

#include <cmath>

namespace {

using namespace kalvori4;

bool SaltosEnteros(const QString& t)
{
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == u'\r' && (i + 1 >= t.size() || t[i + 1] != u'\n'))
            return false;
        if (t[i] == u'\n' && (i == 0 || t[i - 1] != u'\r'))
            return false;
    }
    return true;
}

QString Describe(const QString& texto, int caret, QChar tecla)
{
    return QStringLiteral("ladder \"%1\" caret %2 key %3").arg(texto).arg(caret).arg(tecla.unicode());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kvfuzz::Bytes bytes(data, size);
    const int valor = bytes.Raw<std::int16_t>();

    const Comprobacion solucion = Comprueba(valor, LeeFactores(Solucion(valor)));
    kvfuzz::Check(solucion.resultado == (valor >= 1 ? Comprobacion::Correcto : Comprobacion::ProductoDistinto),
                  "the solution of a value is right", QString::number(valor));

    QString texto = EscaleraVacia();
    int caret = 0;
    const QString teclas = bytes.Rest();
    for (qsizetype i = 0; i < teclas.size(); ++i) {
        const QChar tecla = teclas[i];
        if (i % 4 == 3) {
            caret = tecla.unicode() % (texto.size() + 1);
            continue;
        }
        const Tecleo t = tecla == u'\x7f' ? Suprime(texto, caret) : Teclea(texto, caret, tecla);
        const QString detalle = Describe(texto, caret, tecla);
        kvfuzz::Check(texto.count(u'|') - t.texto.count(u'|') <= (tecla == u'=' ? 1 : 0), "only = removes a bar",
                      detalle);
        kvfuzz::Check(SaltosEnteros(t.texto), "a line break is never split", detalle);
        kvfuzz::Check(t.caret >= 0 && t.caret <= t.texto.size()
                          && !(t.caret > 0 && t.caret < t.texto.size() && t.texto[t.caret] == u'\n'),
                      "the caret stays in the text, outside a break", detalle);
        kvfuzz::Check(!t.pitido || t.texto == texto, "a refused key changes nothing", detalle);
        kvfuzz::Check(QString(texto).replace(t.inicio, t.largo, t.por) == t.texto, "the change replays", detalle);
        texto = t.texto;
        caret = t.caret;
    }

    const std::vector<double> factores = LeeFactores(texto);
    kvfuzz::Check(factores.size() <= std::size_t(FilasEscalera), "at most fifteen rows are read", texto);
    const std::vector<double> producto = FactoresDelProducto(factores);
    const QString linea = LineaFactores(factores);
    kvfuzz::Check(producto.empty() ? linea.isEmpty() : linea.count(QStringLiteral(" * ")) == qsizetype(producto.size() - 1),
                  "the product line lists the factors of the product", texto);
    const Comprobacion c = Comprueba(valor, factores);
    if (c.resultado == Comprobacion::Correcto)
        kvfuzz::Check(c.calculados.size() == c.correctos.size(), "a right ladder has the prime factors", texto);
    return 0;
}
