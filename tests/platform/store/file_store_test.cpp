// The file store: what reaches the disk, when, and how (round trip, debounce, no
// needless writes, atomic replace with one backup, owner-only permissions).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <vector>

#include "platform/core/log.h"
#include "platform/store/atomic_file.h"
#include "platform/store/pref_format.h"
#include "platform/store/pref_store.h"
#include "platform/store/store_test_keys.h"
#include "platform/store/store_test_util.h"

namespace hl {
namespace {

using namespace store_test;

// Checks when a file store writes, what bytes, backup and permissions it leaves on disk, and what
// a reopened store reads back. The tests set values, then let time pass through a simulated clock
// and Tick or Idle, or force the save with Flush or by destroying the store. Stores opened through
// the fixture share its path and log, and those with the counting writer also share its counters,
// so figures add up across reopenings within a test. Blocks around a store matter: the destructor
// saves pending changes, and the checks after the block rely on that.
constexpr double kFrame = 1.0 / 60;

class FileStoreTest : public ::testing::Test {
protected:
    /// Options whose writer counts the writes (and the game-clock time of each).
    FileStoreOptions Counting() {
        FileStoreOptions options;
        // The lambda captures the fixture and then does the real replacement, so counted writes
        // still reach the disk. It also runs for a save made by the store's destructor, so the
        // store must not outlive the fixture.
        options.writeFile = [this](const std::string& p, std::string_view bytes, bool backup, std::string& error) {
            ++writes;
            writeTimes.push_back(clock);
            return ReplaceFileAtomically(p, bytes, backup, error);
        };
        return options;
    }
    // Without arguments the store writes uncounted, which lets a test prepare or inspect the file
    // without disturbing `writes`.
    std::unique_ptr<FileStore> Open(FileStoreOptions options = {}) { return OpenFileStore(path, kMagic, log, std::move(options)); }
    /// Runs `frames` frames at 60 per second: `perFrame` (the game's writes), then Tick.
    void RunFrames(FileStore& store, int frames, const std::function<void()>& perFrame = [] {}) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the game's writes, so a change and the Tick of its frame see
            // the same time. It carries on from one call to the next: 33 frames and then 50 leave
            // it at 83/60, about 1.38 seconds.
            clock += kFrame;
            perFrame();
            store.Tick(clock);
        }
    }
    void WriteGameKeys(PrefStore& store, int value) {
        for (const auto& key : GameFrameKeys()) store.SetInt(key, value);
    }

    TempDir dir;
    // Initialised from `dir`, so it has to stay declared after it.
    std::string path = dir.File("prefs");
    RecordingLog log;
    int writes = 0;
    std::vector<double> writeTimes;
    double clock = 0;
};

TEST_F(FileStoreTest, AFirstRunStartsEmptyWithOneLineAndWritesNothing) {
    {
        auto store = Open(Counting());
        EXPECT_EQ(store->OpenOutcome(), StoreOpenOutcome::FirstRun);
        EXPECT_FALSE(store->HasKey(kTitleKey));
        RunFrames(*store, 120);
        store->Flush();
    }
    EXPECT_EQ(writes, 0);
    EXPECT_FALSE(Exists(path));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].rfind("STORE: ", 0), 0u) << log.lines[0];
    EXPECT_TRUE(log.Contains("no file yet")) << log.lines[0];
}

TEST_F(FileStoreTest, ValuesSurviveFlushAndReopen) {
    {
        auto store = Open();
        int i = 0;
        // Each key gets a different number, so values swapped between keys would show up after the
        // reopen.
        for (const auto& key : GameFrameKeys()) store->SetInt(key, i++);
        store->SetInt(kTitleKey, 1);
        store->SetInt("NEG", -123456);
        store->Flush();
        EXPECT_FALSE(store->HasUnsavedChanges());
    }
    // The first open logged its first-run line; dropping it lets the check below see only what the
    // reopen logs.
    log.lines.clear();
    auto store = Open();
    EXPECT_EQ(store->OpenOutcome(), StoreOpenOutcome::Loaded);
    EXPECT_TRUE(log.lines.empty());
    int i = 0;
    for (const auto& key : GameFrameKeys()) EXPECT_EQ(store->GetInt(key, -1), i++) << key;
    EXPECT_EQ(store->GetInt(kTitleKey, 0), 1);
    EXPECT_EQ(store->GetInt("NEG", 0), -123456);
}

