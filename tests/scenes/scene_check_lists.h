#pragma once
// The lists of the shipped-scene check, read from scene_check_lists.txt: what no control
// binds on purpose, what the house has still to draw, and where the reach rules are waived.
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace hl::test {

struct SceneCheckLists {
    std::map<std::string, std::string> unboundOnPurpose;     ///< "Type.Operation" -> reason
    std::map<std::string, std::string> undrawnOperations;    ///< "Type.Operation" -> view ID
    std::set<std::string> undrawnViews;
    std::map<std::string, std::string> reachExceptions;      ///< "PLACE Object" -> reason
    std::vector<std::string> problems;                       ///< "file:line: what", for lines that do not parse

    static SceneCheckLists Read(const std::string& file);
};

inline SceneCheckLists SceneCheckLists::Read(const std::string& file) {
    SceneCheckLists lists;
    std::ifstream in(file);
    if (!in) lists.problems.push_back(file + ": cannot read");
    std::string line, section;
    for (int number = 1; std::getline(in, line); ++number) {
        auto where = file + ":" + std::to_string(number) + ": ";
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string first, second, rest;
        if (!(words >> first)) continue;
        if (first.front() == '[') {
            section = line.substr(line.find('[') + 1, line.find(']') - line.find('[') - 1);
            continue;
        }
        words >> second;
        std::getline(words >> std::ws, rest);
        auto add = [&](auto& map, const std::string& key, const std::string& value) {
            if (!map.emplace(key, value).second) lists.problems.push_back(where + key + " is listed twice");
        };
        if (section == "unbound on purpose" && !second.empty()) add(lists.unboundOnPurpose, first, second + (rest.empty() ? "" : " " + rest));
        else if (section == "undrawn operations" && !second.empty() && rest.empty()) add(lists.undrawnOperations, second, first);
        else if (section == "undrawn views" && second.empty()) {
            if (!lists.undrawnViews.insert(first).second) lists.problems.push_back(where + first + " is listed twice");
        } else if (section == "reach exceptions" && !rest.empty()) add(lists.reachExceptions, first + " " + second, rest);
        else lists.problems.push_back(where + "not an entry of [" + section + "]");
    }
    return lists;
}

}  // namespace hl::test
