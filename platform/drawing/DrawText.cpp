#include "platform/drawing/Drawing.h"
#include "platform/drawing/DrawingSupport.h"
#include "platform/drawing/Screen.h"

#include <QColor>
#include <QFontMetrics>
#include <QList>
#include <QPainter>
#include <algorithm>
#include <optional>

namespace ambrel {

namespace {

// The characters to draw and the positions of those that carry the access-key underline.
struct Caption {
    QString text;
    QList<qsizetype> marks;
};

// "&x" marks x, "&&" is a plain "&", and a lone "&" at the end is dropped.
Caption ReadAccessKeys(const QString& text) {
    Caption caption;
    caption.text.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('&')) {
            caption.text.append(c);
            continue;
        }
        if (i + 1 >= text.size()) {
            break;
        }
        if (text.at(i + 1) == QLatin1Char('&')) {
            caption.text.append(c);
            ++i;
            continue;
        }
        caption.marks.append(caption.text.size());
    }
    return caption;
}

// How many leading characters two strings share.
qsizetype SharedPrefix(const QString& a, const QString& b) {
    const qsizetype count = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < count && a.at(i) == b.at(i)) {
        ++i;
    }
    return i;
}

// Cuts a caption that is wider than the box and ends it with an ellipsis; marks in the cut part go too.
// Returns the width of the caption as it stands then.
int Elide(Caption& caption, const QFontMetrics& metrics, std::int64_t width) {
    const int whole = metrics.horizontalAdvance(caption.text);
    if (whole <= width) {
        return whole;
    }
    const int room = static_cast<int>(std::clamp<std::int64_t>(width, 0, 1 << 30));
    const QString elided = metrics.elidedText(caption.text, Qt::ElideRight, room);
    const qsizetype kept = SharedPrefix(elided, caption.text);
    caption.marks.removeIf([kept](qsizetype mark) { return mark >= kept; });
    caption.text = elided;
    return metrics.horizontalAdvance(caption.text);
}

// Start of a span of `inner` pixels placed in `outer` pixels from `at`, centred or at the start.
std::int64_t Place(std::int64_t at, std::int64_t outer, std::int64_t inner, bool centre) {
    return centre ? at + (outer - inner) / 2 : at;
}

} // namespace

QString DrawnCaption(const QString& text) {
    return ReadAccessKeys(text).text;
}

std::int32_t DrawText(DcHandle dc, const QString& text, const Rect& rect, unsigned format) {
    Surface* target = drawing::TargetOf(dc);
    if (target == nullptr || !HasGuiApplication()) {
        return 0;
    }
    QImage& image = target->Image();
    // Glyphs drawn without smoothing keep every pixel exactly the text colour.
    QFont font = dc->SelectedFont();
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font, &image);
    const int height = metrics.height();

    Caption caption = ReadAccessKeys(text);
    const std::int64_t boxWidth = std::int64_t{rect.right} - rect.left;
    const std::int64_t boxHeight = std::int64_t{rect.bottom} - rect.top;
    std::optional<int> measured;
    if ((format & DT_WORD_ELLIPSIS) != 0) {
        measured = Elide(caption, metrics, boxWidth);
    }

    Rect clip;
    if (caption.text.isEmpty() ||
        !drawing::ClipToSurface(*target, rect.left, rect.top, rect.right, rect.bottom, clip)) {
        return height;
    }
    const int width = measured ? *measured : metrics.horizontalAdvance(caption.text);
    const std::int64_t x = Place(rect.left, boxWidth, width, (format & DT_CENTER) != 0);
    const std::int64_t y =
        Place(rect.top, boxHeight, height, (format & DT_VCENTER) != 0 && (format & DT_SINGLELINE) != 0);
    // Text that cannot reach the clip is not laid out at all; this also keeps its place within int range.
    // The margin covers glyphs that overhang their advance.
    const std::int64_t margin = height;
    if (x + width + margin < clip.left || x - margin > clip.right || y + height + margin < clip.top ||
        y - margin > clip.bottom) {
        return height;
    }

    const QColor colour = QColor::fromRgb(ToQRgb(dc->TextColor()));
    QPainter painter(&image);
    if (!painter.isActive()) {
        return 0;
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setClipRect(QRect(clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top));
    painter.setFont(font);
    painter.setPen(colour);
    const int left = static_cast<int>(x);
    const int baseline = static_cast<int>(y) + metrics.ascent();
    painter.drawText(QPoint(left, baseline), caption.text);

    const int underlineTop = baseline + metrics.underlinePos();
    const int underlineThickness = std::max(1, metrics.lineWidth());
    for (const qsizetype mark : caption.marks) {
        if (mark >= caption.text.size()) {
            continue;
        }
        const qsizetype length = caption.text.at(mark).isHighSurrogate() ? 2 : 1;
        const int start = left + metrics.horizontalAdvance(caption.text.left(mark));
        const int span = metrics.horizontalAdvance(caption.text.mid(mark, length));
        painter.fillRect(QRect(start, underlineTop, span, underlineThickness), colour);
    }
    return height;
}

} // namespace ambrel
