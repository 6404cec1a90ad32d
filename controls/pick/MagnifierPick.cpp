#include "controls/pick/MagnifierPick.h"

#include "controls/pick/Magnifier.h"
#include "platform/drawing/DevicePixels.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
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

int Along(double hot, int length, int low, int high) {
    int start = static_cast<int>(std::floor(hot)) + kGap;
    if (start + length > high) {
        start = static_cast<int>(std::floor(hot)) - kGap - length;
    }
    return std::clamp(start, low, std::max(low, high - length));
}

QRect DesktopBounds() {
    QRect bounds;
    for (const QScreen* screen : QGuiApplication::screens()) {
        bounds = bounds.united(DeviceGeometry(*screen));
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
    const int half = Magnifier::kSpan / 2;
    return {aim_ - QPoint(half, half), QSize(Magnifier::kSpan, Magnifier::kSpan)};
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
    const QImage pixel = source_->Grab(QRect(aim_, QSize(1, 1)));
    const QRgb rgb = pixel.pixel(0, 0);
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
