// Message and input boxes on a desktop: a window manager frames them with a
// title bar of its own (openbox, configured by common/testing/openbox-rc.xml:
// the window's icon, its title centred and three buttons, in a bold title
// face) and shortens a title that its bar cannot hold. Every kind of box,
// and the boxes of the programs whose titles were cut, show theirs whole:
// the title drawn on the box's bar is as wide as the same title drawn on the
// bar of a window with room to spare.

#include "common/services.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <memory>

using namespace kv;

namespace {

xcb_connection_t* Connection()
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

template <class Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;
template <class Reply> Owned<Reply> Own(Reply* r) { return Owned<Reply>(r, &std::free); }

struct Rect {
    int width = 0, height = 0;
    bool mapped = false;
};

Rect Geometry(xcb_connection_t* c, xcb_window_t w)
{
    Rect r;
    auto g = Own(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
    auto a = Own(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
    if (g) {
        r.width = g->width;
        r.height = g->height;
    }
    r.mapped = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    return r;
}

std::vector<xcb_window_t> Children(xcb_connection_t* c, xcb_window_t w, xcb_window_t* parent = nullptr)
{
    std::vector<xcb_window_t> out;
    auto t = Own(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
    if (!t)
        return out;
    const xcb_window_t* k = xcb_query_tree_children(t.get());
    out.assign(k, k + xcb_query_tree_children_length(t.get()));
    if (parent)
        *parent = t->parent;
    return out;
}

// The window manager's frame around a top-level window: its ancestor just
// below the root.
xcb_window_t FrameOf(xcb_connection_t* c, xcb_window_t client)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_window_t w = client;
    for (;;) {
        xcb_window_t parent = 0;
        Children(c, w, &parent);
        if (!parent || parent == root)
            return w;
        w = parent;
    }
}

// The width of what is drawn on a window whose background changes from top
// to bottom only (a title's label): from the first to the last column that
// differs from the window's first column.
int InkWidth(xcb_connection_t* c, xcb_window_t w, const Rect& r)
{
    auto image = Own(xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, 0, 0, r.width, r.height, ~0u), nullptr));
    if (!image || xcb_get_image_data_length(image.get()) < r.width * r.height * 4)
        return 0;
    const auto* pixels = reinterpret_cast<const quint32*>(xcb_get_image_data(image.get()));
    int first = r.width, last = -1;
    for (int y = 0; y < r.height; ++y) {
        const quint32* row = pixels + y * r.width;
        for (int x = 1; x < r.width; ++x)
            if ((row[x] & 0xFFFFFF) != (row[0] & 0xFFFFFF)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    }
    return last < first ? 0 : last - first + 1;
}

// A title bar as the window manager laid it out: the label that holds the
// title (the widest window on the bar), the width of the title drawn on it,
// and the icon and buttons (the square windows on the bar).
struct TitleBar {
    int frame = 0; // the frame's width
    int label = 0;
    int ink = 0;
    int squares = 0;
    bool operator==(const TitleBar&) const = default;
};

TitleBar TitleBarOf(xcb_connection_t* c, xcb_window_t client)
{
    TitleBar best;
    const xcb_window_t frame = FrameOf(c, client);
    const Rect outer = Geometry(c, frame);
    if (frame == client || !outer.mapped)
        return best;
    // The bar is the child of the frame, away from the window itself, with
    // the most squares on it.
    for (xcb_window_t part : Children(c, frame)) {
        const Rect bar = Geometry(c, part);
        if (!bar.mapped || bar.height < 12)
            continue;
        TitleBar seen;
        seen.frame = outer.width;
        xcb_window_t label = 0;
        Rect labelRect;
        bool holdsClient = false;
        for (xcb_window_t k : Children(c, part)) {
            const Rect r = Geometry(c, k);
            holdsClient = holdsClient || k == client;
            if (!r.mapped || r.height < bar.height / 2)
                continue;
            if (std::abs(r.width - r.height) <= 2) {
                ++seen.squares;
            } else if (r.width > labelRect.width) {
                label = k;
                labelRect = r;
            }
        }
        if (holdsClient || seen.squares <= best.squares)
            continue;
        seen.label = labelRect.width;
        seen.ink = label ? InkWidth(c, label, labelRect) : 0;
        best = seen;
    }
    return best;
}

// Whether the window manager has made `w` the active window (and so draws
// its bar in the active colours).
bool ManagerActivated(xcb_connection_t* c, xcb_window_t w)
{
    static const xcb_atom_t active = [c] {
        const char name[] = "_NET_ACTIVE_WINDOW";
        auto atom = Own(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr));
        return atom ? atom->atom : xcb_atom_t(XCB_NONE);
    }();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    auto reply = Own(xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, active, XCB_ATOM_WINDOW, 0, 1), nullptr));
    return reply && xcb_get_property_value_length(reply.get()) == 4
           && *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get())) == w;
}

