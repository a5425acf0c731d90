#pragma once
// What yaml-cpp lets through silently: a key written twice in one map (it keeps the first),
// and documents that aliases blow up into more nodes than any asset file holds.
#include <yaml-cpp/yaml.h>

#include <string>
#include <vector>

namespace hl {

struct YamlFault {
    YAML::Mark mark;
    std::string message;
};

/// Most nodes one document may hold, counting every use of an alias.
inline constexpr size_t kMaxYamlNodes = 200000;

/// Every duplicate key of `doc`, and a fault when it holds too many nodes.
std::vector<YamlFault> StrictYamlFaults(const YAML::Node& doc);

/// Parses `text`; on a syntax error or a fault of StrictYamlFaults returns false with
/// the faults, each a mark and a message.
bool LoadStrictYaml(const std::string& text, YAML::Node& doc, std::vector<YamlFault>& faults);

}  // namespace hl
