#include "platform/files/SettingsLocation.h"

#include "platform/files/IniFile.h"
#include "tests/support/FileBytes.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QTemporaryDir>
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
    QString Folder(const QString& name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
    const QString config_ = QStringLiteral("/home/user/.config/Ambrel");
};

TEST_F(ChooseSettingsPathTest, BesideTheExecutableWhenItsFolderIsWritable) {
    EXPECT_EQ(ChooseSettingsPath(dir_.path(), config_),
              FilePath(dir_.path() + QStringLiteral("/Ostrel.ini")));
}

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
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const bool probe = test::WriteBytes(folder + QStringLiteral("/probe"), "x");
    const FilePath withoutFile = ChooseSettingsPath(folder, config_);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(test::WriteBytes(folder + QStringLiteral("/Ostrel.ini"), "[View]\n"));
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const FilePath withFile = ChooseSettingsPath(folder, config_);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (probe) {
        GTEST_SKIP() << "this user writes into read-only folders";
    }
    EXPECT_EQ(withoutFile, FilePath(config_ + QStringLiteral("/Ostrel.ini")));
    // A copy that already has its own settings file keeps using it, as before.
    EXPECT_EQ(withFile, FilePath(folder + QStringLiteral("/Ostrel.ini")));
}

TEST(SettingsFilePathTest, BesideThisExecutable) {
    // The test runs from its build folder, which can be written.
    EXPECT_EQ(SettingsFilePath(),
              FilePath(QCoreApplication::applicationDirPath() + QStringLiteral("/Ostrel.ini")));
}

TEST_F(ChooseSettingsPathTest, FolderNameThatIsNoUtf8KeepsItsBytes) {
    // "caf\xE9" in Latin-1: Qt's text form of it names "caf\uFFFD", another folder.
    const std::string folder = FilePath(dir_.path()).Child("caf\xE9").Bytes();
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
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
    if (savedConfig.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    }
    EXPECT_EQ(fromConfig, "/x/conf\xE9/Ambrel");
    EXPECT_EQ(fromHome, "/home/\xE9/.config/Ambrel");
}

} // namespace
} // namespace ambrel
