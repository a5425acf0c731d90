#pragma once
// The preference stores: integers by string key, held in memory and persisted by the
// store itself. The game writes about a hundred keys on every frame tick, so reads and
// writes never touch the disk; a background-free debounce writes the file from Tick().
// What the game sees of a store, PrefStore, is an interface of the core (core/prefs.h).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/prefs.h"

namespace hl {

class DebugLog;

/// A store that lives in memory only (tests, --prefs with no file). Same semantics as
/// the file store, including refusing keys that could not be saved (see IsValidPrefKey
/// in pref_map.h: 1 to 128 printable ASCII characters, no whitespace); a refused key is
/// simply not stored.
std::unique_ptr<PrefStore> MakeMemoryStore();

/// Replaces the store's file with `bytes` atomically; `backupCurrent` asks to keep the
/// current file as "<path>.bak" (false while the current file is not known good).
/// Returns false with `error` set when nothing was replaced. The default is
/// ReplaceFileAtomically (atomic_file.h); tests wrap it to count writes or inject failures.
using StoreFileWriter =
    std::function<bool(const std::string& path, std::string_view bytes, bool backupCurrent, std::string& error)>;

/// Settings of a file-backed store.
struct FileStoreOptions {
    /// Seconds a change waits before Tick() saves it, counted from the first Tick() that
    /// sees unsaved changes; later changes do not postpone the save. 0 saves on the next
    /// Tick(). Negative counts as 0.
    double saveDelay = 0.5;
    /// Least seconds between two saves by Tick(): changes that keep coming are written at
    /// most this often, the pending ones when the gap ends. Flush() does not wait for it.
    double minSaveGap = 1.0;
    /// Largest file accepted on open, and largest contents saved, in bytes. A bigger
    /// file counts as bad; bigger contents count as a failed write.
    std::size_t maxFileBytes = std::size_t{1} << 20;
    /// Every write goes through this one function; empty means ReplaceFileAtomically.
    StoreFileWriter writeFile;
};

/// What opening a file store found.
enum class StoreOpenOutcome {
    Loaded,               ///< the file was good and is loaded (no log line)
    FirstRun,             ///< no file: starts empty (one log line); a backup beside it is moved aside
    RecoveredFromBackup,  ///< the file was bad, the backup good: backup loaded (one log line)
    RecoveredEmpty,       ///< the file was bad and there is no good backup: starts empty (one log line)
};

/// A store kept in memory and persisted to one file. Beside the file live
/// "<path>.bak" (the previous good file), "<path>.bad" and "<path>.bak.bad" (a bad
/// file or backup moved aside on open, for diagnosis; a later one replaces an earlier
/// one), "<path>.bak.old" (the backup of a file the player deleted to start afresh)
/// and, during a write, "<path>.tmp". The backup serves a damaged file only: a missing
/// file is a fresh start, since saving never leaves the path without a file.
///
/// Saving: changed contents are written by Tick() once they have waited
/// FileStoreOptions::saveDelay and the last save is minSaveGap old, by Flush(), and by
/// the destructor; contents equal to
/// what the file holds are never written. A write that fails leaves the file as it
/// was, logs one line for the whole run of failures (and one when saving works again),
/// and is retried at the next change and at every Flush(), not on every Tick().
/// One store per file: two processes writing the same path are not supported.
class FileStore : public PrefStore {
public:
    /// The file's path, as given to OpenFileStore.
    virtual const std::string& Path() const = 0;
    /// What opening found.
    virtual StoreOpenOutcome OpenOutcome() const = 0;
    /// Whether the contents differ from what the file holds (a save is pending or failed).
    virtual bool HasUnsavedChanges() const = 0;
    /// Files written since the store was opened.
    virtual uint64_t SavesWritten() const = 0;
};

/// Opens the store saved at `path` (its directory must exist) under its owner's `magic`,
/// the file's first word (pref_format.h; the game's GameModule::prefsMagic). Never fails:
/// a missing file starts empty; an empty, truncated, garbled, newer-version,
/// bad-checksum, unreadable or oversized file, or one of another magic, loads the backup
/// if that is good, otherwise empty; a bad file is moved aside, and exactly one "STORE"
/// line tells `log` what happened. A good file logs nothing. `log` must outlive the store.
std::unique_ptr<FileStore> OpenFileStore(std::string path, std::string magic, DebugLog& log,
                                         FileStoreOptions options = {});

}  // namespace hl
