#pragma once

#include "platform/files/FilePath.h"

#include <string_view>

namespace ambrel {

// Overwrites the existing file at path with contents, for a file whose folder cannot take a new one. The
// space for the new size is reserved first (fallocate), so that a full disk fails the call before a byte
// changes rather than cutting the file short; then the bytes go in with one write from the start, the file
// is cut to their length and synced. False, with the file as it was, when the space cannot be reserved.
bool RewriteInPlace(const FilePath& path, std::string_view contents);

} // namespace ambrel
