// The long division's grid and its typed numbers: a division drawn from the
// first bytes is solved and checked, then the rest of the input is typed
// into the grid cell by cell and offered as the quotient, and read as a
// number typed on F2/F3.
// Properties: the written solution passes its own check (when its quotient
// has a digit other than 0); typing never changes the grid's length and the
// grid always ends with its blanks; a text written at a column ends exactly
// there; the check of anything the
// pupil types answers without failing; an accepted typed number lies in
// 1..maximum with as many digits as it says, and typed again gives itself.

#include "components/division/core/division.h"
#include "components/division/core/entrada.h"
#include "fuzz/fuzz.h"

namespace {

using namespace kv::division;

bool AcabaEnBlancos(const QString& rejilla)
{
    if (rejilla.size() < kBlancosFinales)
        return false;
    for (qsizetype i = rejilla.size() - kBlancosFinales; i < rejilla.size(); ++i)
        if (rejilla[i] != u' ')
            return false;
    return true;
}

QString Division(std::int64_t dividendo, std::int64_t divisor, int decimales)
{
    return QStringLiteral("%1 / %2 with %3 decimals").arg(dividendo).arg(divisor).arg(decimales);
}

void NumeroTecleado(const QString& tecleado)
{
    const NumeroIntroducido n = LeeNumeroIntroducido(tecleado);
    if (n.Resultado != NumeroIntroducido::Estado::Aceptado)
        return;
    kvfuzz::Check(n.Valor >= 1 && n.Valor <= kMaximoIntroducido, "an accepted number lies in 1..maximum", tecleado);
    kvfuzz::Check(n.Cifras == CifrasDe(n.Valor), "an accepted number has the digits it says", tecleado);
    const NumeroIntroducido otra = LeeNumeroIntroducido(QString::number(n.Valor));
    kvfuzz::Check(otra.Resultado == NumeroIntroducido::Estado::Aceptado && otra.Valor == n.Valor,
                  "an accepted number typed again gives itself", tecleado);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kvfuzz::Bytes bytes(data, size);
    const std::int64_t dividendo = bytes.Raw<std::uint32_t>() % 999999 + 1;
    const std::int64_t divisor = bytes.Raw<std::uint32_t>() % 999999 + 1;
    const std::uint8_t opciones = bytes.Byte();
    const int decimales = opciones % 4;
    const bool restas = (opciones & 4) != 0;

    FormaDivision forma;
    forma.CifrasDividendo = CifrasDe(dividendo);
    forma.DecimalesCociente = decimales;
    const int ancho = forma.AnchoFila();
    QString rejilla = RejillaInicial(QString::number(dividendo));
    const QString cociente = ResuelveDivision(rejilla, forma, divisor, restas);
    const QString division = Division(dividendo, divisor, decimales);
    kvfuzz::Check(AcabaEnBlancos(rejilla), "the solved grid ends with its blanks", division);
    // A quotient of zeros only writes no work row, so the last row read is
    // the dividend, not the remainder: such a solution is shown, not checked.
    std::int64_t escala = 1;
    for (int i = 0; i < decimales; ++i)
        escala *= 10;
    kvfuzz::Check(dividendo * escala < divisor
                      || CompruebaDivision(rejilla, ancho, cociente, dividendo, divisor, decimales) == Veredicto::Correcto,
                  "the written solution passes its own check", division + QStringLiteral(": ") + cociente);

    // The rest of the input, typed: each step takes a byte for what to do.
    qsizetype largo = rejilla.size();
    while (!bytes.Empty()) {
        const std::uint8_t paso = bytes.Byte();
        if (paso % 3 == 0) {
            const int posicion = bytes.Raw<std::uint16_t>() % int(largo + 8);
            const QChar c(char16_t(u' ' + bytes.Byte() % 64));
            const bool escrita = SobrescribeCelda(rejilla, posicion, c);
            kvfuzz::Check(escrita == (posicion < largo), "only a cell of the grid is typed over", division);
            kvfuzz::Check(!escrita || rejilla[posicion] == c, "the typed cell holds the key", division);
        } else if (paso % 3 == 1) {
            const int fila = bytes.Byte() % 12, columna = bytes.Byte() % (ancho + 4);
            QString texto;
            for (int n = bytes.Byte() % 8; n > 0; --n)
                texto += QChar(char16_t(u'0' + bytes.Byte() % 10));
            EscribeEnPosicion(rejilla, ancho, texto, columna, fila);
            kvfuzz::Check(AcabaEnBlancos(rejilla), "a written grid ends with its blanks", division + texto);
            const qsizetype inicio = qsizetype(fila) * ancho + columna - texto.size() + 1;
            kvfuzz::Check(inicio < 0 || rejilla.mid(inicio, texto.size()) == texto,
                          "a text written at a column ends there", division + QStringLiteral(": ") + texto);
        } else {
            const QString tecleado = bytes.Rest().left(bytes.Byte() % 16);
            const Veredicto v = CompruebaDivision(rejilla, ancho, tecleado, dividendo, divisor, decimales);
            kvfuzz::Check(v == Veredicto::Correcto || v == Veredicto::Incorrecto || v == Veredicto::FaltanDecimales,
                          "the check always answers", tecleado);
            NumeroTecleado(tecleado);
        }
        kvfuzz::Check(paso % 3 == 1 || rejilla.size() == largo, "typing never changes the grid's length", division);
        largo = rejilla.size();
    }
    NumeroTecleado(bytes.Rest());
    return 0;
}
