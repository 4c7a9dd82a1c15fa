// The answer boxes of three kalvori1 windows: the empty box of a
// comparison, the rows of a place-value decomposition and the rounded
// number. The exercises are drawn from the first bytes; the rest of the
// input is the text typed, split at line feeds into the rows.
// Properties of the comparison: the numbers lie from 1 to 30 and are equal
// for "="; the solution shown fits the three-character box and is right;
// what the box's key filter lets through (up to three digits, or up to
// three signs) is read as the plain number or the first sign of "<", "=",
// ">" it holds, and is right exactly when the comparison holds with it; any
// other text read is a 16-bit number that the typed number rounds to.
// Properties of the decomposition: a number drawn has the digits asked for
// (or is the power of ten above them) and fits the nine places; its terms
// and its digits add up to it; the solution shown in either form, read as
// the rows read, is right in any order of the rows, and wrong with one term
// or digit changed; rows judged right add up to the number.
// Properties of the rounding: a number drawn is never a tie; its rounding is
// a multiple of the place, less than half of it away; the solution shown
// and the rounding grouped in thousands read back as it.

#include "common/core/numbers.h"
#include "common/core/random.h"
#include "fuzz/fuzz.h"
#include "kalvori1/core/aproximacion.h"
#include "kalvori1/core/comparaciones.h"
#include "kalvori1/core/descomposicion.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

using namespace kalvori1;

void Comparaciones(const Comparacion& c, const QString& tecleado)
{
    const int a = c.Numeros[0], b = c.Numeros[1];
    const auto detalle = [&] {
        return QStringLiteral("%1 %2 %3, box %4, typed \"%5\"")
            .arg(a)
            .arg(SignoDe(c.Relacion))
            .arg(b)
            .arg(c.Vacia())
            .arg(tecleado);
    };
    kvfuzz::Check(a >= 1 && a <= 30 && b >= 1 && b <= 30 && (c.Relacion != Igual || a == b),
                  "the numbers lie from 1 to 30", detalle);
    const QString solucion = Solucion(c);
    kvfuzz::Check(solucion.size() <= 3 && EsCorrecta(c, solucion), "the solution shown fits and is right",
                  [&] { return solucion + u' ' + detalle(); });

    const std::optional<int> leido = LeeCasilla(c, tecleado);
    const bool correcta = EsCorrecta(c, tecleado);
    const bool signo = c.Vacia() == CajaSigno;
    const QStringView permitidas = signo ? u"<=>" : u"0123456789";
    const bool filtrado = !tecleado.isEmpty() && tecleado.size() <= 3
                          && std::all_of(tecleado.begin(), tecleado.end(),
                                         [&](QChar ch) { return permitidas.contains(ch); });
    if (filtrado) {
        int esperado = 0;
        if (signo)
            esperado = tecleado.contains(u'<') ? Menor : tecleado.contains(u'=') ? Igual : Mayor;
        else
            esperado = tecleado.toInt();
        kvfuzz::Check(leido == esperado, "a typed box is read as its number or first sign", detalle);
        const int izquierda = c.Vacia() == CajaIzquierda ? esperado : a;
        const int derecha = c.Vacia() == CajaDerecha ? esperado : b;
        const int relacion = signo ? esperado : c.Relacion;
        const bool cumple = relacion == Menor ? izquierda < derecha : relacion == Igual ? izquierda == derecha
                                                                                        : izquierda > derecha;
        kvfuzz::Check(correcta == cumple, "a typed answer is right when the comparison holds", detalle);
    } else if (leido && !signo) {
        const double v = kv::Val(tecleado);
        kvfuzz::Check(*leido >= -32768 && *leido <= 32767 && std::nearbyint(v) == *leido,
                      "a number read is the 16-bit rounding of the number typed", detalle);
    }
    if (!leido)
        kvfuzz::Check(!correcta, "nothing read is never right", detalle);
}

