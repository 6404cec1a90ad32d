#pragma once

#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QString>
#include <algorithm>
#include <cstdint>

namespace ambrel {

// Moves a slider from code: its position notification is raised by the user alone.
inline void MoveSlider(QSlider& slider, int value) {
    const QSignalBlocker blocker(slider);
    slider.setValue(value);
}

// Writes a text box from code. An unchanged text is left alone, so the caret and a selection survive the
// rewrites that every key release makes; a changed text keeps the characters that stood right of the caret
// right of it.
inline void RewriteText(QLineEdit& box, const QString& text) {
    const QString old = box.text();
    if (old == text) {
        return;
    }
    const qsizetype tail = old.size() - box.cursorPosition();
    box.setText(text);
    box.setCursorPosition(static_cast<int>(std::max<qsizetype>(0, text.size() - tail)));
}

// The brightness as its box shows it: "+0", "+25", "-25".
inline QString SignedText(int value) {
    return value >= 0 ? QStringLiteral("+%1").arg(value) : QString::number(value);
}

// A read number rounded half to even and saturated to the 32-bit range (NaN reads 0).
std::int32_t SaturatedRound(double value);

} // namespace ambrel
