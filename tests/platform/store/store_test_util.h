#pragma once
// Helpers of the store tests: a scratch directory and whole-file reads and writes.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <ostream>
#include <string>

#include "platform/store/pref_store.h"

namespace hl {
/// Readable outcomes in test failure messages.
inline void PrintTo(StoreOpenOutcome outcome, std::ostream* os) {
    const char* names[] = {"Loaded", "FirstRun", "RecoveredFromBackup", "RecoveredEmpty"};
    *os << names[static_cast<int>(outcome)];
}
}  // namespace hl

namespace hl::store_test {

/// The magic word of the tests' files: the shipped game's, so the bytes checked here are
/// the bytes players' saves hold.
inline const std::string kMagic = "hearthlight-prefs";

/// A fresh directory under $TMPDIR (or /tmp), removed with everything in it at the end.
class TempDir {
public:
    TempDir() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/hl-store-XXXXXX";
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        ::chmod(path_.c_str(), 0700);  // a test may have made it read-only
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

inline bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteAll(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline struct stat StatOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st;
}

}  // namespace hl::store_test
