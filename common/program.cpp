#include "common/program.h"

#include "common/form.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>

namespace kv {
namespace {
Program* g_current = nullptr;
int g_handlerDepth = 0;
// Programs that lost their last window while a handler was running.
std::vector<Program*>& PendingEndChecks()
{
    static std::vector<Program*> pending;
    return pending;
}

// The windows of the running handlers, outermost first (null for a
// handler of no window), and how many of them were running when each open
// box opened.
std::vector<const Form*>& HandlerForms()
{
    static std::vector<const Form*> forms;
    return forms;
}
std::vector<std::size_t>& BoxDepths()
{
    static std::vector<std::size_t> depths;
    return depths;
}

// Set once the windows are left alone; the window objects of the programs
// destroyed since then, kept to the end of the process (still reachable, so
// that they count as no leak).
bool g_windowsLeftAlone = false;
std::vector<std::unique_ptr<Form>>* g_keptForms = nullptr;

} // namespace

HandlerScope::HandlerScope(const QObject* source)
{
    ++g_handlerDepth;
    HandlerForms().push_back(FormOf(source));
}

HandlerScope::~HandlerScope()
{
    HandlerForms().pop_back();
    if (--g_handlerDepth > 0)
        return;
    // The outermost handler has returned: a program whose windows are all
    // unloaded now ends. Checking may run handlers; they start a new scope.
    std::vector<Program*> pending;
    pending.swap(PendingEndChecks());
    for (Program* p : pending)
        p->CheckEnd();
}

bool HandlerScope::Running() { return g_handlerDepth > 0; }

BoxScope::BoxScope() { BoxDepths().push_back(HandlerForms().size()); }

BoxScope::~BoxScope() { BoxDepths().pop_back(); }

bool HandlerWaitsInBox(const Form& form)
{
    if (BoxDepths().empty())
        return false;
    // Boxes close in the reverse order they opened: the last one covers
    // every handler that waits.
    const auto& forms = HandlerForms();
    const auto end = forms.begin() + std::ptrdiff_t(std::min(BoxDepths().back(), forms.size()));
    return std::find(forms.begin(), end, &form) != end;
}

Program::Program(QString title) : title_(std::move(title))
{
    QuitHook = [] { QCoreApplication::exit(0); };
    if (!g_current)
        g_current = this;
}

Program::~Program()
{
    if (g_windowsLeftAlone) {
        if (!g_keptForms)
            g_keptForms = new std::vector<std::unique_ptr<Form>>;
        for (auto& entry : forms_)
            g_keptForms->push_back(std::move(entry.second));
    } else {
        Reset();
    }
    if (g_current == this)
        g_current = nullptr;
}

Program* Program::Current() { return g_current; }

QString Program::CurrentTitle()
{
    return g_current ? g_current->Title() : QCoreApplication::applicationName();
}

void Program::MakeCurrent() { g_current = this; }

QList<Form*> Program::Forms() const
{
    return QList<Form*>(order_.begin(), order_.end());
}

QList<Form*> Program::LoadedForms() const
{
    QList<Form*> out;
    for (Form* f : order_)
        if (f->IsLoaded())
            out.append(f);
    return out;
}

void Program::FormLoaded(Form&)
{
    MakeCurrent();
    ended_ = false;
}

void Program::FormUnloaded(Form&)
{
    if (!EndWhenNoWindowLoaded || ended_ || !LoadedForms().isEmpty())
        return;
    if (!HandlerScope::Running()) {
        Quit();
        return;
    }
    auto& pending = PendingEndChecks();
    if (std::find(pending.begin(), pending.end(), this) == pending.end())
        pending.push_back(this);
}

void Program::CheckEnd()
{
    if (EndWhenNoWindowLoaded && !ended_ && LoadedForms().isEmpty())
        Quit();
}

void Program::End()
{
    if (ended_)
        return;
    ended_ = true;
    for (Form* f : order_)
        f->Destroy();
    if (QuitHook)
        QuitHook();
}

void Program::Quit()
{
    ended_ = true;
    if (QuitHook)
        QuitHook();
}

void Program::UnloadForm(Form& f) { f.Unload(); }

QString Program::DataFolder() const
{
    if (!dataFolder_.isEmpty())
        return dataFolder_;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Recursos"));
}

QString Program::DataPath(const QString& fileName) const
{
    return QDir(DataFolder()).filePath(fileName);
}

void Program::DeclareWindow(const QString& name, std::function<Form&()> getter)
{
    names_.emplace_back(name, std::move(getter));
}

Form* Program::WindowByName(const QString& name) const
{
    for (const auto& [n, getter] : names_)
        if (n == name)
            return &getter();
    return nullptr;
}

QStringList Program::WindowNames() const
{
    QStringList out;
    for (const auto& entry : names_)
        out << entry.first;
    return out;
}

void Program::LeaveWindowsAlone() { g_windowsLeftAlone = true; }

void Program::Reset()
{
    std::erase(PendingEndChecks(), this);
    for (Form* f : order_)
        f->Destroy();
    order_.clear();
    forms_.clear();
    ended_ = false;
}

} // namespace kv
