#include "platform/store/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace hl {
namespace {

// A backup copied rather than linked is read whole; the store's files are far smaller.
constexpr std::size_t kMaxBackupBytes = std::size_t{64} << 20;

std::string Describe(std::string_view what, const std::string& path, int err) {
    std::string text(what);
    text += ' ';
    text += path;
    text += ": ";
    text += std::strerror(err);
    return text;
}

std::string DirectoryOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Makes renames in the directory of `path` durable. Some file systems refuse to fsync a
// directory (EINVAL); the rename has happened either way, so errors are not reported.
void SyncDirectoryOf(const std::string& path) {
    int fd = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Writes and fsyncs a fresh owner-only file at `tmp`.
bool WriteTemporary(const std::string& tmp, std::string_view bytes, std::string& error) {
    (void)::unlink(tmp.c_str());  // a leftover of a crash, or a planted link: never write through it
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = Describe("cannot create", tmp, errno);
        return false;
    }
    const char* step = nullptr;
    if (::fchmod(fd, 0600) != 0) step = "cannot set permissions of";  // the umask only removes bits; be exact
    else if (!WriteAll(fd, bytes)) step = "cannot write";
    else if (::fsync(fd) != 0) step = "cannot sync";
    int err = errno;
    if (::close(fd) != 0 && !step) {
        step = "cannot close";
        err = errno;
    }
    if (step) {
        error = Describe(step, tmp, err);
        (void)::unlink(tmp.c_str());
        return false;
    }
    return true;
}

// Makes the current `path` the backup "<path>.bak", owner-only like the file itself (a
// hard link shares the old file's mode, which an older version may have left wider). A
// missing `path` needs none. The current file stays in place throughout, so a missing
// file never means an interrupted save.
bool BackUp(const std::string& path, std::string& error) {
    const std::string backup = path + ".bak";
    const std::string linkTmp = backup + ".tmp";
    (void)::unlink(linkTmp.c_str());
    if (::link(path.c_str(), linkTmp.c_str()) == 0) {
        if (::chmod(linkTmp.c_str(), 0600) != 0) {
            error = Describe("cannot set permissions of", linkTmp, errno);
            (void)::unlink(linkTmp.c_str());
            return false;
        }
    } else {
        if (errno == ENOENT) return true;
        // No hard links here (some Android and FAT volumes): copy the file instead.
        FileRead current = ReadFileCapped(path, kMaxBackupBytes);
        if (current.status == FileRead::Status::Missing) return true;
        if (current.status != FileRead::Status::Ok) {
            error = "cannot back up " + path + ": " + (current.error.empty() ? "too large" : current.error);
            return false;
        }
        if (!WriteTemporary(linkTmp, current.bytes, error)) return false;
    }
    if (::rename(linkTmp.c_str(), backup.c_str()) == 0) return true;
    error = Describe("cannot rename", linkTmp, errno);
    (void)::unlink(linkTmp.c_str());
    return false;
}

}  // namespace

FileRead ReadFileCapped(const std::string& path, std::size_t maxBytes) {
    FileRead result;
    // O_NONBLOCK: a FIFO planted at the path must not hang the open (it is then refused below).
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return result;  // Missing
        result.status = FileRead::Status::Error;
        result.error = std::strerror(errno);
        return result;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        result.status = FileRead::Status::Error;
        result.error = "not a regular file";
        ::close(fd);
        return result;
    }
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        result.status = FileRead::Status::TooLarge;
        ::close(fd);
        return result;
    }
    // Read up to one byte past the cap: the file may have grown since fstat.
    const std::size_t limit = maxBytes + 1;
    result.bytes.resize(std::min(static_cast<std::size_t>(st.st_size) + 1, limit));
    std::size_t got = 0;
    for (;;) {
        if (got == result.bytes.size()) {
            if (got == limit) break;
            result.bytes.resize(std::min(got * 2, limit));
        }
        ssize_t n = ::read(fd, result.bytes.data() + got, result.bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.status = FileRead::Status::Error;
            result.error = std::strerror(errno);
            result.bytes.clear();
            ::close(fd);
            return result;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got > maxBytes) {
        result.status = FileRead::Status::TooLarge;
        result.bytes.clear();
        return result;
    }
    result.bytes.resize(got);
    result.status = FileRead::Status::Ok;
    return result;
}

bool ReplaceFileAtomically(const std::string& path, std::string_view bytes, bool backupCurrent, std::string& error) {
    const std::string tmp = path + ".tmp";
    if (!WriteTemporary(tmp, bytes, error)) return false;
    if (backupCurrent && !BackUp(path, error)) {
        (void)::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        error = Describe("cannot rename", tmp, errno);
        (void)::unlink(tmp.c_str());
        return false;
    }
    SyncDirectoryOf(path);
    return true;
}

bool MoveFileAside(const std::string& from, const std::string& to, std::string& error) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace hl
