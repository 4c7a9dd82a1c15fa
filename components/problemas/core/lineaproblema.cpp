/*
 * Splits, rebuilds and checks the Enunciado|Resultado|Unidad|Tipos lines of a problem bank for the
 * editor. SeparaCampos and ComponeLinea undo each other up to trimming. ComponeLinea writes the
 * marks in MarcasTipo order, and MarcasPresentes reads them back by presence alone. CompruebaCampo
 * keeps a box's text from breaking that layout before ComponeLinea joins it.
 */
#include "components/problemas/core/lineaproblema.h"

#include "common/core/text.h"
#include "components/problemas/core/archivobanco.h"

namespace kv::problemas {

QString MotivoLineaLarga()
{
    return QStringLiteral("la línea es demasiado larga: un problema no puede pasar de %1 caracteres, "
                          "ni escrito ni una vez puestos sus datos.")
        .arg(LongitudMaximaLinea);
}

QString ExtraeTipos(QStringView linea)
{
    // lastIndexOf gives -1 when there is no "|", so the slice starts at 0 and the whole line is
    // taken; "a|5|kg|*+" gives "*+".
    return linea.sliced(linea.lastIndexOf(u'|') + 1).toString();
}

TiposProblema MarcasPresentes(QStringView tipos)
{
    TiposProblema presentes{};
    for (std::size_t i = 0; i < MarcasTipo.size(); ++i)
        presentes[i] = tipos.contains(QChar(MarcasTipo[i]));
    return presentes;
}

CamposProblema SeparaCampos(QStringView linea, bool conTipos)
{
    CamposProblema campos;
    const qsizetype p1 = linea.indexOf(u'|');
    if (p1 < 0) {
        campos.enunciado = linea.toString();
        return campos;
    }
    campos.enunciado = linea.first(p1).toString();
    const qsizetype p2 = linea.indexOf(u'|', p1 + 1);
    if (p2 < 0) {
        campos.resultado = linea.sliced(p1 + 1).toString();
        return campos;
    }
    campos.resultado = linea.sliced(p1 + 1, p2 - p1 - 1).toString();
    // Without types p3 stays -1, so the unit keeps any later "|": "x|5|kg|*" gives the unit
    // "kg|*".
    const qsizetype p3 = conTipos ? linea.indexOf(u'|', p2 + 1) : -1;
    if (p3 < 0) {
        campos.unidad = linea.sliced(p2 + 1).toString();
        return campos;
    }
    campos.unidad = linea.sliced(p2 + 1, p3 - p2 - 1).toString();
    campos.tipos = MarcasPresentes(linea.sliced(p3 + 1));
    return campos;
}

QString ComponeLinea(QStringView enunciado, QStringView resultado, QStringView unidad)
{
    return Trim(enunciado).toString() + u'|' + Trim(resultado).toString() + u'|'
        + Trim(unidad).toString();
}

QString ComponeLinea(QStringView enunciado, QStringView resultado, QStringView unidad,
                     const TiposProblema& tipos)
{
    // The separator is written even when no type is checked, so such a line ends in "|" and reads
    // back with every flag false.
    QString linea = ComponeLinea(enunciado, resultado, unidad) + u'|';
    for (std::size_t i = 0; i < MarcasTipo.size(); ++i) {
        if (tipos[i])
            linea += QChar(MarcasTipo[i]);
    }
    return linea;
}

QString CompruebaCampo(QStringView campo, QStringView texto)
{
    // The checks run in this order, and the first that fails gives the only message returned.
    if (texto.contains(u'|'))
        return QStringLiteral("El campo «%1» no puede contener el signo |, que separa los campos "
                              "del problema.")
            .arg(campo);
    if (texto.contains(u'\r') || texto.contains(u'\n'))
        return QStringLiteral("El campo «%1» debe ocupar una sola línea.").arg(campo);
    // Whichever way it came into the box, a character no key types (a tab,
    // another control character) never reaches the file.
    if (!AllTyped(texto))
        return QStringLiteral("El campo «%1» contiene caracteres de control, que no se pueden guardar en el "
                              "archivo de problemas.")
            .arg(campo);
    if (!CodificableEnBanco(texto))
        return QStringLiteral("El campo «%1» contiene caracteres que no se pueden guardar en el "
                              "archivo de problemas.")
            .arg(campo);
    return {};
}

} // namespace kv::problemas
