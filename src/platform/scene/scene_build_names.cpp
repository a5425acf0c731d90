// Objects by name: a reference is a unique name or a path of names from a root, and a tap
// binding "Object.Operation" names exactly one operation on that object.
#include <functional>

#include "platform/scene/scene_build.h"

namespace hl {

// Walks each root depth first, so a name's list holds its objects in tree order, parents before
// their children. Duplicates are kept, not reported: two objects may share a name until something
// refers to it. Entries are added without clearing byName_, so a second call would double every
// list and make every name ambiguous.
void SceneBuild::IndexNames() {
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        byName_[o.Name()].push_back(&o);
        for (const auto& c : o.Children()) walk(*c);
    };
    for (auto& r : roots_) walk(*r);
}

// A null result has already been reported at `w`, so a caller just stops.
GameObject* SceneBuild::ResolveName(const std::string& ref, const Where& w) {
    if (ref.find('/') != std::string::npos) {
        auto head = ref.substr(0, ref.find('/'));
        std::vector<GameObject*> found;
        // Roots may share a name, so each one with the right head is tried and only those where
        // the rest leads to an object count. "Board/Cell/Icon" looks for "Cell/Icon" under every
        // root called "Board".
        for (auto& r : roots_)
            if (r->Name() == head)
                if (auto* o = r->FindChildPath(ref.substr(head.size() + 1))) found.push_back(o);
        if (found.size() == 1) return found[0];
        Problem(w, found.empty() ? "no object at path \"" + ref + "\"" : "path \"" + ref + "\" is ambiguous");
        return nullptr;
    }
    auto it = byName_.find(ref);
    if (it == byName_.end()) {
        Problem(w, "no object named \"" + ref + "\"");
        return nullptr;
    }
    if (it->second.size() > 1) {
        std::string places;
        for (auto* o : it->second) {
            // YAML marks count lines from 0, hence the 1 added below.
            const Where& ow = objectWhere_[o];
            places += " " + *ow.file + ":" + std::to_string(ow.mark.line + 1);
        }
        Problem(w, "the name \"" + ref + "\" must be unique but is used by " + std::to_string(it->second.size()) +
                       " objects:" + places);
        return nullptr;
    }
    return it->second[0];
}

void SceneBuild::ResolveTaps() {
    for (auto& t : taps_) {
        // "Shop/Buy.Open" splits into the reference "Shop/Buy" and the operation "Open". A dot at
        // either end would leave one half empty and is refused.
        auto dot = t.binding.rfind('.');
        if (dot == std::string::npos || dot == 0 || dot + 1 == t.binding.size()) {
            Problem(t.where, "tap binding \"" + t.binding + "\" must be Object.Operation");
            continue;
        }
        GameObject* target = ResolveName(t.binding.substr(0, dot), t.where);
        if (!target) continue;
        std::string op = t.binding.substr(dot + 1);
        std::vector<std::pair<Component*, int>> found;
        for (const auto& c : target->Components())
            if (int i = c->Type().FindOperation(op); i >= 0) found.emplace_back(c.get(), i);
        if (found.size() != 1) {
            Problem(t.where, found.empty() ? "no component on \"" + target->Name() + "\" has an operation \"" + op + "\""
                                           : "operation \"" + op + "\" on \"" + target->Name() + "\" is ambiguous");
            continue;
        }
        // The control exists because Tap creates it before it queues a binding. The component is
        // held weakly, so a binding does not keep it alive.
        t.object->control->bindings.push_back({found[0].first->weak_from_this(), found[0].second});
    }
}

}  // namespace hl
