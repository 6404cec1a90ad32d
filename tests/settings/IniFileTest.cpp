/*
 * Checks reading and writing of sectioned key files through ReadProfileString, WriteProfileString,
 * WriteProfileStrings and EditProfileText, on real files in a temporary folder. The usual course
 * is to put exact bytes at the fixture's path, make a call, then compare the returned text or the
 * whole file. Tables of cases run over one path, so each row sets the file up again before its
 * call. Later tests look at what surrounds a write: work files, the lock file, links, permissions
 * and a full disk. There the folder listing and inode numbers tell a file that was replaced from
 * one renamed or rewritten in place.
 */
#include "platform/files/IniFile.h"

#include "platform/files/FileBytes.h"
#include "tests/support/FileBytes.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace ambrel {
namespace {

using namespace std::string_literals;
using test::FolderEntries;
using test::ReadBytes;
using test::WriteBytes;

// Tells whether two looks at a path, or at two paths, found the same file: a rename or a rewrite
// in place keeps the number, while a copy has its own. stat follows links, so a link gives the
// number of its target. A path that cannot be examined gives 0.
ino_t InodeOf(const QString& path) {
    struct stat info {};
    return ::stat(path.toLocal8Bit().constData(), &info) == 0 ? info.st_ino : 0;
}

// GoogleTest makes a new fixture object for each test, so each one starts in an empty folder of
// its own, which QTemporaryDir removes when the object goes.
class IniFileTest : public ::testing::Test {
protected:
    // A failed assertion in SetUp keeps the test body from running, so no test works on paths in a
    // folder that was not created.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    // Without an argument this is the file under test. Other names give its neighbours in the same
    // folder, such as the lock file "Ostrel.ini.lock".
    QString Path(const QString& name = QStringLiteral("Ostrel.ini")) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
};

struct ReadCase {
    const char* name;
    // A std::string and not a char pointer, because some rows hold NUL bytes that would end a C
    // string early.
    std::string file;
    const char* section;
    const char* key;
    const char* defaultValue;
    // Counts the closing NUL, as the platform function does: 4 leaves room for three characters,
    // and 5 cuts "-1000" to "-100".
    std::size_t bufferSize;
    const char* expected;
};

// The rows fix the lookup rules. Names match in any case and without the blanks around them, the
// first match wins, and the search goes on into a later section of the same name. A key that is
// present but empty gives an empty text; only a missing one gives the default, which is then cut
// to the buffer like a stored value.
TEST_F(IniFileTest, ReadsAsThePlatformFunctionDoes) {
    // The suffix s keeps bytes after a NUL in the string. Where digits follow the NUL the literal
    // is split in two, because "\034" in one piece would be a single octal escape and not a NUL
    // followed by "34".
    const ReadCase cases[] = {
        {"plain", "[Color]\nColor0=255\n", "Color", "Color0", "0", 4, "255"},
        {"written on Windows", "[Color]\r\nColor0=255\r\nColor1=128\r\n", "Color", "Color1", "0", 4, "128"},
        {"section and key in any case", "[cOLOR]\nCOLOR0=7\n", "Color", "color0", "0", 4, "7"},
        {"blanks around names and value", "  [ Color ]  \n\t Color0 =  12 \t\n", "Color", "Color0", "0", 4,
         "12"},
        {"blank inside a key", "[View]\nRGB Mode=1\n", "View", "rgb mode", "0", 2, "1"},
        {"cut to the buffer", "[Color]\nBrightness=-1000\n", "Color", "Brightness", "0", 5, "-100"},
        {"fits the buffer", "[Color]\nGradient0=16777215\n", "Color", "Gradient0", "0", 10, "16777215"},
        {"buffer of one", "[Color]\nColor0=255\n", "Color", "Color0", "0", 1, ""},
        {"buffer of none", "[Color]\nColor0=255\n", "Color", "Color0", "0", 0, ""},
        {"default cut as well", "[View]\n", "View", "Left", "150", 2, "1"},
        {"default without its trailing blanks", "", "View", "Left", "150  ", 10, "150"},
        {"missing key", "[Color]\nColor1=5\n", "Color", "Color0", "0", 4, "0"},
        {"missing section", "[View]\nColor0=5\n", "Color", "Color0", "9", 4, "9"},
        {"key before any section", "Color0=5\n[Color]\n", "Color", "Color0", "0", 4, "0"},
        {"first of a repeated key", "[Color]\nColor0=1\nColor0=2\n", "Color", "Color0", "0", 4, "1"},
        {"section repeated", "[Color]\nA=1\n[View]\n[color]\nColor0=9\n", "Color", "Color0", "0", 4, "9"},
        {"no final line break", "[Color]\nColor0=42", "Color", "Color0", "0", 4, "42"},
        {"NUL ends the value",
         "[Color]\nColor0=12\0"s
         "34\n",
         "Color", "Color0", "0", 4, "12"},
        {"NUL in the key", "[Color]\nCol\0or0=5\nColor0=6\n"s, "Color", "Color0", "0", 4, "6"},
        {"empty value is no default", "[Color]\nColor0=\n", "Color", "Color0", "7", 4, ""},
        {"only the first = splits", "[Color]\nColor0==5\n", "Color", "Color0", "0", 10, "=5"},
        {"quotes are dropped", "[Color]\nColor0=\"12\"\n", "Color", "Color0", "0", 4, "12"},
        {"comments are no keys", "[Color]\n;Color0=5\n#Color0=6\nColor0=7\n", "Color", "Color0", "0", 4, "7"},
        {"line without =", "[Color]\nColor0\nColor0=3\n", "Color", "Color0", "0", 4, "3"},
        {"binary junk around", "\xff\xfe[\x01]=\x02\n\x80\x81\x82\r\n[Color]\n\x7f=\x7f\nColor0=5\n", "Color",
         "Color0", "0", 4, "5"},
        {"junk only", "\x01\x02\x03\xff\x00\xfe"s, "Color", "Color0", "0", 4, "0"},
        {"empty file", "", "Color", "Color0", "0", 4, "0"},
        {"UTF-8 mark before the first header", "\xEF\xBB\xBF[Color]\r\nColor0=8\r\n", "Color", "Color0", "0",
         4, "8"},
        {"UTF-8 mark only at the start counts", "[View]\n\xEF\xBB\xBF[Color]\nColor0=8\n", "Color", "Color0",
         "0", 4, "0"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteBytes(Path(), c.file));
        EXPECT_EQ(ReadProfileString(c.section, c.key, c.defaultValue, c.bufferSize, Path()), c.expected);
    }
}

// The three paths are a file that does not exist, a folder in place of a file, and a file in a
// folder that does not exist. The last also shows that the default is cut here too: a buffer of 3
// holds two characters, so "150" becomes "15".
TEST_F(IniFileTest, MissingFileOrFolderGivesTheDefault) {
    EXPECT_EQ(ReadProfileString("View", "Left", "150", 10, Path()), "150");
    EXPECT_EQ(ReadProfileString("View", "Left", "150", 10, dir_.path()), "150");
    EXPECT_EQ(ReadProfileString("View", "Left", "150", 3, QStringLiteral("/nonexistent/folder/Ostrel.ini")),
              "15");
}

TEST_F(IniFileTest, LongDamagedFileIsReadWithoutTrouble) {
    // One line of 4 MB without a break, then 8 MB of short junk lines, then the key: all within the limit.
    std::string bytes(4'000'000, 'x'); // NOLINT(bugprone-string-constructor): the size is the point
    // Turns the 4,000,000 letters into a well-formed key line. It stands before any section
    // header, so it can match no lookup.
    bytes += "=1\n";
    // The bracket is not the first character after the blanks, so the line is no header. It is a
    // key line of 16 bytes, still outside any section.
    std::string junkLine = "\x01\x02 junk = [line\n";
    while (bytes.size() < 12'000'000) {
        bytes += junkLine;
    }
    bytes += "[Color]\nColor0=77\n";
    ASSERT_TRUE(WriteBytes(Path(), bytes));
    // Finding the last line proves that the whole file was searched, as the section and key are
    // nowhere earlier.
    EXPECT_EQ(ReadProfileString("Color", "Color0", "0", 4, Path()), "77");
    EXPECT_EQ(ReadProfileString("Color", "Color1", "0", 4, Path()), "0");

    ASSERT_TRUE(WriteProfileString("Color", "Color1", "5", Path()));
    EXPECT_EQ(ReadProfileString("Color", "Color1", "0", 4, Path()), "5");
    // The section is the last thing in the file, so the new key lands at the very end. Comparing
    // with the full original text shows that none of the 12 MB before it changed.
    EXPECT_EQ(ReadBytes(Path()), bytes + "Color1=5\n");

    // NOLINTNEXTLINE(bugprone-string-constructor): 12 MB of zero bytes on purpose
    ASSERT_TRUE(WriteBytes(Path(), std::string(12'000'000, '\0')));
    // Zero bytes hold no line break, so the whole content is a single line with neither a header
    // nor a key in it.
    EXPECT_EQ(ReadProfileString("Color", "Color0", "0", 4, Path()), "0");
}

// A sparse file of 2 GiB, its first and last bytes keys: what lies beyond the limit is never read, and a
// write renames the whole file aside (the same file, not a copy) and writes a new one.
TEST_F(IniFileTest, FileBeyondTheLimitIsReadUpToItAndSetAsideWhole) {
    // Head and tail are both well-formed, each with its own section header. A key not found in the
    // tail is therefore missed because of where it lies, not because of how it is written.
    const std::string head = "[Color]\nColor0=77\n";
    const std::string tail = "\n[Color]\nColor1=5\n";
    // Called twice, since the first write moves the large file away and leaves a small one at the
    // path. Truncate clears that small file before the new large one is laid out.
    const auto makeHuge = [&] {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(head.data(), qint64(head.size())), qint64(head.size()));
        // Seeking past the end leaves a hole that takes next to no disk space where the file
        // system supports it. The tail's length is taken off so that its last byte ends the file
        // at exactly 2 GiB. The shift is done in qint64 because 2 << 30 does not fit in a 32-bit
        // int.
        ASSERT_TRUE(file.seek((qint64{2} << 30) - qint64(tail.size())));
        ASSERT_EQ(file.write(tail.data(), qint64(tail.size())), qint64(tail.size()));
    };
    makeHuge();
    // Taken before the write, to be compared with the file set aside afterwards.
    const ino_t huge = InodeOf(Path());
    EXPECT_EQ(ReadProfileString("Color", "Color0", "0", 4, Path()), "77");
    // The key is in the file, but only in the tail, so the default comes back.
    EXPECT_EQ(ReadProfileString("Color", "Color1", "0", 4, Path()), "0");