TEST_F(FileStoreTest, TheFileHoldsTheDocumentedFormat) {
    {
        auto store = Open();
        // Set in reverse alphabetical order on purpose: the expected file lists KEY_DATE2 first,
        // so the order of the calls must not leak into it.
        store->SetInt("KEY_T1OPEN", 1);
        store->SetInt("KEY_DATE2", 1);
    }
    EXPECT_EQ(ReadAll(path), EncodePrefs({{"KEY_DATE2", 1}, {"KEY_T1OPEN", 1}}, kMagic));
    // The layout is also spelled out by hand, so a change to EncodePrefs cannot alter both sides
    // unnoticed. Searching backwards from position 0 makes this a prefix test, which ends after
    // the entry count of 2 and before the checksum.
    EXPECT_EQ(ReadAll(path).rfind("hearthlight-prefs 1\nKEY_DATE2 1\nKEY_T1OPEN 1\nend 2 ", 0), 0u);
}

TEST_F(FileStoreTest, TheDestructorSavesPendingChanges) {
    {
        auto store = Open();
        store->SetInt("KEY_UE", 1);
        EXPECT_TRUE(store->HasUnsavedChanges());
        EXPECT_FALSE(Exists(path));  // nothing written before the delay
    }
    EXPECT_EQ(Open()->GetInt("KEY_UE", 0), 1);
}

TEST_F(FileStoreTest, DeleteAllIsSavedLikeAnyChange) {
    {
        auto store = Open();
        WriteGameKeys(*store, 1);
    }
    {
        // Only this second store counts, so the save that filled the file is not part of the
        // single write expected below.
        auto store = Open(Counting());
        store->DeleteAll();
        store->Flush();
        store->DeleteAll();  // already empty: no change, no write
        store->Flush();
    }
    EXPECT_EQ(writes, 1);
    auto store = Open();
    // An emptied store still has a file, so it opens as Loaded and not as a first run.
    EXPECT_EQ(store->OpenOutcome(), StoreOpenOutcome::Loaded);
    for (const auto& key : GameFrameKeys()) EXPECT_FALSE(store->HasKey(key));
}

