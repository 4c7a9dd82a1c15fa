/*
 * Turns whole-degree angles into twip points of the dial, reads and writes hh:mm text, draws
 * exercise times, steps the hands with wrap-around and applies the answer box's typing rules. The
 * hand ends and the label corners all go through CalculaPunto, each with its own radius.
 * TecleaHora keeps no state: it takes the text, the selection and the key, and returns the text,
 * the caret and two flags for the window to apply.
 */
#include "kalvori6/core/reloj.h"

#include "common/core/contadores.h"
#include "common/core/keycodes.h"
#include "common/core/numbers.h"
#include "common/core/text.h"
#include "common/core/windows1252.h"

#include <algorithm>
#include <cmath>

namespace kalvori6 {

namespace {
const double Pi = 4.0 * std::atan(1.0);
} // namespace

Punto CalculaPunto(int angulo, int radio)
{
    // Example: hour 12 gives AnguloHora 90, so a is pi/2, cos is 0 and sin is 1, and the point
    // lands `radio` straight above the centre. Hour 3 gives 360, which reduces to 0 and points
    // straight right.
    const double a = double(angulo % 360) / 360.0 * 2.0 * Pi;
    return {kv::RedondeaAcotado(radio * std::cos(a) + Centro.x),
            kv::RedondeaAcotado(Centro.y - radio * std::sin(a))};
}

Punto ExtremoHoras(int hora)
{
    return CalculaPunto(AnguloHora(hora), LargoHoras);
}

Punto ExtremoMinutos(int minuto)
{
    return CalculaPunto(AnguloMinuto(minuto), LargoMinutos);
}

Punto EsquinaNumero(int i, int radio)
{
    const Punto p = CalculaPunto(AnguloHora(i), radio);
    // Half the side comes off each coordinate. Number 3 on RadioHoras sits at (6750, 3000), so its
    // label's corner is (6500, 2750).
    return {p.x - LadoNumero / 2, p.y - LadoNumero / 2};
}

bool NumeroVisible(int opcion, int i)
{
    // Option 1 shows labels 0, 3, 6 and 9, and option 2 only label 0 at the top. Any other option
    // shows none.
    switch (opcion) {
    case 0: return true;
    case 1: return i % 3 == 0;
    case 2: return i == 0;
    default: return false;
    }
}

std::uint32_t ColorManecilla(int indice)
{
    static constexpr std::uint32_t colores[NumColores] = {0, 255, 42495, 65535, 65280, 16711680};
    return indice >= 0 && indice < NumColores ? colores[indice] : 0;
}

QString NombreColor(int indice)
{
    static const QString nombres[NumColores] = {
        QStringLiteral("&Negro"),    QStringLiteral("&Rojo"),  QStringLiteral("&naranja"),
        QStringLiteral("&Amarillo"), QStringLiteral("&Verde"), QStringLiteral("&Azul"),
    };
    return indice >= 0 && indice < NumColores ? nombres[indice] : QString();
}

QString TextoHora(int h, int m)
{
    return QStringLiteral("%1:%2").arg(h, 2, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'));
}

std::optional<Hora> LeeHora(QStringView texto)
{
    const QStringView t = kv::Trim(texto);
    const qsizetype dos = t.indexOf(u':');
    if (dos < 0)
        return std::nullopt;
    // One or two ASCII digits, read by hand so that no locale matters.
    const auto numero = [](QStringView s) -> std::optional<int> {
        if (s.isEmpty() || s.size() > 2)
            return std::nullopt;
        int v = 0;
        for (QChar c : s) {
            if (c < u'0' || c > u'9')
                return std::nullopt;
            v = v * 10 + (c.unicode() - u'0');
        }
        return v;
    };
    const auto h = numero(t.first(dos));
    const auto m = numero(t.sliced(dos + 1));
    // Hours 12 to 23 pass here and are folded by mod 12 in HoraEnManecillas, so "15:30" matches
    // hands at 3 and 30.
    if (!h || !m || *h > 23 || *m > 59)
        return std::nullopt;
    return Hora{*h, *m};
}

bool HoraEnManecillas(QStringView texto, int horaManecillas, int minutoManecillas)
{
    const auto t = LeeHora(texto);
    return t && t->hora % 12 == horaManecillas % 12 && t->minuto % 60 == minutoManecillas % 60;
}

Hora SorteaHora(kv::RandomSource& rnd)
{
    const int h = kv::Draw(rnd, 12, 1);
    const int m = kv::Draw(rnd, 12, 0) * 5;
    return {h, m};
}

namespace {
// Wraps one step: hour 11 forward gives 12, then 0; hour 0 back gives -1, then 11. The result
// stays in range for any valor from 0 to vuelta - 1.
int Paso(int valor, int indice, int vuelta)
{
    const int v = valor + (indice == 0 ? 1 : -1);
    if (v >= vuelta)
        return v % vuelta;
    return v < 0 ? v + vuelta : v;
}
} // namespace

int PasoHora(int hora, int indice)
{
    return Paso(hora, indice, 12);
}

int PasoMinuto(int minuto, int indice)
{
    return Paso(minuto, indice, 60);
}

QString LineaContador(int NumEjercicios, int NumErrores)
{
    return kv::ContadorRelleno(NumEjercicios, NumErrores) + u'.';
}

Tecleo TecleaHora(QStringView texto, int selStart, int selLength, int tecla, bool soloLectura)
{
    const int largo = int(texto.size());
    selStart = std::clamp(selStart, 0, largo);
    selLength = std::clamp(selLength, 0, largo - selStart);
    // The result starts as the unchanged text, with the caret at the start of the selection; each
    // branch changes only what it needs.
    Tecleo r{texto.toString(), selStart, false, false};
    // Select all, undo and redo reach the box as they are, wherever the
    // caret stands: what they bring back was typed under these rules.
    if (tecla == kv::ascii::SelectAll || tecla == kv::ascii::Undo || tecla == kv::ascii::Redo)
        return r;
    if (soloLectura) {
        r.descartada = true;
        return r;
    }
    const auto pitaYDescarta = [&r] {
        r.pitido = true;
        r.descartada = true;
        return r;
    };
    // The box's own removal of the selection.
    const auto quitaSeleccion = [&r, selStart, selLength] {
        r.texto.remove(selStart, selLength);
        r.cursor = selStart;
    };

    // Only the character at the selection's start is checked, so a selection that begins before
    // ":" is removed along with it.
    if (tecla == TeclaSuprimir) {
        if (selStart < largo && texto[selStart] == u':')
            return pitaYDescarta();
        if (selLength > 0)
            quitaSeleccion();
        else
            r.texto.remove(selStart, 1);
        return r;
    }
    // (1) Backspace just after ":".
    if (tecla == kv::ascii::Back && selStart >= 1 && texto[selStart - 1] == u':')
        return pitaYDescarta();
    // (2) The selection, or the character after the caret, holds ":".
    if (texto.sliced(selStart).first(std::min(std::max(selLength, 1), largo - selStart)).contains(u':'))
        return pitaYDescarta();
    // (3) A digit overwrites the character after the caret, or goes at the
    // end while the box has room; either way it goes in once.
    if (tecla >= '0' && tecla <= '9') {
        r.descartada = true;
        const QChar digito{char16_t(tecla)};
        if (selStart < largo)
            r.texto[selStart] = digito;
        else if (largo < LargoRespuesta)
            r.texto.append(digito);
        else
            return r;
        r.cursor = selStart + 1;
        return r;
    }
    // (4) Any other key beeps and then does what it does in the box.
    r.pitido = true;
    if (tecla == kv::ascii::Back) {
        if (selLength > 0)
            quitaSeleccion();
        else if (selStart > 0) {
            r.texto.remove(selStart - 1, 1);
            r.cursor = selStart - 1;
        }
    } else if (tecla >= 32 && tecla <= 255) {
        quitaSeleccion();
        // The length is checked after the selection is gone; a full box keeps its text but the key
        // still beeps.
        if (r.texto.size() < LargoRespuesta) {
            r.texto.insert(selStart, QChar(kv::cp1252::ToUnicode(static_cast<unsigned char>(tecla))));
            r.cursor = selStart + 1;
        }
    }
    return r;
}

} // namespace kalvori6
