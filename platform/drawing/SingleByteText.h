#pragma once

#include <QStringView>
#include <string>

namespace ambrel {

// Text as the program's readers take it: one byte for every character, in the Cyrillic single-byte code page.
// ASCII stays itself and the Russian letters take their code-page bytes; any other character, one UTF-16 unit
// or a pair, becomes a single "?". A reader that counts characters therefore counts what the user sees.
std::string SingleByteText(QStringView text);

} // namespace ambrel
