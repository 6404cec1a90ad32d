/*
 * Checks, table by table, that Qt mouse buttons and keyboard modifiers turn into small integer
 * codes whose bits add up when several are held.
 */
#include "controls/MouseArgs.h"

#include <gtest/gtest.h>

namespace ambrel {
namespace {

TEST(MouseArgs, ButtonCodes) {
    // Left, right and middle are the bits 1, 2 and 4. Back and forward have no bit, so right with
    // forward still gives 2.
    const struct {
        Qt::MouseButtons buttons;
        int code;
    } cases[] = {
        {Qt::NoButton, 0},
        {Qt::LeftButton, 1},
        {Qt::RightButton, 2},
        {Qt::MiddleButton, 4},
        {Qt::LeftButton | Qt::RightButton, 3},
        {Qt::LeftButton | Qt::RightButton | Qt::MiddleButton, 7},
        {Qt::BackButton, 0},
        {Qt::RightButton | Qt::ForwardButton, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(ButtonCode(c.buttons), c.code);
    }
}

TEST(MouseArgs, ShiftCodes) {
    // Shift, control and alt are the bits 1, 2 and 4; meta and keypad add nothing.
    const struct {
        Qt::KeyboardModifiers modifiers;
        int code;
    } cases[] = {
        {Qt::NoModifier, 0},
        {Qt::ShiftModifier, 1},
        {Qt::ControlModifier, 2},
        {Qt::AltModifier, 4},
        {Qt::ShiftModifier | Qt::AltModifier, 5},
        {Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, 7},
        {Qt::MetaModifier | Qt::KeypadModifier, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(ShiftCode(c.modifiers), c.code);
    }
}

} // namespace
} // namespace ambrel
