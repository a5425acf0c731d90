/*
 * Two ways to the first match in tree order: the lookup by C++ type remembers its answers, the one
 * by registered name walks the tree at each call.
 */
#include "platform/core/component_lookup.h"

#include <algorithm>
#include <utility>

namespace hl {

Component* FirstComponent(const World& world, std::type_index key, bool (*matches)(Component&)) {
    // What was found in the tree of one version; a new version starts it afresh.
    struct Memo {
        uint64_t version = 0;
        std::vector<std::pair<std::type_index, Component*>> found;
    };
    thread_local Memo memo;
    // A new version drops every kept pointer, since the components may have gone with the old
    // tree.
    if (memo.version != world.TreeVersion()) memo = {world.TreeVersion(), {}};
    auto hit = std::find_if(memo.found.begin(), memo.found.end(), [&](const auto& f) { return f.first == key; });
    if (hit != memo.found.end()) return hit->second;
    Component* first = nullptr;
    VisitComponents(world, [&](Component& c) {
        if (matches(c)) first = &c;
        return first != nullptr;
    });
    // A miss is stored as nullptr too, so asking again for an absent type costs no second walk.
    memo.found.emplace_back(key, first);
    return first;
}

Component* FindComponent(const World& world, std::string_view typeName) {
    Component* found = nullptr;
    VisitComponents(world, [&](Component& c) {
        if (c.Type().name == typeName) found = &c;
        return found != nullptr;
    });
    return found;
}

}  // namespace hl
