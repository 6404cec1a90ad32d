#pragma once

#include <QPoint>
#include <QRect>
#include <vector>

namespace ambrel {

// False where the compositor alone places windows (Wayland): a window's own move is not honoured there, and
// its position reads as nothing the user chose.
bool WindowsPlaceThemselves();

// The area of each connected screen that windows may use (without panels and docks), in desktop pixels.
std::vector<QRect> AvailableScreenAreas();

// Where a window whose rectangle would be `window` can be reached: its own place when it overlaps one of the
// areas by at least minHeight down and minWidth across (less where the window or the area is smaller), so
// that its title bar can be grabbed; otherwise the nearest place wholly inside the area nearest to it (its
// top-left corner at the area's when it is larger). Its own place as well when there are no areas.
QPoint ReachablePosition(const QRect& window, const std::vector<QRect>& areas, int minHeight, int minWidth);

} // namespace ambrel
