#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace ambrel {

// A path as the system's bytes. Linux names files with bytes, not text: a folder whose name is not valid
// UTF-8 survives only as bytes (Qt's conversion turns such bytes into U+FFFD, which names another file).
class FilePath {
public:
    FilePath() = default;
    explicit FilePath(std::string bytes) : bytes_(std::move(bytes)) {}
    // Qt's text form of a path, in the file-name encoding. Implicit on purpose: a path Qt hands out or a test
    // builds is a QString, and each names exactly one byte path.
    FilePath(const QString& path); // NOLINT(google-explicit-constructor)

    [[nodiscard]] const std::string& Bytes() const { return bytes_; }
    [[nodiscard]] const char* CStr() const { return bytes_.c_str(); }
    [[nodiscard]] bool IsEmpty() const { return bytes_.empty(); }
    // For messages and Qt calls; lossy for bytes that are no UTF-8.
    [[nodiscard]] QString ToQString() const;

    // The folder part: everything before the last "/" ("/" for a file in the root, "." without any "/").
    [[nodiscard]] FilePath Folder() const;
    // The last part, after the last "/".
    [[nodiscard]] std::string_view FileName() const;
    // name inside this folder, with one "/" between them also when this is the root.
    [[nodiscard]] FilePath Child(std::string_view name) const;
    // This path with suffix appended to its last part ("Ostrel.ini" -> "Ostrel.ini.lock").
    [[nodiscard]] FilePath WithSuffix(std::string_view suffix) const;

    bool operator==(const FilePath&) const = default;

private:
    std::string bytes_;
};

} // namespace ambrel
