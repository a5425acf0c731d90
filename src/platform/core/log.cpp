#include "platform/core/log.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace hl {

StreamLog::StreamLog(std::string filePath, bool toStderr) : filePath_(std::move(filePath)), toStderr_(toStderr) {
    // Tried at once, so a wrong path is told when the program starts, not at its first line.
    if (!filePath_.empty() && !std::ofstream(filePath_, std::ios::app)) GiveUpFile();
}

void StreamLog::GiveUpFile() {
    // Said once, then the file is left alone: the lines still reach stderr.
    std::cerr << "LOG: cannot write to " << filePath_ << "; logging to stderr only\n";
    filePath_.clear();
}

void StreamLog::Line(std::string_view tag, std::string_view text) {
    if (toStderr_) std::cerr << tag << ": " << text << '\n';
    if (filePath_.empty()) return;
    std::ofstream out(filePath_, std::ios::app);
    out << tag << ": " << text << '\n';
    out.flush();
    if (!out) GiveUpFile();
}

void RecordingLog::Line(std::string_view tag, std::string_view text) {
    std::string line(tag);
    line += ": ";
    line += text;
    lines.push_back(std::move(line));
}

bool RecordingLog::Contains(std::string_view fragment) const {
    for (const auto& l : lines)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace hl
