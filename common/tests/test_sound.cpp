// The media player of a window and the beep: what a window may ask of the
// player, what reaches the mixer through SDL's dummy driver, and files that
// cannot be played.

#include "common/core/soundlevels.h"
#include "common/program.h"
#include "common/sound_sdl.h"
#include "common/testing/answerbudget.h"
#include "common/testing/testkit.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <SDL_mixer.h>

using namespace kv;

namespace {

class Gira : public Form {
    Q_OBJECT
public:
    using Form::Form;
    // QPointer is nulled when the player object is destroyed, so a player gone with its window
    // leaves a null pointer rather than a dangling one.
    QPointer<MediaPlayer> MPlayer1;

protected:
    void Design() override
    {
        SetClientSize(3000, 2000);
        MPlayer1 = NewMediaPlayer(*this);
    }
};

// A second window with a player of its own.
class Otra : public Gira {
    Q_OBJECT
public:
    using Gira::Gira;
};

// A window that starts its sound as it loads, as the figure windows do.
class AlCargar : public Gira {
    Q_OBJECT
public:
    using Gira::Gira;
    // Static, so a test sets the path before Get creates the window, and Form_Load reads it then;
    // every AlCargar shares it.
    static inline QString sonido;

protected:
    // The Open call comes here, but the tests below expect the sound to start only after the first
    // paint, or after loading when the window is never shown.
    void Form_Load() override { MPlayer1->Open(sonido); }
};

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // Fails on an unopenable path or on a short write; an empty array writes a zero-byte file.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray Tone(int milliseconds)
{
    // A 440 Hz tone of the given length, copied byte for byte into a QByteArray.
    const std::vector<unsigned char> wav = ToneWav(440.0, milliseconds);
    return QByteArray(reinterpret_cast<const char*>(wav.data()), qsizetype(wav.size()));
}

bool Playing(int channel) { return Mix_Playing(channel) != 0; }

} // namespace

