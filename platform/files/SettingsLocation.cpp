/*
 * Settles where this run's settings file lies: beside the executable or in the user's
 * configuration folder. SettingsFilePath gathers the two candidate folders from the running
 * process and its environment, and ChooseSettingsPath picks one by looking at the disk. Nothing is
 * cached, so a call after a change of environment or folder permissions can give another answer.
 */
#include "platform/files/SettingsLocation.h"

#include "platform/files/FileBytes.h"
#include "resources/InstallPaths.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace ambrel {

namespace {

// An unset variable and an empty one both come back as the empty string, so callers have one case
// to test.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// The folder's canonical name; the name as given when it does not exist.
std::string RealFolder(const FilePath& folder) {
    // Given a null buffer, realpath allocates the result with malloc, so it has to be released
    // with free, not delete.
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(folder.Bytes().c_str(), nullptr),
                                                           &std::free);
    return real != nullptr ? std::string(real.get()) : folder.Bytes();
}

} // namespace

std::vector<FilePath> InstalledProgramFolders() {
    std::vector<FilePath> folders = {FilePath(std::string(install::kProgramFolder))};
    for (const char* system : {"/usr/bin", "/usr/sbin", "/bin", "/sbin", "/usr/games", "/usr/local/bin",
                               "/usr/local/sbin", "/usr/local/games"}) {
        folders.emplace_back(std::string(system));
    }
    return folders;
}

bool IsInstalledProgramFolder(const FilePath& folder, const std::vector<FilePath>& programFolders) {
    // Both sides are resolved, so a link to a program folder matches it; folders that do not exist
    // are compared as spelled.
    const std::string real = RealFolder(folder);
    return std::any_of(programFolders.begin(), programFolders.end(),
                       [&real](const FilePath& installed) { return RealFolder(installed) == real; });
}

FilePath SettingsPathInFolder(const FilePath& folder) {
    return folder.Child("Ostrel.ini");
}

FilePath ChooseSettingsPath(const FilePath& exeDir, const FilePath& configDir,
                            const std::vector<FilePath>& programFolders) {
    if (IsInstalledProgramFolder(exeDir, programFolders)) {
        return SettingsPathInFolder(configDir);
    }
    FilePath beside = SettingsPathInFolder(exeDir);
    // The existing file is asked for first: one in a read-only folder is still chosen, and only a
    // missing one makes the folder's writability matter.
    if (KindOf(beside) != FileKind::Missing || IsWritableFolder(exeDir)) {
        return beside;
    }
    return SettingsPathInFolder(configDir);
}

FilePath ExecutableFolder() {
    // Qt turns a folder name that is no UTF-8 into another name (or none); the link holds the real bytes.
    std::vector<char> target(PATH_MAX);
    const ssize_t length = ::readlink("/proc/self/exe", target.data(), target.size());
    // readlink adds no terminating null and cuts a long target without an error, so a result that
    // fills the buffer may be incomplete and is left to Qt's answer below.
    if (length > 0 && static_cast<std::size_t>(length) < target.size()) {
        return FilePath(std::string(target.data(), static_cast<std::size_t>(length))).Folder();
    }
    return FilePath(QCoreApplication::applicationDirPath());
}

FilePath ConfigFolder() {
    std::string config = Environment("XDG_CONFIG_HOME");
    // The XDG rules have relative paths ignored, so "conf" counts as unset, and so does the empty
    // string.
    if (!config.starts_with('/')) {
        std::string home = Environment("HOME");
        if (home.empty()) {
            // Without HOME the password database is asked for the real user's folder; with no
            // entry there, the root gives "/.config/Ambrel".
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
