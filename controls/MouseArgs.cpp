/*
 * Turns Qt's button and modifier flags into the handlers' integer codes, testing each flag on its
 * own so that combinations add up.
 */
#include "controls/MouseArgs.h"

namespace ambrel {

// Left and middle together give 1 | 4 = 5; other buttons add nothing.
int ButtonCode(Qt::MouseButtons buttons) {
    int code = 0;
    if (buttons.testFlag(Qt::LeftButton)) {
        code |= kLeftButton;
    }
    if (buttons.testFlag(Qt::RightButton)) {
        code |= kRightButton;
    }
    if (buttons.testFlag(Qt::MiddleButton)) {
        code |= kMiddleButton;
    }
    return code;
}

int ShiftCode(Qt::KeyboardModifiers modifiers) {
    int code = 0;
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        code |= kShiftMask;
    }
    if (modifiers.testFlag(Qt::ControlModifier)) {
        code |= kCtrlMask;
    }
    if (modifiers.testFlag(Qt::AltModifier)) {
        code |= kAltMask;
    }
    return code;
}

} // namespace ambrel
