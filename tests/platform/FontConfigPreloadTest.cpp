// What the font-configuration thread's start does to the process: the variables Qt and GTK take out of the
// environment while the thread may read it end up last, with their values, and nothing else moves.
#include "platform/FontConfigPreload.h"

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

TEST(FontConfigPreload, TheStartupTokensStandLastAndTheLocaleIsTheUsers) {
    const std::string localeBefore = std::setlocale(LC_ALL, nullptr);
    const ScopedVariables variables({{"DESKTOP_STARTUP_ID", "launcher-1_TIME7"},
                                     {"XDG_ACTIVATION_TOKEN", "token-2"},
                                     {"AMBREL_TEST_AFTER", "after"},
                                     {"LC_ALL", "C.UTF-8"}});
    // The program's own locale until then is the portable one, as it is at the start of every program.
    std::setlocale(LC_ALL, "C");
    const std::vector<std::string> before = Environment();
    PrepareEnvironmentForPreload();
    const std::vector<std::string> after = Environment();
    const std::string locale = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, localeBefore.c_str());

    ASSERT_GE(after.size(), 2U);
    EXPECT_EQ(after[after.size() - 2], "DESKTOP_STARTUP_ID=launcher-1_TIME7");
    EXPECT_EQ(after.back(), "XDG_ACTIVATION_TOKEN=token-2");
    const std::vector<std::string> tokens = {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"};
    EXPECT_EQ(Without(after, tokens), Without(before, tokens));
    EXPECT_EQ(locale, "C.UTF-8");
}

} // namespace
} // namespace ambrel::test
