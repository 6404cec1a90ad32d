// The idle save writes once the values have stayed the same for its while after a change, and only then.
#include "window/IdleSave.h"

#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace ambrel {
namespace {

constexpr std::chrono::milliseconds kStill{50};

SettingValues With(std::int64_t red) {
    SettingValues values{};
    values[static_cast<std::size_t>(SettingKey::Color0)] = red;
    return values;
}

struct Step {
    std::int64_t red; // the value the window holds now, noticed at once
    bool pause;       // then a while still (several times the wait), or the next step at once
};

struct IdleCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::int64_t> written; // the reds written, in order
};

TEST(IdleSaveTest, WritesOnceStillAfterAChange) {
    const IdleCase cases[] = {
        {"no change", {{0, true}}, {}},
        {"one change", {{5, true}}, {5}},
        {"changes in a row, the last one written", {{5, false}, {6, false}, {7, true}}, {7}},
        {"changed back before the wait ended", {{5, false}, {0, true}}, {}},
        {"two still moments", {{5, true}, {6, true}}, {5, 6}},
    };
    for (const IdleCase& c : cases) {
        SCOPED_TRACE(c.name);
        SettingValues now = With(0);
        std::vector<std::int64_t> written;
        IdleSave save([&now] { return now; },
                      [&written](const SettingValues& values) {
                          written.push_back(values[static_cast<std::size_t>(SettingKey::Color0)]);
                          return true;
                      },
                      kStill);
        save.Settle();
        for (const Step& step : c.steps) {
            now = With(step.red);
            save.Notice();
            if (step.pause) {
                QTest::qWait(4 * int(kStill.count()));
            }
        }
        EXPECT_EQ(written, c.written);
    }
}

TEST(IdleSaveTest, NothingBeforeStartUpHasSettledNorAfterTheStop) {
    SettingValues now = With(0);
    int writes = 0;
    IdleSave save([&now] { return now; },
                  [&writes](const SettingValues&) {
                      ++writes;
                      return true;
                  },
                  kStill);
    now = With(5);
    save.Notice();
    EXPECT_FALSE(save.IsWaiting());
    save.Settle();
    now = With(6);
    save.Notice();
    EXPECT_TRUE(save.IsWaiting());
    save.Stop();
    QTest::qWait(4 * int(kStill.count()));
    EXPECT_EQ(writes, 0);
}

} // namespace
} // namespace ambrel
