/*
 * Implements the three button controls, which draw their own captions so that a caption too wide
 * for its room can wrap, switch to a narrow face or shrink. Each paintEvent clears the style
 * option's text, lets the style draw the face or mark, and passes the saved caption and its room
 * to DrawCaption. CaptionShown runs the same fitting with a callback that does nothing, so what is
 * measured matches what is painted. Each CloneInto copies the shared state through CopyCommonTo,
 * then the class's own fields. Access keys move the focus first through TakeFocusToPress, and a
 * QPointer checks that the widget still exists before it is clicked.
 */
#include "common/controls_buttons.h"

#include "common/captionlayout.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace kv {
namespace {

// The face in which a caption fits `room`, closest to the design first:
// the font given, on one line, then wrapped onto the lines that the room's
// height allows; the narrow face of its family the same two ways; then the
// narrow face a little smaller. The last try is used when nothing fits.
// `use` receives the face and the caption's layout in it. Returns the try
// that fitted: 0 for the font given, 1 for a fallback, -1 for none.
template <class Use>
int FitCaption(const QString& caption, const QFont& font, const QPaintDevice* device, const QRect& room,
                int alignment, Use use)
{
    // TextShowMnemonic underlines the access key instead of showing the ampersand literally.
    const int oneLine = alignment | Qt::TextShowMnemonic;
    const int wrapped = oneLine | Qt::TextWordWrap;
    auto tryFace = [&](const QFont& f, int flags) {
        const CaptionLayout c(caption, f, device, room, flags);
        // An empty caption always counts as fitting, so the first try takes it and FitCaption
        // returns 0.
        if (!caption.isEmpty() && !c.showsWhole())
            return false;
        use(f, c);
        return true;
    };
    if (tryFace(font, oneLine) || tryFace(font, wrapped))
        return 0;
    QFont narrow = font;
    // Only the family that FontFamilyFor maps from Arial gets a narrow face; for any other family
    // the two narrow tries repeat the given face.
    if (font.family() == FontFamilyFor(QStringLiteral("Arial")))
        narrow.setFamily(FontFamilyFor(QStringLiteral("Arial Narrow")));
    if (tryFace(narrow, oneLine) || tryFace(narrow, wrapped))
        return 1;
    // pointSizeF is -1 when the font was sized in pixels, so 8.25 points stands in as the base for
    // the shrinking steps.
    const double size = font.pointSizeF() > 0 ? font.pointSizeF() : 8.25;
    // Shrinks in half-point steps down to 15% of the size: at 8.25 the limit is 1.2375, so it
    // tries 7.75 and then 7.25; at 12 the limit is 1.8, giving 11.5, 11 and 10.5.
    for (double step = 0.5; step <= 0.15 * size; step += 0.5) {
        narrow.setPointSizeF(size - step);
        for (int flags : {oneLine, wrapped})
            if (tryFace(narrow, flags))
                return 1;
    }
    // Nothing fitted, so the last size tried is drawn wrapped and may be cut. Below about 3.3
    // points the loop never runs and the unshrunk narrow face is used.
    use(narrow, CaptionLayout(caption, narrow, device, room, wrapped));
    return -1;
}

CaptionFit MeasureCaption(const QWidget& w, const QRect& room, const QString& caption, int alignment)
{
    // The callback does nothing, so only the index of the try that fitted is used.
    const int fitted = FitCaption(caption, w.font(), &w, room, alignment, [](const QFont&, const CaptionLayout&) {});
    // The caption's one-line width in the button's own font gives CaptionFit::needs, even when a
    // fallback was what fitted.
    const CaptionLayout own(caption, w.font(), &w, room, alignment | Qt::TextShowMnemonic);
    // ownFace holds only for try 0, while whole also accepts a fallback.
    return CaptionFit{fitted == 0, fitted >= 0, own.bounds().width(), room.width()};
}

void DrawCaption(QPainter& p, const QWidget& w, const QRect& room, const QString& caption, int alignment,
                 const QColor& color)
{
    FitCaption(caption, w.font(), &w, room, alignment, [&](const QFont& font, const CaptionLayout& layout) {
        p.setFont(font);
        p.setPen(color);
        layout.draw(p, caption);
    });
}

} // namespace

