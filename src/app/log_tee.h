#pragma once
// Passes log lines on and remembers them, so a script can check what a command logged.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/log.h"

namespace hl::app {

class LogTee : public DebugLog {
public:
    explicit LogTee(DebugLog& out) : out_(out) {}
    void Line(std::string_view tag, std::string_view text) override {
        lines_.push_back(std::string(tag) + ": " + std::string(text));
        out_.Line(tag, text);
    }
    /// The lines ("TAG: text") since the last call.
    std::vector<std::string> Take() { return std::exchange(lines_, {}); }

private:
    DebugLog& out_;
    std::vector<std::string> lines_;
};

}  // namespace hl::app
