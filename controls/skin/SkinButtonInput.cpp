// Mouse, keyboard and access keys of a CSkinButton.
#include "controls/skin/AccessKeys.h"
#include "controls/skin/CSkinButton.h"
#include "controls/MouseArgs.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <cmath>

namespace ambrel {

namespace {

constexpr int kKeyEnter = 13;
constexpr int kKeyEscape = 27;

// Both Enter keys give 13; a key of no interest gives 0, which matches neither code the caller
// compares with.
int KeyCode(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kKeyEnter;
    case Qt::Key_Escape:
        return kKeyEscape;
    default:
        return 0;
    }
}

} // namespace

void CSkinButton::mousePressEvent(QMouseEvent* event) {
    ShowFace(false);
    // Tracking starts from the face the press shows, so a first move straight out shows the normal face.
    PressedShown = true;
    const QPointF at = event->position();
    emit MouseDown(ButtonCode(event->button()), ShiftCode(event->modifiers()), static_cast<float>(at.x()),
                   static_cast<float>(at.y()));
    // The size is read after MouseDown, so one set by its handler counts for the region below.
    FaceRect = Rect{0, 0, width(), height()};
    // One region per run of held buttons: a second press while one is held keeps the region it has.
    if (!HitRegion) {
        HitRegion = FaceRect;
    }
    if (event->button() == Qt::LeftButton) {
        leftPressed_ = true;
    }
}

void CSkinButton::mouseMoveEvent(QMouseEvent* event) {
    // Without a region no press is being followed, so the move cannot change the face.
    if (ButtonCode(event->buttons()) != kLeftButton || !HitRegion) {
        return;
    }
    const QPointF at = event->position();
    // Whole pixels, halves to the even neighbour.
    const auto x = static_cast<std::int32_t>(std::nearbyint(at.x()));
    const auto y = static_cast<std::int32_t>(std::nearbyint(at.y()));
    // The right and bottom edges lie outside: on a button 80 wide, x = 79 is inside and x = 80 is
    // not. The face is redrawn only when the pointer crosses an edge, not on each move.
    const bool inside =
        x >= HitRegion->left && x < HitRegion->right && y >= HitRegion->top && y < HitRegion->bottom;
    if (inside) {
        if (!PressedShown) {
            ShowFace(false);
            PressedShown = true;
        }
    } else if (PressedShown) {
        ShowFace(true);
        PressedShown = false;
    }
}

void CSkinButton::mouseReleaseEvent(QMouseEvent* event) {
    ShowFace(true);
    const QPointF at = event->position();
    emit MouseUp(ButtonCode(event->button()), ShiftCode(event->modifiers()), static_cast<float>(at.x()),
                 static_cast<float>(at.y()));
    // The region lasts until the last held button is up, so releasing one of two keeps it.
    if (event->buttons() == Qt::NoButton) {
        HitRegion.reset();
    }
    // The platform's click: the left button pressed and released over the button.
    if (event->button() == Qt::LeftButton && leftPressed_) {
        // Cleared before the position is tested, so a release outside ends the press as well, and
        // before Click, whose handler then finds the press finished.
        leftPressed_ = false;
        if (rect().contains(at.toPoint())) {
            emit Click();
        }
    }
}

void CSkinButton::keyReleaseEvent(QKeyEvent* event) {
    // A key held down sends repeated releases; only the real one may click.
    if (event->isAutoRepeat()) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    const int code = KeyCode(*event);
    // The OK role comes first: Escape counts only while the button is not the OK button.
    if ((defaultOK_ && code == kKeyEnter) || (!defaultOK_ && defaultCancel_ && code == kKeyEscape)) {
        event->accept();
        emit Click();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void CSkinButton::UpdateAccessKeys() {
    if (defaultOK_ || defaultCancel_) {
        return;
    }
    if (!buttonCaption_.isEmpty()) {
        // For "E&xit" p is 1, k is "x" and the keys become "xX". Without an ampersand p is -1, so
        // the first letter is taken: "Open" gives "oO".
        const qsizetype p = buttonCaption_.lastIndexOf(QLatin1Char('&'));
        const QString k = buttonCaption_.mid(p + 1, 1);
        accessKeyText_ = k.toLower() + k.toUpper();
    }
    ApplyAccessKeys();
}

void CSkinButton::ApplyAccessKeys() {
    accessKeys_ = accessKeyText_;
}

bool CSkinButton::eventFilter(QObject* watched, QEvent* event) {
    // Key presses meant for other widgets of the same window pass here before they arrive;
    // returning true keeps the access key from reaching them.
    if (event->type() == QEvent::KeyPress && isVisible() && isEnabled()) {
        const auto* target = qobject_cast<QWidget*>(watched);
        if (target != nullptr && target->window() == window() &&
            IsAccessKeyPress(*static_cast<QKeyEvent*>(event), accessKeys_)) {
            OnAccessKey();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CSkinButton::OnAccessKey() {
    if (isEnabled()) {
        emit Click();
    }
}

} // namespace ambrel
