/*
 * Copies the input one UTF-16 unit at a time, replacing each unit that falls in a fixed set of
 * ranges with its padded hexadecimal code.
 */
#include "platform/drawing/EchoedText.h"

namespace ambrel {

namespace {

bool Disguises(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

QString EchoedText(QStringView input) {
    QString shown;
    shown.reserve(input.size());
    for (const QChar c : input) {
        // A tab, 0x9, gives "9", which is padded to "0009".
        if (Disguises(c.unicode())) {
            shown += QStringLiteral("\\u") +
                     QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'));
        } else {
            shown += c;
        }
    }
    return shown;
}

} // namespace ambrel
