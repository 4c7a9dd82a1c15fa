#include "kalvori5/core/editorproductos.h"

#include "common/core/numbers.h"
#include "common/core/orden.h"
#include "common/core/text.h"

#include <limits>

namespace kalvori5 {

namespace {

const QString NoAdmitido = QStringLiteral("El texto contiene caracteres que el catálogo no admite.");

QString Limpio(const QString& texto)
{
    return kv::Trim(texto).toString().normalized(QString::NormalizationForm_C);
}

// A price typed by the teacher: a number above 0 that fits a single.
std::optional<float> PrecioValido(const QString& texto)
{
    const std::optional<double> v = kv::ParseSystemNumber(texto);
    if (!v || !(*v > 0) || *v > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(*v);
}

} // namespace

void EditorProductos::LlenaLista()
{
    Lista.clear();
    for (qsizetype i = 0; i < Productos.size(); ++i) {
        const QString texto = LineaLista(Productos[i]);
        qsizetype at = 0;
        while (at < Lista.size() && kv::ComparaEspanol(Lista[at].Texto, texto) <= 0)
            ++at;
        Lista.insert(at, LineaEditor{texto, int(i)});
    }
    Seleccion = -1;
    Editando = false;
    Cajas = {};
    cargadas_ = {};
}

QString EditorProductos::EscribeCajas()
{
    if (!Editando || IndiceEditado < 0 || IndiceEditado >= Productos.size())
        return {};
    Producto& p = Productos[IndiceEditado];
    QString mensaje;
    if (Cajas[0] != cargadas_[0] && !p.AsignaTienda(Limpio(Cajas[0])))
        mensaje = NoAdmitido;
    if (Cajas[1] != cargadas_[1] && !p.AsignaNombre(Limpio(Cajas[1])))
        mensaje = NoAdmitido;
    if (Cajas[2] != cargadas_[2])
        if (const std::optional<float> precio = PrecioValido(Cajas[2]))
            p.Precio = *precio;
    if (LineaEditada >= 0 && LineaEditada < Lista.size())
        Lista[LineaEditada].Texto = LineaLista(p);
    return mensaje;
}

QString EditorProductos::Selecciona(int linea)
{
    if (linea < 0 || linea >= Lista.size())
        return {};
    const QString mensaje = EscribeCajas();
    Seleccion = linea;
    const int k = Lista[linea].Dato;
    const Producto& p = Productos[k];
    Cajas = {kv::Trim(p.TextoTienda()).toString(), kv::Trim(p.TextoNombre()).toString(), kv::StrSingle(p.Precio)};
    cargadas_ = Cajas;
    IndiceEditado = static_cast<std::int16_t>(k);
    LineaEditada = static_cast<std::int16_t>(linea);
    Editando = true;
    return mensaje;
}

ResultadoAnadir EditorProductos::Anade(const Pregunta& pregunta)
{
    const QString aviso = EscribeCajas();
    ResultadoAnadir r = AnadeProducto(Productos, pregunta);
    if (r.Mensaje.isEmpty())
        r.Mensaje = aviso;
    if (!r.Anadido)
        return r;
    LlenaLista();
    const int ultimo = int(Productos.size() - 1);
    for (int i = 0; i < Lista.size(); ++i) {
        if (Lista[i].Dato == ultimo) {
            Selecciona(i);
            break;
        }
    }
    return r;
}

QString EditorProductos::Modifica(const PreguntaConValor& pregunta)
{
    if (Seleccion < 0)
        return {};
    QString mensaje = EscribeCajas();
    const int k = Lista[Seleccion].Dato;
    Producto& p = Productos[k];

    // An answer equal, trimmed, to the text offered leaves the field's bytes.
    const QString tienda = pregunta(QStringLiteral("Tienda:"), p.TextoTienda());
    if (!kv::Trim(tienda).isEmpty() && kv::Trim(tienda) != kv::Trim(p.TextoTienda())
        && !p.AsignaTienda(Limpio(tienda)))
        mensaje = NoAdmitido;
    const QString nombre = pregunta(QStringLiteral("Nombre:"), p.TextoNombre());
    if (!kv::Trim(nombre).isEmpty() && kv::Trim(nombre) != kv::Trim(p.TextoNombre())
        && !p.AsignaNombre(Limpio(nombre)))
        mensaje = NoAdmitido;
    const QString ofrecido = kv::StrSingle(p.Precio);
    const QString precio = pregunta(QStringLiteral("Precio:"), ofrecido);
    if (kv::Trim(precio) != ofrecido)
        if (const std::optional<float> nuevo = PrecioValido(precio))
            p.Precio = *nuevo;
    LlenaLista();
    return mensaje;
}

bool EditorProductos::Elimina()
{
    if (Seleccion < 0)
        return false;
    EscribeCajas();
    const int seleccionada = Seleccion;
    const int despues = seleccionada > 0 ? seleccionada - 1 : 0;
    if (Productos.size() == 1) {
        Producto blanco;
        blanco.Nombre.fill(' ');
        blanco.Tienda.fill(' ');
        Productos[0] = blanco;
    } else {
        Productos.removeAt(Lista[seleccionada].Dato);
    }
    LlenaLista();
    if (despues < Lista.size())
        Selecciona(despues);
    else if (!Lista.isEmpty())
        Selecciona(int(Lista.size() - 1));
    return true;
}

} // namespace kalvori5
