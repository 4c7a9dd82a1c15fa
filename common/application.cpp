#include "common/application.h"

#include "common/controls.h"
#include "common/estilo.h"
#include "common/units.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSemaphore>
#include <QStyleOptionFrame>
#include <QThreadPool>
#include <QTimer>
#include <QWindow>

#include <cstdlib>
#include <memory>

namespace kv {

namespace {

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

// The text cursor, looked up once: the windowing system's cursor for a
// shape is found in the cursor theme's files the first time a window shows
// it, and a window that opens with a text box under the pointer would
// otherwise wait for that search. A window that is made but never shown
// is enough; the cursor stays known to the whole program.
void PrecargaCursores()
{
    QWindow ventana;
    ventana.create();
    ventana.setCursor(Qt::IBeamCursor);
}

// A declared font ready for the windows: the lookup of its face, and each
// character of its sample drawn once at one of the fractional positions (a
// quarter of a pixel apart) that a character can fall on in a text. A
// caption that does not fit its button is measured in the narrow face of
// Arial too: for Arial with words, that face is looked up as well.
void PrecargaLetras(const TipoDeLetra& t, int cuarto)
{
    QImage lienzo(1600, 40, QImage::Format_ARGB32_Premultiplied);
    lienzo.fill(Qt::transparent);
    QPainter p(&lienzo);
    QFont font = t.Font();
    p.setFont(font);
    p.drawText(QPointF(cuarto / 4.0, 30), t.Muestra());
    if (cuarto != 0)
        return;
    // Measures (a box's height, an empty box) look the face up apart from
    // the text drawn.
    QFontMetrics(font, &lienzo).height();
    if ((t.estilo & letra::Palabras) && font.family() == FontFamilyFor(QStringLiteral("Arial"))) {
        font.setFamily(FontFamilyFor(QStringLiteral("Arial Narrow")));
        QFontMetrics(font, &lienzo).height();
    }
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

// The program's fonts one by one, each at one fractional position a turn
// of the event loop, so that a click on the menu meanwhile waits at most for
// one of these small steps; then the sample of controls, and the program's
// own tasks one a turn.
void PrecargaSiguiente(const Program* program, std::size_t paso)
{
    const std::vector<TipoDeLetra>& tipos = program->DesignFonts();
    const std::size_t letras = 4 * tipos.size();
    if (paso < letras) {
        PrecargaLetras(tipos[paso / 4], int(paso % 4));
    } else if (paso == letras) {
        PintaMuestra();
    } else if (paso - letras - 1 < program->Preloads().size()) {
        program->Preloads()[paso - letras - 1]();
    } else {
        return;
    }
    QTimer::singleShot(0, qApp, [program, paso] { PrecargaSiguiente(program, paso + 1); });
}

// Runs the preload once, as soon as the first window has been painted (and
// shown on screen: the flush follows the paint in the same pass).
class TrasPrimerPintado : public QObject {
public:
    explicit TrasPrimerPintado(const Program& program) : program_(&program) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType()) {
            qApp->removeEventFilter(this);
            deleteLater();
            QTimer::singleShot(0, qApp, [program = program_] {
                PrecargaImagenes();
                PrecargaCursores();
                PreparaHilosDePintado();
                PrecargaSiguiente(program, 0);
            });
        }
        return false;
    }

private:
    const Program* program_;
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
    // The toolkit ends the process itself from inside the event loop when
    // the display goes away (exit(1)): the application object is then never
    // destroyed, the toolkit's own objects go one by one, and the static
    // program object would tear its windows down among them. Registered
    // after the program object was made, this runs before its destructor
    // and leaves the windows alone; after a normal end the application
    // object is gone already and the windows go as usual.
    static const bool alSalir = std::atexit([] {
        if (QCoreApplication::instance())
            Program::LeaveWindowsAlone();
    }) == 0;
    Q_UNUSED(alSalir);
    app.installEventFilter(new TrasPrimerPintado(program));
    start();
    if (program.Ended() || program.LoadedForms().isEmpty())
        return 0;
    return app.exec();
}

} // namespace kv
