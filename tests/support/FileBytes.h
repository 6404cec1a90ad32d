/*
 * Moves whole files between disk and byte strings without any text translation, and lists the
 * entries of a folder, hidden ones included, in name order.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <string>

namespace ambrel::test {

inline bool WriteBytes(const QString& path, const std::string& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
}

inline std::string ReadBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives a marker text, so a test can tell it from an empty file,
    // which gives an empty string.
    if (!file.open(QIODevice::ReadOnly)) {
        return "<missing>";
    }
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

inline QStringList FolderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace ambrel::test
