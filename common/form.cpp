/*
 * Form holds one window's state and lifetime, and FormWindow is the Qt main window it makes on
 * Load. The window sends close, key, Tab and resize events back to its form, which runs the
 * window's handlers inside a HandlerScope. Load builds the window, runs Design, applies the frame
 * and the tab order, then runs Form_Load. Unload asks Form_QueryUnload and Form_Unload first, then
 * tears the window down and deletes it later. Handlers run only while form_.window() is still that
 * window, so a window being torn down runs no more of them. The controls' TabIndex values decide
 * the focus chain.
 */
#include "common/form.h"

#include "common/keyrouter.h"
#include "common/keys.h"
#include "common/program.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

namespace kv {

// A Form answers for itself; any other object is traced up its parents to the first FormWindow,
// whose form is returned, or null when there is none.
const Form* FormOf(const QObject* source)
{
    if (auto* form = qobject_cast<const Form*>(source))
        return form;
    for (const QObject* o = source; o; o = o->parent())
        if (auto* fw = qobject_cast<const FormWindow*>(o))
            return &fw->form();
    return nullptr;
}

// An object inside a FormWindow may run a handler only while that window is its form's current
// one. After tearDown sets window_ to null, a control of the old window, which is deleted later,
// runs nothing. Objects outside every FormWindow are not held back.
bool HandlerMayRun(const QObject* source)
{
    for (const QObject* o = source; o; o = o->parent())
        if (auto* fw = qobject_cast<const FormWindow*>(o))
            return fw->form().window() == fw;
    return true;
}

// =========================================================== FormWindow

FormWindow::FormWindow(Form& form) : form_(form)
{
    // client_ is the inner area under the menu bar; the form's back colour and font go on it.
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);
    // Only controls take the focus: the window itself never stands in the
    // tab order. It gets the keys while no control has the focus.
    setFocusPolicy(Qt::NoFocus);
    client_->setFocusPolicy(Qt::NoFocus);
    // Closing never deletes the window: closeEvent hands the choice to the form, which decides
    // through Unload.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

bool FormWindow::event(QEvent* e)
{
    // Reached when no control has the focus, or when the control with the
    // focus let an access key through.
    if (e->type() == QEvent::ShortcutOverride && form_.window() == this
        && form_.claimAccessKey(static_cast<QKeyEvent*>(e)))
        return true;
    // Other events, and keys that the form does not claim as an access key, take Qt's usual path.
    return QMainWindow::event(e);
}

// Every Tab and Shift+Tab of the window's widgets ends here.
bool FormWindow::focusNextPrevChild(bool next)
{
    // A window already detached from its form moves the focus the Qt way. Otherwise the form walks
    // its own tab order, and the move is always reported as done.
    if (form_.window() != this)
        return QMainWindow::focusNextPrevChild(next);
    form_.FocusNextControl(next);
    return true;
}

void FormWindow::closeEvent(QCloseEvent* e)
{
    // closeRequested ignores the event, so the window stays until Unload tears it down.
    form_.closeRequested(e);
}

// The window itself gets the keys only while no control has the focus;
// keys that a control left unprocessed stop here.
void FormWindow::keyPressEvent(QKeyEvent* e)
{
    // While another widget holds the focus, the key goes neither to the form's router nor to
    // QMainWindow.
    if (QWidget* f = focusWidget(); f && f != this)
        return;
    // Keys that the form's router does not take go on to QMainWindow.
    if (!form_.routeKey(this, e))
        QMainWindow::keyPressEvent(e);
}

void FormWindow::keyReleaseEvent(QKeyEvent* e)
{
    // Auto-repeat releases are dropped, so Form_KeyUp runs once for each real release.
    if (e->isAutoRepeat())
        return;
    if (QWidget* f = focusWidget(); f && f != this)
        return;
    int code = KeyCodeOf(*e);
    // Form_KeyUp runs only for the form's current window.
    if (form_.window() != this)
        return;
    HandlerScope scope(this);
    form_.Form_KeyUp(code, ShiftStateOf(e->modifiers()));
}

void FormWindow::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    // The layout is activated first so that its geometry is applied before Form_Resize runs;
    // hidden or detached windows run no handler.
    if (isVisible() && form_.window() == this) {
        if (QLayout* l = layout())
            l->activate();
        HandlerScope scope(this);
        form_.Form_Resize();
    }
}

// ================================================================= Form

Form::Form(Program& program) : program_(program) {}

void Form::clearArrays()
{
    // Empties every control and menu array. Both Load and tearDown call it, so no array keeps
    // elements of an old window.
    for (ControlArrayBase* a : arrays_)
        a->Clear();
    for (MenuArray* a : menuArrays_)
        a->Clear();
}