    const QString aside = Path(QStringLiteral("Ostrel.ini.large"));
    ASSERT_TRUE(WriteProfileString("Color", "Color2", "9", Path()));
    // The new file starts from nothing: Color0=77 from the old head is not carried over and is
    // found only in the file set aside.
    EXPECT_EQ(ReadBytes(Path()), "[Color]\nColor2=9\n");
    EXPECT_EQ(QFileInfo(aside).size(), qint64{2} << 30);
    // Equal size alone would also hold for a copy; the equal inode number shows that the file
    // itself was renamed.
    EXPECT_EQ(InodeOf(aside), huge);

    // One set aside before is kept: the next one takes a number.
    makeHuge();
    ASSERT_TRUE(WriteProfileString("Color", "Color2", "8", Path()));
    EXPECT_EQ(ReadBytes(Path()), "[Color]\nColor2=8\n");
    // Three entries also mean that no work file or lock file stays behind after the two writes.
    EXPECT_EQ(FolderEntries(dir_.path()),
              (QStringList{QStringLiteral("Ostrel.ini"), QStringLiteral("Ostrel.ini.large"),
                           QStringLiteral("Ostrel.ini.large.1")}));
}

struct WriteCase {
    const char* name;
    // "<missing>" is also the text the tests expect from ReadBytes for a file that is not there,
    // so it cannot serve as real content in a row.
    std::string before; // "<missing>": no file
    const char* section;
    const char* key;
    const char* value;
    std::string after;
};

