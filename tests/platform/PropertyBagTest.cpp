/*
 * Checks how a PropertyBag stores and finds named values, and how ColorFromProperty turns such a
 * value into a colour. Names match whatever their case. Write compares a value with its default
 * and keeps the entry just when they differ, whereas Set keeps what it is given; Read falls back
 * on the default its caller passes, so a reader must pass the same default as the writer to get an
 * omitted value back.
 */
#include "platform/drawing/PropertyBag.h"

#include <gtest/gtest.h>

namespace ambrel {
namespace {

TEST(PropertyBag, ReadsWithADefaultAndMatchesNamesWithoutCase) {
    PropertyBag bag;
    EXPECT_EQ(bag.Read(QStringLiteral("BackColor"), 15).toInt(), 15);
    // Reading a missing name must not create an entry for it, or Contains and Count would change
    // with each look.
    EXPECT_FALSE(bag.Contains(QStringLiteral("BackColor")));

    bag.Set(QStringLiteral("backcolor"), 5);
    for (const char* name : {"backcolor", "BackColor", "BACKCOLOR"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(bag.Contains(QString::fromLatin1(name)));
        EXPECT_EQ(bag.Read(QString::fromLatin1(name), 15).toInt(), 5);
    }
    EXPECT_FALSE(bag.Contains(QStringLiteral("BackColour")));
    EXPECT_EQ(bag.Count(), 1u);
}

TEST(PropertyBag, WriteStoresOnlyWhatDiffersFromTheDefault) {
    const struct {
        const char* name;
        QVariant value;
        QVariant defaultValue;
        bool stored;
    } cases[] = {
        {"same int", QVariant(2), QVariant(2), false},
        {"other int", QVariant(10), QVariant(2), true},
        {"same text", QVariant(QStringLiteral("Tahoma")), QVariant(QStringLiteral("Tahoma")), false},
        {"other text", QVariant(QStringLiteral("Arial")), QVariant(QStringLiteral("Tahoma")), true},
        {"same bool", QVariant(true), QVariant(true), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PropertyBag bag;
        bag.Write(QStringLiteral("Frame"), c.value, c.defaultValue);
        EXPECT_EQ(bag.Contains(QStringLiteral("frame")), c.stored);
        EXPECT_EQ(bag.Count(), c.stored ? 1u : 0u);
        // The value comes back whether or not it was stored: for "same int" the bag is empty and
        // Read answers the default 2, for "other int" it answers the stored 10.
        EXPECT_EQ(bag.Read(QStringLiteral("FRAME"), c.defaultValue), c.value);
    }
}

TEST(PropertyBag, WritingTheDefaultDropsAnOlderEntry) {
    PropertyBag bag;
    bag.Write(QStringLiteral("Frame"), 10, 2);
    bag.Write(QStringLiteral("Orientation"), 1, 0);
    ASSERT_EQ(bag.Count(), 2u);
    // Merely skipping the write here would leave the older 10 in place, and the next Read would
    // answer 10 instead of 2. The entry has to go, under whichever case it was first written.
    bag.Write(QStringLiteral("FRAME"), 2, 2);
    EXPECT_FALSE(bag.Contains(QStringLiteral("Frame")));
    EXPECT_EQ(bag.Read(QStringLiteral("Frame"), 2).toInt(), 2);
    EXPECT_EQ(bag.Count(), 1u);

    // A differing value replaces the entry written as "Orientation" rather than adding a second
    // one beside it.
    bag.Write(QStringLiteral("orientation"), 7, 0);
    EXPECT_EQ(bag.Count(), 1u);
    EXPECT_EQ(bag.Read(QStringLiteral("Orientation"), 0).toInt(), 7);
}

TEST(PropertyBag, SetStoresEvenTheDefault) {
    PropertyBag bag;
    bag.Set(QStringLiteral("Frame"), 2);
    // The first call stored 2 although readers use 2 as the default; this one overwrites it under
    // another spelling, so the count stays at 1.
    bag.Set(QStringLiteral("FRAME"), 3);
    EXPECT_EQ(bag.Count(), 1u);
    EXPECT_EQ(bag.Read(QStringLiteral("frame"), 2).toInt(), 3);
}

// The accepted range runs from -2^31 to 2^32 - 1, and a negative number keeps its 32-bit pattern:
// 0x8000000F held as signed is -2147483633 and comes back as 0x8000000F. One step beyond either
// end gives no colour instead of a wrapped one. Text that reads as a number counts as that number.
TEST(ColorFromProperty, TakesSignedOrUnsigned32BitNumbersOnly) {
    const struct {
        const char* name;
        QVariant value;
        std::optional<ColorRef> colour;
    } cases[] = {
        {"plain", QVariant(0x00336699), 0x00336699u},
        {"signed system colour", QVariant(static_cast<qint32>(0x8000000Fu)), 0x8000000Fu},
        {"unsigned system colour", QVariant(0x8000000Fu), 0x8000000Fu},
        {"lowest signed", QVariant(qint64{-2147483648LL}), 0x80000000u},
        {"highest unsigned", QVariant(qint64{0xFFFFFFFFLL}), 0xFFFFFFFFu},
        {"below 32 bits", QVariant(qint64{-2147483649LL}), std::nullopt},
        {"above 32 bits", QVariant(qint64{0x100000000LL}), std::nullopt},
        {"digits as text", QVariant(QStringLiteral("255")), 255u},
        {"not a number", QVariant(QStringLiteral("red")), std::nullopt},
        {"nothing", QVariant(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Failure is an empty optional, not 0, because 0 is itself a colour: black.
        EXPECT_EQ(ColorFromProperty(c.value), c.colour);
    }
}

} // namespace
} // namespace ambrel
