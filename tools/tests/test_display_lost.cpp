// Every program when its display goes away under it (a log-out, a remote
// display that drops): Qt ends the process with status 1 from inside its
// event loop, and nothing may crash on the way out. Each case runs a program
// in a child process on an X server of its own, the main menu alone or with
// an activity window opened by a click on its button, and stops the server.
// The test process itself never makes an application object: the child
// makes the program's own, as its main does.

#include "common/mainmenu.h"
#include "common/application.h"
#include "common/testing/childprocess.h"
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
#include <csignal>
#include <cstdlib>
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

// The child: the program runs as its main runs it, on the display given; once
// the menu is on screen a click on button `boton` (none when negative) opens
// its activity, and once that is on screen too the X server is stopped. The
// program should then end through the toolkit with status 1; returning from
// the event loop, or a watchdog's alarm, is a failure.
int EjecutaHastaPerderLaPantalla(const ProgramEntry& entry, const QByteArray& pantalla, pid_t servidor,
                                 const QString& datos, int boton)
{
    ::setenv("DISPLAY", pantalla.constData(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    ::unsetenv("WAYLAND_DISPLAY");
    // The child ends as the program would, not through the test's handlers.
    qInstallMessageHandler(nullptr);
    for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTERM, SIGINT})
        std::signal(s, SIG_DFL);
    ::alarm(20);
    entry.declareWindows();
    kv::Program& program = entry.app();
    program.SetDataFolder(datos);
    auto* menu = dynamic_cast<kv::MenuPrincipal*>(program.WindowByName(program.WindowNames().constFirst()));
    if (!menu)
        return 3;
    kv::Form* actividad = boton < 0 ? nullptr
                                    : program.WindowByName(menu->Tabla().botones[std::size_t(boton)].abre.ventana);
    char nombre[] = "kalvori";
    char* argv[] = {nombre, nullptr};
    int argc = 1;
    return kv::RunProgram(argc, argv, program, [&] {
        menu->Show();
        // Watches the windows at every turn, inside the activity's own loop
        // too when it opens modal.
        auto* vigia = new QTimer(qApp);
        QObject::connect(vigia, &QTimer::timeout, [=, pulsado = false]() mutable {
            if (!Expuesta(menu))
                return;
            if (actividad && !pulsado) {
                pulsado = true;
                // Apart from this timer, which does not fire again while
                // its handler runs: a modal activity keeps the click's
                // handler running.
                QTimer::singleShot(0, qApp, [=] { kv::testing::MouseClick(menu->Command1[boton]); });
                return;
            }
            if (actividad && !Expuesta(actividad))
                return;
            vigia->stop();
            std::fprintf(stderr, "pantalla: se apaga\n");
            ::kill(servidor, SIGTERM);
        });
        vigia->start(20);
    }) + 10;
}

struct Caso {
    const ProgramEntry* programa;
    int boton; // the menu button clicked first, or -1
};

} // namespace
Q_DECLARE_METATYPE(Caso)

class TestDisplayLost : public QObject {
    Q_OBJECT

private slots:
    void losesDisplay_data()
    {
        QTest::addColumn<Caso>("caso");
        for (const ProgramEntry& p : kv::tools::Programs()) {
            QTest::addRow("%s menu", qPrintable(p.name)) << Caso{&p, -1};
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
                if (primera || otra)
                    QTest::addRow("%s %s", qPrintable(p.name), qPrintable(QString(caption).remove(u'&')))
                        << Caso{&p, i};
            }
        }
    }

    void losesDisplay()
    {
        QFETCH(Caso, caso);
        QTemporaryDir datos;
        QVERIFY(datos.isValid());
        QVERIFY(CopiaRecursos(caso.programa->name, datos.path()));
        const QString salida = datos.filePath(QStringLiteral("salida.txt"));
        ServidorX servidor;
        QVERIFY2(servidor.EnMarcha(), "Xvfb did not start");

        const auto r = kv::testing::RunInChild({}, [&](QByteArray&) {
            // What the toolkit and the sanitizers write, for the parent to read.
            const int fd = ::open(QFile::encodeName(salida).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd < 0 || ::dup2(fd, 2) < 0)
                return 4;
            return EjecutaHastaPerderLaPantalla(*caso.programa, servidor.Pantalla(), servidor.Pid(), datos.path(),
                                                caso.boton);
        });
        QFile f(salida);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray texto = f.readAll();
        const QByteArray informe = "status " + QByteArray::number(r.code) + ", signal "
            + QByteArray::number(r.signal) + ":\n" + texto;
        QVERIFY2(texto.contains("pantalla: se apaga"), informe.constData());
        QVERIFY2(texto.contains("The X11 connection broke"), informe.constData());
        QVERIFY2(r.signal == 0 && r.code == 1, informe.constData());
        QVERIFY2(!texto.contains("Sanitizer") && !texto.contains("runtime error"), informe.constData());
    }
};

QTEST_APPLESS_MAIN(TestDisplayLost)
#include "test_display_lost.moc"
