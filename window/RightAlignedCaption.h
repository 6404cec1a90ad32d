#pragma once

#include <QFont>
#include <QString>
#include <map>
#include <utility>

class QLabel;

namespace ambrel {

// Sets a label's caption, the label sized to it with its right edge kept, so the text stays against the box
// beside it. In a fixed-pitch font a caption's width follows from its length and the overhang of its last
// character alone: each such pair is measured once, not at every change of the caption.
class RightAlignedCaption {
public:
    void Set(QLabel& label, const QString& caption);

private:
    [[nodiscard]] int WidthFor(const QLabel& label);

    QFont font_;
    bool fixedPitch_ = false;
    bool measured_ = false;
    // By caption length and last character.
    std::map<std::pair<qsizetype, char16_t>, int> widths_;
};

} // namespace ambrel
