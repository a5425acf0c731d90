#pragma once
// The preference store's interface: what the game sees of the store the world is given.
// The stores themselves (in memory, in a file) live in platform/store.
#include <cstdint>
#include <string_view>

namespace hl {

/// What the game sees of the store: get with a default, set, delete all.
class PrefStore {
public:
    virtual ~PrefStore() = default;
    /// The value under `key`, or `fallback` when the key is absent.
    virtual int32_t GetInt(std::string_view key, int32_t fallback) const = 0;
    /// Sets `key` to `value`; setting the value it already holds changes nothing.
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    /// Removes every key.
    virtual void DeleteAll() = 0;
    /// Whether a key is present (for tests and scripts).
    virtual bool HasKey(std::string_view key) const = 0;

    /// Called once a frame with the game clock in seconds: persists changed contents
    /// once they have been waiting for the debounce delay.
    virtual void Tick(double now) { (void)now; }
    /// `seconds` of wall time passed without frames (the program slept): counts towards
    /// the save's wait as if Tick had gone on, then saves if that makes it due.
    virtual void Idle(double seconds) { (void)seconds; }
    /// Seconds until a pending save is due, counted from the last Tick; -1 when none is.
    virtual double SecondsToSave() const { return -1; }
    /// Persists changed contents now (pause, backgrounding, scene switch, exit).
    virtual void Flush() {}
};

}  // namespace hl
