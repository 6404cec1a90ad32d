#include "platform/SettingsLocation.h"

#include "tests/support/FileBytes.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ambrel {
namespace {

TEST(SettingsLocationTest, OneSeparatorBeforeTheName) {
    EXPECT_EQ(SettingsPathInFolder(QStringLiteral("/")), QStringLiteral("/Ostrel.ini"));
    EXPECT_EQ(SettingsPathInFolder(QStringLiteral("/opt/ambrel")), QStringLiteral("/opt/ambrel/Ostrel.ini"));
    EXPECT_EQ(SettingsPathInFolder(QStringLiteral("/opt/ambrel/")), QStringLiteral("/opt/ambrel/Ostrel.ini"));
}

class ChooseSettingsPathTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Folder(const QString& name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
    const QString config_ = QStringLiteral("/home/user/.config/Ambrel");
};

TEST_F(ChooseSettingsPathTest, BesideTheExecutableWhenItsFolderIsWritable) {
    EXPECT_EQ(ChooseSettingsPath(dir_.path(), config_), dir_.path() + QStringLiteral("/Ostrel.ini"));
}

TEST_F(ChooseSettingsPathTest, ConfigFolderWhenTheExecutableFolderCannotBeWritten) {
    EXPECT_EQ(ChooseSettingsPath(Folder(QStringLiteral("missing")), config_),
              config_ + QStringLiteral("/Ostrel.ini"));
    ASSERT_TRUE(test::WriteBytes(Folder(QStringLiteral("file")), "x"));
    EXPECT_EQ(ChooseSettingsPath(Folder(QStringLiteral("file")), config_),
              config_ + QStringLiteral("/Ostrel.ini"));
}

TEST_F(ChooseSettingsPathTest, ReadOnlyFolder) {
    const QString folder = Folder(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const bool probe = test::WriteBytes(folder + QStringLiteral("/probe"), "x");
    const QString withoutFile = ChooseSettingsPath(folder, config_);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(test::WriteBytes(folder + QStringLiteral("/Ostrel.ini"), "[View]\n"));
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QString withFile = ChooseSettingsPath(folder, config_);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (probe) {
        GTEST_SKIP() << "this user writes into read-only folders";
    }
    EXPECT_EQ(withoutFile, config_ + QStringLiteral("/Ostrel.ini"));
    // A copy that already has its own settings file keeps using it, as before.
    EXPECT_EQ(withFile, folder + QStringLiteral("/Ostrel.ini"));
}

TEST(SettingsFilePathTest, BesideThisExecutable) {
    // The test runs from its build folder, which can be written.
    EXPECT_EQ(SettingsFilePath(), QCoreApplication::applicationDirPath() + QStringLiteral("/Ostrel.ini"));
}

} // namespace
} // namespace ambrel