void Descomposiciones(kvfuzz::Bytes& bytes, const QStringList& filas)
{
    const int cifras = 1 + bytes.Byte() % 9;
    kv::ScriptedRandom random;
    for (int i = 0; i < 3; ++i)
        random.Push(bytes.Byte() / 256.0);
    const double n = SorteaNumero(random, cifras);
    const auto detalle = [&] { return QStringLiteral("%1 of %2 digits").arg(kv::Str(n)).arg(cifras); };
    const int cuenta = CuentaCifras(n);
    kvfuzz::Check((cuenta == cifras || n == kv::PowerOfTen(cifras)) && n < kv::PowerOfTen(Lugares),
                  "a number drawn has its digits", detalle);

    const Descomposicion d = DescomponeNumero(n);
    double terminos = 0, digitos = 0;
    for (std::size_t k = 0; k < d.Digitos.size(); ++k) {
        terminos += d.Terminos[k];
        digitos += d.Digitos[k] * kv::PowerOfTen(int(k));
        kvfuzz::Check(d.Digitos[k] >= 0 && d.Digitos[k] <= 9 && d.Digitos[k] == std::floor(d.Digitos[k]),
                      "every place holds a digit", detalle);
    }
    kvfuzz::Check(terminos == n && digitos == n, "the terms and the digits add up to the number", detalle);

    // The solutions as "Ver solución" writes them, read as the rows read,
    // in an order taken from the input.
    std::vector<double> simple;
    std::vector<FilaCompleja> compleja;
    for (int i = 0; i < Lugares; ++i) {
        const std::size_t k = std::size_t(i);
        simple.push_back(d.Terminos[k] != 0 ? kv::Val(kv::Str(d.Terminos[k])) : kv::Val(QString()));
        if (i < cuenta)
            compleja.push_back({i, kv::Val(kv::Str(d.Digitos[k]))});
    }
    for (std::size_t i = simple.size(); i > 1; --i)
        std::swap(simple[i - 1], simple[bytes.Byte() % i]);
    for (std::size_t i = compleja.size(); i > 1; --i)
        std::swap(compleja[i - 1], compleja[bytes.Byte() % i]);
    kvfuzz::Check(CompruebaFormaSimple(simple, d), "the simple solution is right in any order", detalle);
    kvfuzz::Check(CompruebaFormaCompleja(compleja, d), "the complex solution is right in any order", detalle);
    const std::size_t cambiada = bytes.Byte() % compleja.size();
    for (double& v : simple) {
        if (v == d.Terminos[0]) {
            v += 1;
            break;
        }
    }
    compleja[cambiada].valor += 1;
    kvfuzz::Check(!CompruebaFormaSimple(simple, d), "a changed term is wrong", detalle);
    kvfuzz::Check(!CompruebaFormaCompleja(compleja, d), "a changed digit is wrong", detalle);

    // The rows typed, each with a place taken from the input; the window
    // judges nothing when a row overflows.
    std::vector<double> valores;
    std::vector<FilaCompleja> tecleadas;
    bool desborda = false;
    for (const QString& fila : filas) {
        bool overflow = false;
        const double v = kv::Val(fila, &overflow);
        desborda = desborda || overflow;
        valores.push_back(v);
        tecleadas.push_back({int(bytes.Byte() % (Lugares + 1)) - 1, v});
    }
    if (desborda)
        return;
    const auto filasDetalle = [&] { return detalle() + QStringLiteral(", rows \"") + filas.join(u'|') + u'"'; };
    if (CompruebaFormaSimple(valores, d)) {
        double suma = 0;
        for (double v : valores)
            suma += v > 0 ? v : 0;
        kvfuzz::Check(suma == n, "simple rows judged right add up to the number", filasDetalle);
    }
    if (CompruebaFormaCompleja(tecleadas, d)) {
        std::array<double, Lugares> lugar{};
        for (const FilaCompleja& f : tecleadas)
            if (f.lugar >= 0)
                lugar[std::size_t(f.lugar)] = f.valor;
        double suma = 0;
        for (int k = 0; k < Lugares; ++k)
            suma += lugar[std::size_t(k)] * kv::PowerOfTen(k);
        kvfuzz::Check(suma == n, "complex rows judged right add up to the number", filasDetalle);
    }
}

void Aproximaciones(kvfuzz::Bytes& bytes)
{
    const int orden = 1 + bytes.Byte() % 4;
    kv::ScriptedRandom random;
    for (int i = 0; i < 3; ++i)
        random.Push(bytes.Byte() / 256.0);
    const double x = SorteaCantidad(random, orden);
    const double potencia = kv::PowerOfTen(orden);
    const double r = CalculaAproximacion(x, orden);
    const auto detalle = [&] { return QStringLiteral("%1 to 10^%2 is %3").arg(kv::Str(x)).arg(orden).arg(kv::Str(r)); };
    kvfuzz::Check(x >= 1 && x <= kv::PowerOfTen(orden + 2) && x == std::floor(x), "a number drawn is whole, in range",
                  detalle);
    kvfuzz::Check(std::fmod(r, potencia) == 0 && std::fabs(r - x) < potencia / 2,
                  "the rounding is the nearest multiple, never a tie", detalle);
    bool overflow = true;
    kvfuzz::Check(kv::LeeNumero(kv::Str(r), &overflow) == r && !overflow
                      && kv::LeeNumero(kv::FormateaNumero(r)) == r,
                  "the solution shown, and grouped, reads back", detalle);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kvfuzz::Bytes bytes(data, size);
    kv::ScriptedRandom random;
    for (int i = 0; i < 4; ++i)
        random.Push(bytes.Byte() / 256.0);
    const Comparacion c = SorteaComparacion(random);
    Aproximaciones(bytes);
    // The bytes the decomposition takes come before the typed text.
    kvfuzz::Bytes resto = bytes;
    for (int i = 0; i < 40; ++i)
        resto.Byte();
    const QString tecleado = resto.Rest();
    Comparaciones(c, tecleado);
    Descomposiciones(bytes, tecleado.split(u'\n').mid(0, Lugares));
    return 0;
}