Form::~Form()
{
    // Destroy tears the window down without asking the handlers whether it may close.
    Destroy();
}

QWidget* Form::client() const { return window_ ? window_->client() : nullptr; }

void Form::Load()
{
    // Loading twice does nothing: an existing window keeps its controls and its state.
    if (window_)
        return;
    window_ = new FormWindow(*this);
    window_->setObjectName(metaObject()->className());
    router_ = new KeyRouter(*this, window_);
    // The per-window state is reset before Design, so a form loaded again starts as its design
    // says, with a sizable frame and all three buttons.
    controls_.clear();
    clearArrays();
    hasMenu_ = false;
    modal_ = false;
    // A window loaded afresh opens centred again; hiding and showing it
    // keeps its place.
    everShown_ = false;
    borderStyle_ = BorderSizable;
    controlBox_ = maxButton_ = minButton_ = true;
    window_->setFont(DesignFont());
    SetBackColor(back_);
    clientSizeWithoutMenu_ = false;
    // Design may call SetClientSize before it makes its menus; that call records
    // clientSizeWithoutMenu_, and the size is applied again below with the menu bar's height
    // added.
    Design();
    // The client size is the area under the menu bar, whether the design
    // sets it before or after making its menus.
    if (clientSizeWithoutMenu_ && hasMenu_)
        SetClientSize(clientWidthTwips_, innerHeightTwips_);
    // The frame and the tab order are applied after Design, which sets the border style and the
    // controls' TabIndex values.
    applyFrame();
    ApplyTabOrder();
    program_.FormLoaded(*this);
    HandlerScope scope(this);
    // Sets loading_ while Form_Load runs and clears it on the way out, even when an exception
    // leaves.
    struct Loading {
        bool& on;
        explicit Loading(bool& flag) : on(flag) { on = true; }
        ~Loading() { on = false; }
    } loading(loading_);
    Form_Load();
}

bool Form::Unload(int mode)
{
    // Unloading when there is no window, or again from inside tearDown, does nothing and reports
    // success.
    if (!window_ || unloading_)
        return true;
    // A handler of the window waits in a message or input box and goes on
    // with its controls when the box closes: the window stays until then.
    if (HandlerWaitsInBox(*this))
        return false;
    HandlerScope scope(this);
    int cancel = 0;
    // Either handler may set cancel, or unload the window itself (window_ is then null). The
    // result is true only when the window is gone; for example, cancel = 1 with the window still
    // there returns false.
    Form_QueryUnload(cancel, mode);
    if (cancel || !window_)
        return !window_;
    Form_Unload(cancel);
    if (cancel || !window_)
        return !window_;
    // unloading_ guards the tear-down against running again. Closed is emitted and the program is
    // told only once the window is gone.
    unloading_ = true;
    tearDown();
    unloading_ = false;
    emit Closed();
    program_.FormUnloaded(*this);
    return true;
}

void Form::Destroy()
{
    if (!window_)
        return;
    // Unlike Unload, no handler is asked and FormUnloaded is not called; only Closed is emitted.
    tearDown();
    emit Closed();
}

// Stops the timers and removes the window and its controls; the controls are
// deleted later because this often runs inside one of their handlers.
void Form::tearDown()
{
    FormWindow* w = window_;
    // The timers stop first, so none fires into a window that is about to go.
    for (Timer* t : w->findChildren<Timer*>())
        t->SetEnabled(false);
    // window_ is cleared before the window is hidden, so HandlerMayRun is already false for its
    // objects in any events the hide raises.
    window_ = nullptr;
    router_ = nullptr;
    modal_ = false;
    clearArrays();
    controls_.clear();
    w->hide();
    w->deleteLater();
}

void Form::closeRequested(QCloseEvent* e)
{
    // The close itself is ignored; Unload with FormControlMenu decides, and hides and deletes the
    // window when it goes ahead.
    e->ignore();
    HandlerScope scope(this);
    Unload(FormControlMenu);
}

