#include "platform/files/SettingsLocation.h"

#include "platform/files/IniFile.h"
#include "tests/support/FileBytes.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace ambrel {
namespace {

using namespace std::string_literals;

TEST(SettingsLocationTest, OneSeparatorBeforeTheName) {
    EXPECT_EQ(SettingsPathInFolder(FilePath("/"s)).Bytes(), "/Ostrel.ini");
    EXPECT_EQ(SettingsPathInFolder(FilePath("/opt/ambrel"s)).Bytes(), "/opt/ambrel/Ostrel.ini");
    EXPECT_EQ(SettingsPathInFolder(FilePath("/opt/ambrel/"s)).Bytes(), "/opt/ambrel/Ostrel.ini");
}

class ChooseSettingsPathTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    // Every test leaves nothing behind, also when it fails.
    void TearDown() override { EXPECT_TRUE(dir_.remove()) << dir_.path().toStdString() << " is left"; }
    QString Folder(const QString& name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
    // The tests never create this folder; a result that names it shows that the fallback was
    // taken.
    const QString config_ = QStringLiteral("/home/user/.config/Ambrel");
};

TEST_F(ChooseSettingsPathTest, BesideTheExecutableWhenItsFolderIsWritable) {
    EXPECT_EQ(ChooseSettingsPath(dir_.path(), config_),
              FilePath(dir_.path() + QStringLiteral("/Ostrel.ini")));
}

// Two ways to be unusable: the folder does not exist, or its path names a regular file.
TEST_F(ChooseSettingsPathTest, ConfigFolderWhenTheExecutableFolderCannotBeWritten) {
    EXPECT_EQ(ChooseSettingsPath(Folder(QStringLiteral("missing")), config_),
              FilePath(config_ + QStringLiteral("/Ostrel.ini")));
    ASSERT_TRUE(test::WriteBytes(Folder(QStringLiteral("file")), "x"));
    EXPECT_EQ(ChooseSettingsPath(Folder(QStringLiteral("file")), config_),
              FilePath(config_ + QStringLiteral("/Ostrel.ini")));
}

TEST_F(ChooseSettingsPathTest, ReadOnlyFolder) {
    const QString folder = Folder(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkdir(folder));
    // The execute bit stays set because names inside a folder cannot be looked up without it, and
    // the existing settings file must be found later.
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Some users, root among them, are not held back by permission bits. If this write succeeds,
    // the folder is not really read-only and the expectations below do not apply.
    const bool probe = test::WriteBytes(folder + QStringLiteral("/probe"), "x");
    const FilePath withoutFile = ChooseSettingsPath(folder, config_);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(test::WriteBytes(folder + QStringLiteral("/Ostrel.ini"), "[View]\n"));
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const FilePath withFile = ChooseSettingsPath(folder, config_);
    // Write permission comes back before any check can end the test, because the temporary folder
    // cannot be cleared while this one is read-only.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (probe) {
        GTEST_SKIP() << "this user writes into read-only folders";
    }
    EXPECT_EQ(withoutFile, FilePath(config_ + QStringLiteral("/Ostrel.ini")));
    // A copy that already has its own settings file keeps using it, as before.
    EXPECT_EQ(withFile, FilePath(folder + QStringLiteral("/Ostrel.ini")));
}

// An installed copy keeps its settings in the configuration folder, whoever runs it (root can write into
// /usr/bin) and even when a settings file lies beside it: nothing it writes lands in the install prefix.
TEST_F(ChooseSettingsPathTest, InstalledCopyNeverWritesBesideItself) {
    const FilePath inConfig(config_ + QStringLiteral("/Ostrel.ini"));
    const QString installed = Folder(QStringLiteral("prefix-bin"));
    ASSERT_TRUE(QDir().mkdir(installed));
    ASSERT_TRUE(test::WriteBytes(installed + QStringLiteral("/Ostrel.ini"), "[View]\n"));
    const QString link = Folder(QStringLiteral("link-to-bin"));
    ASSERT_TRUE(QFile::link(installed, link));
    EXPECT_EQ(ChooseSettingsPath(installed, config_, {FilePath(installed)}), inConfig);
    EXPECT_EQ(ChooseSettingsPath(link, config_, {FilePath(installed)}), inConfig);
    EXPECT_EQ(ChooseSettingsPath(installed + QStringLiteral("/"), config_, {FilePath(link)}), inConfig);
    // Another folder is a copy of its own, which keeps its file beside it.
    EXPECT_EQ(ChooseSettingsPath(dir_.path(), config_, {FilePath(installed)}),
              FilePath(dir_.path() + QStringLiteral("/Ostrel.ini")));
    // The system's program folders and the install prefix this build was configured with.
    for (const QString& folder :
         {QStringLiteral("/usr/bin"), QStringLiteral("/usr/local/bin"), QStringLiteral("/bin"),
          QStringLiteral(AMBREL_TEST_INSTALL_PREFIX "/bin")}) {
        EXPECT_EQ(ChooseSettingsPath(folder, config_), inConfig) << folder.toStdString();
    }
}

TEST(SettingsFilePathTest, BesideThisExecutable) {
    // The test runs from its build folder, which can be written.
    EXPECT_EQ(SettingsFilePath(),
              FilePath(QCoreApplication::applicationDirPath() + QStringLiteral("/Ostrel.ini")));
}

// Removes a folder and what it holds by its bytes, which Qt's removal cannot name when they are no UTF-8.
class RemovedByBytes {
public:
    explicit RemovedByBytes(std::string path) : path_(std::move(path)) {}
    ~RemovedByBytes() {
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::path(path_), ignored);
    }
    RemovedByBytes(const RemovedByBytes&) = delete;
    RemovedByBytes& operator=(const RemovedByBytes&) = delete;

private:
    std::string path_;
};

TEST_F(ChooseSettingsPathTest, FolderNameThatIsNoUtf8KeepsItsBytes) {
    // "caf\xE9" in Latin-1: Qt's text form of it names "caf\uFFFD", another folder.
    const std::string folder = FilePath(dir_.path()).Child("caf\xE9").Bytes();
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    const RemovedByBytes removed(folder);
    const FilePath chosen = ChooseSettingsPath(FilePath(folder), config_);
    EXPECT_EQ(chosen.Bytes(), folder + "/Ostrel.ini");
    EXPECT_TRUE(WriteProfileString("Color", "Color0", "12", chosen));
    EXPECT_EQ(ReadProfileString("Color", "Color0", "0", 4, chosen), "12");
    EXPECT_EQ(ChooseSettingsPath(FilePath(folder), config_), chosen);
}

TEST(ConfigFolderTest, FromTheEnvironmentAsBytes) {
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("XDG_CONFIG_HOME", "/x/conf\xE9");
    const std::string fromConfig = ConfigFolder().Bytes();
    qunsetenv("XDG_CONFIG_HOME");
    qputenv("HOME", "/home/\xE9");
    const std::string fromHome = ConfigFolder().Bytes();
    qputenv("XDG_CONFIG_HOME", savedConfig);
    qputenv("HOME", savedHome);
    // A null array means that the variable was not set, while the qputenv above has made it empty,
    // so it is removed again.
    if (savedConfig.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    }
    // A \x escape takes in all hex digits that follow it. The slash ends it here; a letter from a
    // to f in that place would change the byte.
    EXPECT_EQ(fromConfig, "/x/conf\xE9/Ambrel");
    EXPECT_EQ(fromHome, "/home/\xE9/.config/Ambrel");
}

} // namespace
} // namespace ambrel
