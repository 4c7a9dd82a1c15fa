#include "common/control.h"

namespace kv {

int Control::Left() const { return Tw(self_->x()); }
int Control::Top() const { return Tw(self_->y()); }
int Control::Width() const { return Tw(self_->width()); }
int Control::Height() const { return Tw(self_->height()); }
void Control::SetLeft(double t) { self_->move(Px(t), self_->y()); }
void Control::SetTop(double t) { self_->move(self_->x(), Px(t)); }
void Control::SetWidth(double t) { self_->resize(std::max(0, Px(t)), self_->height()); }
void Control::SetHeight(double t) { self_->resize(self_->width(), std::max(0, Px(t))); }

void Control::Move(double left, double top, double width, double height)
{
    const int w = width < 0 ? self_->width() : std::max(0, Px(width));
    const int h = height < 0 ? self_->height() : std::max(0, Px(height));
    self_->setGeometry(Px(left), Px(top), w, h);
}

bool Control::Visible() const { return !self_->isHidden(); }
void Control::SetVisible(bool visible) { self_->setVisible(visible); }
bool Control::Enabled() const { return self_->isEnabled(); }
void Control::SetEnabled(bool enabled) { self_->setEnabled(enabled); }

void Control::SetFocus()
{
    QWidget* w = focusWidget();
    if (!w || !w->window()->isVisible() || !w->isVisible() || !w->isEnabled())
        return;
    w->window()->activateWindow();
    w->setFocus(Qt::OtherFocusReason);
}

bool Control::HasFocus() const
{
    QWidget* w = focusWidget();
    return w && w->hasFocus();
}

void Control::SetTabStop(bool on)
{
    tabStop_ = on;
    if (QWidget* w = focusWidget(); w && w->focusPolicy() != Qt::NoFocus)
        w->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

void Control::CopyCommonTo(Control& other) const
{
    other.Name = Name;
    other.Tag = Tag;
    other.CausesValidation = CausesValidation;
    other.SetTabStop(tabStop_);
    other.widget()->setGeometry(self_->geometry());
    other.widget()->setFont(self_->font());
    other.widget()->setEnabled(self_->isEnabled());
}

Control* Control::Of(QObject* o)
{
    for (int depth = 0; o && depth < 3; ++depth, o = o->parent())
        if (auto* c = dynamic_cast<Control*>(o))
            return c;
    return nullptr;
}

} // namespace kv
