#include "platform/desktop/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace ambrel {

QTranslator* InstallQtTranslations(QCoreApplication& app, const QLocale& locale) {
    auto translator = std::make_unique<QTranslator>();
    // The locale's languages in order of preference (LANGUAGE, then LC_MESSAGES or LANG), each with its
    // country first and then without.
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator.get())) {
        return nullptr;
    }
    translator->setParent(&app);
    return translator.release();
}

} // namespace ambrel
