#include "controls/TextBox.h"

#include "controls/DirectPaint.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionFrame>

namespace ambrel {

// Everything but the text box frame goes to the application's style unchanged.
class RememberedPanelStyle final : public QProxyStyle {
public:
    explicit RememberedPanelStyle(const QString& key) : QProxyStyle(key) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_PanelLineEdit || option == nullptr || painter == nullptr ||
            !CopyRemembered(*option, *painter, widget)) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    }

    [[nodiscard]] TextBox::PanelCounts Counts() const { return counts_; }

private:
    // What the frame depends on besides the pixels under it.
    struct Key {
        DrawnLook look;
        int lineWidth = 0;
        int midLineWidth = 0;
        int features = 0;
        int shape = 0;
        bool operator==(const Key&) const = default;
    };

    // Draws the frame, from memory where it was drawn before with the same key over the same pixels; false
    // when the style has to draw it: the painter does not reach the pixels directly, or not all of them.
    bool CopyRemembered(const QStyleOption& option, QPainter& painter, const QWidget* widget) const {
        const std::optional<DirectArea> direct = DirectlyPainted(painter, option.rect);
        if (!direct) {
            ++counts_.drawn;
            return false;
        }
        QImage& target = *direct->target;
        const QRect& area = direct->area;
        Key key{LookOf(option, *direct, painter)};
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(&option)) {
            key.lineWidth = frame->lineWidth;
            key.midLineWidth = frame->midLineWidth;
            key.features = static_cast<int>(frame->features);
            key.shape = frame->frameShape;
        }
        if (key == key_ && SamePixels(target, area, under_)) {
            PutPixels(painter, *direct, option.rect.topLeft(), drawn_);
            ++counts_.copied;
            return true;
        }
        QImage under = target.copy(area);
        QProxyStyle::drawPrimitive(PE_PanelLineEdit, &option, &painter, widget);
        key_ = key;
        under_ = std::move(under);
        drawn_ = target.copy(area);
        ++counts_.drawn;
        return true;
    }

    mutable Key key_;
    mutable QImage under_;
    mutable QImage drawn_;
    mutable TextBox::PanelCounts counts_;
};

TextBox::TextBox(QWidget* parent) : TextBox(QString(), parent) {}

TextBox::TextBox(const QString& text, QWidget* parent) : QLineEdit(text, parent), style_(*this) {}

// The style is complete here.
TextBox::~TextBox() = default;

TextBox::PanelCounts TextBox::Panels() const {
    return style_.get() != nullptr ? style_.get()->Counts() : PanelCounts{};
}

} // namespace ambrel
