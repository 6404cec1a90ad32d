#pragma once

#include "platform/files/FileBytes.h"
#include "platform/files/FilePath.h"

#include <cstddef>

namespace ambrel {

// The new contents of a file, written beside it and put in its place in one rename once every byte is on the
// disk; until then, and whenever anything fails, the file stays as it was. The work file has a name of its
// own ("<name>.tmp-" and a random part), created new, never through a link, and removed when anything fails;
// the writer holds a lock on it (flock) until it is in place, so that one left behind by a killed process
// can be told from one still being written.
class ReplacementFile {
public:
    explicit ReplacementFile(FilePath target);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // False also when the folder cannot take a new file.
    [[nodiscard]] bool IsOpen() const { return file_.IsOpen() && !failed_; }
    // Appends; a failed write fails the whole replacement.
    bool Write(const char* data, std::size_t size);
    // Syncs, closes and renames over the target, then syncs the folder; false, with the target untouched,
    // when any write or any of these failed.
    bool Commit();

    // Removes the work files beside target that no writer holds any more (left by a killed process). Run by
    // a writer that holds the target's lock.
    static void RemoveLeftovers(const FilePath& target);

private:
    FilePath target_;
    FilePath work_;
    FileDescriptor file_;
    // A second descriptor of the work file: its lock outlives the close that reports the write's errors, up
    // to the rename.
    FileDescriptor held_;
    bool failed_ = false;
};

} // namespace ambrel
