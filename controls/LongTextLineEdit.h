#pragma once

#include <QLineEdit>

namespace ambrel {

// A line edit that stays responsive with a text of megabytes. Qt lays out and draws the whole line on every
// paint, which takes seconds for such a text (and a focused box repaints with every blink of its caret).
// Beyond kLongText characters this box paints, and maps mouse positions on, only the part of the text around
// the caret; the text itself, editing and the clipboard stay QLineEdit's. The caret does not blink then.
// Unlike QLineEdit it has no length limit unless one is set.
class LongTextLineEdit : public QLineEdit {
    Q_OBJECT

public:
    static constexpr qsizetype kLongText = 4096;

    explicit LongTextLineEdit(QWidget* parent = nullptr);

    // Position of the first character shown while the text is long (0 otherwise).
    [[nodiscard]] qsizetype FirstShown() const { return firstShown_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    [[nodiscard]] bool IsLong() const { return text().size() > kLongText; }
    // The rectangle the text is drawn in, as QLineEdit places it.
    [[nodiscard]] QRect TextArea() const;
    // Scrolls so that the caret is inside the text area, the way QLineEdit scrolls.
    void KeepCaretShown(const QRect& area);
    // The text position under a point, counted in the whole text.
    [[nodiscard]] int PositionAt(const QPoint& point);
    [[nodiscard]] int Anchor() const;

    qsizetype firstShown_ = 0;
    int dragAnchor_ = -1;
    QRect caretRect_;
};

} // namespace ambrel
