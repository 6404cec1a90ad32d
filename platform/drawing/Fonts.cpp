#include "platform/drawing/Fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QStringList>

namespace ambrel {

namespace {

const QString kTahoma = QStringLiteral("Tahoma");
const QString kCourierNew = QStringLiteral("Courier New");

bool IsInstalled(const QString& family) {
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

// Asked with the font the window uses, so that the font Qt resolves for the question is the one the window
// needs anyway, not one of Qt's default size that nothing draws with.
bool ResolvesToOneOf(const QFont& requested, const QStringList& families) {
    return families.contains(QFontInfo(requested).family(), Qt::CaseInsensitive);
}

void RegisterTahoma() {
    if (IsInstalled(kTahoma)) {
        return;
    }
    // fonts-wine puts its Tahoma where fontconfig does not look.
    for (const char* path : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
        const QString file = QString::fromLatin1(path);
        if (QFile::exists(file)) {
            QFontDatabase::addApplicationFont(file);
        }
    }
    if (!IsInstalled(kTahoma) && !ResolvesToOneOf(WindowFont(), {QStringLiteral("DejaVu Sans")})) {
        QFont::insertSubstitutions(kTahoma,
                                   {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    }
}

// The first installed of the monospace families with Courier New's advance widths. Asking Qt for a family
// that is not installed has it sort every installed font for a fallback, for each font engine it makes.
QString InstalledFixedFamily() {
    const QStringList installed = QFontDatabase::families();
    for (const QString& family :
         {kCourierNew, QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")}) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            return family;
        }
    }
    return kCourierNew;
}

} // namespace

ApplicationFontScope::ApplicationFontScope(const QFont& font) : previous_(QGuiApplication::font()) {
    QGuiApplication::setFont(font);
}

ApplicationFontScope::~ApplicationFontScope() {
    QGuiApplication::setFont(previous_);
}

void RegisterWindowFonts() {
    RegisterTahoma();
}

QFont WindowFont(bool bold) {
    QFont font(kTahoma);
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

QFont FixedFont() {
    QFont font(InstalledFixedFamily());
    font.setPointSizeF(9);
    font.setStyleHint(QFont::Monospace);
    // Set explicitly, so a control inside a bold frame does not take the frame's weight.
    font.setBold(false);
    return font;
}

} // namespace ambrel