// The bar of `window` once the window manager has framed it, made it the
// active window and stopped changing it (the same on three looks in a row);
// an empty bar if that never happens.
TitleBar SteadyBar(QWidget* window)
{
    xcb_connection_t* c = Connection();
    TitleBar last;
    int same = 0;
    for (int polls = 0; polls < 500; ++polls) {
        QTest::qWait(20);
        if (!window->isVisible() || !ManagerActivated(c, window->winId())) {
            same = 0;
            continue;
        }
        const TitleBar bar = TitleBarOf(c, window->winId());
        same = bar.squares > 0 && bar == last ? same + 1 : 0;
        if (same == 2)
            return bar;
        last = bar;
    }
    return {};
}

// Shows the box that `open` opens, looks at its steady bar and closes it.
TitleBar BarOfBox(const std::function<void()>& open, QString* title)
{
    TitleBar bar;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box)
            return;
        bar = SteadyBar(box);
        *title = box->windowTitle();
        box->reject();
    });
    open();
    return bar;
}

// The bar of a window with room to spare for `title`.
TitleBar RoomyBar(const QString& title)
{
    QDialog window;
    window.setWindowTitle(title);
    window.resize(1000, 100);
    window.show();
    window.activateWindow();
    return SteadyBar(&window);
}

} // namespace

class TestTitlebars : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(Connection(), "runs on an X display"); }

    // Each kind of box with a long title and a short text, and the boxes of
    // the programs whose titles were cut.
    void boxes_data()
    {
        QTest::addColumn<bool>("entrada");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("botones");
        QTest::addColumn<QString>("defecto");
        const QString largo = QStringLiteral("Todavía no has terminado la tarea de hoy");
        const QString si = QStringLiteral("Sí");
        QTest::newRow("aceptar") << false << si << largo << mb::OKOnly << QString();
        QTest::newRow("información") << false << si << largo << (mb::OKOnly | mb::Information) << QString();
        QTest::newRow("aceptar cancelar") << false << si << largo << (mb::OKCancel | mb::Critical) << QString();
        QTest::newRow("anular") << false << si << largo << (mb::AbortRetryIgnore | mb::Question) << QString();
        QTest::newRow("sí no cancelar") << false << si << largo << (mb::YesNoCancel | mb::Exclamation) << QString();
        QTest::newRow("sí no") << false << si << largo << (mb::YesNo | mb::Question) << QString();
        QTest::newRow("reintentar") << false << si << largo << (mb::RetryCancel | mb::Critical) << QString();
        QTest::newRow("entrada") << true << si << largo << 0 << QString();
        QTest::newRow("la compra") << false << QStringLiteral("Aún puedes comprar algún producto más")
                                   << QStringLiteral("Todavía no has terminado tu tarea") << mb::OKOnly << QString();
        QTest::newRow("series") << false << QStringLiteral("valor incorrecto") << QStringLiteral("kalvori2")
                                << mb::OKOnly << QString();
        QTest::newRow("problemas") << false << QStringLiteral("19 viajes.") << QStringLiteral("kalvori6")
                                   << mb::OKOnly << QString();
        QTest::newRow("dato variable") << true << QStringLiteral("valor mínimo posible: ")
                                       << QStringLiteral("Insertar dato variable") << 0 << QString();
        QTest::newRow("dividendo") << true << QString() << QStringLiteral("Introducir dividendo") << 0
                                   << QStringLiteral("12,5");
        QTest::newRow("añadir") << true << QStringLiteral("Nombre del producto") << QStringLiteral("Añadir producto")
                                << 0 << QString();
        QTest::newRow("modificar") << true << QStringLiteral("Tienda:") << QStringLiteral("Modificar producto") << 0
                                   << QStringLiteral("Frutería                                          ");
    }

    void boxes()
    {
        QFETCH(bool, entrada);
        QFETCH(QString, texto);
        QFETCH(QString, titulo);
        QFETCH(int, botones);
        QFETCH(QString, defecto);
        const TitleBar roomy = RoomyBar(titulo);
        QVERIFY2(roomy.ink > 0, "the window manager draws the title");
        QString visto;
        const TitleBar bar = BarOfBox(
            [&] {
                if (entrada)
                    InputBox(texto, titulo, defecto);
                else
                    MsgBox(texto, botones, titulo);
            },
            &visto);
        QCOMPARE(visto, titulo);
        qInfo("%s: frame %d px, label %d px, title drawn %d px of %d", qPrintable(titulo), bar.frame, bar.label,
              bar.ink, roomy.ink);
        // The bar has the window's icon and three buttons, and the title on
        // it is drawn whole, not shortened.
        QCOMPARE(bar.squares, 4);
        QCOMPARE(bar.ink, roomy.ink);
    }
};

QTEST_MAIN(TestTitlebars)
#include "test_titlebars.moc"
