// The keys that bear a character on the Russian layout, by the key codes X11 and Wayland report.
#include "platform/desktop/KeyboardMap.h"

#include <gtest/gtest.h>

namespace ambrel::test {
namespace {

TEST(KeyboardMap, RussianLettersOnTheirKeys) {
    struct Case {
        std::uint32_t key;
        char16_t character;
        bool bears;
    };
    const Case cases[] = {
        {54, u'с', true},
        {54, u'С', true},
        {39, u'ы', true},
        {44, u'о', true},
        {40, u'в', true},
        {24, u'й', true},
        {49, u'ё', true},
        {11, u'2', true},
        {11, u'"', true},
        // The Latin letter of the same key, another key, and no key at all.
        {54, u'c', false},
        {55, u'с', false},
        {0, u'с', false},
        {54, u'\0', false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RussianKeyBears(c.key, QChar(c.character)), c.bears)
            << c.key << " U+" << std::hex << static_cast<int>(c.character);
    }
}

} // namespace
} // namespace ambrel::test
