#pragma once

#include <string_view>

namespace ambrel {

// What the number reader gives for `digits` once a "&H" (base 16) or "&O" (base 8) prefix has been taken:
// the digits of that base up to the first other character, read as an unsigned number; spaces, tabs and line
// feeds are skipped. The text formats call it instead of gluing the prefix onto a copy of the text.
double ReadRadixDigits(std::string_view digits, int base);

} // namespace ambrel
