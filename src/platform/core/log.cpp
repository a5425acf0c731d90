#include "platform/core/log.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace hl {

StreamLog::StreamLog(std::string filePath, bool toStderr) : filePath_(std::move(filePath)), toStderr_(toStderr) {}

void StreamLog::Line(std::string_view tag, std::string_view text) {
    if (toStderr_) std::cerr << tag << ": " << text << '\n';
    if (!filePath_.empty()) {
        std::ofstream out(filePath_, std::ios::app);
        out << tag << ": " << text << '\n';
    }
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
