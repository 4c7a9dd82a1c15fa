#include "common/sound.h"

#include "common/form.h"
#include "common/sound_sdl.h"

#include <QCoreApplication>
#include <QFile>
#include <QEvent>
#include <QFileInfo>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <dlfcn.h>
#include <mutex>
#include <optional>
#include <type_traits>
#include <vector>

namespace kv {

bool MediaPlayer::SetBalance(std::int32_t balance)
{
    const bool taken = IsBalance(balance);
    if (taken)
        balance_ = balance;
    Put(Setting::Balance, balance, taken);
    return taken;
}

bool MediaPlayer::SetVolume(std::int32_t volume)
{
    const bool taken = IsVolume(volume);
    if (taken)
        volume_ = volume;
    Put(Setting::Volume, volume, taken);
    return taken;
}

namespace {

// SDL2_mixer is loaded the first time a sound plays, not with the program:
// linked to it, every start would load some forty libraries (codecs, sound
// servers, display back-ends) that most runs never use. These are the
// functions the runtime calls; null when the library is missing.
struct Sdl {
    decltype(&::SDL_InitSubSystem) InitSubSystem;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem;
    decltype(&::SDL_SetHint) SetHint;
    decltype(&::SDL_SetHintWithPriority) SetHintWithPriority;
    decltype(&::SDL_RWFromConstMem) RWFromConstMem;
    decltype(&::SDL_RWFromFile) RWFromFile;
    decltype(&::Mix_OpenAudio) OpenAudio;
    decltype(&::Mix_CloseAudio) CloseAudio;
    decltype(&::Mix_AllocateChannels) AllocateChannels;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&::Mix_FreeChunk) FreeChunk;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&::Mix_HaltChannel) HaltChannel;
    decltype(&::Mix_SetPanning) SetPanning;
    decltype(&::Mix_Volume) Volume;

    static const Sdl* Get()
    {
        static const Sdl* sdl = Load();
        return sdl;
    }

private:
    static const Sdl* Load()
    {
        void* lib = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!lib)
            return nullptr;
        auto* s = new Sdl;
        bool all = true;
        // The SDL functions are found through the mixer's own dependency.
        auto bind = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
            all = all && fn;
        };
        bind(s->InitSubSystem, "SDL_InitSubSystem");
        bind(s->QuitSubSystem, "SDL_QuitSubSystem");
        bind(s->SetHint, "SDL_SetHint");
        bind(s->SetHintWithPriority, "SDL_SetHintWithPriority");
        bind(s->RWFromConstMem, "SDL_RWFromConstMem");
        bind(s->RWFromFile, "SDL_RWFromFile");
        bind(s->OpenAudio, "Mix_OpenAudio");
        bind(s->CloseAudio, "Mix_CloseAudio");
        bind(s->AllocateChannels, "Mix_AllocateChannels");
        bind(s->LoadWAV_RW, "Mix_LoadWAV_RW");
        bind(s->FreeChunk, "Mix_FreeChunk");
        bind(s->PlayChannelTimed, "Mix_PlayChannelTimed");
        bind(s->HaltChannel, "Mix_HaltChannel");
        bind(s->SetPanning, "Mix_SetPanning");
        bind(s->Volume, "Mix_Volume");
        if (all)
            return s;
        delete s;
        return nullptr;
    }
};

constexpr int kSampleRate = 44100;
constexpr int kChunkFrames = 1024; // about 23 ms of latency

// The process's audio output: opened on the first sound, closed when the
// application object goes. Channel 0 is the beep's; each player holds one
// channel of its own for its life.
class Audio {
public:
    static Audio& Get()
    {
        static Audio* audio = new Audio; // lives as long as any player may
        return *audio;
    }

    bool Opened() const { return opened_; }

    // Opens the output on first use; false when there is none at all.
    bool Ready()
    {
        if (!tried_)
            open();
        return opened_;
    }

