#include "platform/files/SettingsLocation.h"

#include "platform/files/FileBytes.h"

#include <QCoreApplication>
#include <climits>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace ambrel {

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

} // namespace

FilePath SettingsPathInFolder(const FilePath& folder) {
    return folder.Child("Ostrel.ini");
}

FilePath ChooseSettingsPath(const FilePath& exeDir, const FilePath& configDir) {
    FilePath beside = SettingsPathInFolder(exeDir);
    if (KindOf(beside) != FileKind::Missing || IsWritableFolder(exeDir)) {
        return beside;
    }
    return SettingsPathInFolder(configDir);
}

FilePath ExecutableFolder() {
    // Qt turns a folder name that is no UTF-8 into another name (or none); the link holds the real bytes.
    std::vector<char> target(PATH_MAX);
    const ssize_t length = ::readlink("/proc/self/exe", target.data(), target.size());
    if (length > 0 && static_cast<std::size_t>(length) < target.size()) {
        return FilePath(std::string(target.data(), static_cast<std::size_t>(length))).Folder();
    }
    return FilePath(QCoreApplication::applicationDirPath());
}

FilePath ConfigFolder() {
    std::string config = Environment("XDG_CONFIG_HOME");
    if (!config.starts_with('/')) {
        std::string home = Environment("HOME");
        if (home.empty()) {
            const passwd* user = ::getpwuid(::getuid());
            home = user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "/";
        }
        config = FilePath(home).Child(".config").Bytes();
    }
    return FilePath(config).Child("Ambrel");
}

FilePath SettingsFilePath() {
    return ChooseSettingsPath(ExecutableFolder(), ConfigFolder());
}

} // namespace ambrel
