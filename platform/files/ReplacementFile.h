#pragma once

#include "platform/files/FileBytes.h"
#include "platform/files/FilePath.h"

#include <cstddef>

namespace ambrel {

// The new contents of a file, written beside it and put in its place in one rename once every byte is on the
// disk; until then, and whenever anything fails, the file stays as it was. The work file is "<name>.tmp"; one
// left behind by a killed process is removed by the next replacement. Callers that may meet each other hold
// a lock around it (FileLock).
class ReplacementFile {
public:
    explicit ReplacementFile(FilePath target);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    [[nodiscard]] bool IsOpen() const { return file_.IsOpen() && !failed_; }
    // Appends; a failed write fails the whole replacement.
    bool Write(const char* data, std::size_t size);
    // Syncs, closes and renames over the target, then syncs the folder; false, with the target untouched,
    // when any write or any of these failed.
    bool Commit();

private:
    FilePath target_;
    FilePath work_;
    FileDescriptor file_;
    bool failed_ = false;
};

} // namespace ambrel
