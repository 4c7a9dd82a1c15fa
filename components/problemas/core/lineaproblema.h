#pragma once
// The fields of a bank line: Enunciado|Resultado|Unidad|Tipos.
//
// "|" separates the fields; Tipos (absent in kalvori2's banks) holds any of
// the marks "*", "/", "+", "-", written in that order.

#include <QString>
#include <QStringView>
#include <array>

namespace kv::problemas {

// The type marks, in the order the editor writes them and the selection
// numbers them (bit 2^i of a mask stands for MarcasTipo[i]).
inline constexpr std::array<char16_t, 4> MarcasTipo = {u'*', u'/', u'+', u'-'};

// The longest line a problem may be, as written and once its templates are
// expanded (in characters). The longest problem of the banks that come with
// the programs has under 200; a line past this bound is damaged or foreign
// text, and showing it would only keep a window busy laying it out. The
// player sets such a line aside, the editor shows only its start and keeps
// it as it is, and neither "&Probar " nor "&Guardar" takes one.
inline constexpr qsizetype LongitudMaximaLinea = 4000;

// Whether a line, as written, is longer than LongitudMaximaLinea.
inline bool LineaDemasiadoLarga(QStringView linea) { return linea.size() > LongitudMaximaLinea; }

// The reason given for a line past LongitudMaximaLinea (Spanish, to follow
// a colon).
QString MotivoLineaLarga();

// One flag per mark of MarcasTipo.
using TiposProblema = std::array<bool, 4>;

// The Tipos field as the readers take it: the text after the last "|", or
// the whole line when it holds none.
QString ExtraeTipos(QStringView linea);

// Whether each mark occurs anywhere in `tipos`.
TiposProblema MarcasPresentes(QStringView tipos);

// A line split for the editor's boxes. With types: the text before the first
// "|", between the first and the second, between the second and the third
// (the whole rest when there is no third), and the marks after the third
// (none when there is no third). Without types the unit is the whole rest
// after the second "|". A separator that is missing leaves the fields after
// it empty.
struct CamposProblema {
    QString enunciado;
    QString resultado;
    QString unidad;
    TiposProblema tipos{};
};
CamposProblema SeparaCampos(QStringView linea, bool conTipos);

// The line the editor stores: the three texts without their leading and
// trailing blanks, joined by "|"; with types, a further "|" and the marks of
// the checked types in the order of MarcasTipo.
QString ComponeLinea(QStringView enunciado, QStringView resultado, QStringView unidad);
QString ComponeLinea(QStringView enunciado, QStringView resultado, QStringView unidad,
                     const TiposProblema& tipos);

// Why a box's text cannot be stored in a field of a bank line (a "|", a line
// break, a character no key types, or a character the bank file cannot
// hold), as a Spanish sentence naming the field; an empty text when it can.
// `campo` is the field's name as the teacher sees it ("Enunciado",
// "Resultado", "Unidad").
QString CompruebaCampo(QStringView campo, QStringView texto);

} // namespace kv::problemas
