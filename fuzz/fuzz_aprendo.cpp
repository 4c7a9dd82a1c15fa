// The readers and the judge of the learning windows ("Aprendo a sumar",
// "Aprendo a restar"). The whole input is a reply to the option prompts;
// its first bytes also give an operation that is worked digit by digit.
// Properties of the readers: the digits reply gives 0 (refused) or 1 to 6,
// the system reading of a number whose leading number rounds to it; a
// number reply is empty only when the text is, and an accepted number lies
// in the seven columns, is the system reading rounded half to even and
// reads back the same from its own digits; every refusal has its reason.
// Properties of the judge: typing the right digits from the units leftwards
// is right at each column and finishes exactly at the result's last digit;
// any other digit in the due column is wrong or hinted, never right, and
// hinted only left of the units; a digit in another column is out of turn.

#include "common/core/numbers.h"
#include "fuzz/fuzz.h"
#include "kalvori2/core/aprendo.h"

using namespace kalvori2;

namespace {

void Respuestas(const QString& text)
{
    const int cifras = LeeMaxCifras(text);
    kvfuzz::Check(cifras >= 0 && cifras <= MaxCifrasPosibles, "the digits reply gives 0 to 6", text);
    if (cifras > 0) {
        const std::optional<std::int16_t> redondeo = kv::CInt(kv::Val(text));
        kvfuzz::Check(kv::ParseSystemNumber(text) && redondeo && *redondeo == cifras,
                      "an accepted digits reply is a number whose leading number rounds to it", text);
    }

    const NumeroLeido n = LeeNumeroOperacion(text);
    kvfuzz::Check((n.estado == NumeroLeido::Vacio) == text.isEmpty(), "only an empty reply is empty", text);
    const std::optional<double> v = kv::ParseSystemNumber(text);
    switch (n.estado) {
    case NumeroLeido::Vacio:
        break;
    case NumeroLeido::NoValido:
        kvfuzz::Check(!v || *v < 0, "a refused number is no number or negative", text);
        break;
    case NumeroLeido::DemasiadoGrande: {
        const std::optional<std::int32_t> l = v ? kv::CLng(*v) : std::nullopt;
        kvfuzz::Check(v && *v >= 0 && (!l || *l > MayorResultado), "a number too large does not fit", text);
        break;
    }
    case NumeroLeido::Valido: {
        kvfuzz::Check(n.valor >= 0 && n.valor <= MayorResultado, "an accepted number fits the columns", text);
        kvfuzz::Check(v && kv::CLng(*v) == n.valor, "an accepted number is the reading rounded half to even", text);
        const NumeroLeido otra = LeeNumeroOperacion(QString::number(n.valor));
        kvfuzz::Check(otra.estado == NumeroLeido::Valido && otra.valor == n.valor,
                      "an accepted number reads back from its digits", text);
        break;
    }
    }
}

void Operacion(kvfuzz::Bytes& bytes)
{
    const Cuenta cuenta = bytes.Byte() & 1 ? Cuenta::Resta : Cuenta::Suma;
    std::int32_t a = std::int32_t(bytes.Raw<std::uint32_t>() % (MayorResultado + 1));
    std::int32_t b = std::int32_t(bytes.Raw<std::uint32_t>() % (MayorResultado + 1));
    if (a < b)
        std::swap(a, b);
    if (!CabeOperacion(cuenta, a, b))
        return;
    const std::int64_t resultado = kv::sumas::ResultadoCuenta(cuenta, kv::sumas::OperandosEnteros{a, b});
    const QString caso = QStringLiteral("%1 %2 %3").arg(a).arg(kv::sumas::SignoCuenta(cuenta)).arg(b);
    int cifras = 1;
    for (std::int64_t r = resultado; r >= 10; r /= 10)
        ++cifras;

    QString fila = FilaVacia();
    for (int esperada = 0; esperada > -cifras; --esperada) {
        const int d = DigitoColumna(resultado, esperada);
        for (int t = 0; t <= 9; ++t) {
            const Juicio j = JuzgaDigito(cuenta, a, b, esperada, esperada, t);
            kvfuzz::Check((j == Juicio::Correcto) == (t == d), "only the right digit is right", caso);
            kvfuzz::Check(j != Juicio::FueraDeTurno, "the due column is never out of turn", caso);
            kvfuzz::Check(j != Juicio::Olvido || esperada < 0, "no hint on the units", caso);
            const int otra = esperada == ColumnaMasAlta ? 0 : esperada - 1;
            kvfuzz::Check(JuzgaDigito(cuenta, a, b, otra, esperada, t) == Juicio::FueraDeTurno,
                          "another column is out of turn", caso);
        }
        fila = PonDigito(fila, esperada, d);
        kvfuzz::Check(FilaCompleta(fila, resultado) == (esperada == 1 - cifras),
                      "the operation is finished exactly at its last digit", caso + u'|' + fila);
    }
    const QString anunciado = TextoOperacion(cuenta, QString::number(a), QString::number(b), fila);
    kvfuzz::Check(anunciado.endsWith(QStringLiteral(" = ") + fila) && fila.size() == LongitudFila,
                  "the operation is announced with its 15-character row", anunciado);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Respuestas(kvfuzz::Text(data, size));
    kvfuzz::Bytes bytes(data, size);
    Operacion(bytes);
    return 0;
}
