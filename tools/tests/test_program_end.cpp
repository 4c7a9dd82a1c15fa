// Every program at its end, on a real display: when the display goes away
// under it (a log-out, a remote display that drops) Qt ends the process
// with status 1 from inside its event loop, and nothing may crash on the way
// out; the program's own ways to end stay clean as well. Each case runs a
// program as its main runs it, in a process of its own (this test program
// started again with the case in its arguments) on an X server of its own,
// its main menu alone or with an activity window opened by a click on its
// button. The test process itself never makes an application object.

#include "common/application.h"
#include "common/mainmenu.h"
#include "common/testing/testkit.h"
#include "tools/programs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using kv::tools::ProgramEntry;

namespace {

// An X server (Xvfb) of its own, on a free display number.
class ServidorX {
public:
    ServidorX()
    {
        int tubo[2];
        if (::pipe(tubo) != 0)
            return;
        std::fflush(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(tubo[0]);
            const int nulo = ::open("/dev/null", O_WRONLY);
            ::dup2(nulo, 1);
            ::dup2(nulo, 2);
            const QByteArray fd = QByteArray::number(tubo[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.constData(), "-nolisten", "tcp", "-screen", "0",
                     "1280x1024x24", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(tubo[1]);
        // Xvfb writes the number once it takes connections.
        char c;
        while (pid_ > 0 && ::read(tubo[0], &c, 1) == 1 && c != '\n')
            numero_ += c;
        ::close(tubo[0]);
    }
    ~ServidorX()
    {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    ServidorX(const ServidorX&) = delete;
    ServidorX& operator=(const ServidorX&) = delete;

    bool EnMarcha() const { return pid_ > 0 && !numero_.isEmpty(); }
    QByteArray Pantalla() const { return ':' + numero_; }
    pid_t Pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    QByteArray numero_;
};

// A copy of the program's Recursos folder, as beside the program file.
bool CopiaRecursos(const QString& programa, const QString& hacia)
{
    const QString raiz = QFileInfo(QFINDTESTDATA("../../CMakeLists.txt")).absolutePath();
    const QDir dir(QDir(raiz).filePath(programa + QStringLiteral("/Recursos")));
    for (const QString& f : dir.entryList(QDir::Files))
        if (!QFile::copy(dir.filePath(f), QDir(hacia).filePath(f)))
            return false;
    return true;
}

bool Expuesta(const kv::Form* f)
{
    return f && f->Visible() && f->window()->windowHandle() && f->window()->windowHandle()->isExposed();
}

// How the program is brought to its end.
enum class Fin {
    PantallaPerdida, // its X server stops
    Salir,           // a click on the menu's last button
    CierreDelMenu,   // the menu's close box
};

// The arguments that make this test program run one case's program.
constexpr const char* kPrograma = "--programa";

// The program of one case, in its own process on the display in DISPLAY:
// it runs as its main runs it; once the menu is on screen a click on button
// `boton` (none when negative) opens its activity, and once that is on
// screen too the program is brought to its end. It writes "fin" to its error
// output when it does; an alarm ends a program that never gets there.
int EjecutaHastaElFin(const ProgramEntry& entry, const QString& datos, int boton, Fin fin, pid_t servidor)
{
    ::alarm(60);
    entry.declareWindows();
    kv::Program& program = entry.app();
    program.SetDataFolder(datos);
    auto* menu = dynamic_cast<kv::MenuPrincipal*>(program.WindowByName(program.WindowNames().constFirst()));
    if (!menu || boton >= int(menu->Tabla().botones.size()))
        return 3;
    kv::Form* actividad = boton < 0 ? nullptr
                                    : program.WindowByName(menu->Tabla().botones[std::size_t(boton)].abre.ventana);
    QByteArray nombre = entry.name.toUtf8();
    char* argv[] = {nombre.data(), nullptr};
    int argc = 1;
    return kv::RunProgram(argc, argv, program, [&] {
        menu->Show();
        // Watches the windows at every turn, inside the activity's own loop
        // too when it opens modal. Each step runs apart from this timer,
        // which does not fire again while its handler runs: a modal
        // activity keeps the click's handler running.
        auto* vigia = new QTimer(qApp);
        QObject::connect(vigia, &QTimer::timeout, [=, pulsado = false]() mutable {
            if (!Expuesta(menu))
                return;
            if (actividad && !pulsado) {
                pulsado = true;
                QTimer::singleShot(0, qApp, [=] { kv::testing::MouseClick(menu->Command1[boton]); });
                return;
            }
            if (actividad && !Expuesta(actividad))
                return;
            vigia->stop();
            std::fprintf(stderr, "fin\n");
            QTimer::singleShot(0, qApp, [=] {
                switch (fin) {
                case Fin::PantallaPerdida: ::kill(servidor, SIGTERM); break;
                case Fin::Salir: kv::testing::MouseClick(menu->Command1[menu->Command1.UBound()]); break;
                // The way the window system asks a window to close.
                case Fin::CierreDelMenu: menu->window()->windowHandle()->close(); break;
                }
            });
        });
        vigia->start(20);
    });
}

// The process of one case: this program started again on the display given,
// its error output (the toolkit's and the sanitizers' words) into a file.
struct Final {
    int codigo = -1; // the exit status, or -1 when a signal ended it
    int senal = 0;
    QByteArray salida;
};

Final EjecutaCaso(const QString& programa, int boton, Fin fin, const ServidorX& servidor, const QString& datos)
{
    Final r;
    const QString archivo = QDir(datos).filePath(QStringLiteral("salida.txt"));
    const QByteArray ruta = QFile::encodeName(archivo);
    const QByteArray args[] = {QByteArray(kPrograma), programa.toUtf8(), QByteArray::number(boton),
                               QByteArray::number(int(fin)), QByteArray::number(servidor.Pid()),
                               QFile::encodeName(datos)};
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        return r;
    if (pid == 0) {
        const int fd = ::open(ruta.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || ::dup2(fd, 2) < 0)
            ::_exit(126);
        ::setenv("DISPLAY", servidor.Pantalla().constData(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        ::unsetenv("WAYLAND_DISPLAY");
        const char* argv[] = {"/proc/self/exe", args[0].constData(), args[1].constData(), args[2].constData(),
                              args[3].constData(), args[4].constData(), args[5].constData(), nullptr};
        ::execv(argv[0], const_cast<char* const*>(argv));
        ::_exit(127);
    }
    int estado = 0;
    while (::waitpid(pid, &estado, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(estado))
        r.codigo = WEXITSTATUS(estado);
    else if (WIFSIGNALED(estado))
        r.senal = WTERMSIG(estado);
    QFile f(archivo);
    if (f.open(QIODevice::ReadOnly))
        r.salida = f.readAll();
    return r;
}

struct Caso {
    const ProgramEntry* programa;
    int boton; // the menu button clicked first, or -1
    Fin fin;
};

} // namespace
Q_DECLARE_METATYPE(Caso)

class TestProgramEnd : public QObject {
    Q_OBJECT

private slots:
    // Each program, its menu alone or with an activity open, brought to its
    // end: by the X server stopping, which the toolkit answers with status
    // 1, or by the program's own ways, with status 0. Nothing crashes and no
    // sanitizer finds anything on the way out.
    void ends_data()
    {
        QTest::addColumn<Caso>("caso");
        for (const ProgramEntry& p : kv::tools::Programs()) {
            const QByteArray nombre = p.name.toUtf8();
            const char* n = nombre.constData();
            QTest::addRow("%s menu, display lost", n) << Caso{&p, -1, Fin::PantallaPerdida};
            QTest::addRow("%s menu, last button", n) << Caso{&p, -1, Fin::Salir};
            QTest::addRow("%s menu, close box", n) << Caso{&p, -1, Fin::CierreDelMenu};
            // The first activity of the menu, and in kalvori4 those with
            // text boxes and lists of fractions opened beside the menu.
            const auto& botones = p.menu().botones;
            for (int i = 0; i < int(botones.size()); ++i) {
                const QString& caption = botones[std::size_t(i)].caption;
                const bool primera = botones[std::size_t(i)].abre.Construida()
                    && std::none_of(botones.begin(), botones.begin() + i,
                                    [](const kv::BotonMenu& b) { return b.abre.Construida(); });
                const bool otra = p.name == QLatin1String("kalvori4")
                    && (caption == QStringLiteral("&Ordenar fracciones")
                        || caption == QStringLiteral("&Suma de fracciones"));
                const QByteArray actividad = QString(caption).remove(u'&').toUtf8();
                if (primera || otra)
                    QTest::addRow("%s %s, display lost", n, actividad.constData())
                        << Caso{&p, i, Fin::PantallaPerdida};
                if (otra && botones[std::size_t(i)].modo == kv::Modeless)
                    QTest::addRow("%s %s, last button", n, actividad.constData()) << Caso{&p, i, Fin::Salir};
            }
        }
    }

    void ends()
    {
        QFETCH(Caso, caso);
        QTemporaryDir datos;
        QVERIFY(datos.isValid());
        QVERIFY(CopiaRecursos(caso.programa->name, datos.path()));
        ServidorX servidor;
        QVERIFY2(servidor.EnMarcha(), "Xvfb did not start");

        const Final r = EjecutaCaso(caso.programa->name, caso.boton, caso.fin, servidor, datos.path());
        const bool perdida = caso.fin == Fin::PantallaPerdida;
        const bool bien = r.salida.contains("fin\n") && r.senal == 0 && r.codigo == (perdida ? 1 : 0)
            && r.salida.contains("The X11 connection broke") == perdida && !r.salida.contains("Sanitizer")
            && !r.salida.contains("runtime error");
        if (!bien)
            std::fprintf(stderr, "%s", r.salida.constData());
        QVERIFY2(bien, qPrintable(QStringLiteral("status %1, signal %2").arg(r.codigo).arg(r.senal)));
    }
};

int main(int argc, char** argv)
{
    if (argc == 7 && std::strcmp(argv[1], kPrograma) == 0) {
        const ProgramEntry* entry = kv::tools::FindProgram(QString::fromUtf8(argv[2]));
        if (!entry)
            return 3;
        return EjecutaHastaElFin(*entry, QFile::decodeName(argv[6]), std::atoi(argv[3]), Fin(std::atoi(argv[4])),
                                 pid_t(std::atoi(argv[5])));
    }
    TestProgramEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_program_end.moc"
