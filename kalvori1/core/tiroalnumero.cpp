#include "kalvori1/core/tiroalnumero.h"

#include "common/core/letras.h"
#include "common/core/keycodes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kalvori1 {

namespace {

constexpr int Pasadas = 500;
constexpr int AnchoCamino = 12000;
// Where a target starts, and how far a tick moves it.
constexpr int InicioX = 12400, InicioY = 2400, Paso = 50;
// Half a target's width, and the offsets of its top at launch and in flight.
constexpr int MitadDiana = 400, ArribaLanzada = 200, ArribaVuelo = 1775;
// A lane relaunches once its target has left at the left.
constexpr int Salida = -400;
// Lane 1 brings lane 2 in when its target passes this.
constexpr int Mitad = 6000;

double Pi()
{
    return 4 * std::atan(1.0);
}

// Shuffles the order in place: 500 passes of the six swaps.
void Baraja(std::array<int, 4>& o, kv::RandomSource& rnd)
{
    struct Cambio {
        int i, j;
        double probabilidad;
    };
    // a-b, b-c, c-d, d-a, a-c, b-d.
    static constexpr Cambio cambios[] = {{0, 1, 0.05}, {1, 2, 0.75}, {2, 3, 0.75},
                                         {3, 0, 0.75}, {0, 2, 0.05}, {1, 3, 0.75}};
    for (int p = 0; p < Pasadas; ++p)
        for (const Cambio& c : cambios)
            if (rnd.Rnd() < c.probabilidad)
                std::swap(o[std::size_t(c.i)], o[std::size_t(c.j)]);
}

bool Iguales(const std::array<int, 4>& c)
{
    return c[0] == c[1] && c[1] == c[2] && c[2] == c[3];
}

} // namespace

int EscalaIntervalo(int intervalo, double factor)
{
    const double v = std::nearbyint(intervalo * factor);
    return v > IntervaloMaximo ? IntervaloMaximo : int(v);
}

int AceleraTimer1(int intervalo)
{
    return EscalaIntervalo(intervalo, 0.95);
}

int AceleraTimer2(int intervalo)
{
    return EscalaIntervalo(intervalo, 0.99);
}

std::optional<int> IntervaloPorTecla(int intervalo, int KeyCode, int Shift)
{
    if (KeyCode != kv::keys::Minus || !(Shift & kv::CtrlMask))
        return std::nullopt;
    return EscalaIntervalo(intervalo, Shift & kv::ShiftMask ? 0.9 : 1.2);
}

QString TextoDiana(const std::array<int, 4>& cifras)
{
    QString s = QStringLiteral("%1 %2 %3 %4").arg(cifras[0]).arg(cifras[1]).arg(cifras[2]).arg(cifras[3]);
    if (s.startsWith(QStringLiteral("0 ")))
        s.remove(0, 1);
    return s;
}

Tirada SorteaTirada(kv::RandomSource& rnd)
{
    Tirada t;
    std::array<int, 4>& c = t.cifras;
    // Four zeros or four nines have no neighbours to borrow from: they are
    // drawn again, so that the words match the digits and the targets differ.
    do {
        for (int& cifra : c)
            cifra = kv::Draw(rnd, 10, 0);
    } while (Iguales(c) && (c[0] == 0 || c[0] == 9));
    if (Iguales(c)) {
        ++c[1];
        --c[3];
    }
    t.numero = 1000.0 * c[0] + 100 * c[1] + 10 * c[2] + c[3];
    t.palabras = kv::ConvierteEnLetras(t.numero);
    t.textoCorrecto = TextoDiana(c);

    std::array<int, 4> orden = c;
    for (std::size_t i = 0; i < t.dianas.size(); ++i) {
        do {
            Baraja(orden, rnd);
            t.dianas[i] = TextoDiana(orden);
        } while (i > 0 && t.dianas[i] == t.dianas[i - 1]);
    }
    t.DianaCorrecta = kv::Draw(rnd, 4, 0);
    t.dianas[std::size_t(t.DianaCorrecta)] = t.textoCorrecto;
    return t;
}

double PeriodoCamino()
{
    return AnchoCamino / (7 * Pi());
}

double AmplitudCamino()
{
    return PeriodoCamino() / 2;
}

void Vuelo::Inicia()
{
    for (Diana& d : Dianas)
        d.Visible = false;
    DianaLanzada = -1;
    DianaEnfocada = -1;
    Periodo = PeriodoCamino();
    Amplitud = AmplitudCamino();
    for (Carril& c : Carriles)
        c.Enabled = false;
}

void Vuelo::LanzaDiana()
{
    DianaLanzada = std::int16_t(DianaLanzada >= 3 ? 0 : DianaLanzada + 1);
    Carril& c = Carriles[std::size_t(DianaLanzada % 2)];
    c.PosX = InicioX;
    c.PosY = InicioY;
    Diana& d = Dianas[std::size_t(DianaLanzada)];
    d.Left = c.PosX - MitadDiana;
    d.Top = c.PosY - ArribaLanzada;
    d.Visible = true;
    c.DianaCarril = DianaLanzada;
    c.Enabled = true;
}

Vuelo::Foco Vuelo::MueveDiana(int carril)
{
    const std::size_t k = carril == 1 ? 0 : 1;
    // The target the lane holds as the tick starts: a launch below may give
    // the lane another one.
    const int diana = Carriles[k].DianaCarril;
    Carril& c = Carriles[k];
    c.PosX = std::int16_t(c.PosX - Paso);
    c.PosY = std::int16_t(std::nearbyint(Amplitud * std::sin(c.PosX / Periodo)));
    Diana& d = Dianas[std::size_t(diana)];
    d.Left = c.PosX - MitadDiana;
    d.Top = c.PosY + ArribaVuelo;
    d.Visible = true;
    if (c.PosX < Salida)
        LanzaDiana();
    if (carril == 1 && c.PosX < Mitad && !Carriles[1].Enabled)
        LanzaDiana();

    const double desde = (carril == 1 ? 3.0 : 2.0) * AnchoCamino / 7, hasta = 5.0 * AnchoCamino / 7;
    Foco foco;
    if (c.PosX > desde && c.PosX < hasta && diana != DianaEnfocada) {
        DianaEnfocada = std::int16_t(diana);
        foco.diana = diana;
        foco.vaciaText3 = carril == 1;
    }
    return foco;
}

void Vuelo::Detiene()
{
    for (Diana& d : Dianas)
        d.Visible = false;
    for (Carril& c : Carriles)
        c.Enabled = false;
}

} // namespace kalvori1
