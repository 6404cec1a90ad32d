/*
 * Replaces a label's text first and then resizes it, since WidthFor measures the label as it
 * stands and reuses known widths until the font differs.
 */
#include "window/RightAlignedCaption.h"

#include <QFontInfo>
#include <QLabel>

namespace ambrel {

int RightAlignedCaption::WidthFor(const QLabel& label) {
    // measured_ forces the first pass even when the label's font equals a default QFont.
    if (label.font() != font_ || !measured_) {
        font_ = label.font();
        fixedPitch_ = QFontInfo(font_).fixedPitch();
        widths_.clear();
        measured_ = true;
    }
    const QString& text = label.text();
    // An empty caption has no last character to key on.
    if (!fixedPitch_ || text.isEmpty()) {
        return label.sizeHint().width();
    }
    const std::pair key{text.size(), text.back().unicode()};
    const auto known = widths_.find(key);
    if (known != widths_.end()) {
        return known->second;
    }
    const int width = label.sizeHint().width();
    widths_.emplace(key, width);
    return width;
}

void RightAlignedCaption::Set(QLabel& label, const QString& caption) {
    if (label.text() == caption) {
        return;
    }
    const QRect old = label.geometry();
    label.setText(caption);
    const int width = WidthFor(label);
    // With left 100, width 40 and a new width of 30, left becomes 110.
    label.setGeometry(old.left() + old.width() - width, old.top(), width, old.height());
}

} // namespace ambrel
