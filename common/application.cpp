#include "common/application.h"

#include "common/estilo.h"
#include "common/units.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QTimer>

namespace kv {

namespace {

// What the first open of an activity window would otherwise do while the
// pupil waits for it, done once instead: Qt loads every image-format plugin
// the first time it reads any picture (the style's group-box frame is one),
// and each font, at each size, costs a font-configuration lookup and its
// glyphs the first time it draws.
void Precarga()
{
    QImage lienzo(64, 64, QImage::Format_ARGB32_Premultiplied);
    lienzo.fill(Qt::transparent);
    QPainter p(&lienzo);
    QStyleOptionFrame marco;
    marco.rect = lienzo.rect();
    marco.palette = QApplication::palette();
    QApplication::style()->drawPrimitive(QStyle::PE_FrameGroupBox, &marco, &p);

    // The fonts the course's windows are designed with.
    struct Tipo {
        const char* nombre;
        double puntos;
        bool negrita;
    };
    static constexpr Tipo tipos[] = {
        {"Arial", 8.25, true},         {"Arial", 9.75, false},        {"Arial", 9.75, true},
        {"Arial", 12, false},          {"Arial", 12, true},           {"Arial", 14.25, false},
        {"Arial", 14.25, true},        {"Arial", 15.75, false},       {"Arial", 15.75, true},
        {"Arial", 18, true},           {"Courier New", 9, false},     {"Courier New", 9.75, false},
        {"Courier New", 11.25, true},  {"Courier New", 12, false},    {"Courier New", 12, true},
        {"Courier New", 14.25, false}, {"Courier New", 14.25, true},  {"Courier New", 15, false},
        {"Courier New", 15, true},     {"Courier New", 15.75, false}, {"Courier New", 15.75, true},
        {"Arial Narrow", 9.75, false}, {"Arial Narrow", 12, true},    {"Arial Narrow", 14.25, true},
    };
    // Glyphs are drawn at fractional positions, each one its own image:
    // the digits and signs of the exercises are enough to start with.
    const QString muestra = QStringLiteral("0123456789+-x=:/ ");
    for (const Tipo& t : tipos) {
        p.setFont(DesignFont(QString::fromLatin1(t.nombre), t.puntos, t.negrita));
        p.drawText(0, 32, muestra);
    }
}

// Runs the preload once, as soon as the first window has been painted (and
// shown on screen: the flush follows the paint in the same pass).
class TrasPrimerPintado : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType()) {
            qApp->removeEventFilter(this);
            deleteLater();
            QTimer::singleShot(0, qApp, &Precarga);
        }
        return false;
    }
};

} // namespace

int RunProgram(int argc, char** argv, Program& program, const std::function<void()>& start)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(program.Title());
    QApplication::setStyle(new EstiloCurso);
    // The program's own rule ends it, not the last window closing.
    QApplication::setQuitOnLastWindowClosed(false);
    program.MakeCurrent();
    app.installEventFilter(new TrasPrimerPintado);
    start();
    if (program.Ended() || program.LoadedForms().isEmpty())
        return 0;
    return app.exec();
}

} // namespace kv
