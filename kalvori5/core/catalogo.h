#pragma once
// The shop's product catalogue and its file "productos.dat".
//
// The file is a plain sequence of 154-byte records with no header:
//   bytes   0..99   Nombre  Windows-1252 text, blank-padded
//   bytes 100..103  Precio  IEEE 754 single precision, little-endian
//   bytes 104..153  Tienda  Windows-1252 text, blank-padded
// The text fields are kept as the bytes of the file, so a record that nobody
// edits is written back exactly as it was read, whatever bytes it holds.

#include "common/core/datafile.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <array>
#include <cstddef>

namespace kalvori5 {

inline constexpr std::size_t LongitudNombre = 100;
inline constexpr std::size_t LongitudTienda = 50;
inline constexpr std::size_t LongitudRegistro = LongitudNombre + 4 + LongitudTienda;

// One product of the catalogue. A freshly made record holds NUL bytes in both
// text fields and a price of 0: the empty record.
struct Producto {
    std::array<char, LongitudNombre> Nombre{};
    float Precio = 0.0f;
    std::array<char, LongitudTienda> Tienda{};

    // The text fields for display: all 100 (50) characters, padding
    // included, with NUL bytes shown as blanks.
    QString TextoNombre() const;
    QString TextoTienda() const;

    // Stores a text in the field: a longer one is cut, a shorter one padded
    // with blanks. Returns false, changing nothing, when the text holds a
    // character no key types (a line break, a tab, another control
    // character, which is how the bytes Windows-1252 leaves undefined show)
    // or one that Windows-1252 cannot store. Every other character the
    // field shows can be stored again as the same byte.
    bool AsignaNombre(QStringView texto);
    bool AsignaTienda(QStringView texto);

    friend bool operator==(const Producto&, const Producto&) = default;
};

// Why `texto` cannot be stored in a text field of a product (a character no
// key types, or one Windows-1252 cannot hold), as a Spanish sentence naming
// the field as the editor shows it (`campo`: "Tienda", "Nombre"); an empty
// text when it can.
QString CompruebaCampo(QStringView campo, QStringView texto);

// The catalogue in memory. As read from the file it always holds at least
// one element: the empty record when no product could be read.
using Catalogo = QList<Producto>;

// Catalogues above this many records are refused when read and never
// written: no teacher types that many products, so such a file is damaged or
// foreign, and reading it whole would only slow the shop down.
inline constexpr qsizetype MaximoProductos = 10000;

enum class EstadoLectura {
    Leido,           // the whole file was read (or there was no file)
    Ilegible,        // the file exists but nothing could be read from it
    Interrumpido,    // reading failed part-way: Productos holds what was read before
    DemasiadoGrande, // more than MaximoProductos records: refused without reading
};

// What reading the catalogue file gave.
struct LecturaProductos {
    Catalogo Productos{Producto{}};
    EstadoLectura Estado = EstadoLectura::Leido;
    QString Mensaje; // why reading failed, for a message box

    // Whether the file was read whole. Otherwise it may hold products that
    // Productos lacks, and the catalogue must not be saved over it.
    bool Completa() const { return Estado == EstadoLectura::Leido; }
};

// What saving gave. When Guardado is false the file on disk is as it was.
struct GuardadoProductos {
    bool Guardado = true;
    QString Mensaje; // why saving failed, naming the file and the reason
};

// "<carpetaPrograma>/Recursos/productos.dat".
QString RutaProductos(const QString& carpetaPrograma);

// Reads the catalogue: every record whose price is a finite number above 0,
// in file order. A missing file is created empty (when its folder exists) and
// gives the empty catalogue; so does a missing folder. A last record cut
// short keeps its name and price when both are whole, its shop padded with
// blanks; a shorter remainder is ignored. Memory follows the size of the
// file, and a file above MaximoProductos records is refused unread.
LecturaProductos CargaProductos(const QString& ruta);

// The reading rule over what was read of the file at `ruta` (for messages).
LecturaProductos InterpretaProductos(const kv::FileContent& contenido, const QString& ruta);

// Writes every element as one record, empty records and prices of 0 or below
// included. The new file is written and synced under a temporary name
// ("productos.dat.~kvXXXXXX") and replaces the old one only once it is
// complete; temporary files left by an earlier save that was killed are
// removed first, so that they do not hold the room the new file needs. A
// file that exists but cannot be read whole is never replaced, nor is a
// catalogue above MaximoProductos records written.
GuardadoProductos GuardaProductos(const QString& ruta, const Catalogo& catalogo);

// The editor's list line: the first 18 characters of the shop, the first 30
// of the name, a blank, the price with a decimal comma and "€".
QString LineaLista(const Producto& producto);

// Whether the product is sold by the shop called `tienda`, comparing both
// names without surrounding blanks and in capitals.
bool EsDeTienda(const Producto& producto, QStringView tienda);

} // namespace kalvori5
