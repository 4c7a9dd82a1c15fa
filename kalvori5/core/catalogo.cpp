#include "catalogo.h"

#include "common/core/numbers.h"
#include "common/core/text.h"
#include "common/core/windows1252.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace kalvori5 {
namespace {

constexpr std::size_t InicioPrecio = LongitudNombre;
constexpr std::size_t InicioTienda = LongitudNombre + 4;

constexpr qint64 TamanoMaximo = qint64(MaximoProductos) * qint64(LongitudRegistro);

template <std::size_t N>
QString Decodifica(const std::array<char, N>& campo)
{
    QString texto = kv::cp1252::Decode(QByteArrayView(campo.data(), qsizetype(N)));
    texto.replace(QChar(u'\0'), QChar(u' '));
    return texto;
}

// The field bytes for `texto`, cut or blank-padded to N; nullopt when a
// character is one no key types (a line break, another control character)
// or has no Windows-1252 byte. Only a text typed or answered by the teacher
// comes here: a record read from the file keeps its bytes as they are.
template <std::size_t N>
std::optional<std::array<char, N>> Codifica(QStringView texto)
{
    if (!kv::AllTyped(texto))
        return std::nullopt;
    const std::optional<QByteArray> bytes = kv::cp1252::Encode(texto);
    if (!bytes)
        return std::nullopt;
    std::array<char, N> campo;
    campo.fill(' ');
    std::memcpy(campo.data(), bytes->constData(), std::min(std::size_t(bytes->size()), N));
    return campo;
}

template <std::size_t N>
bool Asigna(std::array<char, N>& campo, QStringView texto)
{
    const auto nuevo = Codifica<N>(texto);
    if (!nuevo)
        return false;
    campo = *nuevo;
    return true;
}

bool PrecioValido(float precio)
{
    return std::isfinite(precio) && precio > 0.0f;
}

float LeePrecio(const char* bytes)
{
    return std::bit_cast<float>(qFromLittleEndian<std::uint32_t>(bytes));
}

// One record, or the start of a last record cut short after its price.
Producto LeeRegistro(const char* bytes, std::size_t disponibles)
{
    Producto producto;
    std::memcpy(producto.Nombre.data(), bytes, LongitudNombre);
    producto.Precio = LeePrecio(bytes + InicioPrecio);
    const std::size_t tienda = std::min(disponibles - InicioTienda, LongitudTienda);
    producto.Tienda.fill(' ');
    std::memcpy(producto.Tienda.data(), bytes + InicioTienda, tienda);
    return producto;
}

QByteArray Registro(const Producto& producto)
{
    QByteArray registro(qsizetype(LongitudRegistro), Qt::Uninitialized);
    char* bytes = registro.data();
    std::memcpy(bytes, producto.Nombre.data(), LongitudNombre);
    qToLittleEndian(std::bit_cast<std::uint32_t>(producto.Precio), bytes + InicioPrecio);
    std::memcpy(bytes + InicioTienda, producto.Tienda.data(), LongitudTienda);
    return registro;
}

// The products of `datos`, the bytes of a file from its start; `entero`
// says whether they reach its end (a last record cut short counts only then).
Catalogo Productos(const QByteArray& datos, bool entero)
{
    Catalogo productos;
    const std::size_t total = std::size_t(datos.size());
    const std::size_t minimo = entero ? InicioTienda : LongitudRegistro;
    for (std::size_t inicio = 0; total - inicio >= minimo; inicio += LongitudRegistro) {
        Producto producto = LeeRegistro(datos.constData() + inicio, total - inicio);
        if (PrecioValido(producto.Precio))
            productos.append(producto);
        if (total - inicio <= LongitudRegistro)
            break;
    }
    return productos;
}

QString Motivo(kv::FileError error)
{
    switch (error) {
    case kv::FileError::TooLarge:
        return QStringLiteral("tiene más de 10.000 productos");
    case kv::FileError::IsFolder:
        return QStringLiteral("en su lugar hay una carpeta");
    default:
        return kv::DescribeFileError(error);
    }
}

GuardadoProductos Fallo(const QString& mensaje)
{
    return {false, mensaje};
}

} // namespace

QString Producto::TextoNombre() const
{
    return Decodifica(Nombre);
}

QString Producto::TextoTienda() const
{
    return Decodifica(Tienda);
}

bool Producto::AsignaNombre(QStringView texto)
{
    return Asigna(Nombre, texto);
}