// ========================================================== CommandButton

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent), Control(this)
{
    // Keeps the toolkit from making a focused button the default; Enter is handled in
    // HandleKeyAscii instead.
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    // Mouse clicks, and click() called from Press, both reach the Click event through this signal.
    connect(this, &QPushButton::clicked, this, [this] { RaiseClick(); });
}

void CommandButton::SetBackColor(OleColor c)
{
    back_ = c;
    // The back colour is read at paint time, so restyling only needs a repaint.
    applyStyle();
}

void CommandButton::SetForeColor(OleColor c)
{
    fore_ = c;
    update();
}

void CommandButton::SetStyle(int s)
{
    style_ = s;
    applyStyle();
}

void CommandButton::applyStyle()
{
    update();
}

void CommandButton::Press()
{
    // A hidden or disabled button ignores Press.
    if (isEnabled() && isVisible())
        click();
}

void CommandButton::AccessKeyPressed()
{
    if (!isEnabled() || !isVisible())
        return;
    // Taking the focus runs the other control's validation, which may delete this button, so it is
    // checked before Press.
    QPointer<CommandButton> self(this);
    if (TakeFocusToPress() && self)
        Press();
}

bool CommandButton::HandleKeyAscii(int keyAscii, bool changed, int)
{
    // ASCII 13 is Enter; it presses the button and returns true.
    if (keyAscii == 13) {
        Press();
        return true;
    }
    // Any other key returns true only when changed is set or the key is zero.
    return changed || keyAscii == 0;
}

bool CommandButton::event(QEvent* e)
{
    // The access key presses the button at once.
    if (e->type() == QEvent::Shortcut) {
        // Takes the Shortcut event before QPushButton, so the access key goes through the focus
        // move in AccessKeyPressed.
        AccessKeyPressed();
        return true;
    }
    return QPushButton::event(e);
}

void CommandButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // The caption is saved here because the standard branch clears opt.text before the style
    // draws.
    const QString caption = opt.text;
    QRect room;
    QColor color;
    if (style_ == 1) {
        // Graphical: a flat face of the button's colour with a raised
        // border, sunken while pressed, and a black frame with the focus.
        const QColor face = ToQColor(back_);
        const QRect r = rect();
        p.fillRect(r, face);
        // A checked button is drawn sunken like a pressed one.
        const bool down = isDown() || isChecked();
        const QColor light = face.lighter(150), dark = face.darker(160);
        // Solid rectangles one pixel wide: the same pixels as lines, drawn
        // for a fraction of the cost.
        for (int i = 0; i < 2; ++i) {
            // Draws two nested one-pixel rings, the outer at i = 0 and the inner one pixel in;
            // their light and dark sides swap when the button is down.
            const QRect b = r.adjusted(i, i, -1 - i, -1 - i);
            const QColor& topLeft = down ? dark : light;
            const QColor& bottomRight = down ? light : dark;
            p.fillRect(b.left(), b.top(), b.width(), 1, topLeft);
            p.fillRect(b.left(), b.top(), 1, b.height(), topLeft);
            p.fillRect(b.left(), b.bottom(), b.width(), 1, bottomRight);
            p.fillRect(b.right(), b.top(), 1, b.height(), bottomRight);
        }
        if (hasFocus()) {
            p.setPen(QPen(Qt::black, 2));
            p.setBrush(Qt::NoBrush);
            // A 2-pixel pen centred on a rectangle inset by 1 covers the two outermost pixel
            // rings.
            p.drawRect(QRectF(r).adjusted(1, 1, -1, -1));
        }
        room = captionRoom();
        // The caption moves one pixel right and down while pressed, following the sunken face.
        if (down)
            room.translate(1, 1);
        color = isEnabled() ? ToQColor(fore_) : QColor(0x80, 0x80, 0x80);
    } else {
        opt.text.clear();
        p.drawControl(QStyle::CE_PushButton, opt);
        room = captionRoom();
        color = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    }
    DrawCaption(p, *this, room, caption, Qt::AlignCenter, color);
}

