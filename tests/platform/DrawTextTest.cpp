/*
 * Draws captions onto small in-memory surfaces and compares the result pixel by pixel. Draw fills
 * a new surface with kPaper, lets DrawText put kInk on it once and hands back the surface with the
 * return value. The expected picture comes from a plain painter, from Qt's own font metrics, or
 * from a second Draw with simpler text or format flags. This works because drawing and measuring
 * both use a font without smoothing, so pictures of the same text can match exactly.
 */
#include "PlatformTestSupport.h"
#include "platform/drawing/Drawing.h"
#include "platform/drawing/Fonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <gtest/gtest.h>
#include <limits>

namespace ambrel {
namespace {

using test::PixelsAre;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr ColorRef kInk = 0x00123456;
constexpr ColorRef kPaper = 0x00FFFFFF;
// DT_VCENTER has no effect without DT_SINGLELINE, as CentresInTheBox checks, so the two flags
// belong together here.
constexpr unsigned kCaptionFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_WORD_ELLIPSIS;

QFont TestFont(const char* family = "DejaVu Sans", int pixels = 13, bool bold = false, bool italic = false) {
    QFont font{QString::fromLatin1(family)};
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// The font as the text is drawn with it.
QFont Unsmoothed(QFont font) {
    // Without smoothing a glyph pixel is either the full text colour or left alone, with no
    // blended shades at the edges.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QFontMetrics MetricsOn(const Surface& surface, const QFont& font) {
    return QFontMetrics(Unsmoothed(font), &surface.Image());
}

struct Drawn {
    Surface surface;
    std::int32_t result = 0;
};

Drawn Draw(const QString& text, const Rect& rect, unsigned format, const QFont& font = TestFont(),
           std::int32_t width = 160, std::int32_t height = 40) {
    Drawn drawn{Surface(width, height)};
    drawn.surface.Fill(kPaper);
    DeviceContext dc(drawn.surface);
    dc.SelectFont(font);
    dc.SetTextColor(kInk);
    drawn.result = DrawText(&dc, text, rect, format);
    return drawn;
}

int InkCount(const Surface& surface) {
    int count = 0;
    for (std::int32_t y = 0; y < surface.Height(); ++y) {
        for (std::int32_t x = 0; x < surface.Width(); ++x) {
            count += surface.Pixel(x, y) == kInk ? 1 : 0;
        }
    }
    return count;
}

::testing::AssertionResult SameImage(const Surface& actual, const Surface& expected) {
    return PixelsAre(actual, [&](int x, int y) { return expected.Pixel(x, y); });
}

const Rect kWide{0, 0, 160, 40};

TEST(DrawText, GlyphPixelsAreExactlyTheTextColour) {
    const struct {
        const char* name;
        QFont font;
    } fonts[] = {
        {"sans", TestFont()},
        {"bold", TestFont("Liberation Sans", 11, true)},
        {"serif italic", TestFont("DejaVu Serif", 17, false, true)},
        {"large", TestFont("DejaVu Sans", 30)},
    };
    for (const auto& f : fonts) {
        SCOPED_TRACE(f.name);
        const Drawn drawn = Draw(QStringLiteral("Ambrel &Hg 1.2"), kWide, kCaptionFormat, f.font);
        EXPECT_EQ(drawn.result, MetricsOn(drawn.surface, f.font).height());
        EXPECT_TRUE(PixelsAre(drawn.surface, [&](int x, int y) {
            // Each pixel that is not kInk is expected to be kPaper, so one blended shade fails the
            // test. A blank surface would pass, which is why the ink is counted afterwards.
            const ColorRef got = drawn.surface.Pixel(x, y);
            return got == kInk ? kInk : kPaper;
        }));
        EXPECT_GT(InkCount(drawn.surface), 30);
    }
}

// Letters with accents, Cyrillic, Chinese and Japanese draw as themselves in the window's font (with the
// system's fallback for what it lacks), never as the "?" a single-byte code page would leave.
TEST(DrawText, EveryScriptDrawsItsOwnGlyphs) {
    const QFont font = WindowFont();
    const Drawn unmapped = Draw(QStringLiteral("?"), kWide, kCaptionFormat, font);
    for (const char* text : {"ä", "é", "ł", "ç", "ї", "ы", "色", "选", "コ", "択"}) {
        SCOPED_TRACE(text);
        const Drawn drawn = Draw(QString::fromUtf8(text), kWide, kCaptionFormat, font);
        EXPECT_GT(InkCount(drawn.surface), 0);
        EXPECT_FALSE(SameImage(drawn.surface, unmapped.surface));
    }
}

TEST(DrawText, AmpersandsAreAccessKeys) {
    // Each caption against the plain characters it stands for, drawn straight with a painter at the same
    // place.
    const struct {
        // Each pair of ampersands shows one, so "&&&&" gives "&&", and a lone one at the very end,
        // as in "AB&", shows nothing.
        const char* caption;
        const char* shown;
    } cases[] = {
        {"A&&B", "A&B"}, {"AB&", "AB"}, {"&&&&", "&&"}, {"Plain", "Plain"}, {"x&&", "x&"},
    };
    const Rect box{3, 2, 150, 38};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        const Drawn drawn = Draw(QString::fromLatin1(c.caption), box, 0);
        Surface expected(160, 40);
        expected.Fill(kPaper);
        {
            QPainter painter(&expected.Image());
            painter.setFont(Unsmoothed(TestFont()));
            painter.setPen(QColor::fromRgb(ToQRgb(kInk)));
            // drawText takes the baseline here, not the top of the line, so the ascent is added to
            // box.top.
            painter.drawText(QPoint(box.left, box.top + MetricsOn(expected, TestFont()).ascent()),
                             QString::fromLatin1(c.shown));
        }
        EXPECT_TRUE(SameImage(drawn.surface, expected));
        EXPECT_GT(InkCount(drawn.surface), 0);
    }
}

TEST(DrawText, AccessKeyCharacterIsUnderlined) {
    // In "&&&Copy" the first two ampersands form a literal one and the third marks C. Its plain
    // form "&&Copy" shows the same characters without an underline.
    const struct {
        const char* caption;
        const char* plain;
        const char* before;
        const char* key;
    } cases[] = {{"&File", "File", "", "F"}, {"Fi&le", "File", "Fi", "l"}, {"&&&Copy", "&&Copy", "&", "C"}};
    const Rect box{4, 3, 150, 38};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        const Drawn marked = Draw(QString::fromLatin1(c.caption), box, 0);
        const Drawn plain = Draw(QString::fromLatin1(c.plain), box, 0);
        const QFontMetrics metrics = MetricsOn(plain.surface, TestFont());
        // The text left of the key decides where the underline begins: for "Fi&le" that is 4 plus
        // the advance of "Fi", and it ends one advance of "l" further on.
        const int start = box.left + metrics.horizontalAdvance(QString::fromLatin1(c.before));
        const int end = start + metrics.horizontalAdvance(QString::fromLatin1(c.key));
        const int baseline = box.top + metrics.ascent();
        // Only the underline differs: below the baseline, under the key character.
        int changed = 0;
        EXPECT_TRUE(PixelsAre(marked.surface, [&](int x, int y) {
            const ColorRef was = plain.surface.Pixel(x, y);
            // Under the key the lambda hands back the actual pixel, so anything is accepted there
            // and differences are merely counted. Elsewhere the picture has to equal the plain
            // one.
            const bool underKey = x >= start && x < end && y >= baseline;
            if (!underKey) {
                return was;
            }
            changed += marked.surface.Pixel(x, y) != was ? 1 : 0;
            return marked.surface.Pixel(x, y);
        }));
        EXPECT_GT(changed, 0);
        // And it is a solid line across the character's whole advance.
        bool solidRow = false;
        // The exact row depends on the font, so any one row from the baseline down that is solid
        // from start to end will do.
        for (int y = baseline; y < box.bottom && !solidRow; ++y) {
            bool solid = true;
            for (int x = start; x < end; ++x) {
                solid = solid && marked.surface.Pixel(x, y) == kInk;
            }
            solidRow = solid;
        }
        EXPECT_TRUE(solidRow);
    }
}

TEST(DrawText, TooLongCaptionEndsInAnEllipsis) {
    const QString caption = QStringLiteral("Colour picker window caption");
    // With 68 pixels the caption has to be cut; the two ASSERT lines stop the test if the font
    // found makes it fit or leaves nothing of it.
    const Rect box{2, 2, 70, 30};
    const Drawn elided = Draw(caption, box, kCaptionFormat);
    const QString shortened =
        MetricsOn(elided.surface, TestFont()).elidedText(caption, Qt::ElideRight, box.right - box.left);
    ASSERT_NE(shortened, caption);
    ASSERT_FALSE(shortened.isEmpty());
    // The shortened text is drawn with the ellipsis flag off, so the second picture depends on
    // Qt's elidedText alone. The next line shows that the full caption without the flag gives a
    // different picture.
    EXPECT_TRUE(SameImage(elided.surface, Draw(shortened, box, kCaptionFormat & ~DT_WORD_ELLIPSIS).surface));
    EXPECT_FALSE(SameImage(elided.surface, Draw(caption, box, kCaptionFormat & ~DT_WORD_ELLIPSIS).surface));

    // The access key survives the cut when its character is kept.
    EXPECT_TRUE(
        SameImage(Draw(QStringLiteral("&") + caption, box, kCaptionFormat).surface,
                  Draw(QStringLiteral("&") + shortened, box, kCaptionFormat & ~DT_WORD_ELLIPSIS).surface));

    // A caption that fits is left whole.
    EXPECT_TRUE(SameImage(Draw(QStringLiteral("Ok"), box, kCaptionFormat).surface,
                          Draw(QStringLiteral("Ok"), box, kCaptionFormat & ~DT_WORD_ELLIPSIS).surface));
}

TEST(DrawText, CentresInTheBox) {
    const struct {
        const char* name;
        unsigned format;
        bool acrossX;
        bool acrossY;
    } cases[] = {
        {"both ways", DT_CENTER | DT_VCENTER | DT_SINGLELINE, true, true},
        {"caption format", kCaptionFormat, true, true},
        {"across only", DT_CENTER | DT_SINGLELINE, true, false},
        {"down needs a single line", DT_VCENTER, false, false},
        {"top left", DT_SINGLELINE, false, false},
    };
    const QString text = QStringLiteral("Copy");
    const Rect box{10, 4, 130, 36};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Drawn centred = Draw(text, box, c.format);
        const QFontMetrics metrics = MetricsOn(centred.surface, TestFont());
        // For a text 40 pixels wide, dx is (130 - 10 - 40) / 2 = 40.
        const std::int32_t dx = c.acrossX ? (box.right - box.left - metrics.horizontalAdvance(text)) / 2 : 0;
        const std::int32_t dy = c.acrossY ? (box.bottom - box.top - metrics.height()) / 2 : 0;
        // A tiny offset could hide a format that ignores centring, so the box must leave clear
        // room on both sides.
        if (c.acrossX) {
            ASSERT_GT(dx, 20);
        }
        if (c.acrossY) {
            ASSERT_GT(dy, 4);
        }
        // Centring has to equal drawing at the top left of a box shifted by dx and dy. All four
        // edges move, so the box keeps its size.
        const Rect moved{box.left + dx, box.top + dy, box.right + dx, box.bottom + dy};
        EXPECT_TRUE(SameImage(centred.surface, Draw(text, moved, 0).surface));

        if (c.acrossX) {
            // The ink sits in the middle of the box, give or take the side bearings.
            int leftmost = 1000;
            int rightmost = -1;
            for (int y = 0; y < centred.surface.Height(); ++y) {
                for (int x = 0; x < centred.surface.Width(); ++x) {
                    if (centred.surface.Pixel(x, y) == kInk) {
                        leftmost = std::min(leftmost, x);
                        rightmost = std::max(rightmost, x);
                    }
                }
            }
            // box.right is exclusive, so its last column is 129. Ink from column 40 to 99 gives
            // gaps of 30 and 30.
            EXPECT_NEAR(leftmost - box.left, box.right - 1 - rightmost, 3);
        }
    }
}

