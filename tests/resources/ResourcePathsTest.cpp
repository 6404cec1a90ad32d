// Every built-in image is linked into the program and decodes from its fixed resource path.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLibraryInfo>
#include <QString>
#include <gtest/gtest.h>

namespace {

// The expected format is the name QImageReader gives it, and the size is that of the first image
// in the file.
struct Entry {
    const char* path;
    const char* format;
    int width;
    int height;
};

// The icon file holds two images; a single read gives its first, hence 16 by 16.
constexpr Entry kEntries[] = {
    {":/bitmaps/101.bmp", "bmp", 24, 13},        {":/bitmaps/102.bmp", "bmp", 9, 16},
    {":/images/row-red.gif", "gif", 15, 15},     {":/images/row-green.gif", "gif", 15, 15},
    {":/images/row-blue.gif", "gif", 15, 15},    {":/images/row-brightness.gif", "gif", 15, 15},
    {":/images/tab-select.bmp", "bmp", 24, 16},  {":/images/tab-system.bmp", "bmp", 24, 16},
    {":/icons/ambrel.ico", "ico", 16, 16},       {":/icons/ambrel-16.png", "png", 16, 16},
    {":/icons/ambrel-32.png", "png", 32, 32},    {":/icons/ambrel-48.png", "png", 48, 48},
    {":/icons/ambrel-128.png", "png", 128, 128}, {":/icons/ambrel-16.bmp", "bmp", 16, 16},
    {":/icons/ambrel-32.bmp", "bmp", 32, 32},
};

TEST(ResourcePaths, EveryImageDecodesInItsFormatAndSize) {
    for (const Entry& entry : kEntries) {
        SCOPED_TRACE(entry.path);
        QImageReader reader(QString::fromLatin1(entry.path));
        // Checked besides the decoding, because the reader can recognise a file by its contents
        // and would still decode one whose suffix is wrong.
        EXPECT_EQ(reader.format(), QByteArray(entry.format));
        const QImage image = reader.read();
        // A null image ends the test at this entry, with the reader's reason in the message; wrong
        // sizes are recorded and the loop goes on.
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(image.width(), entry.width);
        EXPECT_EQ(image.height(), entry.height);
    }
}

// The window's icon is read from bitmaps, without an image library; the pixels are those of the PNG icons.
TEST(ResourcePaths, TheBitmapIconsHaveThePixelsOfThePngIcons) {
    for (const int size : {16, 32}) {
        SCOPED_TRACE(size);
        const QImage bitmap = QImage(QStringLiteral(":/icons/ambrel-%1.bmp").arg(size), "bmp");
        const QImage png = QImage(QStringLiteral(":/icons/ambrel-%1.png").arg(size), "png");
        ASSERT_FALSE(bitmap.isNull());
        // Without an alpha channel the conversion below would make every pixel opaque, and the
        // transparent corners would be lost.
        ASSERT_TRUE(bitmap.hasAlphaChannel());
        // Both are brought to one format first, since QImage's comparison treats images of
        // different formats as unequal. A PNG that failed to load is null and fails here too.
        EXPECT_EQ(bitmap.convertToFormat(QImage::Format_ARGB32), png.convertToFormat(QImage::Format_ARGB32));
    }
}

// The program carries Qt's configuration, so that none beside the executable is read; it names Qt's own
// folders, where the platform plug-ins and Qt's translations are.
TEST(ResourcePaths, QtsConfigurationIsCarriedAndNamesQtsOwnFolders) {
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/qt/etc/qt.conf")));
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    EXPECT_TRUE(platforms.exists(QStringLiteral("libqoffscreen.so"))) << platforms.path().toStdString();
    const QDir translations(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    EXPECT_TRUE(translations.exists(QStringLiteral("qtbase_de.qm"))) << translations.path().toStdString();
}

} // namespace
