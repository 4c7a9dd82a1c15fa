#include "common/form.h"

#include "common/keys.h"
#include "common/program.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

namespace kv {

bool HandlerMayRun(const QObject* source)
{
    for (const QObject* o = source; o; o = o->parent())
        if (auto* fw = qobject_cast<const FormWindow*>(o))
            return fw->form().window() == fw;
    return true;
}

// ============================================================ KeyRouter
// Sits in front of every control of a window: keys go through the window's
// key handlers (with KeyPreview) and the control's, in the order
// KeyDown -> KeyPress -> the control's own processing -> KeyUp; focus and
// validation events are raised on the way, and the window's access keys win
// over the menu bar's.
class KeyRouter : public QObject {
public:
    KeyRouter(Form& form, QObject* parent) : QObject(parent), form_(form) {}

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        switch (ev->type()) {
        case QEvent::ShortcutOverride:
            return form_.claimAccessKey(static_cast<QKeyEvent*>(ev));
        case QEvent::KeyPress:
            return form_.routeKey(obj, static_cast<QKeyEvent*>(ev));
        case QEvent::KeyRelease: {
            auto* ke = static_cast<QKeyEvent*>(ev);
            if (ke->isAutoRepeat())
                return false;
            int code = KeyCodeOf(*ke);
            const int shift = ShiftStateOf(ke->modifiers());
            QPointer<QObject> alive(obj);
            HandlerScope scope;
            if (form_.KeyPreview && form_.window())
                form_.Form_KeyUp(code, shift);
            if (Control* c = alive ? Control::Of(obj) : nullptr)
                c->Fire(c->KeyUp, code, shift);
            return !alive;
        }
        case QEvent::FocusIn: {
            const auto reason = static_cast<QFocusEvent*>(ev)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                return false;
            if (Control* c = Control::Of(obj))
                c->Fire(c->GotFocus);
            return false;
        }
        case QEvent::FocusOut: {
            const auto reason = static_cast<QFocusEvent*>(ev)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                return false;
            Control* c = Control::Of(obj);
            if (!c)
                return false;
            QPointer<QObject> alive(obj);
            QWidget* next = QApplication::focusWidget();
            Control* target = next ? Control::Of(next) : nullptr;
            HandlerScope scope;
            if (c->Validate && (!target || target->CausesValidation) && next
                && next->window() == static_cast<QWidget*>(obj)->window()) {
                bool cancel = false;
                c->Fire(c->Validate, cancel);
                if (cancel && alive) {
                    // The focus stays in the control that refused to let go.
                    QPointer<QWidget> back(static_cast<QWidget*>(obj));
                    QMetaObject::invokeMethod(
                        back, [back] { if (back) back->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
                    return false;
                }
            }
            if (alive)
                c->Fire(c->LostFocus);
            return false;
        }
        default:
            return false;
        }
    }

private:
    Form& form_;
};

// =========================================================== FormWindow

FormWindow::FormWindow(Form& form) : form_(form)
{
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);
    // Only controls take the focus: the window itself never stands in the
    // tab order. It gets the keys while no control has the focus.
    setFocusPolicy(Qt::NoFocus);
    client_->setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

bool FormWindow::event(QEvent* e)
{
    // Reached when no control has the focus, or when the control with the
    // focus let an access key through.
    if (e->type() == QEvent::ShortcutOverride && form_.window() == this
        && form_.claimAccessKey(static_cast<QKeyEvent*>(e)))
        return true;
    return QMainWindow::event(e);
}

// Every Tab and Shift+Tab of the window's widgets ends here.
bool FormWindow::focusNextPrevChild(bool next)
{
    if (form_.window() != this)
        return QMainWindow::focusNextPrevChild(next);
    form_.FocusNextControl(next);
    return true;
}

void FormWindow::closeEvent(QCloseEvent* e)
{
    form_.closeRequested(e);
}

// The window itself gets the keys only while no control has the focus;
// keys that a control left unprocessed stop here.
void FormWindow::keyPressEvent(QKeyEvent* e)
{
    if (QWidget* f = focusWidget(); f && f != this)
        return;
    if (!form_.routeKey(this, e))
        QMainWindow::keyPressEvent(e);
}

void FormWindow::keyReleaseEvent(QKeyEvent* e)
{
    if (e->isAutoRepeat())
        return;
    if (QWidget* f = focusWidget(); f && f != this)
        return;
    int code = KeyCodeOf(*e);
    if (form_.window() != this)
        return;
    HandlerScope scope;
    form_.Form_KeyUp(code, ShiftStateOf(e->modifiers()));
}

void FormWindow::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    if (isVisible() && form_.window() == this) {
        if (QLayout* l = layout())
            l->activate();
        HandlerScope scope;
        form_.Form_Resize();
    }
}

// ===================================================== ControlArrayBase

ControlArrayBase::ControlArrayBase(Form* owner, QString name) : owner_(owner), name_(std::move(name))
{
    if (owner_)
        owner_->registerArray(this);
}

Control* ControlArrayBase::at(int index) const
{
    auto it = items_.find(index);
    if (it == items_.end() || !it->second)
        return nullptr;
    return dynamic_cast<Control*>(it->second.data());
}

bool ControlArrayBase::Exists(int index) const { return at(index) != nullptr; }

std::vector<int> ControlArrayBase::Indexes() const
{
    std::vector<int> out;
    for (const auto& [i, w] : items_)
        if (w)
            out.push_back(i);
    return out;
}

int ControlArrayBase::LBound() const
{
    const auto ix = Indexes();
    return ix.empty() ? 0 : ix.front();
}

int ControlArrayBase::UBound() const
{
    const auto ix = Indexes();
    return ix.empty() ? -1 : ix.back();
}

int ControlArrayBase::Count() const { return int(Indexes().size()); }

void ControlArrayBase::bind(Control* c, int index)
{
    c->Index = index;
    c->Name = name_;
    c->widget()->setObjectName(QStringLiteral("%1(%2)").arg(name_).arg(index));
    c->Click = [this, index] { if (Click) Click(index); };
    c->DblClick = [this, index] { if (DblClick) DblClick(index); };
    c->Change = [this, index] { if (Change) Change(index); };
    c->GotFocus = [this, index] { if (GotFocus) GotFocus(index); };
    c->LostFocus = [this, index] { if (LostFocus) LostFocus(index); };
    c->Validate = [this, index](bool& cancel) { if (Validate) Validate(index, cancel); };
    c->KeyDown = [this, index](int& k, int s) { if (KeyDown) KeyDown(index, k, s); };
    c->KeyPress = [this, index](int& k) { if (KeyPress) KeyPress(index, k); };
    c->KeyUp = [this, index](int& k, int s) { if (KeyUp) KeyUp(index, k, s); };
    c->MouseDown = [this, index](int b, int s, double x, double y) { if (MouseDown) MouseDown(index, b, s, x, y); };
    c->MouseUp = [this, index](int b, int s, double x, double y) { if (MouseUp) MouseUp(index, b, s, x, y); };
    c->MouseMove = [this, index](int b, int s, double x, double y) { if (MouseMove) MouseMove(index, b, s, x, y); };
}

void ControlArrayBase::adopt(int index, Control* c)
{
    bind(c, index);
    items_[index] = c->widget();
    if (owner_)
        owner_->Register(c);
}

void ControlArrayBase::Load(int index)
{
    if (Exists(index) || index < 0)
        return;
    Control* model = at(LBound());
    if (!model)
        return;
    Control* c = model->CloneInto(model->widget()->parentWidget());
    c->widget()->hide();
    int maxTab = 0;
    if (owner_)
        for (Control* other : owner_->Controls())
            maxTab = std::max(maxTab, other->TabIndex);
    c->TabIndex = maxTab + 1;
    adopt(index, c);
    if (owner_)
        owner_->ApplyTabOrder();
}

void ControlArrayBase::Unload(int index)
{
    auto it = items_.find(index);
    if (it == items_.end())
        return;
    if (Control* c = at(index))
        c->Removed();
    if (QWidget* w = it->second) {
        // The window no longer counts it among its controls (tab order,
        // default buttons) while its deletion is pending.
        if (owner_)
            std::erase_if(owner_->controls_, [w](const QPointer<QWidget>& c) { return c == w; });
        w->hide();
        w->setParent(nullptr);
        w->deleteLater();
    }
    items_.erase(it);
    if (owner_)
        owner_->ApplyTabOrder();
}

void ControlArrayBase::Clear() { items_.clear(); }

// ================================================================= Form

Form::Form(Program& program) : program_(program) {}

void Form::clearArrays()
{
    for (ControlArrayBase* a : arrays_)
        a->Clear();
    for (MenuArray* a : menuArrays_)
        a->Clear();
}

Form::~Form()
{
    Destroy();
}

QWidget* Form::client() const { return window_ ? window_->client() : nullptr; }

void Form::Load()
{
    if (window_)
        return;
    window_ = new FormWindow(*this);
    window_->setObjectName(metaObject()->className());
    router_ = new KeyRouter(*this, window_);
    controls_.clear();
    clearArrays();
    hasMenu_ = false;
    modal_ = false;
    borderStyle_ = BorderSizable;
    controlBox_ = maxButton_ = minButton_ = true;
    window_->setFont(DesignFont());
    SetBackColor(back_);
    Design();
    applyFrame();
    ApplyTabOrder();
    program_.FormLoaded(*this);
    HandlerScope scope;
    Form_Load();
}

bool Form::Unload(int mode)
{
    if (!window_ || unloading_)
        return true;
    HandlerScope scope;
    int cancel = 0;
    Form_QueryUnload(cancel, mode);
    if (cancel || !window_)
        return !window_;
    Form_Unload(cancel);
    if (cancel || !window_)
        return !window_;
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
    tearDown();
    emit Closed();
}

// Stops the timers and removes the window and its controls; the controls are
// deleted later because this often runs inside one of their handlers.
void Form::tearDown()
{
    FormWindow* w = window_;
    for (Timer* t : w->findChildren<Timer*>())
        t->SetEnabled(false);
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
    e->ignore();
    HandlerScope scope;
    Unload(FormControlMenu);
}

void Form::Show(int mode)
{
    if (!window_)
        Load();
    if (!window_)
        return;
    if (window_->isVisible()) {
        window_->raise();
        window_->activateWindow();
        return;
    }
    modal_ = mode == Modal;
    window_->setWindowModality(modal_ ? Qt::ApplicationModal : Qt::NonModal);
    if (!everShown_) {
        everShown_ = true;
        CenterOnScreen();
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
    QPointer<FormWindow> w(window_);
    {
        HandlerScope scope;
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

int Form::Left() const { return window_ ? Tw(window_->x()) : 0; }
int Form::Top() const { return window_ ? Tw(window_->y()) : 0; }
void Form::SetLeft(int t) { if (window_) window_->move(Px(t), window_->y()); }
void Form::SetTop(int t) { if (window_) window_->move(window_->x(), Px(t)); }

int Form::ScaleWidth() const { return window_ ? Tw(window_->width()) : 0; }

int Form::ScaleHeight() const
{
    if (!window_)
        return 0;
    if (innerHeightTwips_ > 0 && !window_->isVisible())
        return innerHeightTwips_;
    const int menu = hasMenu_ && window_->menuBar() ? window_->menuBar()->sizeHint().height() : 0;
    return Tw(window_->height() - menu);
}

int Form::Width() const { return ScaleWidth() + FrameWidthTwips; }
int Form::Height() const { return ScaleHeight() + FrameHeightTwips + (hasMenu_ ? MenuBarTwips : 0); }

void Form::SetClientSize(int widthTwips, int heightTwips)
{
    if (!window_)
        return;
    innerHeightTwips_ = heightTwips;
    const int menu = hasMenu_ ? window_->menuBar()->sizeHint().height() : 0;
    const QSize size(Px(widthTwips), Px(heightTwips) + menu);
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
    if (window_->windowFlags() != flags) {
        const bool visible = window_->isVisible();
        window_->setWindowFlags(flags);
        if (visible)
            window_->show();
    }
    if (fixed) {
        window_->setFixedSize(window_->size());
    } else {
        window_->setMinimumSize(0, 0);
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

QFont Form::Font() const { return window_ ? window_->client()->font() : DesignFont(); }

void Form::SetFont(const QFont& f)
{
    // On the inner area, so that the menu bar keeps the system's font.
    if (window_)
        window_->client()->setFont(f);
}

void Form::SetWidth(int twips)
{
    if (window_)
        SetClientSize(std::max(0, twips - FrameWidthTwips), ScaleHeight());
}

void Form::SetHeight(int twips)
{
    if (window_)
        SetClientSize(ScaleWidth(), std::max(0, twips - FrameHeightTwips - (hasMenu_ ? MenuBarTwips : 0)));
}

void Form::CenterOnScreen()
{
    // Moving a window clears its maximised or minimised state.
    if (!window_ || WindowState() != Normal)
        return;
    QScreen* s = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect area = s->availableGeometry();
    const QSize size = window_->frameGeometry().size();
    window_->move(area.x() + std::max(0, (area.width() - size.width()) / 2),
                  area.y() + std::max(0, (area.height() - size.height()) / 2));
}

int Form::WindowState() const
{
    if (!window_)
        return Normal;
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
    return c && c->widget()->window() == window_ ? c : nullptr;
}

QMenuBar* Form::MenuBar()
{
    if (!window_)
        return nullptr;
    hasMenu_ = true;
    return window_->menuBar();
}

MenuItem* Form::NewMenu(const QString& name, const QString& caption)
{
    QMenuBar* bar = MenuBar();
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
    auto* t = new Timer(window_);
    t->Name = name;
    t->setObjectName(name);
    t->SetEnabled(enabled);
    t->SetInterval(interval);
    return t;
}

void Form::Register(Control* c)
{
    if (!router_ || !c)
        return;
    // Control arrays register the elements that New has registered already.
    if (std::find(controls_.begin(), controls_.end(), c->widget()) != controls_.end())
        return;
    controls_.emplace_back(c->widget());
    c->PlacedIn(window_);
    if (QWidget* fw = c->focusWidget())
        fw->installEventFilter(router_);
    c->widget()->show();
}

std::vector<Control*> Form::Controls() const
{
    std::vector<Control*> out;
    for (const auto& w : controls_)
        if (w)
            if (auto* c = dynamic_cast<Control*>(w.data()))
                out.push_back(c);
    return out;
}

std::vector<Control*> Form::TabOrder() const
{
    std::vector<Control*> list;
    for (Control* c : Controls())
        if (c->HasTabIndex())
            list.push_back(c);
    std::stable_sort(list.begin(), list.end(), [](Control* a, Control* b) { return a->TabIndex < b->TabIndex; });
    return list;
}

void Form::ApplyTabOrder()
{
    std::vector<Control*> list;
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
    if (it == list.end()) {
        c->TabIndex = std::max(0, n);
        return;
    }
    list.erase(it);
    const auto at = std::size_t(std::clamp(n, 0, int(list.size())));
    list.insert(list.begin() + std::ptrdiff_t(at), c);
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i]->TabIndex = int(i);
    ApplyTabOrder();
}

namespace {

// Of option buttons that share a container, Tab stops only at the selected
// one (at each of them while none is selected).
bool SkippedOptionButton(Control* c)
{
    auto* o = dynamic_cast<OptionButton*>(c);
    if (!o || o->Value())
        return false;
    for (QObject* sibling : o->parent()->children())
        if (auto* other = qobject_cast<OptionButton*>(sibling); other && other != o && other->Value())
            return true;
    return false;
}

// The position of the control with the focus in `order`, or where it would
// stand by its tab position when it is not there.
std::ptrdiff_t PositionOf(const std::vector<Control*>& order, Control* current, bool forward)
{
    if (!current)
        return forward ? -1 : std::ptrdiff_t(order.size());
    const auto it = std::find(order.begin(), order.end(), current);
    if (it != order.end())
        return it - order.begin();
    std::ptrdiff_t i = 0;
    while (i < std::ptrdiff_t(order.size()) && order[std::size_t(i)]->TabIndex <= current->TabIndex)
        ++i;
    return forward ? i - 1 : i;
}

} // namespace

void Form::FocusNextControl(bool forward)
{
    if (!window_)
        return;
    const std::vector<Control*> order = TabOrder();
    std::vector<Control*> stops;
    for (Control* c : order)
        if (c->TabStop() && c->CanTakeFocus() && !SkippedOptionButton(c))
            stops.push_back(c);
    if (stops.empty())
        return;
    Control* current = ActiveControl();
    const std::ptrdiff_t n = std::ptrdiff_t(stops.size());
    const std::ptrdiff_t from = PositionOf(stops, current, forward);
    const std::ptrdiff_t to = forward ? from + 1 : from - 1;
    Control* next = stops[std::size_t(((to % n) + n) % n)];
    window_->setAttribute(Qt::WA_KeyboardFocusChange);
    next->focusWidget()->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

std::vector<Control*> Form::accessKeyControls(QChar letter) const
{
    std::vector<Control*> out;
    if (letter.isNull())
        return out;
    for (Control* c : TabOrder()) {
        if (c->widget()->isHidden() || !c->widget()->isVisibleTo(window_) || !c->widget()->isEnabled())
            continue;
        if (AccessKeyOf(c->AccessCaption()) == letter.toUpper())
            out.push_back(c);
    }
    return out;
}

bool Form::HasAccessKey(QChar letter) const { return window_ && !accessKeyControls(letter).empty(); }

bool Form::AccessKey(QChar letter)
{
    if (!window_)
        return false;
    const std::vector<Control*> owners = accessKeyControls(letter);
    if (owners.empty())
        return false;
    const std::vector<Control*> order = TabOrder();
    // The control that a label's or a frame's access key gives the focus
    // to: the next one in tab order that can take it.
    auto focusAfter = [&](Control* c) {
        const auto at = std::find(order.begin(), order.end(), c) - order.begin();
        const std::ptrdiff_t n = std::ptrdiff_t(order.size());
        for (std::ptrdiff_t k = 1; k < n; ++k)
            if (Control* next = order[std::size_t((at + k) % n)];
                !next->AccessKeyFocusesNext() && next->CanTakeFocus()) {
                next->SetFocus();
                return;
            }
    };
    HandlerScope scope;
    if (owners.size() == 1) {
        Control* c = owners.front();
        if (c->AccessKeyFocusesNext())
            focusAfter(c);
        else if (c->AcceptsEvents())
            c->AccessKeyPressed();
        return true;
    }
    // Shared: the focus moves to the next of them after the control that
    // has it, wrapping round; nothing is clicked.
    Control* current = ActiveControl();
    const std::ptrdiff_t here = current ? std::find(order.begin(), order.end(), current) - order.begin() : -1;
    Control* target = owners.front();
    for (Control* c : owners)
        if (std::find(order.begin(), order.end(), c) - order.begin() > here) {
            target = c;
            break;
        }
    if (target->AccessKeyFocusesNext())
        focusAfter(target);
    else if (target->CanTakeFocus())
        target->SetFocus();
    return true;
}

namespace {
// The letter of an Alt+key press that may be an access key.
QChar AccessLetterOf(const QKeyEvent& e)
{
    const Qt::KeyboardModifiers m = e.modifiers() & ~Qt::KeypadModifier;
    if (!(m & Qt::AltModifier) || (m & (Qt::ControlModifier | Qt::MetaModifier)))
        return {};
    const int k = e.key();
    if (k > Qt::Key_Space && k <= 0xFF)
        return QChar(char16_t(k)).toUpper();
    return {};
}
} // namespace

bool Form::claimAccessKey(QKeyEvent* e) const
{
    if (!window_ || !HasAccessKey(AccessLetterOf(*e)))
        return false;
    e->accept();
    return true;
}

bool Form::routeKey(QObject* target, QKeyEvent* e)
{
    if (!window_)
        return false;
    const int key = e->key();
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && !(e->modifiers() & Qt::ControlModifier))
        return false;
    if (AccessKey(AccessLetterOf(*e)))
        return true;
    HandlerScope scope;
    Control* c = target == window_ ? nullptr : Control::Of(target);
    if (c && !c->AcceptsEvents())
        return true;
    int code = KeyCodeOf(*e);
    const int original = code;
    const int shift = ShiftStateOf(e->modifiers());

    // Enter and Escape press the window's default and cancel buttons.
    if ((code == keys::Return || code == keys::Escape) && !dynamic_cast<CommandButton*>(c)
        && !(code == keys::Return && dynamic_cast<TextBox*>(c) && static_cast<TextBox*>(c)->MultiLine())) {
        for (Control* other : Controls())
            if (auto* b = dynamic_cast<CommandButton*>(other);
                b && b->isVisible() && b->isEnabled() && (code == keys::Return ? b->Default : b->Cancel)) {
                b->Press();
                return true;
            }
    }

    QPointer<QObject> alive(target);
    QPointer<FormWindow> w(window_);
    auto gone = [&] { return !alive || !w || w != window_; };
    if (KeyPreview || !c)
        Form_KeyDown(code, shift);
    if (gone())
        return true;
    if (c)
        c->Fire(c->KeyDown, code, shift);
    if (gone())
        return true;

    const int ascii = (shift & AltMask) ? 0 : KeyAsciiOf(*e);
    if (ascii != 0) {
        int k = ascii;
        if (KeyPreview || !c)
            Form_KeyPress(k);
        if (gone())
            return true;
        if (k != 0 && c)
            c->Fire(c->KeyPress, k);
        if (gone())
            return true;
        return c ? c->HandleKeyAscii(k, k != ascii) : true;
    }
    if (code == 0 && original != 0)
        return true;
    // The system's close shortcut.
    if (original == keys::F4 && shift == AltMask) {
        Unload(FormControlMenu);
        return true;
    }
    return false;
}

} // namespace kv
