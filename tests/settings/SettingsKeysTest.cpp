/*
 * Checks the settings layer on top of the key file: the table of twelve keys, the text each value
 * is written as, and the value each stored text becomes when read. ReadSetting, WriteSetting and
 * WriteSettings work on a file in a temporary folder, and the results are compared as values or as
 * whole files. One set of example values and the file it should produce are shared by the tests
 * for the first exit, for Windows line breaks and for the single write at shutdown. The last test
 * forks processes that write at the same moment.
 */
#include "window/SettingsKeys.h"

#include "platform/files/IniFile.h"
#include "tests/support/FileBytes.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace ambrel {
namespace {

using enum SettingKey;
using test::ReadBytes;
using test::WriteBytes;

// Each test has its own folder and one fixed file name in it, which ReadBytes and WriteBytes also
// use to look at the file without the settings layer.
class SettingsKeysTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Path() const { return dir_.filePath(QStringLiteral("Ostrel.ini")); }

    QTemporaryDir dir_;
};

// Needs no file and so uses no fixture: it compares only the table, the formatter and the two key
// orders.
TEST(SettingsKeysTableTest, TwelveKeysInTwoSections) {
    const std::pair<SettingKey, const char*> names[] = {
        {Color0, "Color0"},
        {Color1, "Color1"},
        {Color2, "Color2"},
        {Brightness, "Brightness"},
        {Tab, "Tab"},
        {Format, "Format"},
        {RgbMode, "RGB Mode"},
        {Left, "Left"},
        {Top, "Top"},
        {Gradient0, "Gradient0"},
        {Gradient1, "Gradient1"},
        {ActiveGradient, "Active Gradient"},
    };
    for (const auto& [key, name] : names) {
        SCOPED_TRACE(name);
        const SettingEntry& entry = EntryOf(key);
        EXPECT_EQ(entry.name, name);
        // Six keys belong to "Color" and the other six to "View"; the gradients count as colours,
        // but the active gradient does not.
        const bool colour = key == Color0 || key == Color1 || key == Color2 || key == Brightness ||
                            key == Gradient0 || key == Gradient1;
        EXPECT_EQ(entry.section, colour ? "Color" : "View");
        // The table holds each default twice, as a number and as text. Both must agree, or a
        // missing key would read as something other than the default number.
        EXPECT_EQ(FormatSettingValue(key, entry.defaultValue), entry.defaultText);
    }
    // A set drops duplicates, so a key entered twice in place of another makes it smaller than the
    // number of settings.
    EXPECT_EQ(std::set(kShutdownWriteOrder.begin(), kShutdownWriteOrder.end()).size(), kSettingCount);
    EXPECT_EQ(std::set(kStartupReadOrder.begin(), kStartupReadOrder.end()).size(), kSettingCount);
}

// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): fields in the order each row reads
struct PolicyCase {
    SettingKey key;
    const char* stored; // nullptr: the key is missing
    std::int32_t whole;
    double position; // what "Tab" hands on; the others carry their whole value here too
};

