// The walkthrough pages say what the whole-game playthrough does: the same pages with the
// same titles, and on them the same steps, numbered and worded alike, in the same order;
// and every step the pages name is one the playthrough takes (a command follows it).
#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_world.h"

namespace hl::test {
namespace {

struct Page {
    int number = 0;
    std::string title;
    std::vector<std::string> steps;  ///< "12. Tap present 1: tag 1, a star."
};

/// The pages as the playthrough's comments give them: "# Page N: title" and "# K. text".
/// A step that no command follows before the next step or page is one it does not take.
std::vector<Page> PlaythroughPages(const std::string& file, std::vector<std::string>& untaken) {
    static const std::regex page(R"(^# Page (\d+): (.*)$)"), step(R"(^# (\d+\. .*)$)");
    std::ifstream in(file);
    std::vector<Page> pages;
    std::string line, open;
    auto close = [&] {
        if (!open.empty()) untaken.push_back(open);
        open.clear();
    };
    for (std::smatch m; std::getline(in, line);) {
        if (std::regex_match(line, m, page)) {
            close();
            pages.push_back({std::stoi(m[1]), m[2], {}});
        } else if (std::regex_match(line, m, step)) {
            close();
            if (!pages.empty()) pages.back().steps.push_back(m[1]);
            open = m[1];
        } else if (!line.empty() && line[0] != '#') {
            open.clear();
        }
    }
    close();
    return pages;
}

/// A composed page: "Page N of M", its title, then its steps one to a line.
Page ComposedPage(const std::string& file) {
    YAML::Node doc = YAML::LoadFile(file);
    const YAML::Node& lines = doc["lines"];
    Page p;
    if (!lines || lines.size() != 3) return p;
    std::sscanf(lines[0]["text"].as<std::string>().c_str(), "Page %d", &p.number);
    p.title = lines[1]["text"].as<std::string>();
    std::istringstream body(lines[2]["text"].as<std::string>());
    for (std::string s; std::getline(body, s);) p.steps.push_back(s);
    return p;
}

/// The pages of a set, page_01.yaml on, as many as its folder holds.
std::vector<Page> PagesIn(const std::string& folder) {
    std::vector<Page> pages;
    for (int n = 1;; ++n) {
        char name[64];
        std::snprintf(name, sizeof name, "/page_%02d.yaml", n);
        std::string file = SourceDir() + folder + name;
        if (!std::ifstream(file)) return pages;
        pages.push_back(ComposedPage(file));
        if (pages.back().number != n) ADD_FAILURE() << file << " says it is page " << pages.back().number;
    }
}

TEST(WalkthroughPages, SayTheStepsThePlaythroughTakesInItsOrder) {
    std::vector<std::string> untaken;
    std::vector<Page> played = PlaythroughPages(SourceDir() + "/tests/playthrough/house.script", untaken);
    EXPECT_TRUE(untaken.empty()) << "steps the playthrough names but does not take, the first: " << untaken.front();
    ASSERT_EQ(played.size(), PagesIn("/assets/pictures/walkthrough").size());
    int expected = 1;
    for (const Page& want : played) {
        char name[64];
        std::snprintf(name, sizeof name, "/assets/pictures/walkthrough/page_%02d.yaml", want.number);
        Page page = ComposedPage(SourceDir() + name);
        SCOPED_TRACE(name);
        EXPECT_EQ(page.number, want.number);
        EXPECT_EQ(page.title, want.title);
        EXPECT_EQ(page.steps, want.steps);
        for (const std::string& s : want.steps) EXPECT_EQ(std::stoi(s), expected++) << "steps run on across pages: " << s;
    }
}

// The large text's pages hold the same steps in the same order, a page under the title
// the normal pages give its steps.
TEST(WalkthroughPages, TheLargeTextSetHoldsTheSameStepsUnderTheSameTitles) {
    std::vector<std::pair<std::string, std::string>> normal, large;  // step, title
    for (const Page& p : PagesIn("/assets/pictures/walkthrough"))
        for (const std::string& s : p.steps) normal.emplace_back(s, p.title);
    std::vector<Page> largePages = PagesIn("/assets/pictures/walkthrough/large");
    for (const Page& p : largePages)
        for (const std::string& s : p.steps) large.emplace_back(s, p.title);
    EXPECT_GT(largePages.size(), PagesIn("/assets/pictures/walkthrough").size());
    EXPECT_EQ(large, normal);
}

}  // namespace
}  // namespace hl::test
