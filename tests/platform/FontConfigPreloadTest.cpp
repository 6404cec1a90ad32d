// When the font-configuration thread starts (only where Qt starts on X11), and what its start does to the
// process: the variable Qt and GTK take out of the environment while the thread may read it ends up last,
// with its value, and nothing else moves.
#include "platform/desktop/FontConfigPreload.h"

#include "platform/desktop/DisplayCheck.h"

#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace ambrel::test {
namespace {

std::vector<std::string> Environment() {
    std::vector<std::string> entries;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        entries.emplace_back(*entry);
    }
    return entries;
}

std::vector<std::string> Without(std::vector<std::string> entries, const std::vector<std::string>& names) {
    std::erase_if(entries, [&names](const std::string& entry) {
        for (const std::string& name : names) {
            if (entry.starts_with(name + "=")) {
                return true;
            }
        }
        return false;
    });
    return entries;
}

// Sets or unsets variables for one test and puts back what was there.
class ScopedVariables {
public:
    explicit ScopedVariables(const std::vector<std::pair<std::string, std::optional<std::string>>>& values) {
        for (const auto& [name, value] : values) {
            const char* before = std::getenv(name.c_str());
            saved_.emplace_back(name, before == nullptr ? std::nullopt : std::optional<std::string>(before));
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }
    ~ScopedVariables() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }
    ScopedVariables(const ScopedVariables&) = delete;
    ScopedVariables& operator=(const ScopedVariables&) = delete;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(FontConfigPreload, AVariableMovedToTheEndKeepsItsValueAndTheOthersTheirOrder) {
    struct Case {
        std::optional<std::string> value;
    };
    const Case cases[] = {{"startup-id_TIME42"}, {""}, {std::nullopt}};
    for (const Case& c : cases) {
        // A variable after the moved one, so that it does not stand last already.
        const ScopedVariables variables({{"AMBREL_TEST_MOVED", c.value}, {"AMBREL_TEST_AFTER", "after"}});
        const std::vector<std::string> before = Environment();
        MoveToEnvironmentEnd("AMBREL_TEST_MOVED");
        const std::vector<std::string> after = Environment();
        if (!c.value) {
            EXPECT_EQ(after, before);
            EXPECT_EQ(std::getenv("AMBREL_TEST_MOVED"), nullptr);
            continue;
        }
        ASSERT_EQ(after.size(), before.size()) << *c.value;
        EXPECT_EQ(after.back(), "AMBREL_TEST_MOVED=" + *c.value);
        EXPECT_EQ(Without(after, {"AMBREL_TEST_MOVED"}), Without(before, {"AMBREL_TEST_MOVED"})) << *c.value;
    }
}

TEST(FontConfigPreload, TheStartupIdStandsLastAndTheLocaleIsTheUsers) {
    const std::string localeBefore = std::setlocale(LC_ALL, nullptr);
    const ScopedVariables variables(
        {{"DESKTOP_STARTUP_ID", "launcher-1_TIME7"}, {"AMBREL_TEST_AFTER", "after"}, {"LC_ALL", "C.UTF-8"}});
    // The program's own locale until then is the portable one, as it is at the start of every program.
    std::setlocale(LC_ALL, "C");
    const std::vector<std::string> before = Environment();
    PrepareEnvironmentForPreload();
    const std::vector<std::string> after = Environment();
    const std::string locale = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, localeBefore.c_str());

    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.back(), "DESKTOP_STARTUP_ID=launcher-1_TIME7");
    EXPECT_EQ(Without(after, {"DESKTOP_STARTUP_ID"}), Without(before, {"DESKTOP_STARTUP_ID"}));
    EXPECT_EQ(locale, "C.UTF-8");
}

// The thread runs only where Qt starts on X11; on Wayland GTK's theme writes the environment meanwhile.
TEST(FontConfigPreload, StartsOnX11AsQtChoosesItsPlatform) {
    using Value = std::optional<std::string>;
    struct Case {
        Value platform, display, waylandDisplay, sessionType;
        bool x11;
    };
    const Case cases[] = {
        {std::nullopt, ":0", std::nullopt, "x11", true},
        {std::nullopt, ":0", std::nullopt, std::nullopt, true},
        // A Wayland session, with or without its X server beside it: Qt tries Wayland first.
        {std::nullopt, ":0", "wayland-0", "wayland", false},
        {std::nullopt, ":0", "wayland-0", std::nullopt, false},
        {std::nullopt, ":0", std::nullopt, "wayland", false},
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt, false},
        // Chosen by the user: the first platform named counts.
        {"xcb", ":0", "wayland-0", "wayland", true},
        {"xcb:no_xi2;wayland", ":0", "wayland-0", "wayland", true},
        {"wayland;xcb", ":0", std::nullopt, "x11", false},
        {"offscreen", ":0", std::nullopt, "x11", false},
        {"", ":0", std::nullopt, "x11", true},
    };
    for (const Case& c : cases) {
        const ScopedVariables variables({{"QT_QPA_PLATFORM", c.platform},
                                         {"DISPLAY", c.display},
                                         {"WAYLAND_DISPLAY", c.waylandDisplay},
                                         {"XDG_SESSION_TYPE", c.sessionType}});
        EXPECT_EQ(StartsOnX11(), c.x11)
            << c.platform.value_or("(unset)") << " " << c.display.value_or("(unset)") << " "
            << c.waylandDisplay.value_or("(unset)") << " " << c.sessionType.value_or("(unset)");
    }
}

} // namespace
} // namespace ambrel::test
