#include "platform/desktop/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace ambrel {

namespace {

const QString kCatalogueFolder = QStringLiteral(":/i18n");
const QString kCataloguePrefix = QStringLiteral("ambrel_");
const QString kEnglish = QStringLiteral("en");

bool IsUnsetLanguage(const QString& tag) {
    return tag == QLatin1String("C") || tag == QLatin1String("POSIX") ||
           tag.startsWith(QLatin1String("C.")) || tag.startsWith(QLatin1String("C-"));
}

// The catalogue a single language asks for: its own name with the territory ("pt_BR"), else the
// language alone ("de"); empty when there is none.
QString CatalogueOf(const QLocale& language) {
    for (const QString& name : {language.name(), QLocale::languageToCode(language.language())}) {
        if (QFileInfo::exists(CataloguePath(name))) {
            return name;
        }
    }
    return {};
}

// A catalogue that translates the command line's lines alone (the context "CommandLine").
class CommandLineLines final : public QTranslator {
public:
    [[nodiscard]] QString translate(const char* context, const char* sourceText, const char* disambiguation,
                                    int n) const override {
        return qstrcmp(context, "CommandLine") == 0
                   ? QTranslator::translate(context, sourceText, disambiguation, n)
                   : QString();
    }
};

void Install(QCoreApplication& app, std::unique_ptr<QTranslator> translator) {
    if (QCoreApplication::installTranslator(translator.get())) {
        translator.release()->setParent(&app);
    }
}

} // namespace

QString CatalogueFor(const QStringList& languages, TextReader reader) {
    const QString unset = reader == TextReader::Window ? QString() : kEnglish;
    if (languages.isEmpty()) {
        return unset;
    }
    for (const QString& tag : languages) {
        if (IsUnsetLanguage(tag)) {
            return unset;
        }
        const QLocale language(tag);
        if (language.language() == QLocale::Russian) {
            return {};
        }
        // An unknown tag reads as the C locale: passed over like any language without a catalogue.
        if (language.language() == QLocale::C) {
            continue;
        }
        if (const QString name = CatalogueOf(language); !name.isEmpty()) {
            return name;
        }
    }
    return kEnglish;
}

QString CataloguePath(const QString& name) {
    return kCatalogueFolder + QLatin1Char('/') + kCataloguePrefix + name + QStringLiteral(".qm");
}

QStringList ProgramCatalogues() {
    QStringList names;
    const QStringList files = QDir(kCatalogueFolder).entryList({kCataloguePrefix + QStringLiteral("*.qm")});
    for (const QString& file : files) {
        names.append(QFileInfo(file).completeBaseName().mid(kCataloguePrefix.size()));
    }
    return names;
}

void InstallTranslations(QCoreApplication& app, TextReader reader, const QLocale& locale) {
    const QStringList languages = locale.uiLanguages();
    const QString window = CatalogueFor(languages, TextReader::Window);
    const QString commandLine = CatalogueFor(languages, TextReader::CommandLine);
    const bool forCommandLine = reader == TextReader::CommandLine;
    // The Russian window of a user without a language still writes its terminal lines in English.
    const bool linesAlone = !forCommandLine && window.isEmpty();
    const QString& catalogue = forCommandLine || linesAlone ? commandLine : window;
    std::unique_ptr<QTranslator> program;
    if (linesAlone) {
        program = std::make_unique<CommandLineLines>();
    } else {
        program = std::make_unique<QTranslator>();
    }
    if (!catalogue.isEmpty() && program->load(CataloguePath(catalogue))) {
        Install(app, std::move(program));
    }
    // The locale's languages in order of preference (LANGUAGE, then LC_MESSAGES or LANG), each with its
    // country first and then without; the command line's the language its own texts took. None for English:
    // Qt's texts are English.
    const QLocale qtLanguage = forCommandLine && !commandLine.isEmpty() ? QLocale(commandLine) : locale;
    if (auto qt = std::make_unique<QTranslator>();
        qt->load(qtLanguage, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        Install(app, std::move(qt));
    }
}

} // namespace ambrel
