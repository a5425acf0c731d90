/*
 * Collects the faults of a YAML document, each with its mark. LoadStrictYaml parses the text and,
 * if that succeeds, has StrictYamlFaults walk the tree recursively. A duplicate key is noted and
 * the walk goes on, while passing the node limit ends it.
 */
#include "platform/core/strict_yaml.h"

#include <set>

namespace hl {
namespace {

struct Walker {
    std::vector<YamlFault>& faults;
    size_t nodes = 0;

    // False once the document is too large; the walk stops there.
    bool Walk(const YAML::Node& n) {
        if (++nodes > kMaxYamlNodes) {
            faults.push_back({n.Mark(), "more than " + std::to_string(kMaxYamlNodes) + " YAML nodes"});
            return false;
        }
        if (n.IsSequence()) {
            for (const auto& e : n)
                if (!Walk(e)) return false;
        } else if (n.IsMap()) {
            std::set<std::string> keys;
            for (const auto& kv : n) {
                // Keys are compared by their text and within this map only, so a nested map may
                // reuse a name.
                if (kv.first.IsScalar() && !keys.insert(kv.first.Scalar()).second)
                    faults.push_back({kv.first.Mark(), "the key \"" + kv.first.Scalar() + "\" is given twice"});
                if (!Walk(kv.first) || !Walk(kv.second)) return false;
            }
        }
        return true;
    }
};

}  // namespace

std::vector<YamlFault> StrictYamlFaults(const YAML::Node& doc) {
    std::vector<YamlFault> faults;
    Walker{faults}.Walk(doc);
    return faults;
}

bool LoadStrictYaml(const std::string& text, YAML::Node& doc, std::vector<YamlFault>& faults) {
    try {
        doc = YAML::Load(text);
    } catch (const YAML::Exception& e) {
        faults.push_back({e.mark, e.msg});
        return false;
    }
    auto found = StrictYamlFaults(doc);
    // Faults the caller already had are kept, but only this document's own decide the result.
    faults.insert(faults.end(), found.begin(), found.end());
    return found.empty();
}

}  // namespace hl
