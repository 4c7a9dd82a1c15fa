#include "kalvori5/core/editorproductos.h"

#include "common/core/numbers.h"
#include "common/core/orden.h"
#include "common/core/text.h"

#include <limits>

namespace kalvori5 {

namespace {

QString Limpio(const QString& texto)
{
    return kv::Trim(texto).toString().normalized(QString::NormalizationForm_C);
}

// A text field of a product with the caption the editor shows it under.
struct Campo {
    QStringView titulo;
    bool (Producto::*asigna)(QStringView);
};
constexpr Campo Tienda{u"Tienda", &Producto::AsignaTienda};
constexpr Campo Nombre{u"Nombre", &Producto::AsignaNombre};

// Stores the teacher's `texto` in the field; the message naming the field
// when the catalogue cannot hold it (the field is left as it was).
QString Asigna(Producto& p, const Campo& campo, const QString& texto)
{
    const QString limpio = Limpio(texto);
    return (p.*campo.asigna)(limpio) ? QString() : CompruebaCampo(campo.titulo, limpio);
}

// The first message of an act is the one shown.
void Anota(QString& mensaje, const QString& otro)
{
    if (mensaje.isEmpty())
        mensaje = otro;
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
    if (Cajas[0] != cargadas_[0])
        Anota(mensaje, Asigna(p, Tienda, Cajas[0]));
    if (Cajas[1] != cargadas_[1])
        Anota(mensaje, Asigna(p, Nombre, Cajas[1]));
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

    // A field is offered as the input box shows it, without the characters
    // no key types; an answer equal, trimmed, to that offer leaves the
    // field's bytes, whatever they hold.
    auto pide = [&](const QString& prompt, const Campo& campo, const QString& texto) {
        const QString ofrecido = kv::OneLinePasted(texto);
        const QString respuesta = pregunta(prompt, ofrecido);
        if (!kv::Trim(respuesta).isEmpty() && kv::Trim(respuesta) != kv::Trim(ofrecido))
            Anota(mensaje, Asigna(p, campo, respuesta));
    };
    pide(QStringLiteral("Tienda:"), Tienda, p.TextoTienda());
    pide(QStringLiteral("Nombre:"), Nombre, p.TextoNombre());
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
