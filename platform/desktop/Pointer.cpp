#include "platform/desktop/Pointer.h"

#include "platform/drawing/Screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <limits>

namespace ambrel {

namespace {

// A blank override cursor hides the pointer over every window of the program; one entry on Qt's stack
// stands for the whole time the count is below 0.
void HidePointer() {
    if (HasGuiApplication()) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    }
}

void ShowPointer() {
    if (HasGuiApplication()) {
        QGuiApplication::restoreOverrideCursor();
    }
}

} // namespace

PointerDisplay::~PointerDisplay() {
    if (count_ < 0) {
        ShowPointer();
    }
}

int PointerDisplay::ShowCursor(bool show) {
    if (show) {
        if (count_ == std::numeric_limits<int>::max()) {
            return count_;
        }
        if (++count_ == 0) {
            ShowPointer();
        }
    } else {
        if (count_ == std::numeric_limits<int>::min()) {
            return count_;
        }
        if (--count_ == -1) {
            HidePointer();
        }
    }
    return count_;
}

bool SetCursorPos(const QPoint& global) {
    if (!HasGuiApplication()) {
        return false;
    }
    QCursor::setPos(global);
    return QCursor::pos() == global;
}

} // namespace ambrel
