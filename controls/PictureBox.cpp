/*
 * Draws into an image kept at the widget's size and reports the mouse in the same units as the
 * drawing. Painting, FillUserRect and hDC go through NeedImage, which ends a deferral and fits the
 * image, so drawing works before the first resize event. BackColor and FillUserRect request no
 * repaint themselves; Refresh does. The user scale is applied as each box is drawn, so changing it
 * leaves earlier pixels where they are.
 */
#include "controls/PictureBox.h"

#include "controls/AccessibleControls.h"
#include "controls/MouseArgs.h"
#include "platform/drawing/Drawing.h"
#include "platform/drawing/SystemColors.h"

#include <QAccessible>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

namespace ambrel {

namespace {

// A user coordinate as a pixel, rounded to the nearest (halves to the even neighbour, like every rounding
// in the program) and saturated so that far-off boxes still clip instead of overflowing.
std::int32_t ToPixel(double units, std::int32_t pixels, double scale) {
    const double value = std::nearbyint(units * pixels / scale);
    constexpr double kLimit = 1 << 30;
    // The limit of 2^30 fits the target type, where casting a larger double would be undefined.
    // Clamping does not stop a NaN, so callers pass finite units.
    return static_cast<std::int32_t>(std::clamp(value, -kLimit, kLimit));
}

bool UsableScale(double value) {
    return std::isfinite(value) && value > 0;
}

} // namespace

PictureBox::PictureBox(QWidget* parent) : RetainedImageWidget(parent) {
    // A click takes the keyboard focus, so a text box being edited loses it and tidies its text.
    setFocusPolicy(Qt::ClickFocus);
    InstallAccessibleControls();
}

// Does nothing while the image is deferred. FitImage returns early when the size already matches,
// so this can run before each drawing. New area turns white if the back colour does not translate.
void PictureBox::FollowSize() {
    if (imageDeferred_) {
        return;
    }
    FitImage(TranslateDesktopColor(backColor_).value_or(0x00FFFFFF));
}

void PictureBox::DeferImage() {
    imageDeferred_ = true;
    // Assigns into the existing Surface, because the device context of the base class is bound to
    // that object.
    Canvas() = Surface();
}

void PictureBox::NeedImage() {
    // Cleared first, since FollowSize returns early while the flag is set.
    imageDeferred_ = false;
    FollowSize();
}

void PictureBox::BackColor(ColorRef New_BackColor) {
    const auto plain = TranslateDesktopColor(New_BackColor);
    if (!plain) {
        // A colour that does not translate leaves both the stored colour and the image as they
        // were.
        return;
    }
    backColor_ = New_BackColor;
    // A deferred image is made in the back colour: nothing to clear yet.
    if (imageDeferred_) {
        return;
    }
    FollowSize();
    Canvas().Fill(*plain);
}

DcHandle PictureBox::hDC() {
    NeedImage();
    return CanvasDC();
}

void PictureBox::BeforePaint() {
    NeedImage();
}

Rect PictureBox::ClientRect() const {
    return {0, 0, width(), height()};
}

void PictureBox::SetUserScale(double width, double height) {
    if (UsableScale(width) && UsableScale(height)) {
        scaleWidth_ = width;
        scaleHeight_ = height;
    } else {
        scaleWidth_ = 0;
        scaleHeight_ = 0;
    }
}

bool PictureBox::HasUserScale() const {
    return scaleWidth_ > 0 && scaleHeight_ > 0;
}

double PictureBox::ScaleWidth() const {
    return HasUserScale() ? scaleWidth_ : width();
}

double PictureBox::ScaleHeight() const {
    return HasUserScale() ? scaleHeight_ : height();
}

// With 200 pixels across 16 units, x from 10 to 5 gives 125 and 62.5, rounded to 62, so columns 62
// to 124 are filled.
void PictureBox::FillUserRect(double x1, double y1, double x2, double y2, ColorRef colour) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) {
        return;
    }
    const auto plain = TranslateDesktopColor(colour);
    if (!plain) {
        return;
    }
    NeedImage();
    // Without a user scale the divisor in ToPixel is the widget's own size, so an empty widget
    // would divide by zero.
    if (width() <= 0 || height() <= 0) {
        return;
    }
    const std::int32_t px1 = ToPixel(x1, width(), ScaleWidth());
    const std::int32_t px2 = ToPixel(x2, width(), ScaleWidth());
    const std::int32_t py1 = ToPixel(y1, height(), ScaleHeight());
    const std::int32_t py2 = ToPixel(y2, height(), ScaleHeight());
    FillSolidRect(CanvasDC(),
                  {std::min(px1, px2), std::min(py1, py2), std::max(px1, px2), std::max(py1, py2)}, *plain);
}

void PictureBox::Refresh() {
    repaint();
}

void PictureBox::ReportValue(int value, int minimum, int maximum) {
    // std::clamp needs an ordered range. A maximum below the minimum collapses to the minimum:
    // value 7 in 5 to 3 is reported as 5 in 5 to 5.
    const int top = std::max(minimum, maximum);
    const ValueReport report{std::clamp(value, minimum, top), minimum, top};
    if (reportedValue_ == report) {
        return;
    }
    // Stored before the event goes out, so a listener that reads ReportedValue in response gets
    // the new value.
    reportedValue_ = report;
    QAccessibleValueChangeEvent changed(this, report.value);
    QAccessible::updateAccessibility(&changed);
}

QSize PictureBox::sizeHint() const {
    return Image().IsNull() ? QWidget::sizeHint() : Image().Image().size();
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    FollowSize();
    QWidget::resizeEvent(event);
}

QPointF PictureBox::ToUserUnits(const QPointF& pixels) const {
    if (!HasUserScale() || width() <= 0 || height() <= 0) {
        return pixels;
    }
    // The inverse of ToPixel without rounding or clamping: pixel 50 of 200 on a scale of 16 is
    // 4.0, and a drag outside the widget gives values beyond the scale.
    return {pixels.x() * scaleWidth_ / width(), pixels.y() * scaleHeight_ / height()};
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    const QPointF at = ToUserUnits(event->position());
    emit MouseDown(ButtonCode(event->button()), ShiftCode(event->modifiers()), at.x(), at.y());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = ToUserUnits(event->position());
    emit MouseMove(ButtonCode(event->buttons()), ShiftCode(event->modifiers()), at.x(), at.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = ToUserUnits(event->position());
    emit MouseUp(ButtonCode(event->button()), ShiftCode(event->modifiers()), at.x(), at.y());
}

} // namespace ambrel
