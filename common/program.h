#pragma once
// One program of the course: its name (the title of its message boxes), its
// data folder, the one object of each of its window classes, the fonts its
// windows are designed with, and the rule that ends it.

#include "common/fonts.h"

#include <QList>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

class QObject;

namespace kv {

class Form;

// Marks that a handler of a window is running. Every event reaches its
// handlers inside one of these; the program's end is decided only when the
// outermost one has returned, so that a handler may unload the last window
// and then show another. `source` is what raised the event (a control, a
// menu item, a timer, the window itself): the handler is that window's.
class HandlerScope {
public:
    explicit HandlerScope(const QObject* source = nullptr);
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
    // Whether any handler is running.
    static bool Running();
};

// Marks that a message or input box is open. A handler that opens a box
// goes on, when it closes, with the controls of its window: until then the
// window refuses to unload (see HandlerWaitsInBox).
class BoxScope {
public:
    BoxScope();
    ~BoxScope();
    BoxScope(const BoxScope&) = delete;
    BoxScope& operator=(const BoxScope&) = delete;
};

// Whether a handler of `form` waits for a message or input box to close.
bool HandlerWaitsInBox(const Form& form);

class Program {
public:
    explicit Program(QString title);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    const QString& Title() const { return title_; }

    // The program whose window was loaded last (the title of message boxes
    // without one of their own).
    static Program* Current();
    static QString CurrentTitle();
    void MakeCurrent();

    // The one object of window class F, created on first use.
    template <class F> F& Get()
    {
        auto it = forms_.find(std::type_index(typeid(F)));
        if (it == forms_.end()) {
            auto form = std::make_unique<F>(*this);
            F& ref = *form;
            order_.push_back(form.get());
            forms_.emplace(std::type_index(typeid(F)), std::move(form));
            return ref;
        }
        return static_cast<F&>(*it->second);
    }
    // The object of window class F if it was ever created.
    template <class F> F* Find() const
    {
        auto it = forms_.find(std::type_index(typeid(F)));
        return it == forms_.end() ? nullptr : static_cast<F*>(it->second.get());
    }
    // Unloads window F if it exists and is loaded.
    template <class F> void Unload()
    {
        if (F* f = Find<F>())
            UnloadForm(*f);
    }

    QList<Form*> Forms() const;
    QList<Form*> LoadedForms() const;

    // Called by the forms.
    void FormLoaded(Form& f);
    // Decides the end at once, or once the running handler has returned.
    void FormUnloaded(Form& f);

    // Ends the program at once: every window disappears and no closing
    // handler runs.
    void End();
    bool Ended() const { return ended_; }
    // Run when the program ends; the default leaves the event loop.
    std::function<void()> QuitHook;
    // When true (the default) the program ends as soon as no window is left
    // loaded.
    bool EndWhenNoWindowLoaded = true;

    // "Recursos" beside the program file unless set.
    QString DataFolder() const;
    void SetDataFolder(const QString& folder) { dataFolder_ = folder; }
    QString DataPath(const QString& fileName) const;

    // The fonts its windows are designed with, which the runtime prepares
    // after start; the main menu declares them from its table.
    const std::vector<TipoDeLetra>& DesignFonts() const { return designFonts_; }
    void DeclareDesignFonts(std::vector<TipoDeLetra> tipos) { designFonts_ = std::move(tipos); }
    // Work the first open of a window would make the pupil wait for (a
    // picture it shows, decoded), which the runtime does after the fonts,
    // one task a turn of the event loop.
    const std::vector<std::function<void()>>& Preloads() const { return preloads_; }
    void DeclarePreload(std::function<void()> tarea) { preloads_.push_back(std::move(tarea)); }

    // Window classes by name, for tools that open any window.
    void DeclareWindow(const QString& name, std::function<Form&()> getter);
    template <class F> void Declare(const QString& name)
    {
        DeclareWindow(name, [this]() -> Form& { return Get<F>(); });
    }
    Form* WindowByName(const QString& name) const;
    QStringList WindowNames() const;

    // Destroys every window object (a fresh start for tests).
    void Reset();

    // From now on no program touches its windows again, and its window
    // objects outlive it: the process is ending while the toolkit tears
    // itself down under them (see RunProgram).
    static void LeaveWindowsAlone();

private:
    friend class HandlerScope;
    void UnloadForm(Form& f);
    void Quit();
    // Ends the program if no window is loaded.
    void CheckEnd();

    QString title_;
    QString dataFolder_;
    std::map<std::type_index, std::unique_ptr<Form>> forms_;
    std::vector<Form*> order_;
    std::vector<std::pair<QString, std::function<Form&()>>> names_;
    std::vector<TipoDeLetra> designFonts_;
    std::vector<std::function<void()>> preloads_;
    bool ended_ = false;
};

} // namespace kv