TEST_F(FileStoreTest, UnchangedContentsAreNeverRewritten) {
    auto store = Open(Counting());
    WriteGameKeys(*store, 0);
    store->SetInt(kTitleKey, 1);
    store->Flush();
    ASSERT_EQ(writes, 1);
    // A save replaces the file by rename, so even one with identical bytes would change the inode.
    // Comparing inode and modification time at the end catches a write that bypassed the counter.
    const struct stat before = StatOf(path);

    // Ten seconds of play: the game writes every key every frame, nothing changes.
    RunFrames(*store, 600, [&] { WriteGameKeys(*store, 0); });
    store->Flush();
    // A value changed and changed back before the save: the file already holds it.
    store->SetInt("KEY_UE", 1);
    store->SetInt("KEY_UE", 0);
    // Two seconds exceed both the default delay and the gap, so a save that was still due would
    // have happened by now.
    RunFrames(*store, 120);
    store->Flush();
    EXPECT_EQ(writes, 1);
    store.reset();

    // Reopening and closing without a change writes nothing either.
    auto again = Open(Counting());
    RunFrames(*again, 60, [&] { WriteGameKeys(*again, 0); });
    again.reset();
    EXPECT_EQ(writes, 1);
    const struct stat after = StatOf(path);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

TEST_F(FileStoreTest, AChangeWaitsForTheDelayThenIsSaved) {
    FileStoreOptions options = Counting();
    options.saveDelay = 0.5;
    auto store = Open(options);
    store->SetInt("KEY_UE", 1);
    // SetInt is given no time, so the delay runs from the first Tick after the change: from 10.0
    // it ends at 10.5, and 10.49 is still too early.
    store->Tick(10.0);
    store->Tick(10.49);
    EXPECT_EQ(writes, 0);
    EXPECT_TRUE(store->HasUnsavedChanges());
    store->Tick(10.5);
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(store->HasUnsavedChanges());
    store->Tick(11.5);
    EXPECT_EQ(writes, 1);
}

TEST_F(FileStoreTest, ChangesOnEveryFrameAreSavedAtMostOnceASecondAndThePendingOneAtTheGapsEnd) {
    auto store = Open(Counting());  // default delay and gap
    int value = 0;
    RunFrames(*store, 180, [&] { store->SetInt("KEY_KORI", ++value); });  // three seconds of changes
    const double lastChange = clock;
    RunFrames(*store, 120);  // two quiet seconds
    ASSERT_EQ(writes, 4);    // at 0.5, 1.5, 2.5 and, for what came after, 3.5
    // The clock is a running sum of 1/60 steps, so the tolerance absorbs rounding in a gap of
    // exactly one second.
    for (std::size_t i = 1; i < writeTimes.size(); ++i) EXPECT_GE(writeTimes[i] - writeTimes[i - 1], 1.0 - 1e-9);
    // The first change is seen at frame 1, which puts the save near 0.517 seconds; the second
    // frame of slack covers rounding.
    EXPECT_LE(writeTimes.front(), 0.5 + 2 * kFrame);
    EXPECT_LE(writeTimes.back() - lastChange, 1.0);
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_EQ(Open()->GetInt("KEY_KORI", 0), value);
}

TEST_F(FileStoreTest, AChangeJustAfterASaveWaitsForTheGapButAFlushDoesNot) {
    auto store = Open(Counting());
    store->SetInt("KEY_UE", 1);
    // The delay starts at frame 1 and ends around frame 31, so 33 frames are just enough for the
    // first save.
    RunFrames(*store, 33);
    ASSERT_EQ(writes, 1);
    store->SetInt("KEY_UE", 2);
    RunFrames(*store, 50);  // the delay has passed, the gap has not
    EXPECT_EQ(writes, 1);
    // With both waits running, the later end counts: one second after the first save, not half a
    // second after the change.
    EXPECT_NEAR(store->SecondsToSave(), writeTimes[0] + 1.0 - clock, 1e-9);
    // This reaches frame 98, past the end of the gap near frame 91.
    RunFrames(*store, 15);
    EXPECT_EQ(writes, 2);
    EXPECT_NEAR(writeTimes[1] - writeTimes[0], 1.0, kFrame);

    store->SetInt("KEY_UE", 3);  // a scene switch, going to the background or exit
    store->Flush();
    EXPECT_EQ(writes, 3);
    EXPECT_EQ(Open()->GetInt("KEY_UE", 0), 3);
    EXPECT_EQ(store->SecondsToSave(), -1) << "nothing pending";
}

TEST_F(FileStoreTest, TimeAsleepWithoutFramesCountsTowardsTheSave) {
    auto store = Open(Counting());
    store->SetInt("KEY_UE", 1);
    // One Tick has to see the change before the delay starts to run down.
    RunFrames(*store, 1);
    EXPECT_NEAR(store->SecondsToSave(), 0.5, 1e-9);
    store->Idle(0.3);
    EXPECT_EQ(writes, 0);
    EXPECT_NEAR(store->SecondsToSave(), 0.2, 1e-9);
    store->Idle(0.2);
    EXPECT_EQ(writes, 1);
    store->SetInt("KEY_UE", 2);
    RunFrames(*store, 1);  // frames go on from the clock where they stopped
    // The fixture's clock knows nothing of the 0.5 seconds spent in Idle. The save happened during
    // Idle, and only one frame has passed since, so the one-second gap has lost just that frame.
    EXPECT_NEAR(store->SecondsToSave(), 1.0 - kFrame, 1e-9);
    store->Idle(1.0);
    EXPECT_EQ(writes, 2);
}

TEST_F(FileStoreTest, AChangeIsOnDiskWithinOneSecondAtSixtyFramesASecond) {
    auto store = Open(Counting());
    // Starts the change at half a second instead of zero, so the delay must be measured from the
    // change and not from the opening.
    RunFrames(*store, 30);
    store->SetInt("KEY_T3OPEN", 1);
    const double changedAt = clock;
    RunFrames(*store, 60);
    ASSERT_EQ(writes, 1);
    EXPECT_LT(writeTimes[0] - changedAt, 1.0);
    EXPECT_GE(writeTimes[0] - changedAt, 0.5);
}

TEST_F(FileStoreTest, AClockThatGoesBackDoesNotStallTheSave) {
    auto store = Open(Counting());
    store->SetInt("KEY_UE", 1);
    store->Tick(100.0);
    // Measured against the old clock the save would be due at 100.5 and wait over a minute and a
    // half; instead it comes half a second into the new one.
    store->Tick(0.0);  // a new clock (scene restarted its time)
    store->Tick(0.3);
    EXPECT_EQ(writes, 0);
    store->Tick(0.5);
    EXPECT_EQ(writes, 1);
}

TEST_F(FileStoreTest, FlushSavesAtOnceOnlyWhenSomethingChanged) {
    auto store = Open(Counting());
    store->Flush();
    EXPECT_EQ(writes, 0);
    store->SetInt("KEY_UE", 1);
    store->Flush();
    EXPECT_EQ(writes, 1);
    store->Flush();
    EXPECT_EQ(writes, 1);
}

TEST_F(FileStoreTest, AZeroDelaySavesOnTheNextTick) {
    FileStoreOptions options = Counting();
    options.saveDelay = 0;
    auto store = Open(options);
    store->SetInt("KEY_UE", 1);
    EXPECT_EQ(writes, 0);  // SetInt itself never touches the disk
    store->Tick(0);
    EXPECT_EQ(writes, 1);
}

TEST_F(FileStoreTest, EachSaveReplacesTheFileAndKeepsThePreviousOneAsTheBackup) {
    auto store = Open();
    auto saveWith = [&](int v) {
        store->SetInt("KEY_UE", v);
        store->Flush();
    };
    saveWith(1);
    const std::string first = ReadAll(path);
    EXPECT_FALSE(Exists(path + ".bak"));  // nothing before the first file
    // The inode identifies the file itself, which tells a moved or linked file from a copy with
    // equal bytes.
    const ino_t firstInode = StatOf(path).st_ino;

    saveWith(2);
    EXPECT_EQ(ReadAll(path), EncodePrefs({{"KEY_UE", 2}}, kMagic));
    EXPECT_EQ(ReadAll(path + ".bak"), first);
    EXPECT_EQ(StatOf(path + ".bak").st_ino, firstInode);  // the very file, not a copy
    EXPECT_NE(StatOf(path).st_ino, firstInode);           // replaced by rename, not rewritten in place

    saveWith(3);
    EXPECT_EQ(ReadAll(path), EncodePrefs({{"KEY_UE", 3}}, kMagic));
    EXPECT_EQ(ReadAll(path + ".bak"), EncodePrefs({{"KEY_UE", 2}}, kMagic));
    EXPECT_FALSE(Exists(path + ".tmp"));
    EXPECT_FALSE(Exists(path + ".bak.tmp"));
    // Counting the directory entries also catches stray files under names that the checks above do
    // not mention.
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 2);  // the file and exactly one backup
}

