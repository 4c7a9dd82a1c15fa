#pragma once
// The bank file: one problem template per line, Windows-1252 text, lines
// ended by CR LF.
//
// Reading takes lines ended by CR LF, LF alone, CR alone or by the end of the
// file, and skips empty lines. Writing drops empty lines and ends every line
// with CR LF. A line whose text was not changed is written back with exactly
// the bytes it was read from (its terminator becomes CR LF), so bytes that
// Windows-1252 leaves undefined survive a read and a save.
//
// Paths are absolute, built from the data folder the caller gives; the
// process's current directory is never changed.
//
// A bank larger than any a teacher writes by hand (TamanoMaximoBanco bytes
// or LineasMaximasBanco problems) is refused as a whole, so that a damaged
// or foreign file is reported at once instead of slowing a program down.

#include "common/core/datafile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace kv::problemas {

// Whether a text can be written to a bank file (every character exists in
// Windows-1252).
bool CodificableEnBanco(QStringView texto);

// One line of a bank: its text and, while that text is unchanged, the bytes
// it was read from.
class LineaBanco {
public:
    LineaBanco() = default;
    // A line typed in the editor.
    explicit LineaBanco(const QString& texto) : texto_(texto) {}
    // A line read from a file (its bytes without terminator).
    static LineaBanco DeBytes(const QByteArray& bytes);

    const QString& Texto() const { return texto_; }
    // Replaces the text; the file bytes are kept only if the text is the same.
    void FijaTexto(const QString& texto);
    // The bytes to write: those read when the text is unchanged, otherwise the
    // Windows-1252 form of the text; nullopt when the text holds characters
    // that Windows-1252 cannot store.
    std::optional<QByteArray> Bytes() const;

private:
    QString texto_;
    QByteArray leidos_; // empty for a line that did not come from a file
};

enum class EstadoBanco {
    Leido,    // the file was read (it may hold no lines)
    NoExiste, // there is no file: an empty bank
    Ilegible, // a file exists but could not be read: never to be overwritten as empty
};

struct Banco {
    EstadoBanco estado = EstadoBanco::NoExiste;
    QList<LineaBanco> lineas; // the non-empty lines, in file order
    QString motivo;           // why an existing file could not be read (Spanish)

    bool Existe() const { return estado != EstadoBanco::NoExiste; }
    // The lines as the windows hold them: never empty, a single empty text
    // for a bank without lines.
    QStringList Textos() const;
};

// Banks above these limits are refused as unreadable rather than loaded, and
// never written.
inline constexpr qint64 TamanoMaximoBanco = 1024 * 1024;
inline constexpr qsizetype LineasMaximasBanco = 10000;

Banco LeeBanco(const QString& carpeta, const QString& archivo);

// The reading rule over what was read of the bank file `archivo` (its name
// for messages): LeeBanco without the disk.
Banco InterpretaBanco(const FileContent& contenido, const QString& archivo);

struct ResultadoGuardado {
    bool ok = false;
    QString motivo; // why nothing or only the backup was written (Spanish)
};

// Copies the existing bank to `copia` (replacing an older backup), then
// writes every non-empty line followed by CR LF. Both new files are written
// and synced under temporary names first; the bank is then put in place,
// and the backup after it. When anything fails (a line that cannot be
// encoded, a bank over the limits, an existing bank that cannot be read, a
// full disk, a missing folder) the bank and the older backup are left as
// they were, and the reason names the file.
ResultadoGuardado GuardaBanco(const QString& carpeta, const QString& archivo, const QString& copia,
                              const QList<LineaBanco>& lineas);

} // namespace kv::problemas