    int Reserve()
    {
        auto free = std::find(used_.begin() + 1, used_.end(), false);
        const int channel = int(free - used_.begin());
        if (free == used_.end())
            used_.push_back(true);
        else
            *free = true;
        if (opened_ && channel >= Sdl::Get()->AllocateChannels(-1))
            Sdl::Get()->AllocateChannels(channel + 1);
        return channel;
    }

    void Release(int channel)
    {
        if (channel > 0 && channel < int(used_.size()))
            used_[channel] = false;
    }

    void Beep()
    {
        if (Ready() && beep_)
            Sdl::Get()->PlayChannelTimed(sdl::BeepChannel, beep_, 0, -1);
    }

private:
    Audio() : used_(1, true) {}

    static bool openOutput(const Sdl& sdl)
    {
        return sdl.InitSubSystem(SDL_INIT_AUDIO) == 0
               && sdl.OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kChunkFrames) == 0;
    }

    void open()
    {
        tried_ = true;
        const Sdl* sdl = Sdl::Get();
        if (!sdl)
            return;
        // SDL must leave the program's signals alone.
        sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (!openOutput(*sdl)) {
            // No usable sound card: the dummy driver accepts everything, so
            // players behave the same with nothing heard.
            sdl->QuitSubSystem(SDL_INIT_AUDIO);
            sdl->SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
            if (!openOutput(*sdl)) {
                sdl->QuitSubSystem(SDL_INIT_AUDIO);
                return;
            }
        }
        opened_ = true;
        sdl->AllocateChannels(std::max<int>(8, int(used_.size())));
        const std::vector<unsigned char> tone = ToneWav(880.0, 100);
        beep_ = sdl->LoadWAV_RW(sdl->RWFromConstMem(tone.data(), int(tone.size())), 1);
        if (QCoreApplication::instance())
            qAddPostRoutine(&Audio::CloseAtExit);
    }

    static void CloseAtExit() { Get().close(); }

    void close()
    {
        if (!opened_)
            return;
        const Sdl& sdl = *Sdl::Get();
        sdl.HaltChannel(-1);
        sdl.FreeChunk(beep_);
        beep_ = nullptr;
        sdl.CloseAudio();
        sdl.QuitSubSystem(SDL_INIT_AUDIO);
        opened_ = false;
        tried_ = false;
    }

    bool tried_ = false;
    bool opened_ = false;
    std::vector<bool> used_; // channels in use; 0 is the beep's
    Mix_Chunk* beep_ = nullptr;
};

class SdlPlayer final : public MediaPlayer {
public:
    SdlPlayer(QObject* parent, Form* form) : MediaPlayer(parent), form_(form), channel_(Audio::Get().Reserve()) {}

    ~SdlPlayer() override
    {
        Stop();
        Audio::Get().Release(channel_);
    }

    int Channel() const { return channel_; }

    void Stop() override
    {
        if (pending_) {
            pending_.reset();
            if (QCoreApplication::instance())
                QCoreApplication::instance()->removeEventFilter(this);
        }
        if (!chunk_)
            return;
        // A chunk exists only once the library is loaded.
        if (Audio::Get().Opened())
            Sdl::Get()->HaltChannel(channel_);
        Sdl::Get()->FreeChunk(chunk_);
        chunk_ = nullptr;
    }