// A replaced line is written anew as key=value in the caller's spelling, so blanks, notes and junk
// on that line go while its line break stays. A new key goes after the last line of its section
// that is not blank, which keeps the empty lines before the next header. A section that is missing
// is added at the end of the file.
TEST_F(IniFileTest, WritesInPlaceInSectionOrAtTheEnd) {
    // Added lines take the line break the file already uses, and an unfinished last line is closed
    // first. So "[Color]\r\nColor0=1" with Tab=2 for View gets "\r\n", then "[View]\r\n", then
    // "Tab=2\r\n". A replaced last line without a break stays without one.
    const WriteCase cases[] = {
        {"missing file", "<missing>", "Color", "Color0", "5", "[Color]\nColor0=5\n"},
        {"empty file", "", "Color", "Color0", "5", "[Color]\nColor0=5\n"},
        {"replaced in place", "[Color]\nColor0=1\nColor1=2\n", "Color", "Color0", "9",
         "[Color]\nColor0=9\nColor1=2\n"},
        {"replaced whatever its spelling", "[color]\n  COLOR0 = 1 \nX=y\n", "Color", "Color0", "9",
         "[color]\nColor0=9\nX=y\n"},
        {"first of a repeated key", "[Color]\nColor0=1\nColor0=2\n", "Color", "Color0", "9",
         "[Color]\nColor0=9\nColor0=2\n"},
        {"added after the last line of its section", "[Color]\nColor0=1\n\n\n[View]\nTab=1\n", "Color",
         "Color1", "2", "[Color]\nColor0=1\nColor1=2\n\n\n[View]\nTab=1\n"},
        {"added under a bare header", "[Color]\n[View]\n", "Color", "Color0", "5",
         "[Color]\nColor0=5\n[View]\n"},
        {"added to a section in other case", "[COLOR]\nColor0=1\n", "Color", "Color1", "2",
         "[COLOR]\nColor0=1\nColor1=2\n"},
        {"new section at the end", "[Color]\nColor0=1\n", "View", "Tab", "2",
         "[Color]\nColor0=1\n[View]\nTab=2\n"},
        {"a key outside any section is not it", "Color0=1\n[Color]\n", "Color", "Color0", "9",
         "Color0=1\n[Color]\nColor0=9\n"},
        {"CRLF kept on replace", "[Color]\r\nColor0=1\r\nX=y\r\n", "Color", "Color0", "9",
         "[Color]\r\nColor0=9\r\nX=y\r\n"},
        {"CRLF kept on add", "[Color]\r\nColor0=1\r\n", "Color", "Color1", "2",
         "[Color]\r\nColor0=1\r\nColor1=2\r\n"},
        {"CRLF kept for a new section", "[Color]\r\nColor0=1\r\n", "View", "Tab", "2",
         "[Color]\r\nColor0=1\r\n[View]\r\nTab=2\r\n"},
        {"no final break, replace", "[Color]\nColor0=1", "Color", "Color0", "9", "[Color]\nColor0=9"},
        {"no final break, add", "[Color]\nColor0=1", "Color", "Color1", "2", "[Color]\nColor0=1\nColor1=2\n"},
        {"no final break, new section", "[Color]\r\nColor0=1", "View", "Tab", "2",
         "[Color]\r\nColor0=1\r\n[View]\r\nTab=2\r\n"},
        {"NUL junk on the replaced line goes", "[Color]\nColor0=1\0junk\nB=2\n"s, "Color", "Color0", "9",
         "[Color]\nColor0=9\nB=2\n"},
        {"every other line kept byte for byte",
         "; my colours\r\n[Color]\n  odd line \xff\x00\x01\nColor0=1 ; note\nUnknown = x \n\n[Other]\nColor0=3\n"s,
         "Color", "Color0", "9",
         "; my colours\r\n[Color]\n  odd line \xff\x00\x01\nColor0=9\nUnknown = x \n\n[Other]\nColor0=3\n"s},
        {"empty value", "[Color]\nColor0=1\n", "Color", "Color0", "", "[Color]\nColor0=\n"},
        {"UTF-8 mark kept", "\xEF\xBB\xBF[Color]\r\nColor0=1\r\n", "Color", "Color1", "2",
         "\xEF\xBB\xBF[Color]\r\nColor0=1\r\nColor1=2\r\n"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away the result of the row before, so that a "<missing>" row really starts with no
        // file.
        QFile::remove(Path());
        if (c.before != "<missing>") {
            ASSERT_TRUE(WriteBytes(Path(), c.before));
        }
        EXPECT_TRUE(WriteProfileString(c.section, c.key, c.value, Path()));
        // Compares whole files, so a change to any line other than the one written would show.
        EXPECT_EQ(ReadBytes(Path()), c.after);
        EXPECT_EQ(ReadProfileString(c.section, c.key, "<none>", 64, Path()), c.value);
    }
}

// Two levels are missing here, "config" and "Ambrel" inside it, so creating only the last folder
// would not be enough.
TEST_F(IniFileTest, MissingFolderIsCreated) {
    const QString path = dir_.filePath(QStringLiteral("config/Ambrel/Ostrel.ini"));
    ASSERT_TRUE(WriteProfileString("View", "Tab", "1", path));
    EXPECT_EQ(ReadBytes(path), "[View]\nTab=1\n");
}

struct InjectionCase {
    const char* name;
    // The three texts are std::string so that a NUL inside them reaches the call instead of ending
    // the text early.
    std::string section;
    std::string key;
    std::string value;
};

// Each text would come back as something else if it were written as it stands. The value
// "1\n[View]\nTab=2", for one, would become three lines and add a section and a key that nobody
// asked for. Blanks at the edge of a name are refused too, since reading drops them and the name
// would no longer be the same.
TEST_F(IniFileTest, RefusesTextThatWouldAddLines) {
    const InjectionCase cases[] = {
        {"] in a section", "Co]lor", "Color0", "1"},
        {"line break in a section", "Color]\n[View", "Tab", "1"},
        {"empty section", "", "Color0", "1"},
        {"blank at a section's edge", " Color", "Color0", "1"},
        {"= in a key", "Color", "Color0=5\nColor1", "1"},
        {"CR LF in a key", "Color", "Col\r\nor0", "1"},
        {"key that reads as a header", "Color", "[View", "1"},
        {"key that reads as a comment", "Color", ";Color0", "1"},
        {"empty key", "Color", "", "1"},
        {"blank at a key's edge", "Color", "Color0 ", "1"},
        {"NUL in a key", "Color",
         "Color\0"s
         "0",
         "1"},
        {"line break in a value", "Color", "Color0", "1\n[View]\nTab=2"},
        {"CR in a value", "Color", "Color0", "1\r"},
        {"NUL in a value", "Color", "Color0",
         "1\0"s
         "2"},
    };
    const std::string before = "[Color]\nColor0=1\n";
    for (const InjectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteBytes(Path(), before));
        EXPECT_FALSE(WriteProfileString(c.section, c.key, c.value, Path()));
        // A refusal must come before anything is written: the old bytes stay as they were.
        EXPECT_EQ(ReadBytes(Path()), before);
        // The second half repeats the call with no file there, because a refused write must not
        // leave an empty or partial file behind either.
        QFile::remove(Path());
        EXPECT_FALSE(WriteProfileString(c.section, c.key, c.value, Path()));
        EXPECT_FALSE(QFile::exists(Path()));
    }
}

