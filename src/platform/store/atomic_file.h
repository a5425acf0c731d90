#pragma once
// The file operations of the store: a capped read and an atomic replace with backup.
// POSIX only (Linux, macOS, Android).
#include <cstddef>
#include <string>
#include <string_view>

namespace hl {

/// The result of ReadFileCapped.
struct FileRead {
    enum class Status {
        Ok,        ///< `bytes` holds the whole file
        Missing,   ///< no such file (or a path component is not a directory)
        TooLarge,  ///< larger than the cap; `bytes` is empty
        Error,     ///< could not be read; `error` says why
    };
    Status status = Status::Missing;
    std::string bytes;
    std::string error;
};

/// Reads a regular file of at most `maxBytes` bytes.
FileRead ReadFileCapped(const std::string& path, std::size_t maxBytes);

/// Replaces the file at `path` with `bytes` in one atomic step, so that `path` holds
/// either the old or the new contents at every moment, also across a crash:
/// writes "<path>.tmp" (created 0600, owner only), fsyncs it, then (if `backupCurrent`
/// and `path` exists) hard-links the current file to "<path>.bak" and makes it 0600 (or
/// copies it where hard links are not supported; via "<path>.bak.tmp" and a rename, so
/// an older backup stays until replaced), renames the temporary file over `path` and
/// fsyncs the directory. `path` itself is never moved away.
/// On failure returns false with `error` set, removes the temporary file and leaves
/// `path` as it was. A failing directory fsync (after the rename) is not reported.
bool ReplaceFileAtomically(const std::string& path, std::string_view bytes, bool backupCurrent, std::string& error);

/// Renames `from` to `to` (replacing `to`); false with `error`. Not synced: if a power
/// loss undoes the rename, the next open finds the same bad file and moves it again.
bool MoveFileAside(const std::string& from, const std::string& to, std::string& error);

}  // namespace hl
