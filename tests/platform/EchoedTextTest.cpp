// Input repeated in a message: what could break its line or turn its direction is written out as \uXXXX;
// everything else, Cyrillic and other scripts included, stays as it came.
#include "platform/drawing/EchoedText.h"

#include <gtest/gtest.h>

namespace ambrel::test {
namespace {

struct EchoCase {
    char16_t character;
    const char* shown; // nullptr: shown as itself
};

TEST(EchoedTextTest, EscapesControlsSeparatorsAndDirectionCharactersOnly) {
    const EchoCase cases[] = {
        {0x0000, "\\u0000"}, {0x000A, "\\u000A"}, {0x001F, "\\u001F"}, {0x0020, nullptr},   {0x007E, nullptr},
        {0x007F, "\\u007F"}, {0x0080, "\\u0080"}, {0x009F, "\\u009F"}, {0x00A0, nullptr},   {0x0416, nullptr},
        {0x061C, "\\u061C"}, {0x200D, nullptr},   {0x200E, "\\u200E"}, {0x200F, "\\u200F"}, {0x2027, nullptr},
        {0x2028, "\\u2028"}, {0x2029, "\\u2029"}, {0x202A, "\\u202A"}, {0x202E, "\\u202E"}, {0x202F, nullptr},
        {0x2066, "\\u2066"}, {0x2069, "\\u2069"}, {0x206A, nullptr},   {0xFEFF, nullptr},
    };
    for (const EchoCase& c : cases) {
        const QString character(QChar(c.character));
        const QString shown = c.shown != nullptr ? QString::fromLatin1(c.shown) : character;
        EXPECT_EQ(EchoedText(QStringLiteral("a") + character + QStringLiteral("b")),
                  QStringLiteral("a") + shown + QStringLiteral("b"))
            << static_cast<int>(c.character);
    }
    // A character beyond the basic plane stays whole.
    EXPECT_EQ(EchoedText(QString::fromUtf8("\xF0\x9F\x8E\xA8")), QString::fromUtf8("\xF0\x9F\x8E\xA8"));
}

} // namespace
} // namespace ambrel::test