QRect CommandButton::captionRoom() const
{
    if (style_ == 1)
        return rect().adjusted(4, 3, -4, -3);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // Narrows the style's contents rectangle by 2 pixels on each side.
    return style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this).adjusted(2, 0, -2, 0);
}

CaptionFit CommandButton::CaptionShown() const { return MeasureCaption(*this, captionRoom(), text(), Qt::AlignCenter); }

Control* CommandButton::CloneInto(QWidget* parent) const
{
    auto* b = new CommandButton(parent);
    CopyCommonTo(*b);
    b->setText(text());
    b->back_ = back_;
    b->fore_ = fore_;
    b->style_ = style_;
    // Repaints the copy with the copied style and colours.
    b->applyStyle();
    return b;
}

// =============================================================== CheckBox

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent), Control(this)
{
    // stateChanged also fires when code changes the value, so SetValue raises Click too.
    connect(this, &QCheckBox::stateChanged, this, [this] { RaiseClick(); });
}

int CheckBox::Value() const
{
    switch (checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void CheckBox::SetValue(int v)
{
    // Any value other than 1 or 2 unchecks the box.
    setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox::SetBackColor(OleColor c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(c));
    setPalette(pal);
    // Without autofill the Window colour set in the palette is not painted behind the box.
    setAutoFillBackground(true);
}

void CheckBox::AccessKeyPressed()
{
    QPointer<QWidget> self(this);
    if (TakeFocusToPress() && self)
        click();
}

void CheckBox::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString caption = opt.text;
    opt.text.clear();
    p.drawControl(QStyle::CE_CheckBox, opt);
    const QRect room = captionRoom();
    DrawCaption(p, *this, room, caption, Qt::AlignLeft | Qt::AlignVCenter,
                palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
}

QRect CheckBox::captionRoom() const
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    return style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, this);
}

CaptionFit CheckBox::CaptionShown() const
{
    return MeasureCaption(*this, captionRoom(), text(), Qt::AlignLeft | Qt::AlignVCenter);
}

Control* CheckBox::CloneInto(QWidget* parent) const
{
    auto* c = new CheckBox(parent);
    CopyCommonTo(*c);
    c->setText(text());
    return c;
}

// =========================================================== OptionButton

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent), Control(this)
{
    // toggled fires for both the button turned off and the one turned on; only the one turned on
    // raises Click.
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RaiseClick();
    });
}

void OptionButton::SetValue(bool v) { setChecked(v); }

void OptionButton::SetBackColor(OleColor c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(c));
    setPalette(pal);
    setAutoFillBackground(true);
}

void OptionButton::AccessKeyPressed()
{
    QPointer<QWidget> self(this);
    if (TakeFocusToPress() && self)
        click();
}

void OptionButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString caption = opt.text;
    opt.text.clear();
    p.drawControl(QStyle::CE_RadioButton, opt);
    const QRect room = captionRoom();
    DrawCaption(p, *this, room, caption, Qt::AlignLeft | Qt::AlignVCenter,
                palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
}

QRect OptionButton::captionRoom() const
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    return style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, this);
}

CaptionFit OptionButton::CaptionShown() const
{
    return MeasureCaption(*this, captionRoom(), text(), Qt::AlignLeft | Qt::AlignVCenter);
}

Control* OptionButton::CloneInto(QWidget* parent) const
{
    auto* o = new OptionButton(parent);
    CopyCommonTo(*o);
    o->setText(text());
    return o;
}

} // namespace kv
