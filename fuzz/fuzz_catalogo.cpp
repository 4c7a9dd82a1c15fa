// The shop's product catalogue file, with any bytes in it.
// Properties: it reads; every product read has a price above 0 (or the
// catalogue is the single empty record); saving writes one 154-byte record
// each; reading the saved file gives the same records, and saving them again
// gives the same file byte for byte.

#include "fuzz/folder.h"
#include "fuzz/fuzz.h"
#include "kalvori5/core/catalogo.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    kv::FileContent contenido;
    contenido.bytes = input;
    const kalvori5::LecturaProductos read =
        kalvori5::InterpretaProductos(contenido, kvfuzz::PathOf(QStringLiteral("productos.dat")));
    kvfuzz::Check(read.Completa(), "any bytes read as a catalogue", read.Mensaje);
    kvfuzz::Check(!read.Productos.isEmpty(), "a catalogue read holds at least one record");
    const bool empty = read.Productos.size() == 1 && read.Productos.front() == kalvori5::Producto{};
    for (const kalvori5::Producto& p : read.Productos)
        kvfuzz::Check(empty || (std::isfinite(p.Precio) && p.Precio > 0), "a product read has a price above 0");
    const qsizetype records = (qsizetype(size) + qsizetype(kalvori5::LongitudRegistro) - 1)
        / qsizetype(kalvori5::LongitudRegistro);
    kvfuzz::Check(empty || read.Productos.size() <= records, "no more products than records");

    const QString first = kvfuzz::PathOf(QStringLiteral("primero.dat"));
    const QString second = kvfuzz::PathOf(QStringLiteral("segundo.dat"));
    kvfuzz::Check(kalvori5::GuardaProductos(first, read.Productos).Guardado, "a catalogue read saves");
    const QByteArray saved = kvfuzz::ReadFile(QStringLiteral("primero.dat"));
    kvfuzz::Check(saved.size() == read.Productos.size() * qsizetype(kalvori5::LongitudRegistro),
                  "one record of 154 bytes a product");

    const kalvori5::LecturaProductos again = kalvori5::CargaProductos(first);
    kvfuzz::Check(again.Completa() && again.Productos == read.Productos, "read, save, read gives the same records");
    kvfuzz::Check(kalvori5::GuardaProductos(second, again.Productos).Guardado, "the records read again save");
    kvfuzz::Check(kvfuzz::ReadFile(QStringLiteral("segundo.dat")) == saved, "and give the same file byte for byte");
    return 0;
}
