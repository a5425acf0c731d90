// Opening a file store on whatever the disk holds: every bad file loads as its good
// backup or as empty, is kept aside as ".bad", logs exactly one line, never crashes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>

#include "platform/core/log.h"
#include "platform/store/pref_format.h"
#include "platform/store/pref_store.h"
#include "platform/store/store_test_keys.h"
#include "platform/store/store_test_util.h"

namespace hl {
namespace {

using namespace store_test;

PrefEntries GameEntries(int value) {
    PrefEntries entries;
    for (const auto& key : GameFrameKeys()) entries.emplace_back(key, value);
    entries.emplace_back(kTitleKey, 1);
    std::sort(entries.begin(), entries.end());
    return entries;
}

const std::string& ValidFile() {
    static const std::string text = EncodePrefs(GameEntries(1), kMagic);
    return text;
}
const PrefEntries& BackupEntries() {
    static const PrefEntries entries = GameEntries(0);
    return entries;
}
const std::string& BackupFile() {
    static const std::string text = EncodePrefs(BackupEntries(), kMagic);
    return text;
}

enum class Backup { None, Good, Bad };
const char* Name(Backup b) { return b == Backup::None ? "no backup" : b == Backup::Good ? "good backup" : "bad backup"; }

/// A main file's bytes; nullopt means no file at all.
struct MainCase {
    std::string name;
    std::optional<std::string> bytes;
    const char* logged;  // a fragment of the expected log line
};

// A damaged file, not a missing one: a missing file is a fresh start (tested below).
std::vector<MainCase> BadMainFiles() {
    std::string flipped = ValidFile();
    flipped[flipped.find("KEY_UE 1") + 7] = '0';  // a value edited by hand
    std::string badCrc = ValidFile();
    badCrc[badCrc.size() - 2] = badCrc[badCrc.size() - 2] == '0' ? '1' : '0';
    return {
        {"empty", std::string(), "empty file"},
        {"garbled", std::string("\x7f" "ELF\x02\x01\x01\0\0\0 random garbage\n\xff\xfe", 24), "not a preferences file"},
        {"garbled body", "hearthlight-prefs 1\nKEY_UE 1\n@@@@ this is not a line\nend 2 00000000\n", "garbled"},
        {"newer version", "hearthlight-prefs 2\nKEY_UE 1\nend 1 8c1a76ef\n", "newer format version 2"},
        {"edited value", flipped, "checksum"},
        {"bad checksum", badCrc, "checksum"},
        {"huge", std::string((1u << 20) + 1, 'A'), "larger than 1048576 bytes"},
        {"huge valid-looking", ValidFile() + std::string(1u << 20, '\n'), "larger than"},
    };
}

class RecoveryTest : public ::testing::Test {
protected:
    void Prepare(const std::optional<std::string>& mainBytes, Backup backup) {
        for (const char* suffix : {"", ".bad", ".bak", ".bak.bad", ".bak.old", ".tmp"}) std::filesystem::remove_all(path + suffix);
        if (mainBytes) WriteAll(path, *mainBytes);
        if (backup == Backup::Good) WriteAll(path + ".bak", BackupFile());
        if (backup == Backup::Bad) WriteAll(path + ".bak", ValidFile().substr(0, 100));
    }

