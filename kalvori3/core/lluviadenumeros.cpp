/*
 * Holds the rules of the falling-numbers game and reaches the window only through pantalla_.
 * DatosFase splits numbers into targets and others for a phase; each Tick moves every taken slot
 * and, every sixth tick while the window is open, drops a number into the first free slot. Clic
 * scores a slot, PierdeVida handles an escaped number or a click that leaves puntos at or below
 * zero, and FaseSuperada moves on after fifteen targets. After each pantalla_ call that can close
 * the window, Abierta is checked before anything else is touched.
 */
#include "kalvori3/core/lluviadenumeros.h"

#include <algorithm>

namespace kalvori3 {

namespace {

// Cap on the running total, the largest 16-bit signed value.
constexpr int TotalMaximo = 32767;
constexpr int EliminadosPorFase = 15;
constexpr int TicksPorNumero = 6;

// A Rnd as single precision, as the comparisons of the game read it.
double Sencillo(kv::RandomSource& rnd)
{
    return double(float(rnd.Rnd()));
}

} // namespace

int AreaJuego::UltimaColumna() const
{
    // Columns are 500 wide: with ancho 9000 and an AnchoNumero of 500, the last column is (9000 -
    // 500) / 500 = 17; it is at least 1 even when the area is narrower than a number.
    return std::max(1, (ancho - AnchoNumero) / 500);
}

FaseLluvia DatosFase(int fase)
{
    FaseLluvia f;
    f.titulo = "Lluvia de números - Fase " + std::to_string(fase);
    // Phases 1 and 2 use 1 to 20; from phase 3 the range is 1 to 10 * fase and the targets are the
    // multiples of fase, e.g. 3, 6 ... 30 in phase 3. Both lists come out ascending, as the
    // binary_search in EsObjetivo needs.
    if (fase <= 2) {
        for (int x = 1; x <= 20; ++x)
            ((x % 2 == 1) == (fase == 1) ? f.objetivos : f.otros).push_back(x);
        f.instruccion = fase == 1 ? "Elimina los  números impares. Selecciona la dificultad antes de empezar."
                                  : "Elimina todos los números pares";
        return f;
    }
    for (int x = 1; x <= 10 * fase; ++x)
        (x % fase == 0 ? f.objetivos : f.otros).push_back(x);
    f.instruccion = "Elimina todos los múltiplos de " + std::to_string(fase);
    return f;
}

void LluviaDeNumeros::Reinicia()
{
    for (Ranura& r : ranuras)
        r.libre = true;
    ticks = 0;
}

void LluviaDeNumeros::PreparaFase()
{
    FaseLluvia f = DatosFase(fase);
    objetivos = std::move(f.objetivos);
    otros = std::move(f.otros);
    pantalla_.EscribeFase(f.titulo, f.instruccion);
}

void LluviaDeNumeros::EligeDificultad(int indice)
{
    // The index is clamped to 0..2, so any value picks one of the three Dificultades; choosing one
    // restarts the game.
    const Dificultad& d = Dificultades[std::size_t(std::clamp(indice, 0, 2))];
    penalizacionEscape = d.penalizacionEscape;
    penalizacionClic = d.penalizacionClic;
    NuevaPartida();
}

void LluviaDeNumeros::NuevaPartida()
{
    fase = 1;
    PreparaFase();
    puntos = 100;
    total = 0;
    vidas = 3;
    eliminados = 0;
    pantalla_.EscribePuntos("100 puntos");
    pantalla_.EscribeVidas("Vidas : " + std::to_string(vidas));
    QuitaTodos();
    pantalla_.ParaReloj();
    pantalla_.Espera();
}

void LluviaDeNumeros::QuitaTodos()
{
    for (int i = 0; i < NumRanuras; ++i) {
        pantalla_.QuitaNumero(i);
        ranuras[std::size_t(i)].libre = true;
    }
}

void LluviaDeNumeros::EscribePuntos()
{
    pantalla_.EscribePuntos(std::to_string(puntos));
}

bool LluviaDeNumeros::EsObjetivo(int valor) const
{
    return std::binary_search(objetivos.begin(), objetivos.end(), valor);
}

void LluviaDeNumeros::Tick(kv::RandomSource& rnd, const AreaJuego& area)
{
    // Numbers move on every tick; a new one falls only every TicksPorNumero ticks, and only if the
    // move left the window open.
    ++ticks;
    MueveNumeros(rnd, area);
    if (!pantalla_.Abierta())
        return;
    if (ticks % TicksPorNumero != 0)
        return;
    ticks = 0;
    CaeNumero(rnd);
}

void LluviaDeNumeros::MueveNumeros(kv::RandomSource& rnd, const AreaJuego& area)
{
    const int ultima = area.UltimaColumna();
    // Each slot is looked at when the loop reaches it: a lost life that
    // empties them all leaves nothing more to move.
    for (int i = 0; i < NumRanuras; ++i) {
        Ranura& r = ranuras[std::size_t(i)];
        if (r.libre)
            continue;
        // cuenta counts ticks down and reloads with 6 - velocidad, so speed 5 moves a row every
        // tick and speed 1 every fifth tick.
        if (--r.cuenta > 0)
            continue;
        r.cuenta = 6 - r.velocidad;
        ++r.fila;
        if (r.pasosLaterales == 0) {
            // With no sideways run under way, one starts with chance velocidad / 10 (0.3 at speed
            // 3), in a random direction for 5 steps.
            if (Sencillo(rnd) < r.velocidad * 0.1) {
                r.direccion = Sencillo(rnd) < 0.5 ? -1 : 1;
                r.pasosLaterales = 5;
            }
        } else {
            // Column 1 turns a number going left back; column 10 and the
            // last column wholly inside the window turn one going right
            // back, so that no number drifts out of reach.
            if ((r.columna == 1 && r.direccion == -1)
                || ((r.columna == 10 || r.columna >= ultima) && r.direccion == 1))
                r.direccion = -r.direccion;
            --r.pasosLaterales;
            r.columna += r.direccion;
        }
        pantalla_.ColocaNumero(i);
        // A number whose Top passes the area's height has escaped; its slot is emptied only if the
        // window stayed open.
        if (r.Top() > area.altura) {
            PierdeVida(i, true);
            if (!pantalla_.Abierta())
                return;
            r.libre = true;
            pantalla_.QuitaNumero(i);
        }
    }
}

void LluviaDeNumeros::CaeNumero(kv::RandomSource& rnd)
{
    const auto libre = std::find_if(ranuras.begin(), ranuras.end(), [](const Ranura& r) { return r.libre; });
    if (libre == ranuras.end())
        return;
    Ranura& r = *libre;
    r.fila = 0;
    // Column 1 to 19 and speed 1 to 5; the sideways state starts idle.
    r.columna = kv::Draw(rnd, 19, 1);
    r.velocidad = kv::Draw(rnd, 5, 1);
    r.cuenta = 6 - r.velocidad;
    r.direccion = 0;
    r.pasosLaterales = 0;
    // Sencillo at or below 0.6 picks from the targets, so about six numbers in ten are targets.
    const std::vector<int>& lista = Sencillo(rnd) <= 0.6 ? objetivos : otros;
    r.valor = lista[std::size_t(kv::Draw(rnd, int(lista.size()), 0))];
    pantalla_.MuestraNumero(int(libre - ranuras.begin()));
    r.libre = false;
}

void LluviaDeNumeros::Clic(int ranura)
{
    // Out-of-range and free slots are ignored.
    if (ranura < 0 || ranura >= NumRanuras || ranuras[std::size_t(ranura)].libre)
        return;
    Ranura& r = ranuras[std::size_t(ranura)];
    if (EsObjetivo(r.valor)) {
        // A target scores 10 per speed step, e.g. 30 at speed 3, and a wrong click costs
        // penalizacionClic per step; the fifteenth target ends the phase at once, and FaseSuperada
        // empties every slot itself.
        puntos += 10 * r.velocidad;
        if (++eliminados >= EliminadosPorFase) {
            FaseSuperada();
            return;
        }
    } else {
        puntos -= penalizacionClic * r.velocidad;
    }
    if (puntos > 0) {
        EscribePuntos();
        pantalla_.FocoFuera();
        pantalla_.QuitaNumero(ranura);
        r.libre = true;
    } else {
        PierdeVida(ranura, false);
    }
}

void LluviaDeNumeros::PierdeVida(int ranura, bool escape)
{
    const Ranura& r = ranuras[std::size_t(ranura)];
    // Only an escaped target costs points, penalizacionEscape per speed step, and a beep; an
    // escaped non-target costs nothing.
    if (escape && EsObjetivo(r.valor)) {
        puntos -= penalizacionEscape * r.velocidad;
        pantalla_.Pitido();
    }
    // A negative score costs a life and sets puntos back to 100. At zero lives a no closes the
    // window and a yes starts a new game; with lives left the phase restarts with eliminados at 0.
    if (puntos < 0) {
        puntos = 100;
        --vidas;
        if (vidas <= 0) {
            pantalla_.ParaReloj();
            const bool otra = pantalla_.Pregunta(
                "En esta partida has conseguido " + std::to_string(total) + " puntos. \r\n¿Deseas volver a jugar?",
                "GAME OVER");
            if (!pantalla_.Abierta())
                return;
            if (!otra) {
                pantalla_.ParaReloj();
                pantalla_.Cierra();
                return;
            }
            NuevaPartida();
        } else {
            pantalla_.EscribeVidas("Vidas : " + std::to_string(vidas));
            pantalla_.ParaReloj();
            pantalla_.Aviso(escape ? "Has dejado escapar demasiados números y pierdes una vida. Deberás volver a "
                                     "empezar esta fase."
                                   : "Has cometido demasiados errores y pierdes una vida. Deberás volver a empezar "
                                     "esta fase.",
                            "Lluvia de números");
            if (!pantalla_.Abierta())
                return;
            puntos = 100;
            eliminados = 0;
            QuitaTodos();
            pantalla_.Espera();
        }
    }
    EscribePuntos();
}

void LluviaDeNumeros::FaseSuperada()
{
    // The phase's points are added with a cap, e.g. 32700 + 200 gives 32767.
    total = std::min(total + puntos, TotalMaximo);
    pantalla_.ParaReloj();
    pantalla_.Aviso("Ha superado la fase " + std::to_string(fase) + ".\r\nEn esta fase ha conseguido "
                        + std::to_string(puntos) + " puntos y en total lleva " + std::to_string(total)
                        + " puntos acumulados.",
                    "FASE SUPERADA");
    if (!pantalla_.Abierta())
        return;
    puntos = 100;
    QuitaTodos();
    // fase rises before PreparaFase, so the new lists and title belong to the next phase; vidas
    // carry over.
    ++fase;
    eliminados = 0;
    pantalla_.EscribePuntos("100 puntos");
    pantalla_.EscribeVidas("Vidas: " + std::to_string(vidas));
    PreparaFase();
    pantalla_.Espera();
}

} // namespace kalvori3
