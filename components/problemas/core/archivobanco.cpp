#include "components/problemas/core/archivobanco.h"

#include "common/core/datafile.h"
#include "common/core/windows1252.h"

#include <QDir>

namespace kv::problemas {

namespace {

QString RutaEn(const QString& carpeta, const QString& archivo)
{
    return QDir(carpeta).absoluteFilePath(archivo);
}

Banco Ilegible(const QString& archivo, const QString& detalle)
{
    Banco banco;
    banco.estado = EstadoBanco::Ilegible;
    banco.motivo =
        QStringLiteral("No se ha podido leer el archivo de problemas «%1» (%2).").arg(archivo, detalle);
    return banco;
}

QString DemasiadoGrande()
{
    return QStringLiteral("es demasiado grande: un archivo de problemas no puede ocupar más de 1 MB "
                          "ni tener más de 10.000 problemas");
}

ResultadoGuardado Fallo(const QString& motivo) { return {false, motivo}; }

QString NadaCambia() { return QStringLiteral("El archivo anterior y su copia de seguridad se conservan sin cambios."); }

} // namespace

bool CodificableEnBanco(QStringView texto) { return cp1252::Encode(texto).has_value(); }

LineaBanco LineaBanco::DeBytes(const QByteArray& bytes)
{
    LineaBanco linea(cp1252::Decode(bytes));
    linea.leidos_ = bytes;
    return linea;
}

void LineaBanco::FijaTexto(const QString& texto)
{
    if (texto == texto_)
        return;
    texto_ = texto;
    leidos_.clear();
}

std::optional<QByteArray> LineaBanco::Bytes() const
{
    if (!leidos_.isEmpty())
        return leidos_;
    return cp1252::Encode(texto_);
}

QStringList Banco::Textos() const
{
    QStringList textos;
    textos.reserve(lineas.size());
    for (const LineaBanco& linea : lineas)
        textos.append(linea.Texto());
    if (textos.isEmpty())
        textos.append(QString());
    return textos;
}

Banco LeeBanco(const QString& carpeta, const QString& archivo)
{
    return InterpretaBanco(ReadWholeFile(RutaEn(carpeta, archivo), TamanoMaximoBanco), archivo);
}

Banco InterpretaBanco(const FileContent& leido, const QString& archivo)
{
    if (!leido.exists)
        return {};
    if (leido.error == FileError::TooLarge || leido.bytes.size() > TamanoMaximoBanco)
        return Ilegible(archivo, DemasiadoGrande());
    if (leido.error == FileError::IsFolder)
        return Ilegible(archivo, QStringLiteral("en su lugar hay una carpeta"));
    if (leido.error != FileError::None)
        return Ilegible(archivo, DescribeFileError(leido.error));

    const QByteArray& contenido = leido.bytes;
    Banco banco;
    banco.estado = EstadoBanco::Leido;
    qsizetype inicio = 0;
    const qsizetype n = contenido.size();
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && contenido[i] != '\r' && contenido[i] != '\n')
            continue;
        if (i > inicio) {
            if (banco.lineas.size() == LineasMaximasBanco)
                return Ilegible(archivo, DemasiadoGrande());
            banco.lineas.append(LineaBanco::DeBytes(contenido.sliced(inicio, i - inicio)));
        }
        if (i + 1 < n && contenido[i] == '\r' && contenido[i + 1] == '\n')
            ++i;
        inicio = i + 1;
    }
    return banco;
}

ResultadoGuardado GuardaBanco(const QString& carpeta, const QString& archivo, const QString& copia,
                              const QList<LineaBanco>& lineas)
{
    // The whole new file is composed first, so that a line that cannot be
    // stored stops the save before anything on disk changes.
    QByteArray contenido;
    qsizetype problemas = 0;
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        if (lineas[i].Texto().isEmpty())
            continue;
        const std::optional<QByteArray> bytes = lineas[i].Bytes();
        if (!bytes)
            return Fallo(QStringLiteral("El problema %1 contiene caracteres que no se pueden guardar "
                                        "en el archivo de problemas. No se ha guardado nada.")
                             .arg(i + 1));
        if (bytes->contains('\r') || bytes->contains('\n'))
            return Fallo(QStringLiteral("El problema %1 ocupa más de una línea. No se ha guardado nada.")
                             .arg(i + 1));
        contenido += *bytes;
        contenido += "\r\n";
        ++problemas;
    }
    // What is written can always be read back.
    if (problemas > LineasMaximasBanco || contenido.size() > TamanoMaximoBanco)
        return Fallo(QStringLiteral("El archivo de problemas %1. No se ha guardado nada.").arg(DemasiadoGrande()));

    const QString ruta = RutaEn(carpeta, archivo);
    const QString rutaCopia = RutaEn(carpeta, copia);

    // The current bank, to become the backup. One that cannot be read is
    // never replaced: it may hold problems the editor never saw.
    const FileContent anterior = ReadWholeFile(ruta, TamanoMaximoBanco);
    if (anterior.exists && !anterior.Complete())
        return Fallo(QStringLiteral("No se ha podido leer el archivo «%1» para hacer la copia de seguridad "
                                    "(%2). No se ha guardado nada.")
                         .arg(DisplayPath(ruta),
                              anterior.error == FileError::TooLarge ? DemasiadoGrande()
                                                                    : DescribeFileError(anterior.error)));

    auto falloAl = [&](const AtomicFile& f) {
        return Fallo(QStringLiteral("No se ha podido guardar el archivo «%1»: %2. %3")
                         .arg(DisplayPath(f.path()), DescribeFileError(f.error()),
                              anterior.exists ? NadaCambia() : QStringLiteral("No se ha guardado nada.")));
    };

    // Both new files are complete and on disk before either is put in place.
    // Each write first removes what earlier saves of its own file left; the
    // bank's leftovers go before the backup is written too, whose room they
    // may hold on a nearly full disk.
    RemoveLeftoverTemporaries(ruta);
    AtomicFile respaldo(rutaCopia);
    if (anterior.exists && !respaldo.Write(anterior.bytes))
        return falloAl(respaldo);
    AtomicFile nuevo(ruta);
    if (!nuevo.Write(contenido) || !nuevo.Commit())
        return falloAl(nuevo);
    if (!anterior.exists)
        return {true, {}};
    if (respaldo.Commit())
        return {true, {}};

    // The backup could not take its place: the previous bank, which it
    // holds, goes back to the bank's name, so both files are as before.
    const FileError error = respaldo.error();
    if (respaldo.CommitAs(ruta))
        return Fallo(QStringLiteral("No se ha podido guardar la copia de seguridad «%1»: %2. %3")
                         .arg(DisplayPath(rutaCopia), DescribeFileError(error), NadaCambia()));
    const QString previo = respaldo.temporaryPath();
    respaldo.Keep();
    return Fallo(QStringLiteral("No se ha podido guardar la copia de seguridad «%1»: %2. El archivo de "
                                "problemas ya tiene los cambios; su versión anterior está en «%3».")
                     .arg(DisplayPath(rutaCopia), DescribeFileError(error), DisplayPath(previo)));
}

} // namespace kv::problemas
