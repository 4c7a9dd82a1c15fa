/*
 * Builds the window settings for each of the three word-problem programs. Each one starts from the
 * struct's defaults and overrides only what that program does differently. AzarDelPrograma passes
 * its two calls on to whatever random source is current.
 */
#include "components/problemas/windows/configuracion.h"

#include "common/services.h"

namespace kv::problemas {

ConfigVentanasProblemas ConfigKalvori3()
{
    ConfigVentanasProblemas c;
    c.variante = VarianteKalvori3();
    c.nombresTipos = {QStringLiteral("Mult"), QStringLiteral("Div"), QStringLiteral("Sum"),
                      QStringLiteral("Rest")};
    c.mensajeSinTipos = QStringLiteral("Marque al menos una de las 4 operaciones");
    c.marcoSeleccion = QStringLiteral("&Operaciones");
    c.nombresSeleccion = {QStringLiteral("&Multiplic"), QStringLiteral("&Divisiones"), QStringLiteral("&Sumas"),
                          QStringLiteral("&Restas")};
    return c;
}

ConfigVentanasProblemas ConfigKalvori7()
{
    ConfigVentanasProblemas c;
    c.variante = VarianteKalvori7();
    c.nombresTipos = {QStringLiteral("Perímetro"), QStringLiteral("Área"), QStringLiteral("Volumen")};
    c.anchoTipo = 1300;
    c.mensajeSinTipos = QStringLiteral("Marque al menos uno de los tres  tipos");
    c.caretTrasCalculo = true;
    c.marcoSeleccion = QStringLiteral("&Calcular");
    c.nombresSeleccion = {QStringLiteral("&Perímetros"), QStringLiteral("&Áreas"), QStringLiteral("&Volúmenes")};
    c.eligeModo = false;
    c.ocultaDuranteEdicion = false;
    c.editorModal = true;
    c.reiniciaAlCargar = true;
    c.seleccionaSolucion = true;
    return c;
}

ConfigVentanasProblemas ConfigKalvori2()
{
    ConfigVentanasProblemas c;
    c.variante = VarianteKalvori2();
    c.ocultaDuranteEdicion = false;
    c.editorModal = false;
    c.borraRespuestaErronea = false;
    c.sorteaSinArchivo = true;
    return c;
}

// CurrentRandom() is looked up on every call instead of being held. A source installed after this
// object was built is therefore the one that gets seeded and drawn from.
void AzarDelPrograma::Randomize(double seed) { CurrentRandom().Randomize(seed); }

double AzarDelPrograma::Rnd() { return CurrentRandom().Rnd(); }

} // namespace kv::problemas