// The new text must be complete before it takes the old file's place; written straight over the
// old file, a failure halfway would lose settings.
TEST_F(IniFileTest, FullDiskLeavesTheOldFileWhole) {
    // A file-size limit stands for a disk that fills up during the write: a write past it fails with EFBIG.
    // Small files fail only when the written bytes are flushed; large ones while they are copied.
    struct FullDiskCase {
        const char* name;
        std::string before;
        // In bytes, for one file. With 12, the new text of the second row breaks off within its
        // second line, after "[Color]\nColo".
        rlim_t limit;
    };
    const FullDiskCase cases[] = {
        {"small file, nothing fits", "[Color]\nColor0=1\n", 0},
        {"small file, half fits", "[Color]\nColor0=1\nColor1=2\n[View]\nTab=1\n", 12},
        {"large file", "[Color]\nColor0=1\n" + std::string(std::size_t{64} * 1024, ';') + "\n", 4096},
    };
    for (const FullDiskCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteBytes(Path(), c.before));
        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // By default SIGXFSZ ends the process. Ignored, it lets the failed write return its error,
        // which is the path under test.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. The hard limit keeps its value, so the process may raise
        // the soft one again without special rights.
        rlimit limited = saved;
        limited.rlim_cur = c.limit;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
        const bool written = WriteProfileString("Color", "Color0", "9", Path());
        // The limit holds for the whole process, so it is lifted before the checks: files written
        // by the next row, or test output sent to a file, would fail under it as well. The signal
        // handler goes back only after that.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);

        EXPECT_FALSE(written);
        EXPECT_EQ(ReadBytes(Path()), c.before);
        // The work file of the failed write must be gone too, not only the old file intact.
        EXPECT_EQ(FolderEntries(dir_.path()), QStringList{QStringLiteral("Ostrel.ini")});
    }
}

