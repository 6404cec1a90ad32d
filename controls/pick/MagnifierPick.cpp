#include "controls/pick/MagnifierPick.h"

#include "controls/pick/Magnifier.h"
#include "controls/pick/SampleSquare.h"
#include "platform/drawing/DevicePixels.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace ambrel {

namespace {

// Logical pixels between the hot spot and the magnifier: more than half the grabbed area at any ratio, so
// the magnifier is never in its own picture.
constexpr int kGap = 16;
constexpr int kCaptureRetryMs = 20;
constexpr int kCaptureAttempts = 50;
// Time for the windows under the magnifier's old place to draw themselves again.
constexpr int kRedrawMs = 40;
constexpr int kFastNudge = 10;
// Device pixels a block grows or shrinks by at one notch of the wheel.
constexpr int kZoomStep = 2;

int Along(double hot, int length, int low, int high) {
    int start = static_cast<int>(std::floor(hot)) + kGap;
    if (start + length > high) {
        start = static_cast<int>(std::floor(hot)) - kGap - length;
    }
    return std::clamp(start, low, std::max(low, high - length));
}

QList<QRect> ScreenAreas() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        areas.append(DeviceGeometry(*screen));
    }
    return areas;
}

QRect DesktopBounds() {
    QRect bounds;
    for (const QRect& area : ScreenAreas()) {
        bounds = bounds.united(area);
    }
    return bounds;
}

} // namespace

QPoint MagnifierPlace(const QPointF& hotSpot, const QSize& size, const QRect& screen) {
    return {Along(hotSpot.x(), size.width(), screen.left(), screen.left() + screen.width()),
            Along(hotSpot.y(), size.height(), screen.top(), screen.top() + screen.height())};
}

MagnifierPick::MagnifierPick(std::unique_ptr<ScreenSource> source, QObject* parent)
    : ColorPickSession(parent), source_(std::move(source)) {
    captureRetry_.setInterval(kCaptureRetryMs);
    connect(&captureRetry_, &QTimer::timeout, this, &MagnifierPick::TryCapture);
    regrab_.setSingleShot(true);
    regrab_.setInterval(kRedrawMs);
    connect(&regrab_, &QTimer::timeout, this, [this] {
        Follow(aim_);
        if (takePending_) {
            Take();
        }
    });
}

MagnifierPick::~MagnifierPick() {
    Abandon();
}

void MagnifierPick::Abandon() {
    if (!finished_) {
        Finish();
    }
}

void MagnifierPick::Start() {
    if (view_ || finished_) {
        return;
    }
    // A pointer-following view of our own, above everything and never given to a window manager.
    auto* view = new Magnifier;
    view->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                         Qt::X11BypassWindowManagerHint);
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->setFocusPolicy(Qt::StrongFocus);
    view->setCursor(Qt::CrossCursor);
    view->setMouseTracking(true);
    view->installEventFilter(this);
    view_ = view;
    view->SetZoomBlock(lens_.block);
    Follow(source_->PointerPosition());
    view->show();
    captureAttempts_ = 0;
    captureRetry_.start();
    TryCapture();
}

void MagnifierPick::TryCapture() {
    if (captured_ || !view_) {
        return;
    }
    QWindow* window = view_->windowHandle();
    if (window != nullptr && window->isExposed()) {
        view_->grabMouse();
        view_->grabKeyboard();
        if (source_->CaptureInput(*window)) {
            captured_ = true;
            captureRetry_.stop();
            view_->setFocus(Qt::OtherFocusReason);
            return;
        }
        view_->releaseKeyboard();
        view_->releaseMouse();
    }
    if (++captureAttempts_ >= kCaptureAttempts) {
        Finish();
        emit Failed(QCoreApplication::translate(
            "MagnifierPick", "Мышь или клавиатура заняты другой программой: взять цвет с экрана нельзя."));
    }
}

QRect MagnifierPick::GrabArea() const {
    return SampleSquare(aim_, view_ ? view_->Span() : Magnifier::kSpan);
}

void MagnifierPick::SetLens(const MagnifierLens& lens) {
    lens_.block = lens.block == 0
                      ? 0
                      : std::clamp(lens.block, Magnifier::kSmallestZoomBlock, Magnifier::kLargestZoomBlock);
    lens_.sample = std::clamp(lens.sample | 1, kSmallestSample, kLargestSample);
    if (view_) {
        view_->SetZoomBlock(lens_.block);
        Follow(aim_);
    }
}

void MagnifierPick::Zoom(int notches) {
    if (!view_ || notches == 0) {
        return;
    }
    MagnifierLens lens = lens_;
    lens.block = std::clamp(view_->BlockPixels() + notches * kZoomStep, Magnifier::kSmallestZoomBlock,
                            Magnifier::kLargestZoomBlock);
    if (lens.block != view_->BlockPixels()) {
        SetLens(lens);
        emit LensChanged(lens_);
    }
}

void MagnifierPick::ChangeSample(int step) {
    MagnifierLens lens = lens_;
    lens.sample = std::clamp(lens_.sample + step, kSmallestSample, kLargestSample);
    if (lens.sample != lens_.sample) {
        SetLens(lens);
        emit LensChanged(lens_);
    }
}

