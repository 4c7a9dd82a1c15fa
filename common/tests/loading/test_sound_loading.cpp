// The sound library is loaded by the first sound, not by the program's
// start: a window with a player costs nothing until it plays.

#include "common/core/soundlevels.h"
#include "common/form.h"
#include "common/program.h"
#include "common/sound_sdl.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kv;

namespace {

class ConSonido : public Form {
    Q_OBJECT
public:
    using Form::Form;
    QPointer<MediaPlayer> MPlayer1;

protected:
    void Design() override { MPlayer1 = NewMediaPlayer(*this); }
};

// True once any mapped file of this process has "libSDL2" in its path. It is false when
// /proc/self/maps cannot be opened, so the checks that expect the library absent also pass where
// that file does not exist.
bool SoundLibraryLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libSDL2");
}

} // namespace

class TestSoundLoading : public QObject {
    Q_OBJECT
private slots:
    void loadedByTheFirstSound()
    {
        // Neither the program's start, showing the window nor setting the player's volume may map
        // the library; each of these checks runs before any sound is opened.
        QVERIFY(!SoundLibraryLoaded());
        Program program(QStringLiteral("prueba"));
        program.QuitHook = [] {};
        ConSonido& w = program.Get<ConSonido>();
        w.Show();
        w.MPlayer1->SetVolume(VolumeFull);
        QVERIFY(!SoundLibraryLoaded());

        QTemporaryDir dir;
        const std::vector<unsigned char> wav = ToneWav(440.0, 50);
        QFile f(dir.filePath(QStringLiteral("tono.wav")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(wav.data()), qint64(wav.size()));
        f.close();
        // Opening a tone of 50 ms at 440 Hz is the first sound the player is given. After it, the
        // library must be mapped and the audio device open.
        w.MPlayer1->Open(f.fileName());
        QVERIFY(SoundLibraryLoaded());
        QVERIFY(sdl::AudioOpened());
        w.Unload();
    }
};

QTEST_MAIN(TestSoundLoading)
#include "test_sound_loading.moc"