// Each leftover holds a different value for Color0, so a read that took one of them would give 2,
// 3 or 4 instead of 1.
TEST_F(IniFileTest, WorkFilesOfKilledWritesAreNeverReadAndGoWithTheNextWrite) {
    ASSERT_TRUE(WriteBytes(Path(), "[Color]\nColor0=1\n"));
    // Names of older versions and of this one; one that a running writer holds stays.
    ASSERT_TRUE(WriteBytes(Path(QStringLiteral("Ostrel.ini.tmp")), "[Color]\nColor0=2\nColor1="));
    ASSERT_TRUE(WriteBytes(Path(QStringLiteral("Ostrel.ini.tmp-0badf00d")), "[Color]\nColor0=3"));
    const QString held = Path(QStringLiteral("Ostrel.ini.tmp-1234abcd"));
    ASSERT_TRUE(WriteBytes(held, "[Color]\nColor0=4"));
    // An flock belongs to the open file and not to the process, so this descriptor conflicts with
    // another open of the same file even within the test. It stays in scope to the end, which
    // keeps the lock held during the write.
    const FileDescriptor writer(::open(held.toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC));
    ASSERT_EQ(::flock(writer.Get(), LOCK_EX | LOCK_NB), 0);

    EXPECT_EQ(ReadProfileString("Color", "Color0", "0", 4, Path()), "1");
    ASSERT_TRUE(WriteProfileString("Color", "Color1", "3", Path()));
    // Color1 is added to the real file's own content; nothing from the leftovers is merged into
    // it.
    EXPECT_EQ(ReadBytes(Path()), "[Color]\nColor0=1\nColor1=3\n");
    // The two leftovers without a lock are gone and the locked one stays. The write leaves no lock
    // file of its own either.
    EXPECT_EQ(FolderEntries(dir_.path()),
              (QStringList{QStringLiteral("Ostrel.ini"), QStringLiteral("Ostrel.ini.tmp-1234abcd")}));
}

