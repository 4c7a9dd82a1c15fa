#include "components/carrera/windows/imagen.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmapCache>
#include <algorithm>
#include <cmath>

namespace kv::carrera {

void Redimensiona(Image& imagen, Medida medida)
{
    imagen.SetWidth(int(std::lround(medida.Ancho)));
    imagen.SetHeight(int(std::lround(medida.Alto)));
}

namespace {

// The size to decode a picture of size `natural` at to show it at `mostrada`:
// the smallest half, quarter or eighth of it that is not smaller. A JPEG
// decoder gives those sizes straight from the compressed data, at a fraction
// of the cost of the whole picture; other reductions cost as much as the
// whole picture and other formats are always decoded whole.
QSize TamanoDeLectura(QSize natural, QSize mostrada)
{
    QSize t = natural;
    for (int k = 0; k < 3; ++k) {
        const QSize mitad((t.width() + 1) / 2, (t.height() + 1) / 2);
        if (mitad.width() < mostrada.width() || mitad.height() < mostrada.height())
            break;
        t = mitad;
    }
    return t;
}

// A picture's own size in twips; empty when its header cannot be read.
Medida EnTwips(QSize natural)
{
    return natural.isEmpty() ? Medida{} : Medida{double(Tw(natural.width())), double(Tw(natural.height()))};
}

// The picture of a file, whose header `lector` has read (its own size
// `natural`), decoded no larger than needed for the `mostrada` pixels it is
// shown at. Pictures read once are kept for the next openings of the window,
// as long as the file stays as it was. Null when it cannot be decoded.
QPixmap Lee(QImageReader& lector, const QString& ruta, QSize natural, QSize mostrada)
{
    const QSize lectura =
        lector.supportsOption(QImageIOHandler::ScaledSize) ? TamanoDeLectura(natural, mostrada) : natural;
    const QFileInfo archivo(ruta);
    const QString clave = QStringLiteral("kv-carrera|%1|%2|%3|%4x%5")
                              .arg(archivo.absoluteFilePath())
                              .arg(archivo.lastModified().toMSecsSinceEpoch())
                              .arg(archivo.size())
                              .arg(lectura.width())
                              .arg(lectura.height());
    QPixmap dibujo;
    if (QPixmapCache::find(clave, &dibujo))
        return dibujo;
    if (lectura != natural)
        lector.setScaledSize(lectura);
    const QImage leida = lector.read();
    if (leida.isNull())
        return QPixmap();
    dibujo = QPixmap::fromImage(leida);
    QPixmapCache::insert(clave, dibujo);
    return dibujo;
}

} // namespace

Medida CargaEstirada(Image& imagen, const QString& ruta, const std::function<Medida(Medida natural)>& tamano)
{
    // The previous picture goes first, so that resizing the image does not
    // stretch it once more.
    imagen.SetPicture(QPixmap());
    imagen.SetStretch(true);
    // The picture's own size comes from the file's header.
    QImageReader lector(ruta);
    const QSize natural = lector.size();
    Medida medida = tamano(EnTwips(natural));
    Redimensiona(imagen, medida);
    if (natural.isEmpty())
        return medida;
    const QPixmap dibujo = Lee(lector, ruta, natural, imagen.size());
    if (dibujo.isNull()) {
        // A damaged file whose header could be read: sized as one that
        // cannot be read at all.
        medida = tamano(Medida{});
        Redimensiona(imagen, medida);
        return medida;
    }
    imagen.SetPicture(dibujo);
    return medida;
}

void PrecargaEstirada(const QString& ruta, const std::function<Medida(Medida natural)>& tamano)
{
    QImageReader lector(ruta);
    const QSize natural = lector.size();
    if (natural.isEmpty())
        return;
    // The size Redimensiona gives the image.
    const Medida medida = tamano(EnTwips(natural));
    const QSize mostrada(std::max(0, Px(double(std::lround(medida.Ancho)))),
                         std::max(0, Px(double(std::lround(medida.Alto)))));
    Lee(lector, ruta, natural, mostrada);
}

} // namespace kv::carrera