std::optional<QRgb> MagnifierPick::SampleMean(const QPoint& centre) {
    const QRect square = SampleSquare(centre, lens_.sample);
    return MeanOnScreens(source_->Grab(square), square.topLeft(), ScreenAreas());
}

void MagnifierPick::Follow(const QPoint& device) {
    if (!view_) {
        return;
    }
    aim_ = device;
    const QScreen* screen = ScreenAtDevicePixel(device);
    if (screen != nullptr && screen->devicePixelRatio() != view_->DeviceRatio()) {
        view_->SetDeviceRatio(screen->devicePixelRatio());
    }
    const QRect area = GrabArea();
    const QPointF hotSpot = LogicalFromDevice(device) + QPointF(0.5, 0.5) / view_->DeviceRatio();
    const QPoint place = screen == nullptr ? hotSpot.toPoint() + QPoint(kGap, kGap)
                                           : MagnifierPlace(hotSpot, view_->size(), screen->geometry());
    const QRectF areaLogical(LogicalFromDevice(area.topLeft()),
                             LogicalFromDevice(area.bottomRight() + QPoint(1, 1)));
    // The pointer jumped under the magnifier: it moves away first, and what it covered is read once the
    // windows there have drawn themselves again.
    if (view_->isVisible() && QRectF(view_->frameGeometry()).intersects(areaLogical)) {
        view_->move(place);
        regrab_.start();
        return;
    }
    view_->SetArea(source_->Grab(area));
    view_->SetSample(lens_.sample, lens_.sample > 1 ? SampleMean(aim_).value_or(view_->CentrePixel()) : 0);
    if (view_->pos() != place) {
        view_->move(place);
    }
}

void MagnifierPick::Nudge(int dx, int dy) {
    QPoint target = aim_ + QPoint(dx, dy);
    const QRect bounds = DesktopBounds();
    if (!bounds.isEmpty()) {
        target.setX(std::clamp(target.x(), bounds.left(), bounds.right()));
        target.setY(std::clamp(target.y(), bounds.top(), bounds.bottom()));
    }
    // Where the pointer cannot be moved (or only in logical steps), the aim moves on its own.
    source_->MovePointer(target);
    Follow(target);
}

void MagnifierPick::Take() {
    if (regrab_.isActive()) {
        takePending_ = true;
        return;
    }
    // The pixel itself, also off every screen; a square's pixels where a screen is.
    const QRgb pixel = source_->Grab(QRect(aim_, QSize(1, 1))).pixel(0, 0);
    const QRgb rgb = lens_.sample > 1 ? SampleMean(aim_).value_or(pixel) : pixel;
    Finish();
    emit Picked(ComposeColor(qRed(rgb), qGreen(rgb), qBlue(rgb)));
}

void MagnifierPick::Finish() {
    finished_ = true;
    captureRetry_.stop();
    regrab_.stop();
    if (!view_) {
        return;
    }
    Magnifier* view = view_.data();
    view->removeEventFilter(this);
    if (captured_ && view->windowHandle() != nullptr) {
        source_->ReleaseInput(*view->windowHandle());
    }
    view->releaseKeyboard();
    view->releaseMouse();
    captured_ = false;
    view_.clear();
    // Closed rather than deleted: this may run inside one of the view's own events.
    view->close();
}

bool MagnifierPick::eventFilter(QObject* watched, QEvent* event) {
    if (watched != view_.data() || finished_) {
        return ColorPickSession::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseMove:
        Follow(source_->PointerPosition());
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            Follow(source_->PointerPosition());
            Take();
        } else if (mouse->button() == Qt::RightButton) {
            Finish();
            emit Cancelled();
        }
        return true;
    }
    case QEvent::Wheel: {
        // One notch (120 eighths of a degree) a step; a touchpad's small deltas add up to one.
        wheelEighths_ += static_cast<QWheelEvent*>(event)->angleDelta().y();
        const int notches = wheelEighths_ / 120;
        wheelEighths_ -= notches * 120;
        Zoom(notches);
        return true;
    }
    case QEvent::Paint:
        // The view is on the screen now: the grab is tried at once rather than at the retry's next turn,
        // after this paint.
        if (!captured_) {
            QMetaObject::invokeMethod(this, &MagnifierPick::TryCapture, Qt::QueuedConnection);
        }
        return ColorPickSession::eventFilter(watched, event);
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        return true;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int step = key->modifiers().testFlag(Qt::ShiftModifier) ? kFastNudge : 1;
        switch (key->key()) {
        case Qt::Key_Left:
            Nudge(-step, 0);
            break;
        case Qt::Key_Right:
            Nudge(step, 0);
            break;
        case Qt::Key_Up:
            Nudge(0, -step);
            break;
        case Qt::Key_Down:
            Nudge(0, step);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            Take();
            break;
        case Qt::Key_Escape:
            Finish();
            emit Cancelled();
            break;
        // The main keyboard's and the keypad's alike; "=" is "+" without Shift on many layouts.
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            ChangeSample(2);
            break;
        case Qt::Key_Minus:
            ChangeSample(-2);
            break;
        default:
            break;
        }
        return true;
    }
    default:
        return ColorPickSession::eventFilter(watched, event);
    }
}

} // namespace ambrel