// A lock path that is no plain file, or a work file's old name taken by a folder, does not stop the write:
// each is left as it is.
TEST_F(IniFileTest, OddThingsWhereTheLockAndWorkFilesGoDoNotStopTheWrite) {
    // Each row makes one odd thing, writes, and checks that the setting arrived and the odd thing
    // is still of the same kind.
    struct OddCase {
        const char* name;
        const char* path;
        // A std::function, because one of the makers captures the fixture to reach Path and so
        // cannot be a plain function pointer.
        std::function<bool(const QString&)> make;
    };
    const OddCase cases[] = {
        {"lock a link to nowhere", "Ostrel.ini.lock",
         [](const QString& p) { return QFile::link(QStringLiteral("nowhere"), p); }},
        {"lock a link to a file", "Ostrel.ini.lock",
         [this](const QString& p) {
             return WriteBytes(Path(QStringLiteral("other")), "x") && QFile::link(QStringLiteral("other"), p);
         }},
        {"lock a folder", "Ostrel.ini.lock", [](const QString& p) { return QDir().mkdir(p); }},
        {"lock a FIFO", "Ostrel.ini.lock",
         [](const QString& p) { return ::mkfifo(p.toLocal8Bit().constData(), 0600) == 0; }},
        {"work file a folder", "Ostrel.ini.tmp", [](const QString& p) { return QDir().mkdir(p); }},
    };
    for (const OddCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteBytes(Path(), "[Color]\nColor0=1\n"));
        const QString odd = Path(QString::fromLatin1(c.path));
        ASSERT_TRUE(c.make(odd));
        const QFileInfo before(odd);
        EXPECT_TRUE(WriteProfileString("Color", "Color0", "5", Path()));
        EXPECT_EQ(ReadBytes(Path()), "[Color]\nColor0=5\n");
        const QFileInfo after(odd);
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.isDir(), before.isDir());
        // exists() follows a link and is false for one that points nowhere, so the link itself has
        // to be asked for as well.
        EXPECT_TRUE(after.exists() || after.isSymLink());
        // Only the row with a link to a file creates "other", and there it must still hold "x":
        // the write may not put anything through the link. In the remaining rows it must not have
        // been created, not even by the link to nowhere, whose target has another name.
        EXPECT_EQ(ReadBytes(Path(QStringLiteral("other"))),
                  before.isSymLink() && before.exists() ? "x" : "<missing>");
        // Of the two calls, rmdir clears the folders and remove clears the links and the FIFO. The
        // one that does not fit fails without effect, so neither result is checked.
        QDir().rmdir(odd);
        QFile::remove(odd);
        QFile::remove(Path(QStringLiteral("other")));
    }
}

// Another process that holds the lock is waited for, no longer than the patience and not once the caller
// says stop; then the file is written all the same.
TEST_F(IniFileTest, HeldLockDelaysTheWriteButDoesNotStopIt) {
    // The lock is held from here to the end of the test, so both writes below meet it.
    ASSERT_TRUE(WriteBytes(Path(), "[Color]\nColor0=1\n"));
    const FileDescriptor holder(::open(Path(QStringLiteral("Ostrel.ini.lock")).toLocal8Bit().constData(),
                                       O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    ASSERT_EQ(::flock(holder.Get(), LOCK_EX | LOCK_NB), 0);
    const ProfileEntry entry{"Color", "Color0", "5"};
    // No stop function here: the wait ends through its patience of 20 ms alone.
    ASSERT_TRUE(WriteProfileStrings(std::span(&entry, 1), Path(), {std::chrono::milliseconds(20), nullptr}));
    EXPECT_EQ(ReadBytes(Path()), "[Color]\nColor0=5\n");

    int asked = 0;
    const ProfileEntry next{"Color", "Color0", "6"};
    // The patience of an hour cannot run out in a test, so only the stop function can end this
    // wait. It says yes on its third call, and the count of exactly 3 shows that it is asked
    // repeatedly while waiting and not again after its yes.
    ASSERT_TRUE(WriteProfileStrings(std::span(&next, 1), Path(),
                                    {std::chrono::hours(1), [&asked] { return ++asked == 3; }}));
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(ReadBytes(Path()), "[Color]\nColor0=6\n");
    // The holder's lock file is still its own.
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("Ostrel.ini.lock"))));
}