bool Producto::AsignaTienda(QStringView texto)
{
    return Asigna(Tienda, texto);
}

QString CompruebaCampo(QStringView campo, QStringView texto)
{
    // A control character may show as a blank, or not at all: the message
    // says what kind of character it is.
    if (!kv::AllTyped(texto))
        return QStringLiteral("El campo «%1» contiene caracteres de control, que no se pueden guardar en el "
                              "catálogo.")
            .arg(campo);
    if (!kv::cp1252::Encode(texto))
        return QStringLiteral("El campo «%1» contiene caracteres que no se pueden guardar en el catálogo.").arg(campo);
    return {};
}

QString RutaProductos(const QString& carpetaPrograma)
{
    return QDir(carpetaPrograma).filePath(QStringLiteral("Recursos/productos.dat"));
}

LecturaProductos InterpretaProductos(const kv::FileContent& contenido, const QString& ruta)
{
    LecturaProductos lectura;
    if (!contenido.exists)
        return lectura;
    if (contenido.error == kv::FileError::None) {
        const Catalogo productos = Productos(contenido.bytes, true);
        if (!productos.isEmpty())
            lectura.Productos = productos;
        return lectura;
    }

    // The whole records read before a failure still serve the shop.
    const Catalogo leidos = Productos(contenido.bytes, false);
    if (!leidos.isEmpty())
        lectura.Productos = leidos;
    if (contenido.error == kv::FileError::TooLarge)
        lectura.Estado = EstadoLectura::DemasiadoGrande;
    else if (contenido.bytes.isEmpty())
        lectura.Estado = EstadoLectura::Ilegible;
    else
        lectura.Estado = EstadoLectura::Interrumpido;
    lectura.Mensaje = QStringLiteral("No se ha podido leer %1el archivo de productos «%2»: %3.")
                          .arg(lectura.Estado == EstadoLectura::Interrumpido ? QStringLiteral("entero ") : QString(),
                               kv::DisplayPath(ruta), Motivo(contenido.error));
    return lectura;
}

LecturaProductos CargaProductos(const QString& ruta)
{
    const kv::FileContent contenido = kv::ReadWholeFile(ruta, TamanoMaximo);
    if (!contenido.exists) {
        // The first read leaves an empty catalogue file behind; without its
        // folder there is nothing to create and the catalogue is just empty.
        const QFileInfo info(ruta);
        if (info.dir().exists()) {
            QFile nuevo(ruta);
            nuevo.open(QIODevice::WriteOnly | QIODevice::NewOnly);
        }
    }
    return InterpretaProductos(contenido, ruta);
}

GuardadoProductos GuardaProductos(const QString& ruta, const Catalogo& catalogo)
{
    if (catalogo.size() > MaximoProductos)
        return Fallo(QStringLiteral("No se ha guardado el archivo de productos «%1»: un catálogo no puede tener "
                                    "más de 10.000 productos.")
                         .arg(kv::DisplayPath(ruta)));

    // A file we cannot read whole may hold products we never saw: keep it.
    const kv::FileContent actual = kv::ReadWholeFile(ruta, TamanoMaximo);
    if (actual.exists && !actual.Complete())
        return Fallo(QStringLiteral("No se puede leer el archivo de productos «%1»: %2.\n"
                                    "No se ha guardado para no perder su contenido.")
                         .arg(kv::DisplayPath(ruta), Motivo(actual.error)));

    QByteArray contenido;
    contenido.reserve(catalogo.size() * qsizetype(LongitudRegistro));
    for (const Producto& producto : catalogo)
        contenido += Registro(producto);
    kv::AtomicFile archivo(ruta);
    if (archivo.Write(contenido) && archivo.Commit())
        return {};

    QString mensaje = QStringLiteral("No se ha podido guardar el archivo de productos «%1»: %2.")
                          .arg(kv::DisplayPath(ruta), Motivo(archivo.error()));
    if (actual.exists)
        mensaje += QStringLiteral("\nEl archivo anterior se conserva sin cambios.");
    return Fallo(mensaje);
}

QString LineaLista(const Producto& producto)
{
    return producto.TextoTienda().left(18) + producto.TextoNombre().left(30) + u' '
        + kv::StrSingle(producto.Precio) + u'€';
}

bool EsDeTienda(const Producto& producto, QStringView tienda)
{
    return producto.TextoTienda().trimmed().toUpper() == tienda.trimmed().toString().toUpper();
}

} // namespace kalvori5