void Form::Show(int mode)
{
    // Show loads a form that is not loaded. If Load leaves no window (Form_Load unloaded it, for
    // instance), nothing is shown.
    if (!window_)
        Load();
    if (!window_)
        return;
    // A window that is already visible is only brought to the front: Form_Activate does not run
    // again and its modality stays as it was.
    if (window_->isVisible()) {
        window_->raise();
        window_->activateWindow();
        return;
    }
    modal_ = mode == Modal;
    window_->setWindowModality(modal_ ? Qt::ApplicationModal : Qt::NonModal);
    // The window is centred only on its first show after each Load; hiding it and showing it again
    // keeps its place.
    if (!everShown_) {
        everShown_ = true;
        CenterOnScreen();
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
    // Form_Activate may unload or reload the form, so the modal run starts only if the same window
    // is still the form's.
    QPointer<FormWindow> w(window_);
    {
        HandlerScope scope(this);
        Form_Activate();
    }
    if (modal_ && w && w == window_)
        modalRunner()(*this);
}

void Form::Hide()
{
    if (!window_ || !window_->isVisible())
        return;
    window_->hide();
    // Hiding ends the modal state and emits Closed, though the form stays loaded.
    modal_ = false;
    emit Closed();
}

bool Form::Visible() const { return window_ && window_->isVisible(); }

QString Form::Caption() const { return window_ ? window_->windowTitle() : QString(); }

void Form::SetCaption(const QString& caption)
{
    if (window_)
        window_->setWindowTitle(caption);
}

// Positions are twips outside and pixels on the window, converted by Tw and Px.
int Form::Left() const { return window_ ? Tw(window_->x()) : 0; }
int Form::Top() const { return window_ ? Tw(window_->y()) : 0; }
void Form::SetLeft(int t) { if (window_) window_->move(Px(t), window_->y()); }
void Form::SetTop(int t) { if (window_) window_->move(window_->x(), Px(t)); }

int Form::ScaleWidth() const { return window_ ? Tw(window_->width()) : 0; }

int Form::ScaleHeight() const
{
    if (!window_)
        return 0;
    // Before the window shows, the client height last set is returned as given rather than
    // measured.
    if (innerHeightTwips_ > 0 && !window_->isVisible())
        return innerHeightTwips_;
    // Once the window shows, the menu bar's hinted height is taken off the window's height.
    const int menu = hasMenu_ && window_->menuBar() ? window_->menuBar()->sizeHint().height() : 0;
    return Tw(window_->height() - menu);
}

int Form::Width() const { return ScaleWidth() + FrameWidthTwips; }
// The outer size adds the frame constants in twips, and for the height also the menu bar's twips
// when the form has one.
int Form::Height() const { return ScaleHeight() + FrameHeightTwips + (hasMenu_ ? MenuBarTwips : 0); }

void Form::SetClientSize(int widthTwips, int heightTwips)
{
    if (!window_)
        return;
    // Kept so that Load can apply the size again once the menus exist, and so that ScaleHeight can
    // answer before the window shows.
    innerHeightTwips_ = heightTwips;
    clientWidthTwips_ = widthTwips;
    clientSizeWithoutMenu_ = !hasMenu_;
    // The window's height includes the menu bar, so the client area of heightTwips lies below it:
    // Px(heightTwips) plus the bar's pixels.
    const int menu = hasMenu_ ? window_->menuBar()->sizeHint().height() : 0;
    const QSize size(Px(widthTwips), Px(heightTwips) + menu);
    // The fixed border styles get a fixed size; the others are only resized.
    if (borderStyle_ == BorderFixedSingle || borderStyle_ == BorderFixedDialog || borderStyle_ == BorderFixedToolWindow)
        window_->setFixedSize(size);
    else
        window_->resize(size);
}

void Form::SetBorderStyle(int style)
{
    borderStyle_ = style;
    // As in the designer: a dialog frame comes without maximise and
    // minimise buttons.
    if (style == BorderFixedDialog || style == BorderFixedToolWindow || style == BorderSizableToolWindow)
        maxButton_ = minButton_ = false;
    applyFrame();
}

void Form::SetControlBox(bool on)
{
    controlBox_ = on;
    applyFrame();
}

void Form::SetMaxButton(bool on)
{
    maxButton_ = on;
    applyFrame();
}

void Form::SetMinButton(bool on)
{
    minButton_ = on;
    applyFrame();
}

void Form::applyFrame()
{
    if (!window_)
        return;
    // The frame style picks the window type, and the control box and the buttons add their hints.
    // For example, BorderFixedDialog with a control box gives Qt::Dialog with the title, system
    // menu and close hints, and no maximise or minimise hint, since SetBorderStyle cleared those.
    Qt::WindowFlags flags = Qt::Window;
    if (borderStyle_ == BorderFixedDialog)
        flags = Qt::Dialog;
    else if (borderStyle_ == BorderFixedToolWindow || borderStyle_ == BorderSizableToolWindow)
        flags = Qt::Tool;
    if (borderStyle_ == BorderNone) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (controlBox_) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (maxButton_)
                flags |= Qt::WindowMaximizeButtonHint;
            if (minButton_)
                flags |= Qt::WindowMinimizeButtonHint;
        }
    }
    const bool fixed = borderStyle_ == BorderFixedSingle || borderStyle_ == BorderFixedDialog
        || borderStyle_ == BorderFixedToolWindow;
    if (fixed)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    // Setting window flags hides a widget in Qt, so a visible window is shown again; flags equal
    // to the present ones are not set at all.
    if (window_->windowFlags() != flags) {
        const bool visible = window_->isVisible();
        window_->setWindowFlags(flags);
        if (visible)
            window_->show();
    }
    if (fixed) {
        // The fixed styles freeze the present size; the other styles drop any fixed limits left by
        // an earlier fixed style.
        window_->setFixedSize(window_->size());
    } else {
        window_->setMinimumSize(0, 0);
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

// Before Load there is no client area, so the design font is returned.
QFont Form::Font() const { return window_ ? window_->client()->font() : DesignFont(); }

void Form::SetFont(const QFont& f)
{
    // On the inner area, so that the menu bar keeps the system's font.
    if (window_)
        window_->client()->setFont(f);
}

void Form::SetWidth(int twips)
{
    // The client width is the outer width minus the frame, and never below 0.
    if (window_)
        SetClientSize(std::max(0, twips - FrameWidthTwips), ScaleHeight());
}

void Form::SetHeight(int twips)
{
    // The client height is the outer height minus the frame and any menu bar, and never below 0.
    if (window_)
        SetClientSize(ScaleWidth(), std::max(0, twips - FrameHeightTwips - (hasMenu_ ? MenuBarTwips : 0)));
}

void Form::CenterOnScreen()
{
    // Moving a window clears its maximised or minimised state.
    if (!window_ || WindowState() != Normal)
        return;
    // The primary screen stands in when the window reports no screen.
    QScreen* s = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect area = s->availableGeometry();
    const QSize size = window_->frameGeometry().size();
    // The frame size, title bar included, is centred in the work area; std::max puts an oversized
    // window at the area's edge. For example, with an area 1920 pixels wide and a frame 2000 wide,
    // x is area.x().
    window_->move(area.x() + std::max(0, (area.width() - size.width()) / 2),
                  area.y() + std::max(0, (area.height() - size.height()) / 2));
}

int Form::ScreenWorkHeight() const
{
    if (!window_)
        return 0;
    QScreen* s = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
    return s ? Tw(s->availableGeometry().height()) : 0;
}

int Form::WindowState() const
{
    if (!window_)
        return Normal;
    // Maximized is tested first, so a state with both bits set reads as Maximized.
    if (window_->windowState() & Qt::WindowMaximized)
        return Maximized;
    if (window_->windowState() & Qt::WindowMinimized)
        return Minimized;
    return Normal;
}

void Form::SetWindowState(int state)
{
    if (!window_)
        return;
    window_->setWindowState(state == Maximized ? Qt::WindowMaximized
                            : state == Minimized ? Qt::WindowMinimized
                                                 : Qt::WindowNoState);
}

void Form::SetBackColor(OleColor c)
{
    back_ = c;
    if (!window_)
        return;
    // The colour goes on the client area's palette; back_ keeps it so that Load applies it to each
    // new window.
    QPalette pal = window_->client()->palette();
    pal.setColor(QPalette::Window, ToQColor(c));
    window_->client()->setPalette(pal);
}

Control* Form::ActiveControl() const
{
    if (!window_)
        return nullptr;
    QWidget* f = window_->focusWidget();
    if (!f)
        return nullptr;
    Control* c = Control::Of(f);
    // The focus widget is mapped to its control, which counts only when that control's widget lies
    // in this very window.
    return c && c->widget()->window() == window_ ? c : nullptr;
}

QMenuBar* Form::MenuBar()
{
    if (!window_)
        return nullptr;
    // Asking for the bar marks the form as having a menu, which ScaleHeight, Height and
    // SetClientSize then take into account.
    hasMenu_ = true;
    return window_->menuBar();
}

MenuItem* Form::NewMenu(const QString& name, const QString& caption)
{
    QMenuBar* bar = MenuBar();
    // Null when no window is loaded; NewItem likewise gives null when there is no parent item.
    return bar ? new MenuItem(bar, name, caption) : nullptr;
}

MenuItem* Form::NewItem(MenuItem* parentItem, const QString& name, const QString& caption, const QString& shortcut)
{
    return parentItem ? new MenuItem(parentItem, name, caption, shortcut) : nullptr;
}

Timer* Form::NewTimer(const QString& name, int interval, bool enabled)
{
    if (!window_)
        return nullptr;
    // The timer is a child of the window, so tearDown finds and stops it and it goes with the
    // window.
    auto* t = new Timer(window_);
    t->Name = name;
    t->setObjectName(name);
    t->SetEnabled(enabled);
    t->SetInterval(interval);
    return t;
}

void Form::Register(Control* c)
{
    // Without a loaded window (router_ is null), nothing is registered.
    if (!router_ || !c)
        return;
    // Control arrays register the elements that New has registered already.
    if (std::find(controls_.begin(), controls_.end(), c->widget()) != controls_.end())
        return;
    controls_.emplace_back(c->widget());
    // The control is placed in the window, its focus widget's keys are filtered through the form's
    // KeyRouter, and its widget is shown.
    c->PlacedIn(window_);
    if (QWidget* fw = c->focusWidget())
        fw->installEventFilter(router_);
    c->widget()->show();
}

std::vector<Control*> Form::Controls() const
{
    std::vector<Control*> out;
    // Entries whose widget is gone, or that are not Controls, are skipped.
    for (const auto& w : controls_)
        if (w)
            if (auto* c = dynamic_cast<Control*>(w.data()))
                out.push_back(c);
    return out;
}

int Form::HighestTabIndex() const
{
    int highest = 0;
    // The result is 0 when there are no controls.
    for (const auto& w : controls_)
        if (const auto* c = w ? dynamic_cast<const Control*>(w.data()) : nullptr)
            highest = std::max(highest, c->TabIndex);
    return highest;
}

void Form::MoveToEndOfTabOrder(const std::vector<Control*>& controls)
{
    // Each one goes after the last of all, the ones placed before it too.
    int last = HighestTabIndex();
    // For example, with a highest TabIndex of 4 and controls {a, b}, a gets 5 and b gets 6; null
    // entries use up no number.
    for (Control* c : controls)
        if (c)
            c->TabIndex = ++last;
}

void Form::PlaceLabelBefore(Control* label, Control* box)
{
    if (!label || !box || label == box)
        return;
    // The same set of TabIndex values is kept, and only which control holds each one changes. For
    // example, [box 0, x 1, label 2] becomes [label, box, x], which take 0, 1 and 2.
    const std::vector<Control*> before = TabOrder();
    std::vector<Control*> after = before;
    std::erase(after, label);
    const auto at = std::find(after.begin(), after.end(), box);
    // Nothing changes unless the label stood in the order exactly once and the box is in it.
    if (at == after.end() || after.size() + 1 != before.size())
        return;
    after.insert(at, label);
    std::vector<int> positions;
    positions.reserve(before.size());
    for (Control* c : before)
        positions.push_back(c->TabIndex);
    for (std::size_t i = 0; i < after.size(); ++i)
        after[i]->TabIndex = positions[i];
}

std::vector<Control*> Form::TabOrder() const
{
    std::vector<Control*> list;
    for (Control* c : Controls())
        if (c->HasTabIndex())
            list.push_back(c);
    // stable_sort keeps controls with equal TabIndex values in the order they were registered.
    std::stable_sort(list.begin(), list.end(), [](Control* a, Control* b) { return a->TabIndex < b->TabIndex; });
    return list;
}

void Form::ApplyTabOrder()
{
    std::vector<Control*> list;
    // Only controls whose focus widget can take the focus are chained; Qt's setTabOrder then links
    // each one to the next.
    for (Control* c : TabOrder())
        if (QWidget* fw = c->focusWidget(); fw && fw->focusPolicy() != Qt::NoFocus)
            list.push_back(c);
    for (std::size_t i = 1; i < list.size(); ++i)
        QWidget::setTabOrder(list[i - 1]->focusWidget(), list[i]->focusWidget());
}

void Form::MoveInTabOrder(Control* c, int n)
{
    std::vector<Control*> list = TabOrder();
    const auto it = std::find(list.begin(), list.end(), c);
    // A control outside the order just gets n, at least 0, as its TabIndex, and the Qt chain is
    // left as it was.
    if (it == list.end()) {
        c->TabIndex = std::max(0, n);
        return;
    }
    list.erase(it);
    // n is clamped to the list, then every control is renumbered from 0. For example, indices 3, 7
    // and 9 with the third moved to 0 become 0 for it, and 1 and 2 for the others.
    const auto at = std::size_t(std::clamp(n, 0, int(list.size())));
    list.insert(list.begin() + std::ptrdiff_t(at), c);
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i]->TabIndex = int(i);
    ApplyTabOrder();
}

} // namespace kv
