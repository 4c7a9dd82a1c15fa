#include "common/application.h"

#include "common/controls.h"
#include "common/estilo.h"
#include "common/units.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSemaphore>
#include <QStyleOptionFrame>
#include <QThreadPool>
#include <QTimer>

#include <memory>

namespace kv {

namespace {

// The fonts the course's windows are designed with; the ones that most
// windows write their texts in get their letters preloaded too.
struct Tipo {
    const char* nombre;
    double puntos;
    bool negrita;
    bool letras = false;
};
constexpr Tipo Tipos[] = {
    {"Arial", 8.25, false, true},  {"Arial", 9.75, false, true},  {"Arial", 14.25, false, true},
    {"Arial", 12, false, true},    {"Arial", 12, true, true},     {"Arial", 9.75, true, true},
    {"Arial", 8.25, true},         {"Arial", 11.25, true},        {"Arial", 14.25, true},
    {"Arial", 15.75, false},       {"Arial", 15.75, true},        {"Arial", 18, true},
    {"Courier New", 9, false},     {"Courier New", 9.75, false},  {"Courier New", 11.25, true},
    {"Courier New", 12, false},    {"Courier New", 12, true},     {"Courier New", 14.25, false},
    {"Courier New", 14.25, true},  {"Courier New", 15, false},    {"Courier New", 15, true},
    {"Courier New", 15.75, false}, {"Courier New", 15.75, true},  {"Arial Narrow", 9.75, false},
    {"Arial Narrow", 12, true},    {"Arial Narrow", 14.25, true},
};

// What the first open of an activity window would otherwise do while the
// pupil waits for it, done once instead: Qt loads every image-format plugin
// the first time it reads any picture (the style's group-box frame is one).
void PrecargaImagenes()
{
    QImage lienzo(64, 64, QImage::Format_ARGB32_Premultiplied);
    lienzo.fill(Qt::transparent);
    QPainter p(&lienzo);
    QStyleOptionFrame marco;
    marco.rect = lienzo.rect();
    marco.palette = QApplication::palette();
    QApplication::style()->drawPrimitive(QStyle::PE_FrameGroupBox, &marco, &p);
}

// Qt spreads some drawing over large areas (the style's frame picture
// stretched around a large frame, conversions of large pictures) over the
// threads of its shared pool, which it starts on first use and ends after 30
// idle seconds: the first paint of a window with a large frame would wait
// for new threads, and so would every paint after a pause of the pupil.
// The pool's threads are started here once, all of them at the same time,
// and kept waiting: idle, they cost no CPU.
void PreparaHilosDePintado()
{
    QThreadPool* hilos = QThreadPool::globalInstance();
    hilos->setExpiryTimeout(-1);
    const int n = hilos->maxThreadCount();
    // Each task waits until all have started, so that none is reused; a
    // thread the system refuses only ends the wait a second later.
    auto enMarcha = std::make_shared<QSemaphore>();
    for (int i = 0; i < n; ++i)
        hilos->start([enMarcha, n] {
            enMarcha->release();
            if (enMarcha->tryAcquire(n, 1000))
                enMarcha->release(n);
        });
}

// Each font, at each size, costs a font-configuration lookup the first time
// it is used, and each glyph an image of its own at each fractional position
// (a quarter of a pixel apart) the first time it is drawn there: the digits
// and signs of the exercises, and the letters of the fonts most texts use,
// are drawn once at every position. One font a turn of the event loop, so
// that a click on the menu meanwhile waits at most for one.
void PrecargaLetras(const Tipo& t)
{
    QImage lienzo(1600, 40, QImage::Format_ARGB32_Premultiplied);
    lienzo.fill(Qt::transparent);
    QPainter p(&lienzo);
    p.setFont(DesignFont(QString::fromLatin1(t.nombre), t.puntos, t.negrita));
    const QString cifras = QStringLiteral("0123456789+-x=:/ ");
    const QString letras = QStringLiteral(".,;()%\u20AC\u00BF?\u00A1!"
                                          "abcdefghijklmnopqrstuvwxyz\u00E1\u00E9\u00ED\u00F3\u00FA\u00FC\u00F1"
                                          "ABCDEFGHIJKLMNOPQRSTUVWXYZ\u00C1\u00C9\u00CD\u00D3\u00DA\u00D1");
    const QString muestra = t.letras ? cifras + letras : cifras;
    for (int cuarto = 0; cuarto < 4; ++cuarto)
        p.drawText(QPointF(cuarto / 4.0, 30), muestra);
}

// Qt's widgets pay on their first drawing in a process for what later ones
// find ready (the style's code and its cached pixmaps, the text layout of
// edits and lists): a sample of the course's controls, never shown, is
// painted once into an image for them.
void PintaMuestra()
{
    QWidget muestra;
    muestra.resize(640, 200);
    auto* unaLinea = new TextBox(&muestra);
    unaLinea->setGeometry(0, 0, 100, 30);
    unaLinea->SetAlignment(AlignCenter);
    unaLinea->SetText(QStringLiteral("12"));
    auto* bloqueada = new TextBox(&muestra);
    bloqueada->setGeometry(100, 0, 100, 30);
    bloqueada->SetLocked(true);
    bloqueada->SetText(QStringLiteral("x"));
    auto* varias = new TextBox(&muestra, true);
    varias->setGeometry(0, 40, 200, 80);
    varias->SetScrollBars(2);
    varias->SetLocked(true);
    varias->SetText(QStringLiteral("Texto de muestra, en dos\r\nlíneas."));
    auto* etiqueta = new Label(&muestra);
    etiqueta->setGeometry(0, 130, 200, 30);
    etiqueta->SetCaption(QStringLiteral("&Etiqueta"));
    auto* boton = new CommandButton(&muestra);
    boton->setGeometry(200, 0, 100, 30);
    boton->SetCaption(QStringLiteral("&Botón"));
    auto* grafico = new CommandButton(&muestra);
    grafico->setGeometry(200, 40, 100, 30);
    grafico->SetStyle(1);
    grafico->SetCaption(QStringLiteral("&Gráfico"));
    auto* marco = new Frame(&muestra);
    marco->setGeometry(300, 0, 200, 160);
    marco->SetCaption(QStringLiteral("Marco"));
    for (int i = 0; i < 2; ++i) {
        auto* opcion = new OptionButton(marco);
        opcion->setGeometry(10, 20 + 30 * i, 150, 25);
        opcion->SetCaption(QStringLiteral("Opción"));
        opcion->SetValue(i == 0);
    }
    auto* casilla = new CheckBox(marco);
    casilla->setGeometry(10, 80, 150, 25);
    casilla->SetCaption(QStringLiteral("Casilla"));
    casilla->SetValue(1);
    auto* lista = new ListBox(&muestra);
    lista->setGeometry(500, 0, 140, 160);
    lista->AddItem(QStringLiteral("Uno"));
    lista->AddItem(QStringLiteral("Dos"));
    lista->SetListIndex(0);

    QImage lienzo(muestra.size(), QImage::Format_ARGB32_Premultiplied);
    lienzo.fill(Qt::transparent);
    muestra.render(&lienzo);
}

// The fonts one by one, then the sample of controls.
void PrecargaSiguiente(std::size_t tipo)
{
    if (tipo == std::size(Tipos)) {
        PintaMuestra();
        return;
    }
    PrecargaLetras(Tipos[tipo]);
    QTimer::singleShot(0, qApp, [tipo] { PrecargaSiguiente(tipo + 1); });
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
            QTimer::singleShot(0, qApp, [] {
                PrecargaImagenes();
                PreparaHilosDePintado();
                PrecargaSiguiente(0);
            });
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
