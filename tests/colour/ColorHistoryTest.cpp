/*
 * Pins the colour history as a list, newest first, that holds no colour twice and never more than
 * kLimit. The results of Add, AddAll and Clear tell whether the list changed.
 */
#include "colour/ColorHistory.h"

#include <gtest/gtest.h>
#include <vector>

namespace ambrel {
namespace {

TEST(ColorHistory, NewestFirstAndAColourAlreadyThereMovesToTheTop) {
    ColorHistory history;
    EXPECT_TRUE(history.Add(0x0000FF));
    EXPECT_TRUE(history.Add(0x00FF00));
    EXPECT_TRUE(history.Add(0xFF0000));
    EXPECT_EQ(history.Colors(), (std::vector<ColorRef>{0xFF0000, 0x00FF00, 0x0000FF}));
    EXPECT_TRUE(history.Add(0x0000FF));
    EXPECT_EQ(history.Colors(), (std::vector<ColorRef>{0x0000FF, 0xFF0000, 0x00FF00}));
    // The top again changes nothing; a system colour's flag byte is no part of the colour.
    EXPECT_FALSE(history.Add(0xAA0000FF));
    EXPECT_EQ(history.Colors().size(), 3u);
}

TEST(ColorHistory, AtMostTheLimitTheOldestGoes) {
    ColorHistory history;
    // Adds 0 to kLimit + 4, five more than fit, so 0 to 4 drop off the end and 5 is the oldest
    // left.
    for (ColorRef c = 0; c < ColorHistory::kLimit + 5; ++c) {
        history.Add(c);
    }
    ASSERT_EQ(history.Colors().size(), ColorHistory::kLimit);
    EXPECT_EQ(history.Colors().front(), ColorHistory::kLimit + 4);
    EXPECT_EQ(history.Colors().back(), 5u);
}

TEST(ColorHistory, AddAllKeepsTheGivenOrderOnTopWithoutDuplicatesUpToTheLimit) {
    ColorHistory history;
    history.Add(0x111111);
    history.Add(0x222222);
    // The second 0x333333 is dropped, 0x111111 moves up from the old entries to its place in the
    // file's order, and 0x222222 sinks below them.
    const std::vector<ColorRef> file = {0x333333, 0x111111, 0x333333, 0x444444};
    EXPECT_TRUE(history.AddAll(file));
    EXPECT_EQ(history.Colors(), (std::vector<ColorRef>{0x333333, 0x111111, 0x444444, 0x222222}));

    std::vector<ColorRef> many;
    // These 40 colours must fill the limit by themselves; were kLimit above 40, older entries
    // would remain at the end and the check of the last one would fail.
    for (ColorRef c = 100; c < 140; ++c) {
        many.push_back(c);
    }
    history.AddAll(many);
    ASSERT_EQ(history.Colors().size(), ColorHistory::kLimit);
    EXPECT_EQ(history.Colors().front(), 100u);
    EXPECT_EQ(history.Colors().back(), 100u + ColorHistory::kLimit - 1);
    EXPECT_TRUE(history.Clear());
    EXPECT_FALSE(history.Clear());
}

} // namespace
} // namespace ambrel