// One block per key: in range, above, below, junk, a number too large for 32 bits, and each range's edges.
TEST_F(SettingsKeysTest, StoredValuesThroughCutAndPolicy) {
    // The stored text is first cut to the key's length, then read as a number, then fitted to the
    // key's range. So "-1000" for Brightness becomes "-100" and stays -100, while "-300" fits and
    // is clamped to -255. Colours, Brightness and Tab clamp; Format, RgbMode, the gradients and
    // ActiveGradient fall back to 0. Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    // Left shows that junk and overflow differ: "abc" gives 0, but "9e99" gives the default 150.
    const PolicyCase cases[] = {
        {Color0, "128", 128, 128},
        {Color0, "300", 255, 255},
        {Color0, "-5", 0, 0},
        {Color0, "abc", 0, 0},
        {Color0, "9e99", 0, 0},
        {Color0, "12abc", 12, 12},
        {Color0, "2.5", 2, 2},
        {Color0, "3.5", 4, 4},
        {Color0, nullptr, 0, 0},
        {Color1, "255", 255, 255},
        {Color1, "999", 255, 255},
        {Color1, "-99", 0, 0},
        {Color1, "x1", 0, 0},
        {Color1, "9e99", 0, 0},
        {Color2, "7", 7, 7},
        {Color2, "256", 255, 255},
        {Color2, "-1", 0, 0},
        {Color2, "junk", 0, 0},
        {Color2, "9e99", 0, 0},
        {Brightness, "-100", -100, -100},
        {Brightness, "300", 255, 255},
        {Brightness, "-300", -255, -255},
        {Brightness, "-1000", -100, -100},
        {Brightness, "abc", 0, 0},
        {Brightness, "9e99", 0, 0},
        {Tab, "2", 2, 2},
        {Tab, "3", 2, 2},
        {Tab, "0", 1, 1},
        {Tab, "-5", 1, 1},
        {Tab, "1.5", 2, 1.5},
        {Tab, "abc", 1, 1},
        {Tab, "9e99", 1, 1},
        {Tab, nullptr, 1, 1},
        {Format, "3", 3, 3},
        {Format, "5", 0, 0},
        {Format, "9", 0, 0},
        {Format, "-1", 0, 0},
        {Format, "x", 0, 0},
        {Format, "9e99", 0, 0},
        {RgbMode, "1", 1, 1},
        {RgbMode, "2", 0, 0},
        {RgbMode, "-1", 0, 0},
        {RgbMode, "z", 0, 0},
        {RgbMode, "9e99", 0, 0},
        {Left, "1500", 1500, 1500},
        {Left, "-3000", -3000, -3000},
        {Left, "123456789012", 123456789, 123456789},
        {Left, "abc", 0, 0},
        {Left, "9e99", 150, 150},
        {Left, nullptr, 150, 150},
        {Top, "1200", 1200, 1200},
        {Top, "99999999999", 999999999, 999999999},
        {Top, "-999999999", -99999999, -99999999},
        {Top, "9e99", 150, 150},
        {Gradient0, "33023", 33023, 33023},
        {Gradient0, "16777215", 16777215, 16777215},
        {Gradient0, "16777216", 0, 0},
        {Gradient0, "-1", 0, 0},
        {Gradient0, "&HFFFFFF", 16777215, 16777215},
        {Gradient0, "abc", 0, 0},
        {Gradient0, "9e99", 0, 0},
        {Gradient1, "255", 255, 255},
        {Gradient1, "2147483653", 0, 0},
        {Gradient1, "-5", 0, 0},
        {Gradient1, "9e99", 0, 0},
        {ActiveGradient, "1", 1, 1},
        {ActiveGradient, "2", 0, 0},
        {ActiveGradient, "-1", 0, 0},
        {ActiveGradient, "q", 0, 0},
        {ActiveGradient, "9e99", 0, 0},
    };
    for (const PolicyCase& c : cases) {
        const SettingEntry& entry = EntryOf(c.key);
        SCOPED_TRACE(std::string(entry.name) + " = " + (c.stored != nullptr ? c.stored : "<missing>"));
        std::string file = "[" + std::string(entry.section) + "]\n";
        // The section header is written either way, so a nullptr row tests a missing key in a
        // section that exists.
        if (c.stored != nullptr) {
            file += std::string(entry.name) + "=" + c.stored + "\n";
        }
        ASSERT_TRUE(WriteBytes(Path(), file));
        // Compares both fields at once. They differ only for Tab "1.5", where the whole value is
        // rounded to 2 and the position keeps 1.5.
        EXPECT_EQ(ReadSetting(c.key, Path()), (SettingValue{c.whole, c.position}));
    }
}