// Putting a new file at the link's own path would turn the link into a plain file and leave the
// real one out of date, so the write has to land at the link's target.
TEST_F(IniFileTest, LinkedFileStaysALink) {
    ASSERT_TRUE(QDir().mkdir(dir_.filePath(QStringLiteral("real"))));
    const QString real = dir_.filePath(QStringLiteral("real/settings.ini"));
    ASSERT_TRUE(WriteBytes(real, "[Color]\nColor0=1\n"));
    // The target is relative and is resolved from the folder that holds the link, not from the
    // working directory.
    ASSERT_TRUE(QFile::link(QStringLiteral("real/settings.ini"), Path()));
    ASSERT_TRUE(WriteProfileString("Color", "Color0", "5", Path()));
    EXPECT_TRUE(QFileInfo(Path()).isSymLink());
    EXPECT_EQ(ReadBytes(real), "[Color]\nColor0=5\n");
}

// Writing one entry at a time serves as the model for writing several at once. The result may
// differ only if the batch misjudges where an earlier entry would have moved a later one.
TEST_F(IniFileTest, ManyKeysAtOnceGiveTheBytesOfWritingThemOneByOne) {
    // The entries switch between sections and include an empty value, a key with a blank in its
    // name and a section that many of the files lack, so additions to different places come
    // interleaved.
    const ProfileEntry keys[] = {
        {"Color", "Color0", "1"},   {"Color", "Color1", "22"}, {"View", "Tab", "2"},
        {"Color", "Gradient0", ""}, {"View", "RGB Mode", "0"}, {"Other", "X", "y"},
    };
    // Files where one write changes where the next one goes: no final break, a lone CR, no breaks at all,
    // sections missing, repeated or empty, keys in a later section of the same name.
    std::vector<std::string> files = {
        "<missing>",
        "",
        "[Color]",
        "[Color]\r",
        "[View]\r\nTab=1",
        "[View]\nTab=1\r",
        "[Color]\nColor0=7\r",
        "[Color]\r\nColor1=7\r",
        "[Color]\n\n[View]\n\n\n",
        "[View]\nTab=1\n[Color]\nColor1=5\n  ",
        "[Color]\n[View]\n[color]\nColor0=3\n[VIEW]\nrgb mode=1",
        "\xEF\xBB\xBF[Color]\r\nColor0=1\r\n; note",
        "junk\r",
        "Color0=1\n[Other]",
    };
    // And short files made of pieces that matter to the layout, from a fixed seed.
    const char* pieces[] = {"[Color]", "[View]", "[other]", "Color0=5", "Tab=1", "x",  "",
                            " ",       ";c",     "\r",      "\n",       "\r\n",  "\n", "\n"};
    // A small generator of its own gives the same files on every run and platform, so a failure
    // can be repeated. The unsigned arithmetic wraps by definition, and the upper bits are used
    // because the low bits of such a generator repeat after few steps.
    unsigned seed = 12345;
    const auto next = [&seed](unsigned n) {
        seed = seed * 1103515245U + 12345U;
        return (seed >> 16) % n;
    };
    for (int i = 0; i < 3000; ++i) {
        std::string file;
        // Takes 0 to 8 pieces, so some of the files are empty. The plain line break stands three
        // times among the 14 pieces, which makes it three times as likely as any other piece.
        for (unsigned n = next(9); n > 0; --n) {
            file += pieces[next(std::size(pieces))];
        }
        files.push_back(file);
    }
    for (const std::string& before : files) {
        // Prints line breaks and control bytes as escapes, without which files that differ only in
        // a lone CR would look alike in the output.
        SCOPED_TRACE(::testing::PrintToString(before));
        // EditProfileText works on text and knows no files, so a missing file is an empty text
        // here.
        std::string oneByOne = before == "<missing>" ? "" : before;
        for (const ProfileEntry& key : keys) {
            oneByOne = EditProfileText(oneByOne, std::span(&key, 1));
        }
        // ASSERT and not EXPECT, so that the first mismatch ends the test instead of being
        // followed by up to thousands more.
        ASSERT_EQ(EditProfileText(before == "<missing>" ? "" : before, keys), oneByOne);
    }
    // And through the file, with the few first files.
    for (std::size_t i = 0; i < 14; ++i) {
        // The bound of 14 is the number of files written out by hand above, which stand before the
        // generated ones. A file added to that list needs a higher bound to be covered here as
        // well.
        SCOPED_TRACE(::testing::PrintToString(files[i]));
        QFile::remove(Path());
        std::string oneByOne;
        if (files[i] != "<missing>") {
            ASSERT_TRUE(WriteBytes(Path(), files[i]));
            oneByOne = files[i];
        }
        for (const ProfileEntry& key : keys) {
            oneByOne = EditProfileText(oneByOne, std::span(&key, 1));
        }
        // Passes the whole array in one call, so the batch also goes through the file handling and
        // not only through the text edit.
        ASSERT_TRUE(WriteProfileStrings(keys, Path()));
        EXPECT_EQ(ReadBytes(Path()), oneByOne);
    }
}

