// Writes the qt.conf the program carries as a resource: Qt's own paths, as the Qt that the program links
// reports them. Carried, it is the configuration Qt reads, and no qt.conf beside the executable is looked at.
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <utility>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        return 2;
    }
    // The names qt.conf gives QLibraryInfo's paths.
    const std::pair<const char*, QLibraryInfo::LibraryPath> paths[] = {
        {"Prefix", QLibraryInfo::PrefixPath},
        {"Documentation", QLibraryInfo::DocumentationPath},
        {"Headers", QLibraryInfo::HeadersPath},
        {"Libraries", QLibraryInfo::LibrariesPath},
        {"LibraryExecutables", QLibraryInfo::LibraryExecutablesPath},
        {"Binaries", QLibraryInfo::BinariesPath},
        {"Plugins", QLibraryInfo::PluginsPath},
        {"QmlImports", QLibraryInfo::QmlImportsPath},
        {"ArchData", QLibraryInfo::ArchDataPath},
        {"Data", QLibraryInfo::DataPath},
        {"Translations", QLibraryInfo::TranslationsPath},
        {"Examples", QLibraryInfo::ExamplesPath},
        {"Tests", QLibraryInfo::TestsPath},
        {"Settings", QLibraryInfo::SettingsPath},
    };
    QSettings file(QString::fromLocal8Bit(argv[1]), QSettings::IniFormat);
    file.clear();
    file.beginGroup(QStringLiteral("Paths"));
    for (const auto& [key, path] : paths) {
        file.setValue(QLatin1String(key), QLibraryInfo::path(path));
    }
    file.endGroup();
    file.sync();
    return file.status() == QSettings::NoError ? 0 : 1;
}
