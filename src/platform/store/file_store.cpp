#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/core/log.h"
#include "platform/store/atomic_file.h"
#include "platform/store/pref_format.h"
#include "platform/store/pref_map.h"
#include "platform/store/pref_store.h"

namespace hl {
namespace {

constexpr std::string_view kTag = "STORE";

// What one file on disk turned out to be.
struct Examined {
    bool missing = false;
    bool good = false;
    std::string problem;  // when neither missing nor good
    PrefEntries entries;  // when good
};

Examined Examine(const std::string& path, std::size_t maxBytes, std::string_view magic) {
    Examined result;
    FileRead read = ReadFileCapped(path, maxBytes);
    switch (read.status) {
        case FileRead::Status::Missing: result.missing = true; return result;
        case FileRead::Status::TooLarge:
            result.problem = "larger than " + std::to_string(maxBytes) + " bytes";
            return result;
        case FileRead::Status::Error: result.problem = "unreadable (" + read.error + ")"; return result;
        case FileRead::Status::Ok: break;
    }
    DecodedPrefs decoded = DecodePrefs(read.bytes, magic);
    if (!decoded.ok) {
        result.problem = decoded.error;
        return result;
    }
    result.good = true;
    result.entries = std::move(decoded.entries);
    return result;
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Moves a bad file aside and says so, for the one log line of the open.
std::string KeepAside(const std::string& from, const std::string& to) {
    std::string error;
    if (MoveFileAside(from, to, error)) return "kept as " + to;
    return "could not move it to " + to + " (" + error + ")";
}

class FileStoreImpl final : public FileStore {
public:
    FileStoreImpl(std::string path, std::string magic, DebugLog& log, FileStoreOptions options)
        : path_(std::move(path)), magic_(std::move(magic)), log_(log), options_(std::move(options)) {
        if (options_.saveDelay < 0) options_.saveDelay = 0;
        if (options_.minSaveGap < 0) options_.minSaveGap = 0;
        if (!options_.writeFile) options_.writeFile = ReplaceFileAtomically;
        Load();
    }
    ~FileStoreImpl() override { Flush(); }

    int32_t GetInt(std::string_view key, int32_t fallback) const override { return map_.Get(key, fallback); }

    void SetInt(std::string_view key, int32_t value) override {
        switch (map_.Set(key, value)) {
            case PrefMap::SetResult::Unchanged: return;
            case PrefMap::SetResult::Changed: MarkChanged(); return;
            case PrefMap::SetResult::Rejected: RefuseKey(key); return;
        }
    }

    void DeleteAll() override {
        if (map_.Clear()) MarkChanged();
    }

    bool HasKey(std::string_view key) const override { return map_.Has(key); }

    void Tick(double now) override {
        lastNow_ = now;
        double t = now + idleSeconds_;
        if (t < lastTick_) {  // a clock that went back restarts the wait and the gap
            waiting_ = false;
            lastSave_.reset();
        }
        lastTick_ = t;
        if (!dirty_ || waitForChange_) return;
        if (!waiting_) {
            waiting_ = true;
            since_ = t;
        }
        if (t >= DueAt()) Save();
    }

    void Idle(double seconds) override {
        idleSeconds_ += std::max(0.0, seconds);
        Tick(lastNow_);
    }

    double SecondsToSave() const override {
        if (!dirty_ || waitForChange_) return -1;
        return std::max(0.0, DueAt() - lastTick_);
    }

    void Flush() override {
        if (dirty_) Save();
    }

    const std::string& Path() const override { return path_; }
    StoreOpenOutcome OpenOutcome() const override { return outcome_; }
    bool HasUnsavedChanges() const override { return dirty_; }
    uint64_t SavesWritten() const override { return savesWritten_; }

private:
    // When the pending change may be written: after the delay since it was first seen,
    // and not sooner than the gap after the previous save.
    double DueAt() const {
        double due = (waiting_ ? since_ : lastTick_) + options_.saveDelay;
        if (lastSave_) due = std::max(due, *lastSave_ + options_.minSaveGap);
        return due;
    }

    void MarkChanged() {
        dirty_ = true;
        waitForChange_ = false;
    }

    void RefuseKey(std::string_view key) {
        if (refusedKeyLogged_) return;
        refusedKeyLogged_ = true;
        log_.Line(kTag, "ignoring a key that cannot be saved (empty, too long, whitespace or not ASCII), first one: \"" +
                            std::string(key.substr(0, 40)) + "\"");
    }

    void Load() {
        Examined main = Examine(path_, options_.maxFileBytes, magic_);
        if (main.good) {
            map_.Assign(main.entries);
            saved_ = EncodePrefs(main.entries, magic_);
            backupCurrent_ = true;
            outcome_ = StoreOpenOutcome::Loaded;
            return;
        }
        const std::string backupPath = path_ + ".bak";
        if (main.missing) {
            // The file is replaced by a rename and never moved away, so no save was cut
            // short: the player removed it to start afresh. A backup left beside it belongs
            // to that earlier game and is kept aside, not loaded.
            outcome_ = StoreOpenOutcome::FirstRun;
            saved_ = EncodePrefs({}, magic_);  // an empty start is not written until it changes
            if (!Exists(backupPath)) {
                log_.Line(kTag, path_ + ": no file yet, starting empty");
                return;
            }
            log_.Line(kTag, path_ + ": no file (removed to start afresh); its backup is " +
                                KeepAside(backupPath, backupPath + ".old") + "; starting empty");
            return;
        }
        std::string text = path_ + ": " + main.problem + ", " + KeepAside(path_, path_ + ".bad");
        Examined backup = Examine(backupPath, options_.maxFileBytes, magic_);
        if (backup.good) {
            map_.Assign(backup.entries);
            outcome_ = StoreOpenOutcome::RecoveredFromBackup;
            dirty_ = true;  // put the recovered contents back in place at the next save
            log_.Line(kTag, text + "; loaded the backup " + backupPath + " (" + std::to_string(backup.entries.size()) + " keys)");
            return;
        }
        saved_ = EncodePrefs({}, magic_);  // nothing to restore: an empty store is not written until it changes
        outcome_ = StoreOpenOutcome::RecoveredEmpty;
        if (backup.missing) text += "; no backup";
        else text += "; backup " + backupPath + ": " + backup.problem + ", " + KeepAside(backupPath, backupPath + ".bad");
        log_.Line(kTag, text + "; starting empty");
    }

    void Save() {
        waiting_ = false;
        std::string text = EncodePrefs(map_.Entries(), magic_);
        if (text == saved_) {  // changed and changed back: the file already holds this
            dirty_ = false;
            return;
        }
        std::string error;
        bool ok = false;
        if (text.size() > options_.maxFileBytes)
            error = "contents of " + std::to_string(text.size()) + " bytes exceed the limit of " +
                    std::to_string(options_.maxFileBytes);
        else
            ok = options_.writeFile(path_, text, backupCurrent_, error);
        if (ok) {
            lastSave_ = lastTick_;
            ++savesWritten_;
            saved_ = std::move(text);
            dirty_ = false;
            backupCurrent_ = true;
            if (failing_) log_.Line(kTag, "saved " + path_ + " again");
            failing_ = false;
            return;
        }
        waitForChange_ = true;
        if (!failing_)
            log_.Line(kTag, "cannot save " + path_ + ": " + error +
                                "; the previous file is kept, retrying at the next change");
        failing_ = true;
    }

    std::string path_;
    std::string magic_;
    DebugLog& log_;
    FileStoreOptions options_;
    PrefMap map_;
    StoreOpenOutcome outcome_ = StoreOpenOutcome::FirstRun;
    std::string saved_;             // the text the file holds (or "" when it holds nothing usable)
    bool dirty_ = false;            // contents differ from saved_
    bool waiting_ = false;          // the save delay is running, since since_
    double since_ = 0;
    double lastTick_ = 0;           // store time (Tick's clock plus idle seconds) of the last Tick
    double lastNow_ = 0;            // the clock as the last Tick gave it
    double idleSeconds_ = 0;        // wall time slept without frames, added to Tick's clock
    std::optional<double> lastSave_;  // store time of the last write
    uint64_t savesWritten_ = 0;
    bool waitForChange_ = false;    // the last write failed: Tick waits for a change
    bool failing_ = false;          // a failure was logged; cleared (and logged) by a good save
    bool backupCurrent_ = false;    // the file at path_ is good, so a write keeps it as the backup
    bool refusedKeyLogged_ = false;
};

}  // namespace

std::unique_ptr<FileStore> OpenFileStore(std::string path, std::string magic, DebugLog& log, FileStoreOptions options) {
    return std::make_unique<FileStoreImpl>(std::move(path), std::move(magic), log, std::move(options));
}

}  // namespace hl