TEST_F(FileStoreTest, TheFileAndItsBackupAreReadableByTheOwnerOnly) {
    // A mask of 0 strips nothing, so the mode must come from the store itself; 022 and 077 show
    // that the result does not depend on the mask.
    for (mode_t mask : {mode_t{0}, mode_t{022}, mode_t{077}}) {
        SCOPED_TRACE(mask);
        // The mask belongs to the whole process, so it is put back before the checks can report
        // anything.
        const mode_t old = ::umask(mask);
        // Both files must go, so that each round creates them anew under its own mask. The second
        // save below is what produces the backup.
        std::filesystem::remove(path);
        std::filesystem::remove(path + ".bak");
        {
            auto store = Open();
            store->SetInt("KEY_UE", 1);
            store->Flush();
            store->SetInt("KEY_UE", 2);
            store->Flush();
        }
        ::umask(old);
        // The mask 07777 drops the file type but keeps the set-id and sticky bits, so those must
        // be clear too.
        EXPECT_EQ(StatOf(path).st_mode & 07777, 0600u);
        EXPECT_EQ(StatOf(path + ".bak").st_mode & 07777, 0600u);
    }
}

TEST_F(FileStoreTest, AFileMadeWithWiderPermissionsIsReplacedByAnOwnerOnlyOne) {
    WriteAll(path, EncodePrefs({{"KEY_UE", 1}}, kMagic));
    ::chmod(path.c_str(), 0644);
    // A save that reused this leftover without resetting its mode would pass 0666 on to the new
    // file.
    WriteAll(path + ".tmp", "left over by a crash");
    ::chmod((path + ".tmp").c_str(), 0666);
    {
        auto store = Open();
        EXPECT_EQ(store->OpenOutcome(), StoreOpenOutcome::Loaded);
        store->SetInt("KEY_UE", 2);
    }
    EXPECT_EQ(StatOf(path).st_mode & 07777, 0600u);
    EXPECT_EQ(StatOf(path + ".bak").st_mode & 07777, 0600u);  // not the linked old file's 0644
    EXPECT_EQ(Open()->GetInt("KEY_UE", 0), 2);
    EXPECT_FALSE(Exists(path + ".tmp"));
}

TEST_F(FileStoreTest, AnInvalidKeyIsIgnoredWithOneLogLine) {
    auto store = Open();
    log.lines.clear();
    // The hundred bad keys and the empty one after them must share a single log line, or a game
    // repeating the mistake every frame would flood the log.
    for (int i = 0; i < 100; ++i) store->SetInt("BAD KEY", i);
    store->SetInt("", 1);
    EXPECT_FALSE(store->HasUnsavedChanges());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains("STORE: ignoring a key")) << log.lines[0];
}

}  // namespace
}  // namespace hl