    /// Opens the store and checks everything the recovery promises.
    void OpenAndCheck(const std::optional<std::string>& mainBytes, Backup backup, const char* logged) {
        RecordingLog log;
        // Only loading is under test here: saving the recovered contents back (tested
        // below) is left out, which keeps thousands of opens free of fsyncs.
        FileStoreOptions options;
        options.writeFile = [](const std::string&, std::string_view, bool, std::string&) { return true; };
        auto store = OpenFileStore(path, kMagic, log, options);

        // Exactly one line, tagged, saying what was wrong.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].rfind("STORE: ", 0), 0u) << log.lines[0];
        EXPECT_TRUE(log.Contains(logged)) << log.lines[0];

        // The contents: the good backup, or nothing.
        if (backup == Backup::Good) {
            EXPECT_EQ(store->OpenOutcome(), StoreOpenOutcome::RecoveredFromBackup);
            for (const auto& [key, value] : BackupEntries()) ASSERT_EQ(store->GetInt(key, -1), value) << key;
            EXPECT_TRUE(log.Contains("loaded the backup")) << log.lines[0];
        } else {
            EXPECT_EQ(store->OpenOutcome(), StoreOpenOutcome::RecoveredEmpty);
            for (const auto& [key, value] : BackupEntries()) ASSERT_FALSE(store->HasKey(key)) << key;
        }

        // The bad file is kept aside, byte for byte; the path is free for a good one.
        EXPECT_FALSE(Exists(path));
        ASSERT_TRUE(Exists(path + ".bad"));
        EXPECT_EQ(StatOf(path + ".bad").st_size, static_cast<off_t>(mainBytes->size()));
        if (mainBytes->size() < 100000) {
            EXPECT_EQ(ReadAll(path + ".bad"), *mainBytes);
        }
        if (backup == Backup::Bad) {
            EXPECT_FALSE(Exists(path + ".bak"));
            EXPECT_EQ(ReadAll(path + ".bak.bad"), ValidFile().substr(0, 100));
        }
        if (backup == Backup::Good) {
            EXPECT_EQ(ReadAll(path + ".bak"), BackupFile());
        }
    }

    TempDir dir;
    std::string path = dir.File("prefs");
};

TEST_F(RecoveryTest, AGoodFileLoadsWithoutALogLineWhateverTheBackup) {
    for (Backup backup : {Backup::None, Backup::Good, Backup::Bad}) {
        SCOPED_TRACE(Name(backup));
        Prepare(ValidFile(), backup);
        RecordingLog log;
        auto store = OpenFileStore(path, kMagic, log);
        EXPECT_EQ(store->OpenOutcome(), StoreOpenOutcome::Loaded);
        EXPECT_TRUE(log.lines.empty());
        EXPECT_EQ(store->GetInt("KEY_UE", 0), 1);
        EXPECT_FALSE(Exists(path + ".bad"));
    }
}

TEST_F(RecoveryTest, EachBadFileLoadsAsTheGoodBackupOrEmpty) {
    for (const MainCase& c : BadMainFiles()) {
        for (Backup backup : {Backup::None, Backup::Good, Backup::Bad}) {
            SCOPED_TRACE(c.name + ", " + Name(backup));
            Prepare(c.bytes, backup);
            OpenAndCheck(c.bytes, backup, c.logged);
        }
    }
}

// Saving never leaves the path without a file, so a missing one was removed by the
// player: whatever backup lies beside it is an earlier game's, moved aside, not loaded.
TEST_F(RecoveryTest, ADeletedFileStartsAfreshAndTheStaleBackupIsKeptAside) {
    for (Backup backup : {Backup::None, Backup::Good, Backup::Bad}) {
        SCOPED_TRACE(Name(backup));
        Prepare(std::nullopt, backup);
        RecordingLog log;
        {
            auto store = OpenFileStore(path, kMagic, log);
            EXPECT_EQ(store->OpenOutcome(), StoreOpenOutcome::FirstRun);
            for (const auto& [key, value] : BackupEntries()) ASSERT_FALSE(store->HasKey(key)) << key;
            EXPECT_FALSE(store->HasUnsavedChanges());
            store->SetInt("KEY_UE", 1);
        }
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_TRUE(log.Contains("starting empty")) << log.lines[0];
        EXPECT_EQ(ReadAll(path), EncodePrefs({{"KEY_UE", 1}}, kMagic));
        EXPECT_FALSE(Exists(path + ".bak"));  // the new game's first save has nothing to back up
        if (backup == Backup::None) {
            EXPECT_FALSE(Exists(path + ".bak.old"));
        } else {
            EXPECT_EQ(ReadAll(path + ".bak.old"), backup == Backup::Good ? BackupFile() : ValidFile().substr(0, 100));
            EXPECT_TRUE(log.Contains("kept as " + path + ".bak.old")) << log.lines[0];
        }
    }
}

TEST_F(RecoveryTest, AFileCutAtEveryByteLoadsAsTheGoodBackupOrEmpty) {
    const std::string& valid = ValidFile();
    for (Backup backup : {Backup::None, Backup::Good, Backup::Bad}) {
        for (std::size_t n = 0; n < valid.size(); ++n) {
            SCOPED_TRACE(std::string(Name(backup)) + ", cut at byte " + std::to_string(n));
            const std::string cut = valid.substr(0, n);
            Prepare(cut, backup);
            OpenAndCheck(cut, backup, "prefs: ");
            if (HasFatalFailure()) return;
        }
    }
}

TEST_F(RecoveryTest, APathThatIsADirectoryIsKeptAsideAndNeverCrashes) {
    std::filesystem::create_directory(path);
    RecordingLog log;
    auto store = OpenFileStore(path, kMagic, log);
    EXPECT_EQ(store->OpenOutcome(), StoreOpenOutcome::RecoveredEmpty);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains("not a regular file")) << log.lines[0];
    EXPECT_TRUE(std::filesystem::is_directory(path + ".bad"));
    store->SetInt("KEY_UE", 1);
    store->Flush();
    EXPECT_EQ(ReadAll(path), EncodePrefs({{"KEY_UE", 1}}, kMagic));
}

TEST_F(RecoveryTest, AFifoAtThePathDoesNotHangTheOpen) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    RecordingLog log;
    auto store = OpenFileStore(path, kMagic, log);
    EXPECT_EQ(store->OpenOutcome(), StoreOpenOutcome::RecoveredEmpty);
    EXPECT_TRUE(log.Contains("not a regular file")) << log.lines[0];
    EXPECT_FALSE(Exists(path));
}

