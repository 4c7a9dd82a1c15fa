#include "common/controlarray.h"

#include "common/form.h"

#include <algorithm>

namespace kv {

namespace {
// The batch in progress, innermost first (batches may nest).
LoadBatch* LoadBatchActual = nullptr;
} // namespace

LoadBatch::LoadBatch(Form& form) : form_(form), outer_(LoadBatchActual) { LoadBatchActual = this; }

LoadBatch::~LoadBatch()
{
    LoadBatchActual = outer_;
    if (!ControlArrayBase::InBatch(&form_))
        form_.ApplyTabOrder();
}

bool ControlArrayBase::InBatch(const Form* form)
{
    for (const LoadBatch* b = LoadBatchActual; b; b = b->outer_)
        if (&b->form_ == form)
            return true;
    return false;
}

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
    c->PasteFilter = [this, index](int& k) { if (PasteFilter) PasteFilter(index, k); };
    c->Pasted = [this, index] { if (Pasted) Pasted(index); };
    c->array_ = this;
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
    c->TabIndex = (owner_ ? owner_->HighestTabIndex() : 0) + 1;
    adopt(index, c);
    // Only a piece that takes the focus changes the Tab order; the labels,
    // shapes and lines that dials and palettes load by the dozen leave it as
    // it was, and rebuilding it for each of them costs more than the piece.
    // Within a LoadBatch it is rebuilt once, when the batch ends.
    QWidget* fw = c->focusWidget();
    if (owner_ && fw && fw->focusPolicy() != Qt::NoFocus && !InBatch(owner_))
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

} // namespace kv
