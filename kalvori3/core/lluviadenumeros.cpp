#include "kalvori3/core/lluviadenumeros.h"

#include <algorithm>

namespace kalvori3 {

namespace {

constexpr int TotalMaximo = 32767;
constexpr int EliminadosPorFase = 15;
constexpr int TicksPorNumero = 6;

// A Rnd as single precision, as the comparisons of the game read it.
double Sencillo(kv::RandomSource& rnd)
{
    return double(float(rnd.Rnd()));
}

} // namespace

FaseLluvia DatosFase(int fase)
{
    FaseLluvia f;
    f.Titulo = "Lluvia de números - Fase " + std::to_string(fase);
    if (fase <= 2) {
        for (int x = 1; x <= 20; ++x)
            ((x % 2 == 1) == (fase == 1) ? f.Objetivos : f.Otros).push_back(x);
        f.Instruccion = fase == 1 ? "Elimina los  números impares. Selecciona la dificultad antes de empezar."
                                  : "Elimina todos los números pares";
        return f;
    }
    for (int x = 1; x <= 10 * fase; ++x)
        (x % fase == 0 ? f.Objetivos : f.Otros).push_back(x);
    f.Instruccion = "Elimina todos los múltiplos de " + std::to_string(fase);
    return f;
}

void LluviaDeNumeros::Reinicia()
{
    for (Ranura& r : Ranuras)
        r.Libre = true;
    Ticks = 0;
}

void LluviaDeNumeros::PreparaFase()
{
    FaseLluvia f = DatosFase(Fase);
    Objetivos = std::move(f.Objetivos);
    Otros = std::move(f.Otros);
    pantalla_.EscribeFase(f.Titulo, f.Instruccion);
}

void LluviaDeNumeros::EligeDificultad(int indice)
{
    const Dificultad& d = Dificultades[std::size_t(std::clamp(indice, 0, 2))];
    PenalizacionEscape = d.PenalizacionEscape;
    PenalizacionClic = d.PenalizacionClic;
    NuevaPartida();
}

void LluviaDeNumeros::NuevaPartida()
{
    Fase = 1;
    PreparaFase();
    Puntos = 100;
    Total = 0;
    Vidas = 3;
    Eliminados = 0;
    pantalla_.EscribePuntos("100 puntos");
    pantalla_.EscribeVidas("Vidas : " + std::to_string(Vidas));
    QuitaTodos();
    pantalla_.ParaReloj();
    pantalla_.Espera();
}

void LluviaDeNumeros::QuitaTodos()
{
    for (int i = 0; i < NumRanuras; ++i) {
        pantalla_.QuitaNumero(i);
        Ranuras[std::size_t(i)].Libre = true;
    }
}

void LluviaDeNumeros::EscribePuntos()
{
    pantalla_.EscribePuntos(std::to_string(Puntos));
}

bool LluviaDeNumeros::EsObjetivo(int valor) const
{
    return std::binary_search(Objetivos.begin(), Objetivos.end(), valor);
}

void LluviaDeNumeros::Tick(kv::RandomSource& rnd, int altura)
{
    ++Ticks;
    MueveNumeros(rnd, altura);
    if (!pantalla_.Abierta())
        return;
    if (Ticks % TicksPorNumero != 0)
        return;
    Ticks = 0;
    CaeNumero(rnd);
}

void LluviaDeNumeros::MueveNumeros(kv::RandomSource& rnd, int altura)
{
    // Each slot is looked at when the loop reaches it: a lost life that
    // empties them all leaves nothing more to move.
    for (int i = 0; i < NumRanuras; ++i) {
        Ranura& r = Ranuras[std::size_t(i)];
        if (r.Libre)
            continue;
        if (--r.Cuenta > 0)
            continue;
        r.Cuenta = 6 - r.Velocidad;
        ++r.Fila;
        if (r.PasosLaterales == 0) {
            if (Sencillo(rnd) < r.Velocidad * 0.1) {
                r.Direccion = Sencillo(rnd) < 0.5 ? -1 : 1;
                r.PasosLaterales = 5;
            }
        } else {
            // Only columns 1 and 10 turn a number back.
            if ((r.Columna == 1 && r.Direccion == -1) || (r.Columna == 10 && r.Direccion == 1))
                r.Direccion = -r.Direccion;
            --r.PasosLaterales;
            r.Columna += r.Direccion;
        }
        pantalla_.ColocaNumero(i);
        if (r.Top() > altura) {
            PierdeVida(i, true);
            if (!pantalla_.Abierta())
                return;
            r.Libre = true;
            pantalla_.QuitaNumero(i);
        }
    }
}

void LluviaDeNumeros::CaeNumero(kv::RandomSource& rnd)
{
    const auto libre = std::find_if(Ranuras.begin(), Ranuras.end(), [](const Ranura& r) { return r.Libre; });
    if (libre == Ranuras.end())
        return;
    Ranura& r = *libre;
    r.Fila = 0;
    r.Columna = kv::Draw(rnd, 19, 1);
    r.Velocidad = kv::Draw(rnd, 5, 1);
    r.Cuenta = 6 - r.Velocidad;
    r.Direccion = 0;
    r.PasosLaterales = 0;
    const std::vector<int>& lista = Sencillo(rnd) <= 0.6 ? Objetivos : Otros;
    r.Valor = lista[std::size_t(kv::Draw(rnd, int(lista.size()), 0))];
    pantalla_.MuestraNumero(int(libre - Ranuras.begin()));
    r.Libre = false;
}

void LluviaDeNumeros::Clic(int ranura)
{
    if (ranura < 0 || ranura >= NumRanuras || Ranuras[std::size_t(ranura)].Libre)
        return;
    Ranura& r = Ranuras[std::size_t(ranura)];
    if (EsObjetivo(r.Valor)) {
        Puntos += 10 * r.Velocidad;
        if (++Eliminados >= EliminadosPorFase) {
            FaseSuperada();
            return;
        }
    } else {
        Puntos -= PenalizacionClic * r.Velocidad;
    }
    if (Puntos > 0) {
        EscribePuntos();
        pantalla_.FocoFuera();
        pantalla_.QuitaNumero(ranura);
        r.Libre = true;
    } else {
        PierdeVida(ranura, false);
    }
}

void LluviaDeNumeros::PierdeVida(int ranura, bool escape)
{
    const Ranura& r = Ranuras[std::size_t(ranura)];
    if (escape && EsObjetivo(r.Valor)) {
        Puntos -= PenalizacionEscape * r.Velocidad;
        pantalla_.Pitido();
    }
    if (Puntos < 0) {
        Puntos = 100;
        --Vidas;
        if (Vidas <= 0) {
            pantalla_.ParaReloj();
            const bool otra = pantalla_.Pregunta(
                "En esta partida has conseguido " + std::to_string(Total) + " puntos. \r\n¿Deseas volver a jugar?",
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
            pantalla_.EscribeVidas("Vidas : " + std::to_string(Vidas));
            pantalla_.ParaReloj();
            pantalla_.Aviso(escape ? "Has dejado escapar demasiados números y pierdes una vida. Deberás volver a "
                                     "empezar esta fase."
                                   : "Has cometido demasiados errores y pierdes una vida. Deberás volver a empezar "
                                     "esta fase.",
                            "Lluvia de números");
            if (!pantalla_.Abierta())
                return;
            Puntos = 100;
            Eliminados = 0;
            QuitaTodos();
            pantalla_.Espera();
        }
    }
    EscribePuntos();
}

void LluviaDeNumeros::FaseSuperada()
{
    Total = std::min(Total + Puntos, TotalMaximo);
    pantalla_.ParaReloj();
    pantalla_.Aviso("Ha superado la fase " + std::to_string(Fase) + ".\r\nEn esta fase ha conseguido "
                        + std::to_string(Puntos) + " puntos y en total lleva " + std::to_string(Total)
                        + " puntos acumulados.",
                    "FASE SUPERADA");
    if (!pantalla_.Abierta())
        return;
    Puntos = 100;
    QuitaTodos();
    ++Fase;
    Eliminados = 0;
    pantalla_.EscribePuntos("100 puntos");
    pantalla_.EscribeVidas("Vidas: " + std::to_string(Vidas));
    PreparaFase();
    pantalla_.Espera();
}

} // namespace kalvori3
