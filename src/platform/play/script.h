#pragma once
// Scripts: plain text, one command a line, # comments; taps through the real hit test,
// waits on the game clock, screenshots and checks (see docs/script.md). The runner
// knows nothing of SDL: it drives a ScriptHost.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/world.h"

namespace hl::play {

struct ScriptCommand {
    int line = 0;                     ///< 1-based line in the script file
    std::string text;                 ///< the command as written, for messages
    std::vector<std::string> words;   ///< the command split at spaces
    /// The words from `index` on, joined by single spaces (values may hold spaces).
    std::string Rest(size_t index) const;
};

/// Splits a script into commands; each problem is "FILE:LINE: reason" in `problems`.
std::vector<ScriptCommand> ParseScript(std::string_view text, const std::string& fileName,
                                       std::vector<std::string>& problems);

/// What a script drives.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    virtual World& CurrentWorld() = 0;
    /// Runs one frame of 1/60 s and draws it.
    virtual void Frame() = 0;
    virtual bool Shot(const std::string& path, std::string& error) = 0;
    /// Quits and starts again on the same store.
    virtual bool Restart(std::string& error) = 0;
    /// Names of the clips played since the last call.
    virtual std::vector<std::string> TakeSounds() = 0;
    /// Debug log lines ("TAG: text") written since the last call.
    virtual std::vector<std::string> TakeLogLines() = 0;
    /// A key of keyboard play other than back ("next", "previous", "press", "reveal", a
    /// digit); false, with `error` saying why, where the host has no such key.
    virtual bool Key(const std::string& key, std::string& error) {
        error = "no key " + key + " here (only back)";
        return false;
    }
    /// The pointer moves to a canvas point; false where the host has no pointer.
    virtual bool Point(Vec2, std::string& error) {
        error = "no pointer here";
        return false;
    }
};

struct ScriptResult {
    bool ok = true;
    std::string message;  ///< "FILE:LINE: COMMAND: reason" when not ok
};

/// Runs `text` to its end, a `quit`, or the first command that fails.
ScriptResult RunScript(std::string_view text, const std::string& fileName, ScriptHost& host);

}  // namespace hl::play
