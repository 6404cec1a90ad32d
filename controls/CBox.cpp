#include "controls/CBox.h"

#include "platform/drawing/Drawing.h"
#include "platform/drawing/SystemColors.h"

#include <QMouseEvent>

namespace ambrel {

namespace {

constexpr ColorRef kDefaultBackColor = 0x8000000F;
constexpr std::uint8_t kDefaultFrame = 2;

// The stored colour is a 32-bit integer; a system colour code is negative in that form.
QVariant ColourVariant(ColorRef colour) {
    return QVariant(static_cast<qint32>(colour));
}

} // namespace

CBox::CBox(QWidget* parent) : RetainedImageWidget(parent) {
    // A click takes the keyboard focus, so a text box being edited loses it and tidies its text.
    setFocusPolicy(Qt::ClickFocus);
}

void CBox::BackColor(ColorRef New_BackColor) {
    // The surface refuses a colour it cannot show; nothing changes then.
    if (!TranslateDesktopColor(New_BackColor)) {
        return;
    }
    // The same colour again leaves the swatch as it is drawn: a system colour that changed meanwhile was
    // redrawn when the palette changed.
    if (New_BackColor != backColor_) {
        backColor_ = New_BackColor;
        DrawBox();
    }
    emit PropertyChanged(QStringLiteral("BackColor"));
}

void CBox::Frame(std::uint8_t New_Frame) {
    frame_ = New_Frame;
    DrawBox();
    emit PropertyChanged(QStringLiteral("Frame"));
}

void CBox::InitProperties() {
    frame_ = kDefaultFrame;
}

void CBox::ReadProperties(const PropertyBag& bag) {
    const auto colour =
        ColorFromProperty(bag.Read(QStringLiteral("BackColor"), ColourVariant(kDefaultBackColor)));
    if (colour && TranslateDesktopColor(*colour)) {
        backColor_ = *colour;
    }
    bool ok = false;
    const int frame = bag.Read(QStringLiteral("Frame"), QVariant(int{kDefaultFrame})).toInt(&ok);
    frame_ = ok && frame >= 0 && frame <= 255 ? static_cast<std::uint8_t>(frame) : kDefaultFrame;
    DrawBox();
}

void CBox::WriteProperties(PropertyBag& bag) const {
    bag.Write(QStringLiteral("BackColor"), ColourVariant(backColor_), ColourVariant(kDefaultBackColor));
    bag.Write(QStringLiteral("Frame"), QVariant::fromValue(frame_), QVariant::fromValue(kDefaultFrame));
}

void CBox::DrawBox() {
    const ColorRef fill = TranslateDesktopColor(backColor_).value_or(0);
    if (Image().Width() != width() || Image().Height() != height()) {
        Canvas() = Surface(width(), height());
    }
    Canvas().Fill(fill);
    Rect client{0, 0, width(), height()};
    DrawEdge(CanvasDC(), client, frame_, BF_RECT);
    repaint();
}

void CBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A box given its size while hidden hears of it only when shown; drawn at that size already, it would
    // only draw the same again.
    if (Image().Width() == width() && Image().Height() == height()) {
        return;
    }
    DrawBox();
}

void CBox::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit MouseDown(this);
}

} // namespace ambrel
