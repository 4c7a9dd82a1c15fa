// The answer box of kalvori6's clock, typed key by key, and the reading of
// the time: the hands' time and whether the box is read-only come from the
// first bytes; the rest of the input is read as a time as it stands (a
// pasted text), then typed into the box from "00:00" (each character a key,
// Delete on byte 127), with the selection moved by every fourth character.
// Properties of the typing: the box never grows past 5 characters and the
// caret stays in it; a read-only box changes nothing and never beeps; a key
// refused with a beep changes nothing; a digit that is not refused goes in
// once, in place of the character after the caret (or at the end while
// there is room), and the caret moves past it; ":" is never typed over and
// only a Delete with a selection across it removes it; while only digits
// are typed the box keeps the form hh:mm.
// Properties of the reading: a text is a time exactly when, without the
// blanks around it, it is one or two digits, ":", one or two digits, with
// the hour 0 to 23 and the minute 0 to 59; the time written as hh:mm reads
// back to itself; the check against the hands is the time read, its hour
// taken mod 12; every time written for the hands, and its twin 12 hours
// apart, is judged right.

#include "common/core/text.h"
#include "fuzz/fuzz.h"
#include "kalvori6/core/reloj.h"

namespace {

using namespace kalvori6;

bool EsDigito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// One or two digits, ":", one or two digits, in range, written out apart
// from the reader.
std::optional<Hora> HoraEsperada(QStringView texto)
{
    const QStringView t = kv::Trim(texto);
    const qsizetype dos = t.indexOf(u':');
    if (dos < 1 || dos > 2 || t.size() - dos - 1 < 1 || t.size() - dos - 1 > 2)
        return std::nullopt;
    int partes[2] = {0, 0};
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (i == dos)
            continue;
        if (!EsDigito(t[i]))
            return std::nullopt;
        int& parte = partes[i < dos ? 0 : 1];
        parte = parte * 10 + (t[i].unicode() - u'0');
    }
    if (partes[0] > 23 || partes[1] > 59)
        return std::nullopt;
    return Hora{partes[0], partes[1]};
}

void Lectura(QStringView texto, int horaManecillas, int minutoManecillas)
{
    const auto detalle = [&] {
        return QStringLiteral("\"%1\" against %2:%3").arg(texto).arg(horaManecillas).arg(minutoManecillas);
    };
    const std::optional<Hora> leida = LeeHora(texto);
    kvfuzz::Check(leida == HoraEsperada(texto), "a time is hh:mm in range, blanks around", detalle);
    if (leida) {
        kvfuzz::Check(LeeHora(TextoHora(leida->hora, leida->minuto)) == leida, "the time written reads back", detalle);
    }
    const bool esperada = leida && leida->hora % 12 == horaManecillas % 12 && leida->minuto == minutoManecillas % 60;
    kvfuzz::Check(HoraEnManecillas(texto, horaManecillas, minutoManecillas) == esperada,
                  "the check is the time read against the hands, hours mod 12", detalle);
}

QString Describe(const QString& texto, int selStart, int selLength, int tecla)
{
    return QStringLiteral("box \"%1\" selection %2+%3 key %4").arg(texto).arg(selStart).arg(selLength).arg(tecla);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kvfuzz::Bytes bytes(data, size);
    const int horaManecillas = bytes.Byte() % 13;
    const int minutoManecillas = bytes.Byte() % 60;
    const bool soloLectura = bytes.Byte() % 8 == 0;

    for (int h : {horaManecillas, horaManecillas + 12})
        if (h < 24)
            kvfuzz::Check(HoraEnManecillas(TextoHora(h, minutoManecillas), horaManecillas, minutoManecillas),
                          "the hands' time is judged right", TextoHora(h, minutoManecillas));

    const QString teclas = bytes.Rest();
    Lectura(teclas, horaManecillas, minutoManecillas);

    QString texto = QStringLiteral("00:00");
    int selStart = 0, selLength = 0;
    bool soloDigitos = true;
    for (qsizetype i = 0; i < teclas.size(); ++i) {
        const char16_t c = teclas[i].unicode();
        if (i % 4 == 3) {
            selStart = c % (texto.size() + 1);
            selLength = (c >> 8) % (texto.size() - selStart + 1);
            continue;
        }
        const int tecla = c == 127 ? TeclaSuprimir : int(c);
        const Tecleo t = TecleaHora(texto, selStart, selLength, tecla, soloLectura);
        const auto detalle = [&] { return Describe(texto, selStart, selLength, tecla); };
        kvfuzz::Check(t.texto.size() <= LargoRespuesta, "the box never grows past 5 characters", detalle);
        kvfuzz::Check(t.cursor >= 0 && t.cursor <= t.texto.size(), "the caret stays in the box", detalle);
        if (soloLectura)
            kvfuzz::Check(t.texto == texto && !t.pitido, "a read-only box changes nothing", detalle);
        if (t.pitido && t.descartada)
            kvfuzz::Check(t.texto == texto, "a refused key changes nothing", detalle);
        if (t.texto.count(u':') < texto.count(u':'))
            kvfuzz::Check(tecla == TeclaSuprimir && selLength > 0, "only Delete on a selection removes \":\"", detalle);
        const bool digito = tecla >= '0' && tecla <= '9';
        if (digito && !soloLectura && !t.pitido && t.texto != texto) {
            const bool alFinal = selStart >= texto.size();
            kvfuzz::Check(t.texto.size() == texto.size() + (alFinal ? 1 : 0), "a digit goes in once", detalle);
            kvfuzz::Check(t.texto[selStart] == QChar(tecla) && t.cursor == selStart + 1,
                          "a digit goes after the caret and the caret moves past it", detalle);
            kvfuzz::Check(texto[std::min<qsizetype>(selStart, texto.size() - 1)] != u':' || alFinal,
                          "\":\" is never typed over", detalle);
        }
        if (!digito)
            soloDigitos = false;
        texto = t.texto;
        selStart = t.cursor;
        selLength = 0;
        if (soloDigitos) {
            kvfuzz::Check(texto.size() == 5 && texto[2] == u':' && EsDigito(texto[0]) && EsDigito(texto[1])
                              && EsDigito(texto[3]) && EsDigito(texto[4]),
                          "digits alone keep the form hh:mm", detalle);
        }
        Lectura(texto, horaManecillas, minutoManecillas);
    }
    return 0;
}
