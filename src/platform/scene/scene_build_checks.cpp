// What a scene must hold for its components (a sound player, an image, the objects they
// find at scene start) and how large its objects may be drawn.
#include <algorithm>
#include <sstream>

#include "platform/core/asset_files.h"
#include "platform/core/layout.h"
#include "platform/scene/scene_build.h"

namespace hl {

void SceneBuild::CheckComponents() {
    for (auto& pc : components_) {
        const ComponentType& type = pc.component->Type();
        if (type.needsSoundPlayer && !pc.object->hasSoundPlayer)
            Problem(pc.where, type.name + " needs its object \"" + pc.object->Name() + "\" to have a sound_player");
        if (type.needsImage && !pc.object->image)
            Problem(pc.where, type.name + " needs its object \"" + pc.object->Name() + "\" to have an image");
        if (type.check)
            if (std::string problem = type.check(*pc.component); !problem.empty()) Problem(pc.where, problem);
        for (const auto& lookup : type.lookups) {
            auto it = byName_.find(lookup.object);
            size_t n = it == byName_.end() ? 0 : it->second.size();
            if (n != 1) {
                Problem(pc.where, type.name + " finds the object \"" + lookup.object +
                                      "\" at scene start, but the scene has " + std::to_string(n));
            } else if (!it->second[0]->GetComponent(lookup.type)) {
                // The component reads a `lookup.type` there; without one it would follow a null link.
                const Where& ow = objectWhere_[it->second[0]];
                Problem(pc.where, type.name + " finds \"" + lookup.object + "\" and reads its " + lookup.type +
                                      ", but the object at " + *ow.file + ":" + std::to_string(ow.mark.line + 1) +
                                      " has no " + lookup.type + " component");
            }
        }
    }
}

void SceneBuild::CheckExtent(const GameObject& o, float parentScale) {
    float scale = parentScale * o.scale;
    if (auto size = ObjectSize(o); size && std::max(size->x, size->y) * scale > kMaxExtent) {
        std::ostringstream text;
        text << "\"" << o.Name() << "\" is drawn " << std::max(size->x, size->y) * scale << " units across, more than "
             << kMaxExtent;
        Problem(objectWhere_[&o], text.str());
        return;
    }
    for (const auto& c : o.Children()) CheckExtent(*c, scale);
}

}  // namespace hl
