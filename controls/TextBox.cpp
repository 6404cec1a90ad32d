#include "controls/TextBox.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <cstring>

namespace ambrel {

namespace {

// Styles whose text box frame depends on nothing but its option and the pixels under it.
bool StillFrames(const QStyle& style) {
    const QString name = style.name();
    return name.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0;
}

// The image a painter draws on directly, where the painting of a widget goes to a raster backing store.
QImage* RasterTarget(QPainter& painter) {
    QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster) {
        return nullptr;
    }
    QPaintDevice* device = engine->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image) {
        return nullptr;
    }
    auto* image = static_cast<QImage*>(device);
    return image->depth() == 32 ? image : nullptr;
}

bool SamePixels(const QImage& image, const QRect& area, const QImage& kept) {
    if (kept.size() != area.size() || kept.format() != image.format()) {
        return false;
    }
    const auto bytes = static_cast<std::size_t>(area.width()) * 4;
    for (int y = 0; y < area.height(); ++y) {
        const uchar* shown = image.constScanLine(area.top() + y) + static_cast<std::size_t>(area.left()) * 4;
        if (std::memcmp(shown, kept.constScanLine(y), bytes) != 0) {
            return false;
        }
    }
    return true;
}

} // namespace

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
        QRect rect;
        QPoint offset;
        State state;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        qint64 palette = 0;
        int lineWidth = 0;
        int midLineWidth = 0;
        int features = 0;
        int shape = 0;
        int hints = 0;
        bool operator==(const Key&) const = default;
    };

    // Draws the frame, from memory where it was drawn before with the same key over the same pixels; false
    // when the style has to draw it: the painter does not reach the pixels directly, or not all of them.
    bool CopyRemembered(const QStyleOption& option, QPainter& painter, const QWidget* widget) const {
        QImage* target = RasterTarget(painter);
        const QTransform& toDevice = painter.deviceTransform();
        if (target == nullptr || toDevice.type() > QTransform::TxTranslate || painter.hasClipping() ||
            painter.opacity() != 1.0 || painter.compositionMode() != QPainter::CompositionMode_SourceOver) {
            ++counts_.drawn;
            return false;
        }
        const QPoint offset(static_cast<int>(toDevice.dx()), static_cast<int>(toDevice.dy()));
        const QRect area = option.rect.translated(offset);
        const QRegion clip = painter.paintEngine()->systemClip();
        if (offset != QPointF(toDevice.dx(), toDevice.dy()) || !target->rect().contains(area) ||
            (!clip.isEmpty() && !QRegion(area).subtracted(clip).isEmpty())) {
            ++counts_.drawn;
            return false;
        }
        Key key{option.rect,
                offset,
                option.state,
                option.direction,
                option.palette.cacheKey(),
                0,
                0,
                0,
                0,
                static_cast<int>(painter.renderHints())};
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(&option)) {
            key.lineWidth = frame->lineWidth;
            key.midLineWidth = frame->midLineWidth;
            key.features = static_cast<int>(frame->features);
            key.shape = frame->frameShape;
        }
        if (key == key_ && SamePixels(*target, area, under_)) {
            painter.save();
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(option.rect.topLeft(), drawn_);
            painter.restore();
            ++counts_.copied;
            return true;
        }
        QImage under = target->copy(area);
        QProxyStyle::drawPrimitive(PE_PanelLineEdit, &option, &painter, widget);
        key_ = key;
        under_ = std::move(under);
        drawn_ = target->copy(area);
        ++counts_.drawn;
        return true;
    }

    mutable Key key_;
    mutable QImage under_;
    mutable QImage drawn_;
    mutable TextBox::PanelCounts counts_;
};

TextBox::TextBox(QWidget* parent) : TextBox(QString(), parent) {}

TextBox::TextBox(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    const QStyle* application = QApplication::style();
    if (application != nullptr && StillFrames(*application) && qApp->styleSheet().isEmpty()) {
        style_ = std::make_unique<RememberedPanelStyle>(application->name());
        setStyle(style_.get());
    }
}

TextBox::~TextBox() {
    // The style goes with the box; the widget must not hold it past this point.
    if (style_) {
        setStyle(nullptr);
    }
}

TextBox::PanelCounts TextBox::Panels() const {
    return style_ ? style_->Counts() : PanelCounts{};
}

} // namespace ambrel
