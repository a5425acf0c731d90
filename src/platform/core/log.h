#pragma once
// The debug log: tagged text lines ("STORE: ...", "SCENE: ...") to stderr and a file.
#include <string>
#include <string_view>
#include <vector>

namespace hl {

class DebugLog {
public:
    virtual ~DebugLog() = default;
    /// One line of text; `tag` is a short subsystem name such as "STORE".
    virtual void Line(std::string_view tag, std::string_view text) = 0;
};

/// Writes "TAG: text" to stderr and, when a path is given, appends it to that file. A
/// file that cannot be written is said so once on stderr and then left alone.
class StreamLog : public DebugLog {
public:
    explicit StreamLog(std::string filePath = {}, bool toStderr = true);
    void Line(std::string_view tag, std::string_view text) override;

private:
    void GiveUpFile();
    std::string filePath_;
    bool toStderr_;
};

/// Keeps every line in memory; tests assert on it.
class RecordingLog : public DebugLog {
public:
    void Line(std::string_view tag, std::string_view text) override;
    /// Lines as "TAG: text".
    std::vector<std::string> lines;
    bool Contains(std::string_view fragment) const;
};

}  // namespace hl
