#pragma once

#include "platform/files/FilePath.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ambrel {

// Small files read and written whole.

// The file's bytes; nullopt when it is no file that can be read, or holds more than limit bytes.
std::optional<std::string> ReadWholeFile(const FilePath& path, std::size_t limit);

// The file's contents replaced by bytes in one atomic replacement (ReplacementFile), its folder made when
// missing; with a lock path, under that lock (FileLock), as the settings file is written. False, with the
// file as it was, on any failure; errno then says why.
bool ReplaceWholeFile(const FilePath& path, std::string_view bytes, const FilePath& lockPath = {});

} // namespace ambrel
