// Writes that fail: the previous file stays intact, one log line for the whole run of
// failures, a retry at the next change and at Flush (never on every frame).
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "platform/core/log.h"
#include "platform/store/atomic_file.h"
#include "platform/store/pref_format.h"
#include "platform/store/pref_store.h"
#include "platform/store/store_test_keys.h"
#include "platform/store/store_test_util.h"

namespace hl {
namespace {

using namespace store_test;

constexpr double kFrame = 1.0 / 60;

class WriteFailureTest : public ::testing::Test {
protected:
    /// A writer that fails like a full disk while `diskFull` is set.
    FileStoreOptions FullDisk() {
        FileStoreOptions options;
        options.writeFile = [this](const std::string& p, std::string_view bytes, bool backup, std::string& error) {
            ++attempts;
            if (diskFull) {
                error = "cannot write " + p + ".tmp: No space left on device";
                return false;
            }
            return ReplaceFileAtomically(p, bytes, backup, error);
        };
        return options;
    }
    void RunFrames(FileStore& store, int frames, const std::function<void()>& perFrame = [] {}) {
        for (int i = 0; i < frames; ++i) {
            clock += kFrame;
            perFrame();
            store.Tick(clock);
        }
    }
    void SaveGood(int value) {
        RecordingLog quiet;
        auto store = OpenFileStore(path, kMagic, quiet);
        for (const auto& key : GameFrameKeys()) store->SetInt(key, value);
    }

    TempDir dir;
    std::string path = dir.File("prefs");
    RecordingLog log;
    int attempts = 0;
    bool diskFull = false;
    double clock = 0;
};

TEST_F(WriteFailureTest, AFullDiskIsLoggedOnceAndRetriedAtTheNextChangeAndAtFlush) {
    SaveGood(0);
    SaveGood(1);
    const std::string before = ReadAll(path), backupBefore = ReadAll(path + ".bak");
    auto store = OpenFileStore(path, kMagic, log, FullDisk());
    diskFull = true;

    store->SetInt("KEY_UE", 7);
    RunFrames(*store, 600, [&] { store->SetInt("KEY_UE", 7); });  // ten seconds, no further change
    EXPECT_EQ(attempts, 1);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains("STORE: cannot save " + path + ": cannot write")) << log.lines[0];
    EXPECT_TRUE(log.Contains("No space left on device")) << log.lines[0];
    EXPECT_TRUE(store->HasUnsavedChanges());
    EXPECT_EQ(store->GetInt("KEY_UE", 0), 7);  // memory keeps the value

    store->SetInt("KEY_SOTO", 2);  // the next change brings a retry, after the delay
    RunFrames(*store, 29);
    EXPECT_EQ(attempts, 1);
    RunFrames(*store, 600);
    EXPECT_EQ(attempts, 2);
    store->Flush();  // and so does every Flush
    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_EQ(ReadAll(path + ".bak"), backupBefore);

    diskFull = false;  // space again: nothing is written before a change or a Flush
    RunFrames(*store, 120);
    EXPECT_EQ(attempts, 3);
    store->Flush();
    EXPECT_EQ(attempts, 4);
    EXPECT_FALSE(store->HasUnsavedChanges());
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[1], "STORE: saved " + path + " again");
    EXPECT_EQ(ReadAll(path + ".bak"), before);
    store.reset();

    RecordingLog reopenLog;
    auto reopened = OpenFileStore(path, kMagic, reopenLog);
    EXPECT_EQ(reopened->GetInt("KEY_UE", 0), 7);
    EXPECT_EQ(reopened->GetInt("KEY_SOTO", 0), 2);
}

