#pragma once
// The system browser, opened on a web address by the platform's URL call.
#include <string>
#include <vector>

namespace hl {

class Browser {
public:
    virtual ~Browser() = default;
    virtual void Open(const std::string& url) = 0;
};

class RecordingBrowser : public Browser {
public:
    void Open(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

}  // namespace hl
