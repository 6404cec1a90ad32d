// Which of the program's catalogues a user's languages take, for the window and for the command line.
#include "platform/desktop/Translations.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>
#include <gtest/gtest.h>

namespace ambrel {
namespace {

// One user's language list and the catalogue expected for each reader. An empty catalogue name
// means that none is taken and the Russian source texts stay.
struct ChoiceCase {
    const char* name;
    QStringList languages;
    const char* window;
    const char* commandLine;
};

// The list is read in order: {"nl", "fr-FR"} passes over Dutch and takes fr, while {"nl", "ru"}
// stops at Russian and takes none. A list without a match falls back to en. C, POSIX and an empty
// list are the cases where the readers part: the window stays Russian, the command line turns
// English. Regions matter unevenly, since pt alone takes pt_BR but zh-TW does not take zh_CN.
TEST(CatalogueChoice, FirstLanguageWithACatalogueRussianOrNoneDecides) {
    const ChoiceCase cases[] = {
        {"C", {"C"}, "", "en"},
        {"POSIX", {"POSIX"}, "", "en"},
        {"no language at all", {}, "", "en"},
        {"Russian", {"ru-RU", "ru-Cyrl-RU", "ru"}, "", ""},
        {"German", {"de-DE", "de-Latn-DE", "de"}, "de", "de"},
        {"Austrian German", {"de-AT", "de"}, "de", "de"},
        {"English", {"en-US", "en"}, "en", "en"},
        {"British English", {"en-GB"}, "en", "en"},
        {"Brazilian Portuguese", {"pt-BR", "pt"}, "pt_BR", "pt_BR"},
        {"Portuguese alone", {"pt"}, "pt_BR", "pt_BR"},
        {"Simplified Chinese", {"zh-CN", "zh-Hans-CN", "zh"}, "zh_CN", "zh_CN"},
        {"Traditional Chinese", {"zh-TW", "zh-Hant-TW"}, "en", "en"},
        {"Japanese", {"ja-JP", "ja-Jpan-JP", "ja"}, "ja", "ja"},
        {"Ukrainian", {"uk-UA", "uk"}, "uk", "uk"},
        {"Polish, French, Spanish, Italian", {"pl", "fr", "es", "it"}, "pl", "pl"},
        {"Dutch", {"nl-NL", "nl"}, "en", "en"},
        {"Dutch, then French", {"nl", "fr-FR"}, "fr", "fr"},
        {"Dutch, then Russian", {"nl", "ru"}, "", ""},
        {"Russian before German", {"ru", "de"}, "", ""},
        {"German before Russian", {"de", "ru"}, "de", "de"},
        {"an unknown tag, then Italian", {"xx", "it-IT"}, "it", "it"},
        {"an unknown tag alone", {"xx"}, "en", "en"},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CatalogueFor(c.languages, TextReader::Window).toStdString(), c.window);
        EXPECT_EQ(CatalogueFor(c.languages, TextReader::CommandLine).toStdString(), c.commandLine);
    }
}

// What a window's run reads: without a language the Russian captions and the terminal's lines in English; in
// German both German; the command line in English.
TEST(CatalogueChoice, InstalledTranslationsForEachReader) {
    const struct {
        const char* name;
        QLocale locale;
        TextReader reader;
        const char* caption;
        const char* line;
    } cases[] = {
        {"window, C", QLocale::c(), TextReader::Window, "Цвета", "FORMAT"},
        {"window, German", QLocale(QLocale::German, QLocale::Germany), TextReader::Window, "Farben",
         "FORMAT"},
        {"window, Russian", QLocale(QLocale::Russian, QLocale::Russia), TextReader::Window, "Цвета",
         "ФОРМАТ"},
        {"command line, C", QLocale::c(), TextReader::CommandLine, "Colours", "FORMAT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The translators stay with the application, which outlives the case. Unless they were
        // deleted at the end of the loop body, the German ones could still answer the lookups of
        // the Russian case after it.
        InstallTranslations(*QCoreApplication::instance(), c.reader, c.locale);
        EXPECT_EQ(QCoreApplication::translate("Form1", "Цвета").toStdString(), c.caption);
        EXPECT_EQ(QCoreApplication::translate("CommandLine", "ФОРМАТ").toStdString(), c.line);
        // A translator removes itself as it goes.
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
    }
}

TEST(CatalogueChoice, TheProgramCarriesTenCatalogues) {
    QStringList names = ProgramCatalogues();
    // Sorted first, because the order in which the catalogues are listed is not under test.
    // Russian has no entry, as its texts are the source strings.
    names.sort();
    EXPECT_EQ(names, (QStringList{"de", "en", "es", "fr", "it", "ja", "pl", "pt_BR", "uk", "zh_CN"}));
}

} // namespace
} // namespace ambrel