// QtTest runs the private slots in declaration order, so audioOpensOnFirstSound runs before any
// other test opens the audio output, which stays open for the rest of the run.
class TestSound : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Recreated in init and destroyed in cleanup, so no window or player carries over between
    // tests.
    std::unique_ptr<Program> program;

    QString wav() const { return dir.filePath(QStringLiteral("Cling.wav")); }
    QString longWav() const { return dir.filePath(QStringLiteral("largo.wav")); }
    static QString mp3() { return QStringLiteral(KV_TEST_DATA "/tono.mp3"); }

    // Fetches the Gira window and loads it, which runs Design and creates MPlayer1.
    Gira& gira()
    {
        Gira& g = program->Get<Gira>();
        g.Load();
        return g;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY(WriteFile(wav(), Tone(200)));
        // The 5000 ms tone outlasts every check that expects a sound still playing; the 200 ms one
        // is for short plays.
        QVERIFY(WriteFile(longWav(), Tone(5000)));
        QVERIFY(QFile::exists(mp3()));
    }
    void init()
    {
        program = std::make_unique<Program>(QStringLiteral("prueba"));
        // A no-op hook, so nothing the program does on quitting runs during the tests.
        program->QuitHook = [] {};
    }
    void cleanup()
    {
        program.reset();
        // Flushes deleteLater requests so the destroyed windows and players are really gone before
        // the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Runs first: nothing before the first sound opens the audio output.
    void audioOpensOnFirstSound()
    {
        // Balance and volume are set before any sound. Stop, the setters and a shown window's load
        // must not open the audio output, so AudioOpened stays false until the first Open. The
        // -600 set here must then reach the channel as 64 out of 128.
        MediaPlayer& p = *gira().MPlayer1;
        p.Stop();
        QVERIFY(p.SetBalance(-2000));
        QVERIFY(p.SetVolume(-600));
        QVERIFY(!sdl::AudioOpened());
        p.Open(wav());
        QVERIFY(sdl::AudioOpened());
        QVERIFY(Playing(sdl::ChannelOf(p)));
        QCOMPARE(Mix_Volume(sdl::ChannelOf(p), -1), 64);
    }

    void recordingPlayerLogsCallsAndRefusesOutOfRange()
    {
        // While seams lives, the player logs each call as a string and has no mixer channel, so
        // ChannelOf gives -1.
        testing::Seams seams;
        MediaPlayer& p = *gira().MPlayer1;
        QCOMPARE(sdl::ChannelOf(p), -1);
        QCOMPARE(p.Balance(), 0);
        QCOMPARE(p.Volume(), 0);
        p.Stop();
        p.Open(QStringLiteral("/curso/Recursos/bola04.wav"));
        QVERIFY(p.SetBalance(1667));
        QVERIFY(p.SetVolume(-1250));
        // Balance 10001 and volume 150 are refused and leave the stored values alone, yet they
        // still appear in the log below. Balance -10000 and volume -10000 are accepted.
        QVERIFY(!p.SetBalance(10001));
        QVERIFY(!p.SetVolume(150));
        QCOMPARE(p.Balance(), 1667);
        QCOMPARE(p.Volume(), -1250);
        // Reopening keeps the balance and volume set before.
        p.Open(QStringLiteral("/curso/Recursos/bola04.wav"));
        QCOMPARE(p.Balance(), 1667);
        QCOMPARE(p.Volume(), -1250);
        QVERIFY(p.SetBalance(-10000) && p.SetVolume(-10000));
        QCOMPARE(seams.playerCalls(),
                 (QStringList{"Stop", "Open(/curso/Recursos/bola04.wav)", "Balance = 1667", "Volume = -1250",
                              "Balance = 10001", "Volume = 150", "Open(/curso/Recursos/bola04.wav)",
                              "Balance = -10000", "Volume = -10000"}));
        // Unloading the window adds no call of its own.
        QVERIFY(program->Get<Gira>().Unload());
        QCOMPARE(seams.playerCalls().size(), 9);
    }

    void wavAndMp3PlayOnceAndANewOpenCutsTheSound()
    {
        MediaPlayer& p = *gira().MPlayer1;
        const int channel = sdl::ChannelOf(p);
        // Player channels lie above the channel reserved for the beep.
        QVERIFY(channel > sdl::BeepChannel);
        p.Open(longWav());
        QVERIFY(Playing(channel));
        // The MP3 replaces the long WAV on the same channel rather than taking another.
        p.Open(mp3());
        QVERIFY(Playing(channel));
        // The MP3 lasts a quarter of a second, and is not repeated.
        QTRY_VERIFY_WITH_TIMEOUT(!Playing(channel), kv::testing::AnswerBudgetMs);
        p.Open(wav());
        QVERIFY(Playing(channel));
        p.Stop();
        QVERIFY(!Playing(channel));
    }

    void balanceAndVolumeChangeDuringPlayback()
    {
        MediaPlayer& p = *gira().MPlayer1;
        const int channel = sdl::ChannelOf(p);
        p.Open(longWav());
        // With no volume set, the channel is at the mixer's full 128. -1250 gives 30, and the
        // refused +1 leaves 30.
        QCOMPARE(Mix_Volume(channel, -1), 128);
        QVERIFY(p.SetVolume(-1250));
        QCOMPARE(Mix_Volume(channel, -1), 30);
        QVERIFY(!p.SetVolume(1));
        QCOMPARE(Mix_Volume(channel, -1), 30);
        QVERIFY(p.SetBalance(1667));
        QVERIFY(!p.SetBalance(-10001));
        QCOMPARE(p.Balance(), 1667);
        QVERIFY(Playing(channel));
        // Values set between sounds are the next sound's.
        p.Stop();
        QVERIFY(p.SetVolume(-600));
        p.Open(wav());
        QCOMPARE(Mix_Volume(channel, -1), 64);
        p.Stop();
    }

    void filesThatCannotBePlayedPlayNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("missing") << "Falta.wav" << QByteArray();
        QTest::newRow("empty") << "Vacio.wav" << QByteArray("");
        QTest::newRow("text") << "Texto.mp3" << QByteArray("No es un sonido.\r\n");
        // Valid tone files cut to 44 and 20 bytes.
        QTest::newRow("header only") << "Corto.wav" << Tone(200).left(44);
        QTest::newRow("cut in the header") << "Roto.wav" << Tone(200).left(20);
        QTest::newRow("a folder") << "Carpeta.wav" << QByteArray();
        QTest::newRow("noise") << "Ruido.mp3" << QByteArray(4096, '\xff');
        // The loop appends 4000 bytes of (i*7919)%251: for i=1 that is 138.
        QByteArray frames("\xff\xfb\x90\x64");
        for (int i = 0; i < 4000; ++i)
            frames.append(char((i * 7919) % 251));
        QTest::newRow("noise after an MP3 frame mark") << "Marca.mp3" << frames;
    }
    void filesThatCannotBePlayedPlayNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        const QString path = dir.filePath(name);
        // "missing" has a null array and writes no file, while "empty" has a non-null empty array
        // and writes a zero-byte file.
        if (name == QLatin1String("Carpeta.wav"))
            QVERIFY(QDir(dir.path()).mkpath(name));
        else if (!bytes.isNull())
            QVERIFY(WriteFile(path, bytes));
        MediaPlayer& p = *gira().MPlayer1;
        const int channel = sdl::ChannelOf(p);
        // A long sound plays first, so the test can check that the bad file cuts it.
        p.Open(longWav());
        QVERIFY(Playing(channel));
        p.Open(path); // cuts the sound playing, and plays nothing
        QTRY_VERIFY_WITH_TIMEOUT(!Playing(channel), kv::testing::AnswerBudgetMs);
        // The failed open leaves the player usable: setters still accept values, and a good file
        // plays after it.
        QVERIFY(p.SetBalance(500));
        QVERIFY(p.SetVolume(-500));
        p.Stop();
        p.Open(wav());
        QVERIFY(Playing(channel));
        p.Stop();
    }

    // A sound opened while its window loads waits for the window's first
    // paint (loading the library and decoding a long file would hold the
    // window back), and starts just after it.
    void soundOpenedOnLoadStartsAfterTheFirstPaint()
    {
        // Set before Get, because Form_Load reads it.
        AlCargar::sonido = longWav();
        AlCargar& w = program->Get<AlCargar>();
        bool sonabaAlPintar = true;
        int pinturas = 0;
        // Watches the paints of the window and of its controls.
        struct Vigia : QObject {
            QWidget* ventana = nullptr;
            std::function<void()> alPintar;
            bool eventFilter(QObject* o, QEvent* e) override
            {
                if (e->type() == QEvent::Paint && o->isWidgetType()
                    && static_cast<QWidget*>(o)->window() == ventana)
                    alPintar();
                return false;
            }
        } vigia;
        w.Load();
        const int channel = sdl::ChannelOf(*w.MPlayer1);
        vigia.alPintar = [&] {
            // Only the first paint records whether sound was already playing.
            if (pinturas++ == 0)
                sonabaAlPintar = Playing(channel);
        };
        vigia.ventana = w.window();
        qApp->installEventFilter(&vigia);
        QVERIFY(!Playing(channel));
        w.Show();
        QVERIFY(!Playing(channel));
        // QTRY processes events until the delayed start happens or the budget runs out.
        QTRY_VERIFY_WITH_TIMEOUT(Playing(channel), kv::testing::AnswerBudgetMs);
        qApp->removeEventFilter(&vigia);
        QVERIFY(pinturas > 0);
        QVERIFY(!sonabaAlPintar);
        // Balance and volume set meanwhile are the sound's.
        QCOMPARE(Mix_Volume(channel, -1), 128);
        QVERIFY(w.Unload());
        QVERIFY(!Playing(channel));

        // Only loaded, never shown: it plays all the same.
        w.Load();
        // Unload and reload give the player a channel read anew.
        const int otroCanal = sdl::ChannelOf(*w.MPlayer1);
        QVERIFY(w.MPlayer1->SetVolume(-600));
        QTRY_VERIFY_WITH_TIMEOUT(Playing(otroCanal), kv::testing::AnswerBudgetMs);
        QCOMPARE(Mix_Volume(otroCanal, -1), 64);
        QVERIFY(w.Unload());
    }

    // Stopped or unloaded before it started, it never plays.
    void soundWaitingForThePaintIsCancelledByStopAndUnload()
    {
        AlCargar::sonido = longWav();
        AlCargar& w = program->Get<AlCargar>();
        w.Show();
        const int channel = sdl::ChannelOf(*w.MPlayer1);
        w.MPlayer1->Stop();
        // Waits half a second while processing events, so a start still pending would have fired.
        QTest::qWait(500);
        QVERIFY(!Playing(channel));
        QVERIFY(w.Unload());

        // Show on an unloaded window brings up a new player with the sound waiting again.
        w.Show();
        const int otroCanal = sdl::ChannelOf(*w.MPlayer1);
        QVERIFY(w.Unload());
        QTest::qWait(500);
        QVERIFY(!Playing(otroCanal));
    }

    void windowsPathsAreAccepted()
    {
        MediaPlayer& p = *gira().MPlayer1;
        QString path = wav();
        // Slashes become backslashes, and the file must still be found and played.
        p.Open(path.replace(u'/', u'\\'));
        QVERIFY(Playing(sdl::ChannelOf(p)));
        p.Stop();
    }

    void unloadingTheWindowSilencesItsPlayer()
    {
        Gira& g = gira();
        const int channel = sdl::ChannelOf(*g.MPlayer1);
        g.MPlayer1->Open(longWav());
        QVERIFY(Playing(channel));
        QVERIFY(g.Unload());
        QVERIFY(!Playing(channel));
    }

    void twoWindowsPlayOnChannelsOfTheirOwn()
    {
        Gira& a = gira();
        Otra* otra = &program->Get<Otra>();
        otra->Load();
        const int ca = sdl::ChannelOf(*a.MPlayer1), cb = sdl::ChannelOf(*otra->MPlayer1);
        // Each window's player gets its own channel, distinct and above zero, so stopping one
        // leaves the other sounding.
        QVERIFY(ca != cb && ca > 0 && cb > 0);
        a.MPlayer1->Open(longWav());
        otra->MPlayer1->Open(longWav());
        QVERIFY(Playing(ca) && Playing(cb));
        otra->MPlayer1->Stop();
        QVERIFY(Playing(ca) && !Playing(cb));
        a.MPlayer1->Stop();
    }

    void beepPlaysBesideThePlayerSound()
    {
        MediaPlayer& p = *gira().MPlayer1;
        p.Open(longWav());
        // Beep sounds on BeepChannel while the player keeps its own channel going.
        Beep(); // the runtime's beep, no test seam installed
        QVERIFY(Playing(sdl::BeepChannel));
        QVERIFY(Playing(sdl::ChannelOf(p)));
        // About a tenth of a second.
        QTRY_VERIFY_WITH_TIMEOUT(!Playing(sdl::BeepChannel), kv::testing::AnswerBudgetMs);
        QVERIFY(Playing(sdl::ChannelOf(p)));
        // A new sound of the player leaves a beep alone too.
        PlayBeepTone();
        p.Open(wav());
        QVERIFY(Playing(sdl::BeepChannel));
        p.Stop();
    }
};

// QTEST_MAIN creates the QApplication the windows need and runs the slots.
QTEST_MAIN(TestSound)
#include "test_sound.moc"