// Writing limits a value to the type it is written as, not to the range accepted on reading.
// Color2 300 stops at 255, Brightness 40000 at 32767 although reading clamps to 255, and Gradient1
// with 2 to the power of 40 at 2147483647.
TEST(SettingsKeysFormTest, PlainDecimalWithinTheWrittenType) {
    const std::tuple<SettingKey, std::int64_t, const char*> cases[] = {
        {Color0, 255, "255"},
        {Color1, 0, "0"},
        {Color2, 300, "255"},
        {Brightness, -25, "-25"},
        {Brightness, 0, "0"},
        {Brightness, 40000, "32767"},
        {Tab, 2, "2"},
        {Format, 4, "4"},
        {RgbMode, 1, "1"},
        {Left, -1500, "-1500"},
        {Top, 1200, "1200"},
        {Gradient0, 16777215, "16777215"},
        {Gradient1, 1LL << 40, "2147483647"},
        {ActiveGradient, 1, "1"},
    };
    for (const auto& [key, value, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(FormatSettingValue(key, value), text);
    }
}

// Writes all twelve before reading any, so a write that damaged an earlier key would show. Several
// values sit at the edge of what reading keeps, such as -255 for Brightness and 987654321 for Top,
// which just fits the nine characters.
TEST_F(SettingsKeysTest, EveryKeyReadsBackWhatWasWritten) {
    const std::pair<SettingKey, std::int32_t> values[] = {
        {Color0, 200}, {Color1, 1}, {Color2, 255},  {Brightness, -255}, {Gradient0, 0}, {Gradient1, 16777215},
        {Tab, 2},      {Format, 4}, {Left, -45000}, {Top, 987654321},   {RgbMode, 1},   {ActiveGradient, 1},
    };
    for (const auto& [key, value] : values) {
        ASSERT_TRUE(WriteSetting(key, value, Path()));
    }
    for (const auto& [key, value] : values) {
        SCOPED_TRACE(std::string(EntryOf(key).name));
        EXPECT_EQ(ReadSetting(key, Path()).whole, value);
    }
}

// The file a first exit writes with red 255, green 128, blue 0, white on the right end, Hex, at 1500, 1200.
constexpr std::pair<SettingKey, std::int32_t> kExampleValues[] = {
    {Color0, 255}, {Color1, 128}, {Color2, 0},  {Brightness, 0}, {Gradient0, 33023}, {Gradient1, 16777215},
    {Tab, 1},      {Format, 1},   {Left, 1500}, {Top, 1200},     {RgbMode, 0},       {ActiveGradient, 0},
};

// The lines stand as the file must have them, each section's keys together in the order of their
// first write. Gradient0 is the three colours with red in the lowest byte: 255 + 128 * 256 + 0 *
// 65536 = 33023.
constexpr const char* kExampleLines[] = {
    "[Color]",      "Color0=255",        "Color1=128",         "Color2=0",
    "Brightness=0", "Gradient0=33023",   "Gradient1=16777215", "[View]",
    "Tab=1",        "Format=1",          "Left=1500",          "Top=1200",
    "RGB Mode=0",   "Active Gradient=0",
};

// Puts the given break after each line, the last one included, so one list serves for both kinds
// of line break.
std::string ExampleFile(const char* lineBreak) {
    std::string file;
    for (const char* line : kExampleLines) {
        file += std::string(line) + lineBreak;
    }
    return file;
}

TEST_F(SettingsKeysTest, FirstExitWritesTheExampleFile) {
    for (std::size_t i = 0; i < kSettingCount; ++i) {
        // New keys are added in the order they are written, so the example values must follow the
        // shutdown order for the file to match. The assertion reports a changed order here instead
        // of as a puzzling difference in bytes.
        ASSERT_EQ(kExampleValues[i].first, kShutdownWriteOrder[i]);
        ASSERT_TRUE(WriteSetting(kExampleValues[i].first, kExampleValues[i].second, Path()));
    }
    EXPECT_EQ(ReadBytes(Path()), ExampleFile("\n"));
}

// Writing back the value just read must change no byte. That holds only if each replaced line
// keeps its place, its spelling and its CR LF.
TEST_F(SettingsKeysTest, FileWrittenOnWindowsIsReadAndKeptAsItIs) {
    const std::string windows = ExampleFile("\r\n");
    ASSERT_TRUE(WriteBytes(Path(), windows));
    for (const auto& [key, value] : kExampleValues) {
        SCOPED_TRACE(std::string(EntryOf(key).name));
        EXPECT_EQ(ReadSetting(key, Path()).whole, value);
        ASSERT_TRUE(WriteSetting(key, value, Path()));
    }
    EXPECT_EQ(ReadBytes(Path()), windows);
}

SettingValues ExampleValues() {
    SettingValues values{};
    for (const auto& [key, value] : kExampleValues) {
        // The array is indexed by the key's enum value and not by its place in the write order, so
        // the pairs can be listed in any order.
        values[static_cast<std::size_t>(key)] = value;
    }
    return values;
}

// Twelve separate writes are the model for the single one. The second file makes this hard:
// sections in reverse order, a foreign section between them, a key in other spelling, and no final
// line break.
TEST_F(SettingsKeysTest, ShutDownWriteGivesTheBytesOfTwelveWrites) {
    const std::string files[] = {
        "<missing>",
        "; mine\r\n[View]\r\nTab=2\r\n[Other]\r\nx=y\r\n[Color]\r\ncolor1 = 5",
        ExampleFile("\n"),
    };
    for (const std::string& before : files) {
        SCOPED_TRACE(before);
        QFile::remove(Path());
        if (before != "<missing>") {
            ASSERT_TRUE(WriteBytes(Path(), before));
        }
        for (const auto& [key, value] : kExampleValues) {
            ASSERT_TRUE(WriteSetting(key, value, Path()));
        }
        const std::string twelveWrites = ReadBytes(Path());
        // Goes back to the same starting file, since the single write must not build on the result
        // of the twelve.
        QFile::remove(Path());
        if (before != "<missing>") {
            ASSERT_TRUE(WriteBytes(Path(), before));
        }
        ASSERT_TRUE(WriteSettings(ExampleValues(), Path()));
        EXPECT_EQ(ReadBytes(Path()), twelveWrites);
    }
    // The last row starts from the example file itself, so writing the same values must leave it
    // unchanged. This check relies on that row staying last.
    EXPECT_EQ(ReadBytes(Path()), ExampleFile("\n"));
}

// A lost update would drop the old lines or leave a mix of two instances' keys, and a file read
// while half written would be cut short.
TEST_F(SettingsKeysTest, InstancesExitingTogetherEachLeaveAWholeFile) {
    // Four processes write their twelve keys at the same moment, again and again: the file always holds all
    // twelve keys of one of them, and the lines that were there before.
    constexpr int kInstances = 4;
    constexpr int kRounds = 15;
    const std::string before = "; mine\n[Color]\nColor0=1\n[Other]\nA=b\n";
    std::vector<SettingValues> values(kInstances);
    std::set<std::string> wholeFiles;
    for (int instance = 0; instance < kInstances; ++instance) {
        for (std::size_t i = 0; i < kSettingCount; ++i) {
            // Gives each instance numbers of its own, 10 to 21 for the first and 20 to 31 for the
            // second. Some lie outside what reading would accept, which does not matter here
            // because only the bytes are compared.
            values[std::size_t(instance)][i] = std::int64_t{10} * (instance + 1) + std::int64_t(i);
        }
        ASSERT_TRUE(WriteBytes(Path(), before));
        ASSERT_TRUE(WriteSettings(values[std::size_t(instance)], Path()));
        wholeFiles.insert(ReadBytes(Path()));
    }
    // If two instances produced the same file, a mix of their keys could pass as a whole one.
    ASSERT_EQ(wholeFiles.size(), std::size_t(kInstances));

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(WriteBytes(Path(), before));
        // The pipe is the starting signal. No byte is ever sent: a read returns once no process
        // holds the write end any more.
        int start[2];
        ASSERT_EQ(::pipe(start), 0);
        std::vector<pid_t> children;
        for (int instance = 0; instance < kInstances; ++instance) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            // The child has to close its inherited write end, or its own read and those of the
            // others would never return. It leaves through _exit, which runs no destructors, so it
            // does not delete the temporary folder the parent still uses.
            if (child == 0) {
                ::close(start[1]);
                char go = 0;
                // All of them wait here until the parent closes the pipe.
                static_cast<void>(::read(start[0], &go, 1));
                ::_exit(WriteSettings(values[std::size_t(instance)], Path()) ? 0 : 1);
            }
            children.push_back(child);
        }
        ::close(start[0]);
        ::close(start[1]);
        // Waits for each child by its own id, so all writes are over before the file is looked at.
        // A write that failed shows as a non-zero exit code.
        for (const pid_t child : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        // Which instance wrote last is open, so any of the four whole files is accepted, and
        // nothing else.
        EXPECT_EQ(wholeFiles.count(ReadBytes(Path())), 1U) << ReadBytes(Path());
        // After the last writer no lock file or work file may remain, even though several
        // processes competed for them.
        EXPECT_EQ(test::FolderEntries(dir_.path()), QStringList{QStringLiteral("Ostrel.ini")});
    }
}

} // namespace
} // namespace ambrel