TEST(DrawText, ClipsToTheBoxAndTheSurface) {
    const struct {
        const char* name;
        Rect rect;
        unsigned format;
    } cases[] = {
        {"narrower than the text", {5, 5, 25, 12}, 0},
        {"narrower, centred", {5, 5, 25, 12}, DT_CENTER | DT_VCENTER | DT_SINGLELINE},
        {"from above and left", {-30, -6, 15, 10}, 0},
        {"the 32-bit plane", {kMin, kMin, kMax, kMax}, kCaptionFormat},
        {"the 32-bit plane from its corner", {kMin, kMin, kMax, kMax}, 0},
        {"far away", {kMax - 5, kMax - 5, kMax, kMax}, kCaptionFormat},
        {"far left", {kMin, 0, kMin + 10, 20}, 0},
        {"empty", {10, 10, 10, 30}, 0},
        {"inverted", {50, 30, 10, 2}, kCaptionFormat},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Drawn drawn =
            Draw(QStringLiteral("Wide caption text here"), c.rect, c.format, TestFont(), 40, 20);
        // The result is positive even when no pixel can be drawn, as with the empty box, so it
        // cannot be used to tell whether ink appeared.
        EXPECT_GT(drawn.result, 0);
        EXPECT_TRUE(PixelsAre(drawn.surface, [&](int x, int y) {
            // For the inverted box no x is both at least 50 and below 10, so the whole surface
            // must stay kPaper.
            const bool inside = x >= c.rect.left && x < c.rect.right && y >= c.rect.top && y < c.rect.bottom;
            return inside ? drawn.surface.Pixel(x, y) : kPaper;
        }));
    }
    // The loop would also pass if clipping removed everything, so this requires some ink inside a
    // narrow box.
    EXPECT_GT(InkCount(Draw(QStringLiteral("Wide caption"), {5, 5, 25, 12}, 0, TestFont(), 40, 20).surface),
              0);
}

TEST(DrawText, FailsWithoutAHandle) {
    EXPECT_EQ(DrawText(nullptr, QStringLiteral("x"), kWide, 0), 0);
    Surface none;
    // A context on a default-built surface counts as a failure just like a null one.
    DeviceContext dc(none);
    EXPECT_EQ(DrawText(&dc, QStringLiteral("x"), kWide, 0), 0);
    const Drawn empty = Draw(QString(), kWide, kCaptionFormat);
    EXPECT_GT(empty.result, 0);
    EXPECT_EQ(InkCount(empty.surface), 0);
}

} // namespace
} // namespace ambrel
