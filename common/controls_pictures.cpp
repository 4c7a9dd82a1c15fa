/*
 * Implements the frame, picture box and image controls on Qt widgets. Each keeps its own copy of
 * what it shows: the picture box its colour and pixmap, the image its pixmap and stretch flag.
 * Each passes mouse presses, releases and double clicks to the Control base, and CloneInto
 * rebuilds a copy from those members. The image either resizes itself to its picture or scales the
 * picture to its own size. refresh is the single step that turns the stored pixmap into what the
 * label shows.
 */
#include "common/controls_pictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace kv {

// ================================================================== Frame

Frame::Frame(QWidget* parent) : QGroupBox(parent), Control(this)
{
}

void Frame::SetBackColor(OleColor c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(c));
    setPalette(pal);
    // Without auto-fill, the group box would not paint the Window colour set above.
    setAutoFillBackground(true);
}

Control* Frame::CloneInto(QWidget* parent) const
{
    auto* f = new Frame(parent);
    CopyCommonTo(*f);
    f->setTitle(title());
    return f;
}

// ============================================================= PictureBox

PictureBox::PictureBox(QWidget* parent) : QFrame(parent), Control(this)
{
    // The box starts with a border, and its colour goes through SetBackColor so the palette holds
    // it from the start.
    SetBorderStyle(1);
    SetBackColor(back_);
}

void PictureBox::SetTakesFocus(bool on)
{
    // TabStop is read at this call: a focusable box with it off takes the focus only by a click.
    setFocusPolicy(on ? (TabStop() ? Qt::StrongFocus : Qt::ClickFocus) : Qt::NoFocus);
}

void PictureBox::SetBackColor(OleColor c)
{
    back_ = c;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(c));
    setPalette(pal);
    setAutoFillBackground(true);
}

void PictureBox::SetBorderStyle(int b)
{
    // Any nonzero style gives a sunken panel; zero removes the border.
    setFrameShape(b ? QFrame::Panel : QFrame::NoFrame);
    setFrameShadow(QFrame::Sunken);
}

int PictureBox::ScaleWidth() const
{
    // contentsRect leaves out the frame, so the border does not count in the size.
    return Tw(contentsRect().width());
}

int PictureBox::ScaleHeight() const
{
    return Tw(contentsRect().height());
}

void PictureBox::SetPicture(const QPixmap& p)
{
    picture_ = p;
    update();
}

void PictureBox::paintEvent(QPaintEvent* e)
{
    QFrame::paintEvent(e);
    if (!picture_.isNull()) {
        QPainter painter(this);
        // The picture is drawn at its natural size from the inner top-left, unscaled and clipped
        // by the widget.
        painter.drawPixmap(contentsRect().topLeft(), picture_);
    }
}

void PictureBox::mousePressEvent(QMouseEvent* e) { OwnMousePress(e); }
void PictureBox::mouseDoubleClickEvent(QMouseEvent* e) { OwnMouseDoubleClick(e); }
void PictureBox::mouseMoveEvent(QMouseEvent* e) { RaiseMouse(MouseMove, e); }
void PictureBox::mouseReleaseEvent(QMouseEvent* e) { OwnMouseRelease(e); }

Control* PictureBox::CloneInto(QWidget* parent) const
{
    auto* p = new PictureBox(parent);
    CopyCommonTo(*p);
    p->SetBackColor(back_);
    p->SetPicture(picture_);
    p->setFrameShape(frameShape());
    // The focus policy is copied as it stands, keeping what the original's TabStop gave at
    // SetTakesFocus.
    p->setFocusPolicy(focusPolicy());
    return p;
}

// ================================================================== Image

Image::Image(QWidget* parent) : QLabel(parent), Control(this)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Image::SetStretch(bool on)
{
    stretch_ = on;
    refresh();
}

bool Image::LoadPicture(const QString& path)
{
    QPixmap p;
    const bool ok = p.load(path);
    SetPicture(ok ? p : QPixmap());
    return ok;
}

void Image::SetPicture(const QPixmap& p)
{
    picture_ = p;
    // Without stretch, the control takes the picture's size; an empty picture leaves the size as
    // it was.
    if (!stretch_ && !p.isNull())
        resize(p.size());
    refresh();
}

void Image::refresh()
{
    if (picture_.isNull())
        setPixmap(QPixmap());
    else if (stretch_)
        setPixmap(picture_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    else
        setPixmap(picture_);
}

void Image::resizeEvent(QResizeEvent*)
{
    // A picture already stretched to this size (a hidden image resized and
    // then shown gets the event late) is not scaled again.
    if (stretch_ && pixmap().size() != size())
        refresh();
}

void Image::mousePressEvent(QMouseEvent* e) { OwnMousePress(e); }
void Image::mouseDoubleClickEvent(QMouseEvent* e) { OwnMouseDoubleClick(e); }
void Image::mouseReleaseEvent(QMouseEvent* e) { OwnMouseRelease(e); }

Control* Image::CloneInto(QWidget* parent) const
{
    auto* i = new Image(parent);
    CopyCommonTo(*i);
    // The geometry is set after SetPicture, so the copy has the original's size even where
    // SetPicture resized it to the picture.
    i->stretch_ = stretch_;
    i->SetPicture(picture_);
    i->setGeometry(geometry());
    return i;
}

} // namespace kv
