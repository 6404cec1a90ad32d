#pragma once

#include <QLocale>

class QCoreApplication;
class QTranslator;

namespace ambrel {

// Qt's own texts (the buttons of the colour dialog and the message box, the dialog's labels) in the language
// of the locale, from the translations that the system's Qt ships. The translator belongs to the
// application; nullptr when there is none for that language (the texts stay English).
QTranslator* InstallQtTranslations(QCoreApplication& app, const QLocale& locale = QLocale());

} // namespace ambrel
