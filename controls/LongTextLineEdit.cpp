#include "controls/LongTextLineEdit.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <algorithm>
#include <limits>

namespace ambrel {

namespace {

// How many characters each layout holds: far more than the widest box shows, few enough to lay out at once.
constexpr qsizetype kSlice = 1024;
// QLineEdit's own margins between its contents rectangle and the text, which it does not publish.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;

// One line of text laid out from `from` on.
class SliceLayout {
public:
    SliceLayout(const QString& text, qsizetype from, const QFont& font)
        : from_(std::clamp<qsizetype>(from, 0, text.size())), layout_(text.mid(from_, kSlice), font) {
        layout_.setCacheEnabled(true);
        QTextOption option = layout_.textOption();
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout_.setTextOption(option);
        layout_.beginLayout();
        line_ = layout_.createLine();
        layout_.endLayout();
    }

    [[nodiscard]] qsizetype From() const { return from_; }
    [[nodiscard]] qsizetype To() const { return from_ + layout_.text().size(); }
    [[nodiscard]] QTextLayout& Layout() { return layout_; }
    [[nodiscard]] qreal XOf(qsizetype position) const {
        return line_.cursorToX(static_cast<int>(std::clamp<qsizetype>(position - from_, 0, To() - from_)));
    }
    [[nodiscard]] qsizetype PositionAt(qreal x) const { return from_ + line_.xToCursor(x); }

private:
    qsizetype from_;
    QTextLayout layout_;
    QTextLine line_;
};

} // namespace

LongTextLineEdit::LongTextLineEdit(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max());
    // Left to right for good, as the window is: with the direction left to the text, Qt looks through the
    // whole text for it at every caret measure, a pause at every key with megabytes. QLineEdit has no setter
    // for its text's direction (setLayoutDirection() does not reach the text); it takes one from this key.
    QKeyEvent leftToRight(QEvent::KeyPress, Qt::Key_Direction_L, Qt::NoModifier);
    QLineEdit::keyPressEvent(&leftToRight);
}

QRect LongTextLineEdit::TextArea() const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    return contents.marginsRemoved(textMargins())
        .adjusted(kHorizontalMargin, kVerticalMargin, -kHorizontalMargin, -kVerticalMargin);
}

void LongTextLineEdit::KeepCaretShown(const QRect& area) {
    const QString& all = text();
    const qsizetype caret = cursorPosition();
    firstShown_ = std::clamp<qsizetype>(firstShown_, 0, all.size());
    if (caret < firstShown_) {
        firstShown_ = caret;
        return;
    }
    const SliceLayout shown(all, firstShown_, font());
    if (caret <= shown.To() && shown.XOf(caret) < area.width()) {
        return;
    }
    // The caret is past the right edge: the text scrolls until it stands at that edge.
    const SliceLayout before(all, caret - kSlice, font());
    const qreal left = before.XOf(caret) - area.width() + 1;
    qsizetype first = before.PositionAt(std::max<qreal>(left, 0));
    while (first < caret && before.XOf(caret) - before.XOf(first) >= area.width()) {
        ++first;
    }
    firstShown_ = first;
}

void LongTextLineEdit::paintEvent(QPaintEvent* event) {
    if (!IsLong()) {
        firstShown_ = 0;
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);

    const QRect area = TextArea();
    KeepCaretShown(area);
    SliceLayout shown(text(), firstShown_, font());
    const QFontMetrics metrics(font());
    // Centred on whole pixels, as QLineEdit centres its text.
    const int top = area.top() + (area.height() - metrics.height() + 1) / 2;
    const QPointF origin(area.left(), top);
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    painter.setClipRect(area);
    painter.setPen(palette().color(group, QPalette::Text));

    QList<QTextLayout::FormatRange> selections;
    if (hasSelectedText()) {
        const qsizetype from = std::max<qsizetype>(selectionStart(), shown.From());
        const qsizetype to = std::min<qsizetype>(selectionEnd(), shown.To());
        if (from < to) {
            QTextLayout::FormatRange selected;
            selected.start = static_cast<int>(from - shown.From());
            selected.length = static_cast<int>(to - from);
            selected.format.setBackground(palette().brush(group, QPalette::Highlight));
            selected.format.setForeground(palette().brush(group, QPalette::HighlightedText));
            selections.append(selected);
        }
    }
    shown.Layout().draw(&painter, origin, selections);

    const int caretX = static_cast<int>(origin.x() + shown.XOf(cursorPosition()));
    caretRect_ = QRect(caretX, static_cast<int>(origin.y()), 1, metrics.height());
    if (hasFocus() && !isReadOnly()) {
        const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
        shown.Layout().drawCursor(&painter, origin, static_cast<int>(cursorPosition() - shown.From()), width);
    }
}

int LongTextLineEdit::PositionAt(const QPoint& point) {
    const QRect area = TextArea();
    KeepCaretShown(area);
    const SliceLayout shown(text(), firstShown_, font());
    return static_cast<int>(shown.PositionAt(point.x() - area.left()));
}

int LongTextLineEdit::Anchor() const {
    if (!hasSelectedText()) {
        return cursorPosition();
    }
    return cursorPosition() == selectionStart() ? selectionEnd() : selectionStart();
}

void LongTextLineEdit::mousePressEvent(QMouseEvent* event) {
    if (!IsLong() || event->button() != Qt::LeftButton) {
        QLineEdit::mousePressEvent(event);
        return;
    }
    const int position = PositionAt(event->position().toPoint());
    if (event->modifiers() & Qt::ShiftModifier) {
        dragAnchor_ = Anchor();
        setSelection(dragAnchor_, position - dragAnchor_);
    } else {
        dragAnchor_ = position;
        setCursorPosition(position);
    }
    event->accept();
}

void LongTextLineEdit::mouseMoveEvent(QMouseEvent* event) {
    if (!IsLong() || !(event->buttons() & Qt::LeftButton) || dragAnchor_ < 0) {
        QLineEdit::mouseMoveEvent(event);
        return;
    }
    const int position = PositionAt(event->position().toPoint());
    setSelection(dragAnchor_, position - dragAnchor_);
    event->accept();
}

// A word of a long text may be the whole text: a double click selects all of it.
void LongTextLineEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!IsLong() || event->button() != Qt::LeftButton) {
        QLineEdit::mouseDoubleClickEvent(event);
        return;
    }
    selectAll();
    event->accept();
}

QVariant LongTextLineEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (IsLong() && (query == Qt::ImCursorRectangle || query == Qt::ImAnchorRectangle)) {
        return caretRect_;
    }
    return QLineEdit::inputMethodQuery(query);
}

} // namespace ambrel