    void Open(const QString& path) override
    {
        Stop();
        // A sound opened while its window loads would hold the window back:
        // loading the library, opening the output and decoding a long file
        // cost far more than painting the window. It starts just after the
        // window's first paint instead.
        if (form_ && form_->Loading() && form_->window()) {
            defer(path);
            return;
        }
        play(path);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (!pending_ || !form_ || !form_->window()
            || (e->type() != QEvent::Paint && e->type() != QEvent::Hide) || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        // Any paint in the window (its controls may cover it whole), or the
        // window hidden before it painted.
        if (e->type() == QEvent::Paint ? widget->window() == form_->window() : widget == form_->window()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // A moment later: the event loop first sends the paint under way
            // to the screen.
            QTimer::singleShot(kStartAfterPaintMs, this, [this] { playPending(); });
        }
        return false;
    }

    void Put(Setting setting, std::int32_t, bool taken) override
    {
        if (!taken || !Audio::Get().Opened())
            return; // kept for the next Open
        if (setting == Setting::Balance)
            applyBalance();
        else
            applyVolume();
    }

private:
    void play(const QString& path)
    {
        // Paths may come with Windows separators; only regular files are
        // read, so that a special file never blocks the window.
        const QString file = QString(path).replace(u'\\', u'/');
        if (!QFileInfo(file).isFile() || !Audio::Get().Ready())
            return;
        const Sdl& sdl = *Sdl::Get();
        chunk_ = sdl.LoadWAV_RW(sdl.RWFromFile(QFile::encodeName(file).constData(), "rb"), 1);
        if (!chunk_)
            return;
        // A halted or finished channel has lost its panning: set it again
        // before the sound starts.
        applyBalance();
        applyVolume();
        if (sdl.PlayChannelTimed(channel_, chunk_, 0, -1) < 0)
            Stop();
    }

    // Waits for the window's first paint; a window only loaded, not shown,
    // plays at the next turn of the event loop, and one that never paints
    // plays a moment later all the same.
    void defer(const QString& path)
    {
        pending_ = path;
        // The first sound of the process loads the mixer library and the
        // forty-odd libraries under it: that starts now, on a thread of the
        // shared pool, while the window is built and painted, so that the
        // sound starting after the paint does not hold the window again.
        // The library is loaded once: a call on the window's thread while
        // the load runs waits for it to end.
        static std::once_flag carga;
        std::call_once(carga, [] { QThreadPool::globalInstance()->start([] { Sdl::Get(); }); });
        // Watches every widget only until the window paints.
        QCoreApplication::instance()->removeEventFilter(this);
        QCoreApplication::instance()->installEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            if (pending_ && form_ && form_->window() && !form_->window()->isVisible())
                playPending();
        });
        QTimer::singleShot(kLatestStartMs, this, [this] { playPending(); });
    }

    void playPending()
    {
        if (!pending_)
            return;
        const QString path = *pending_;
        pending_.reset();
        QCoreApplication::instance()->removeEventFilter(this);
        play(path);
    }

    static constexpr int kStartAfterPaintMs = 10;
    static constexpr int kLatestStartMs = 300;

    void applyBalance()
    {
        const Panning p = PanningFor(Balance());
        Sdl::Get()->SetPanning(channel_, Uint8(p.left), Uint8(p.right));
    }
    void applyVolume() { Sdl::Get()->Volume(channel_, ChannelVolumeFor(Volume(), MIX_MAX_VOLUME)); }

    QPointer<Form> form_;
    std::optional<QString> pending_; // opened while its window loaded
    int channel_;
    Mix_Chunk* chunk_ = nullptr;
};

PlayerFactory& factorySlot()
{
    static PlayerFactory f;
    return f;
}

} // namespace

MediaPlayer* NewMediaPlayer(Form& form)
{
    QObject* owner = form.window() ? static_cast<QObject*>(form.window()) : &form;
    if (const PlayerFactory& make = factorySlot())
        return make(owner);
    auto* player = new SdlPlayer(owner, &form);
    // Unloading the window ends its sound at once; the player itself goes
    // with the window's widgets.
    QObject::connect(&form, &Form::Closed, player, [&form, player] {
        if (!form.IsLoaded())
            player->Stop();
    });
    return player;
}

void SetPlayerFactory(PlayerFactory factory) { factorySlot() = std::move(factory); }

void PlayBeepTone() { Audio::Get().Beep(); }

namespace sdl {
bool AudioOpened() { return Audio::Get().Opened(); }
int ChannelOf(const MediaPlayer& player)
{
    auto* p = dynamic_cast<const SdlPlayer*>(&player);
    return p ? p->Channel() : -1;
}
} // namespace sdl

} // namespace kv
