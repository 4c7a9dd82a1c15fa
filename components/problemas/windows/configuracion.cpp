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

void AzarDelPrograma::Randomize(double seed) { CurrentRandom().Randomize(seed); }

double AzarDelPrograma::Rnd() { return CurrentRandom().Rnd(); }

} // namespace kv::problemas
