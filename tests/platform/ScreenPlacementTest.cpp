/*
 * Checks that ReachablePosition leaves a window where it is while enough of its title bar can be
 * grabbed, and otherwise moves it to the nearest screen.
 */
#include "platform/desktop/ScreenPlacement.h"

#include <gtest/gtest.h>

namespace ambrel {
namespace {

// The second screen ends at x = 3200 and y = 1024, so a window at 3100,1000 shows just the 100 by
// 24 pixels required and stays. One pixel further it is moved fully inside, to 3200 - 450 = 2750
// and 1024 - 420 = 604. A coordinate that already fits is kept, as the 500 in "below the first
// only". On a screen smaller than the window the top left corner wins, and without screens nothing
// moves.
TEST(ScreenPlacementTest, AReachablePlaceIsKeptAndAnyOtherComesToTheNearestScreen) {
    const std::vector<QRect> twoScreens = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    const QSize window(450, 420);
    struct Case {
        const char* name;
        QPoint at;
        std::vector<QRect> areas;
        QPoint expected;
    };
    const Case cases[] = {
        {"inside", {100, 100}, twoScreens, {100, 100}},
        {"on the second screen", {2500, 500}, twoScreens, {2500, 500}},
        {"across both", {1700, 50}, twoScreens, {1700, 50}},
        {"a title bar and 100 pixels left on the screen", {3100, 1000}, twoScreens, {3100, 1000}},
        {"a pixel less across", {3101, 1000}, twoScreens, {2750, 604}},
        {"a pixel less down", {3100, 1001}, twoScreens, {2750, 604}},
        {"above the top", {300, -600}, twoScreens, {300, 0}},
        {"left of everything", {-4000, 300}, twoScreens, {0, 300}},
        {"far off, nearest the second", {60000, 45000}, twoScreens, {2750, 604}},
        {"below the first only", {500, 3000}, twoScreens, {500, 660}},
        {"near the ends of int", {1 << 30, -(1 << 30)}, twoScreens, {2750, 0}},
        {"screen smaller than the window", {5000, 5000}, {QRect(0, 0, 400, 300)}, {0, 0}},
        {"no screens", {60000, 45000}, {}, {60000, 45000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReachablePosition(QRect(c.at, window), c.areas, 24, 100), c.expected);
    }
}

} // namespace
} // namespace ambrel
