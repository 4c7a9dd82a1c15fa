#include "catalogo.h"

#include "common/core/numbers.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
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

template <std::size_t N>
QString Decodifica(const std::array<char, N>& campo)
{
    QStringDecoder decodificador("windows-1252");
    QString texto = decodificador(QByteArrayView(campo.data(), qsizetype(N)));
    texto.replace(QChar(u'\0'), QChar(u' '));
    return texto;
}

// The field bytes for `texto`, cut or blank-padded to N; nullopt when a
// character has no Windows-1252 byte.
template <std::size_t N>
std::optional<std::array<char, N>> Codifica(QStringView texto)
{
    QStringEncoder codificador("windows-1252");
    const QByteArray bytes = codificador(texto);
    if (codificador.hasError())
        return std::nullopt;
    std::array<char, N> campo;
    campo.fill(' ');
    std::memcpy(campo.data(), bytes.constData(), std::min(std::size_t(bytes.size()), N));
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

QString Ruta(const QString& ruta)
{
    return QDir::toNativeSeparators(ruta);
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

QString RutaProductos(const QString& carpetaPrograma)
{
    return QDir(carpetaPrograma).filePath(QStringLiteral("Recursos/productos.dat"));
}

LecturaProductos CargaProductos(const QString& ruta)
{
    LecturaProductos lectura;
    const QFileInfo info(ruta);
    if (!info.exists()) {
        // The first read leaves an empty catalogue file behind; without its
        // folder there is nothing to create and the catalogue is just empty.
        if (info.dir().exists()) {
            QFile nuevo(ruta);
            nuevo.open(QIODevice::WriteOnly | QIODevice::NewOnly);
        }
        return lectura;
    }

    QFile archivo(ruta);
    QByteArray datos;
    if (!info.isDir() && archivo.open(QIODevice::ReadOnly)) {
        datos = archivo.readAll();
        if (archivo.error() == QFileDevice::NoError) {
            Catalogo productos;
            const std::size_t total = std::size_t(datos.size());
            for (std::size_t inicio = 0; total - inicio >= InicioTienda; inicio += LongitudRegistro) {
                Producto producto = LeeRegistro(datos.constData() + inicio, total - inicio);
                if (PrecioValido(producto.Precio))
                    productos.append(producto);
                if (total - inicio <= LongitudRegistro)
                    break;
            }
            if (!productos.isEmpty())
                lectura.Productos = productos;
            return lectura;
        }
    }
    lectura.Leido = false;
    lectura.Mensaje = QStringLiteral("No se ha podido leer el archivo de productos:\n%1").arg(Ruta(ruta));
    return lectura;
}

GuardadoProductos GuardaProductos(const QString& ruta, const Catalogo& catalogo)
{
    const QFileInfo info(ruta);
    const bool existia = info.exists();
    if (existia) {
        // A file we cannot read may hold products we never saw: keep it.
        QFile actual(ruta);
        if (info.isDir() || !actual.open(QIODevice::ReadOnly))
            return Fallo(QStringLiteral("No se puede leer el archivo de productos:\n%1\n"
                                        "No se ha guardado para no perder su contenido.")
                             .arg(Ruta(ruta)));
    }

    QSaveFile archivo(ruta);
    bool escrito = archivo.open(QIODevice::WriteOnly);
    for (const Producto& producto : catalogo) {
        if (!escrito)
            break;
        const QByteArray registro = Registro(producto);
        escrito = archivo.write(registro) == registro.size();
    }
    if (escrito && archivo.commit())
        return {};

    archivo.cancelWriting();
    QString mensaje = QStringLiteral("No se ha podido guardar el archivo de productos:\n%1").arg(Ruta(ruta));
    if (existia)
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
