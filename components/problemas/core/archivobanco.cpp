#include "components/problemas/core/archivobanco.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace kv::problemas {

namespace {

constexpr const char* CodigoBanco = "windows-1252";

std::optional<QByteArray> Codifica(QStringView texto)
{
    QStringEncoder codificador(CodigoBanco);
    QByteArray bytes = codificador.encode(texto);
    if (!codificador.isValid() || codificador.hasError())
        return std::nullopt;
    return bytes;
}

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

ResultadoGuardado Fallo(const QString& motivo) { return {false, motivo}; }

} // namespace

bool CodificableEnBanco(QStringView texto) { return Codifica(texto).has_value(); }

LineaBanco LineaBanco::DeBytes(const QByteArray& bytes)
{
    QStringDecoder decodificador(CodigoBanco);
    LineaBanco linea(decodificador.decode(bytes));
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
    return Codifica(texto_);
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
    const QString ruta = RutaEn(carpeta, archivo);
    const QFileInfo info(ruta);
    if (!info.exists())
        return {};
    if (!info.isFile())
        return Ilegible(archivo, QStringLiteral("no es un archivo"));
    if (info.size() > TamanoMaximoBanco)
        return Ilegible(archivo, QStringLiteral("es demasiado grande"));

    QFile archivoBanco(ruta);
    if (!archivoBanco.open(QIODevice::ReadOnly))
        return Ilegible(archivo, archivoBanco.errorString());
    const QByteArray contenido = archivoBanco.read(TamanoMaximoBanco + 1);
    if (archivoBanco.error() != QFileDevice::NoError)
        return Ilegible(archivo, archivoBanco.errorString());
    if (contenido.size() > TamanoMaximoBanco)
        return Ilegible(archivo, QStringLiteral("es demasiado grande"));

    Banco banco;
    banco.estado = EstadoBanco::Leido;
    qsizetype inicio = 0;
    const qsizetype n = contenido.size();
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && contenido[i] != '\r' && contenido[i] != '\n')
            continue;
        if (i > inicio)
            banco.lineas.append(LineaBanco::DeBytes(contenido.sliced(inicio, i - inicio)));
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
    }

    const QString ruta = RutaEn(carpeta, archivo);
    if (QFileInfo::exists(ruta)) {
        // The backup is written as a complete new file too, so that a failed
        // copy leaves the older backup as it was.
        QFile anterior(ruta);
        QByteArray previo;
        if (anterior.open(QIODevice::ReadOnly))
            previo = anterior.readAll();
        if (!anterior.isOpen() || anterior.error() != QFileDevice::NoError)
            return Fallo(QStringLiteral("No se ha podido leer «%1» para hacer la copia de seguridad "
                                        "(%2). No se ha guardado nada.")
                             .arg(archivo, anterior.errorString()));
        QSaveFile respaldo(RutaEn(carpeta, copia));
        if (!respaldo.open(QIODevice::WriteOnly) || respaldo.write(previo) != previo.size()
            || !respaldo.commit())
            return Fallo(QStringLiteral("No se ha podido hacer la copia de seguridad «%1» (%2). "
                                        "No se ha guardado nada.")
                             .arg(copia, respaldo.errorString()));
    }

    QSaveFile nuevo(ruta);
    if (!nuevo.open(QIODevice::WriteOnly) || nuevo.write(contenido) != contenido.size()
        || !nuevo.commit())
        return Fallo(QStringLiteral("No se ha podido guardar el archivo de problemas «%1» (%2). "
                                    "El archivo anterior se conserva sin cambios.")
                         .arg(archivo, nuevo.errorString()));
    return {true, {}};
}

} // namespace kv::problemas