TEST_F(RecoveryTest, ALaterBadFileReplacesAnEarlierOneAside) {
    Prepare(std::string("first bad"), Backup::None);
    WriteAll(path + ".bad", "an older bad file");
    RecordingLog log;
    OpenFileStore(path, kMagic, log);
    EXPECT_EQ(ReadAll(path + ".bad"), "first bad");
    EXPECT_TRUE(log.Contains("kept as " + path + ".bad")) << log.lines[0];
}

TEST_F(RecoveryTest, TheRecoveredBackupIsPutBackInPlaceAndTheNextOpenIsClean) {
    Prepare(std::string("garbage"), Backup::Good);
    {
        RecordingLog log;
        auto store = OpenFileStore(path, kMagic, log);
        EXPECT_TRUE(store->HasUnsavedChanges());
        store->Flush();
    }
    EXPECT_EQ(ReadAll(path), BackupFile());
    EXPECT_EQ(ReadAll(path + ".bak"), BackupFile());  // the old good copy, untouched
    RecordingLog log;
    auto store = OpenFileStore(path, kMagic, log);
    EXPECT_EQ(store->OpenOutcome(), StoreOpenOutcome::Loaded);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(RecoveryTest, AStoreRecoveredAsEmptyWritesNothingUntilItChanges) {
    Prepare(std::string("garbage"), Backup::None);
    {
        RecordingLog log;
        auto store = OpenFileStore(path, kMagic, log);
        EXPECT_FALSE(store->HasUnsavedChanges());
        store->Flush();
        EXPECT_FALSE(Exists(path));
        store->SetInt("KEY_UE", 1);
    }
    EXPECT_EQ(ReadAll(path), EncodePrefs({{"KEY_UE", 1}}, kMagic));
    EXPECT_EQ(ReadAll(path + ".bad"), "garbage");  // still kept
    EXPECT_FALSE(Exists(path + ".bak"));           // the bad file never becomes a backup
}

TEST_F(RecoveryTest, TheSizeCapIsAnOption) {
    Prepare(ValidFile(), Backup::None);
    RecordingLog log;
    FileStoreOptions options;
    options.maxFileBytes = ValidFile().size() - 1;
    auto store = OpenFileStore(path, kMagic, log, options);
    EXPECT_EQ(store->OpenOutcome(), StoreOpenOutcome::RecoveredEmpty);
    EXPECT_TRUE(log.Contains("larger than")) << log.lines[0];
}

}  // namespace
}  // namespace hl