TEST_F(WriteFailureTest, ASecondRunOfFailuresIsLoggedAgainOnce) {
    auto store = OpenFileStore(path, kMagic, log, FullDisk());
    log.lines.clear();
    for (int run = 0; run < 2; ++run) {
        diskFull = true;
        for (int i = 0; i < 5; ++i) {
            store->SetInt("KEY_UE", run * 10 + i);
            store->Flush();
        }
        diskFull = false;
        store->Flush();
    }
    EXPECT_EQ(log.lines.size(), 4u);  // failed, saved again, failed, saved again
    EXPECT_EQ(attempts, 12);
}

// Real failures, which also fail when the tests run as root (chmod does not stop root).

TEST_F(WriteFailureTest, ADirectoryThatIsAFileFailsEveryWriteWithOneLine) {
    WriteAll(dir.File("notadir"), "a regular file");
    const std::string badPath = dir.File("notadir") + "/prefs";
    FileStoreOptions options = FullDisk();  // counts; the disk is not full
    auto store = OpenFileStore(badPath, kMagic, log, options);
    EXPECT_EQ(store->OpenOutcome(), StoreOpenOutcome::FirstRun);
    log.lines.clear();
    for (int i = 0; i < 600; ++i) {
        clock += kFrame;
        store->SetInt("KEY_UE", i / 60);  // a change every second
        store->Tick(clock);
    }
    store->Flush();
    EXPECT_GE(attempts, 9);
    EXPECT_LE(attempts, 11);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains("Not a directory")) << log.lines[0];
    EXPECT_EQ(ReadAll(dir.File("notadir")), "a regular file");
}

// Ignores SIGXFSZ and caps the size of files this process writes, for one scope.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int);
};

TEST_F(WriteFailureTest, AWriteCutShortByTheDiskLeavesTheFileAndBackupIntact) {
    SaveGood(0);
    SaveGood(1);
    const std::string before = ReadAll(path), backupBefore = ReadAll(path + ".bak");
    ASSERT_GT(before.size(), 1000u);
    auto store = OpenFileStore(path, kMagic, log);
    {
        FileSizeLimit limit(512);  // the write stops half way with EFBIG, as on a full disk
        for (const auto& key : GameFrameKeys()) store->SetInt(key, 5);
        store->Flush();
        store->SetInt("KEY_UE", 6);
        store->Flush();
    }
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains("cannot write " + path + ".tmp: File too large")) << log.lines[0];
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_EQ(ReadAll(path + ".bak"), backupBefore);
    EXPECT_FALSE(Exists(path + ".tmp"));

    store->SetInt("KEY_SOTO", 1);  // the next change is saved, the backup is the last good file
    store->Tick(0);
    store->Tick(1);
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(ReadAll(path + ".bak"), before);
    store.reset();
    RecordingLog reopenLog;
    auto reopened = OpenFileStore(path, kMagic, reopenLog);
    EXPECT_EQ(reopened->GetInt("KEY_T1OPEN", 0), 5);
    EXPECT_EQ(reopened->GetInt("KEY_UE", 0), 6);
}

TEST_F(WriteFailureTest, AReadOnlyDirectoryFailsTheWrite) {
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores directory permissions; the tests above fail writes for real";
    SaveGood(1);
    const std::string before = ReadAll(path);
    auto store = OpenFileStore(path, kMagic, log);
    ::chmod(dir.path().c_str(), 0500);
    store->SetInt("KEY_UE", 9);
    store->Flush();
    store->Flush();
    ::chmod(dir.path().c_str(), 0700);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains("Permission denied")) << log.lines[0];
    EXPECT_EQ(ReadAll(path), before);
}

TEST_F(WriteFailureTest, ContentsOverTheSizeCapAreAFailedWriteNotAnUnreadableFile) {
    FileStoreOptions options;
    options.maxFileBytes = 200;
    auto store = OpenFileStore(path, kMagic, log, options);
    log.lines.clear();
    for (const auto& key : GameFrameKeys()) store->SetInt(key, 1);
    store->Flush();
    store->Flush();
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains("exceed the limit of 200")) << log.lines[0];
    EXPECT_FALSE(Exists(path));
}

}  // namespace
}  // namespace hl
