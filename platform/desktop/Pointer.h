#pragma once

#include <QPoint>

namespace ambrel {

// The pointer's display count as a windowing system keeps it: the pointer shows over the program's windows
// while the count is 0 or more. Each hide is undone by one show, and whatever is still hidden when the
// object goes is shown again.
class PointerDisplay {
public:
    PointerDisplay() = default;
    ~PointerDisplay();
    PointerDisplay(const PointerDisplay&) = delete;
    PointerDisplay& operator=(const PointerDisplay&) = delete;

    // Raises the count (show) or lowers it (hide); returns the new count.
    int ShowCursor(bool show);
    [[nodiscard]] int Count() const { return count_; }

private:
    int count_ = 0;
};

// Moves the pointer to a point of the screen. False where the platform cannot move it: the pointer is not
// at the point afterwards.
bool SetCursorPos(const QPoint& global);

} // namespace ambrel
