/*
 * Splits and joins paths purely as bytes, without asking the file system; only the QString
 * conversions go through Qt's file-name encoding.
 */
#include "platform/files/FilePath.h"

#include <QFile>

namespace ambrel {

FilePath::FilePath(const QString& path) : bytes_(QFile::encodeName(path).toStdString()) {}

QString FilePath::ToQString() const {
    return QFile::decodeName(QByteArray::fromStdString(bytes_));
}

FilePath FilePath::Folder() const {
    const std::size_t slash = bytes_.rfind('/');
    if (slash == std::string::npos) {
        return FilePath(std::string("."));
    }
    return FilePath(slash == 0 ? std::string("/") : bytes_.substr(0, slash));
}

std::string_view FilePath::FileName() const {
    const std::size_t slash = bytes_.rfind('/');
    // Without a slash the whole path is the name; a path ending in one, such as "a/b/", gives an
    // empty name.
    return std::string_view(bytes_).substr(slash == std::string::npos ? 0 : slash + 1);
}

FilePath FilePath::Child(std::string_view name) const {
    // An empty path gets no separator, since a "/" would turn a relative name into an absolute
    // one.
    const bool needsSeparator = !bytes_.empty() && bytes_.back() != '/';
    return FilePath(bytes_ + (needsSeparator ? "/" : "") + std::string(name));
}

FilePath FilePath::WithSuffix(std::string_view suffix) const {
    return FilePath(bytes_ + std::string(suffix));
}

} // namespace ambrel
