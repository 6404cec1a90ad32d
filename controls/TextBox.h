#pragma once

#include "controls/DirectPaint.h"

#include <QLineEdit>

namespace ambrel {

// A line edit that remembers its painted frame. Every change of its text repaints the whole box, and
// Fusion's antialiased rounded frame costs more than the text itself; the box keeps the pixels of the last
// frame it drew, with the pixels under it, and copies them when the same frame is drawn again over the same
// pixels. The look is the style's own: anything else is drawn as the style draws it.
class TextBox : public QLineEdit {
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent = nullptr);
    explicit TextBox(const QString& text, QWidget* parent = nullptr);
    ~TextBox() override;

    // Frames drawn by the style and frames copied from the remembered one, since the box was made.
    struct PanelCounts {
        int drawn = 0;
        int copied = 0;
    };
    [[nodiscard]] PanelCounts Panels() const;

private:
    // The application's style with the frame remembered; none where that style may draw a frame that changes
    // over time (an animated focus, say), and the box then uses it directly.
    OwnStyle<class RememberedPanelStyle> style_;
};

} // namespace ambrel
