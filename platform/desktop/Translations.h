#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;
class QTranslator;

namespace ambrel {

// Who reads the program's texts. The window's own captions are Russian, and it keeps them where the user
// reads Russian or has set no language at all (C/POSIX); the command line speaks English there instead, and
// so do the lines the window's run writes on the terminal (the context "CommandLine").
enum class TextReader { Window, CommandLine };

// The name of the program's catalogue ("de", "pt_BR") for the languages in order of preference (as
// QLocale::uiLanguages() gives them), or an empty string when the texts stay as written in the source.
// The first language with a catalogue, Russian or C/POSIX decides; a language without one is passed over;
// when none decides, English.
[[nodiscard]] QString CatalogueFor(const QStringList& languages, TextReader reader);

// The catalogues the program carries, by name, and where each lies: ":/i18n/ambrel_<name>.qm".
[[nodiscard]] QStringList ProgramCatalogues();
[[nodiscard]] QString CataloguePath(const QString& name);

// The program's texts in the user's language for that reader, and Qt's own (the colour dialog's, the message
// box's buttons, the command-line parser's headings) from the catalogues that the system's Qt ships: for the
// window in the language of the locale, as every Qt program; for the command line in the language its own
// texts took, so that help and messages never mix two. The translators belong to the application.
void InstallTranslations(QCoreApplication& app, TextReader reader, const QLocale& locale = QLocale());

} // namespace ambrel