// The two entries name one key in different case, and names match in any case. The whole call is
// refused, not just the second entry, so not even the file is created.
TEST_F(IniFileTest, OneKeyTwiceIsRefused) {
    const ProfileEntry keys[] = {{"Color", "Color0", "1"}, {"color", "COLOR0", "2"}};
    EXPECT_FALSE(WriteProfileStrings(keys, Path()));
    EXPECT_FALSE(QFile::exists(Path()));
}

// A folder that takes no new file (the user's file in a folder of another's): the file is rewritten in
// place, when the file itself may be written. Run as a user whom permissions stop.
TEST_F(IniFileTest, ReadOnlyFolderWithAWritableFileIsWrittenInPlace) {
    // The new value is two characters shorter than the old one. A rewrite in place must therefore
    // also shorten the file, or the end of the old text would remain after the note.
    const std::string before = "[Color]\nColor0=100\n; a note\n";
    struct ReadOnlyCase {
        const char* name;
        QFileDevice::Permissions file;
        bool written;
        std::string after;
    };
    const QFileDevice::Permissions readWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const ReadOnlyCase cases[] = {
        {"writable file", readWrite, true, "[Color]\nColor0=9\n; a note\n"},
        {"read-only file", QFileDevice::ReadOwner, false, before},
    };
    // Kept so that the folder can be opened up again after each write; without that, the next row
    // could not create files and the folder could not be emptied at the end.
    const auto writable = QFile::permissions(dir_.path());
    for (const ReadOnlyCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteBytes(Path(), before));
        ASSERT_TRUE(QFile::setPermissions(Path(), c.file));
        const ino_t old = InodeOf(Path());
        // Read and search permission without write: files inside can still be reached and opened,
        // but no entry can be added, renamed or removed.
        ASSERT_TRUE(QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // Permission bits do not stop every user, root for one. If this file can be created, the
        // folder is not really read-only for the test, and the rows would prove nothing.
        const bool probe = WriteBytes(Path(QStringLiteral("probe")), "x");
        const bool written = WriteProfileString("Color", "Color0", "9", Path());
        // Comes before the skip, which leaves the test at once.
        QFile::setPermissions(dir_.path(), writable);
        if (probe) {
            GTEST_SKIP() << "this user writes into read-only folders";
        }
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(ReadBytes(Path()), c.after);
        // The same inode number shows that no new file took the old one's place, for the row that
        // succeeds as well as for the refused one.
        EXPECT_EQ(InodeOf(Path()), old);
        EXPECT_EQ(FolderEntries(dir_.path()), QStringList{QStringLiteral("Ostrel.ini")});
        // Gives write permission back after the read-only row, so the file does not stay locked
        // against later writes.
        QFile::setPermissions(Path(), readWrite);
    }
}

// The first path needs a folder where a plain file already stands, and the second is itself a
// folder. Both must fail without harm to what is there.
TEST_F(IniFileTest, UnwritablePlacesFail) {
    ASSERT_TRUE(WriteBytes(Path(QStringLiteral("plain")), "x"));
    EXPECT_FALSE(WriteProfileString("View", "Tab", "1", dir_.filePath(QStringLiteral("plain/Ostrel.ini"))));
    EXPECT_FALSE(WriteProfileString("View", "Tab", "1", dir_.path()));
    EXPECT_EQ(ReadBytes(Path(QStringLiteral("plain"))), "x");
}

} // namespace
} // namespace ambrel
