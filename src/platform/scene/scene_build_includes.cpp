// Include entries: `- include: game/views.yaml` places that file's objects where the entry
// stands. Its faults name its own file. `- include: game/views/{view}.yaml` takes one file
// per value of the placement `view`, in its order.
#include "platform/core/asset_files.h"
#include "platform/scene/scene_build.h"

namespace hl {

void SceneBuild::Include(const YAML::Node& entry, const std::string* file, GameObject* parent,
                         std::vector<std::shared_ptr<GameObject>>& rootsOut) {
    Where w{file, entry["include"].Mark()};
    // Reported, yet the include is still read so that its own faults show in the same load.
    if (entry.size() != 1) Problem(w, "an include entry holds only 'include'");
    auto rel = entry["include"].as<std::string>();
    auto open = rel.find('{');
    if (open == std::string::npos) return IncludeFile(rel, w, parent, rootsOut);
    auto close = rel.find('}', open);
    if (close == std::string::npos) {
        Problem(w, "include path \"" + rel + "\": '{' without '}'");
        return;
    }
    // For "game/views/{view}.yaml" the braces are at 11 and 16, so this takes 4 characters from
    // 12: "view".
    std::string key = rel.substr(open + 1, close - open - 1);
    const SceneLoader::PlacementKey* placement = FindPlacement(key);
    if (!placement || placement->values.empty()) {
        Problem(w, "include path \"" + rel + "\": {" + key + "} names no placement that lists its values");
        return;
    }
    // A value "north" turns that path into "game/views/north.yaml". Only the first pair of braces
    // is replaced.
    for (const std::string& value : placement->values)
        IncludeFile(rel.substr(0, open) + value + rel.substr(close + 1), w, parent, rootsOut);
}

void SceneBuild::IncludeFile(const std::string& rel, Where w, GameObject* parent,
                             std::vector<std::shared_ptr<GameObject>>& rootsOut) {
    // Checked after any placement value has been filled in, so the values are held to the same
    // rule as the written path.
    if (!AssetPathProblem(rel).empty()) {
        Problem(w, "include path \"" + rel + "\" must stay inside the scene folder");
        return;
    }
    // The scene's own includes arrive with depth 0, so files nest up to nine deep and a tenth is
    // refused, which ends a cycle.
    if (includeDepth_ > 8) {
        Problem(w, "includes nested too deeply (a cycle?)");
        return;
    }
    std::string text, why;
    // The path starts at the scene folder, even when the include stands in a file in a subfolder.
    if (!ReadRegularFile(loader_.sceneDir_ + "/" + rel, kMaxTextFileBytes, text, why)) {
        Problem(w, "cannot read included file \"" + rel + "\": " + why);
        return;
    }
    YAML::Node doc;
    const std::string* inc = Intern(rel);
    if (!Parse(text, inc, doc)) return;
    if (!doc.IsMap() || !doc["objects"] || doc.size() != 1) {
        Problem({inc, doc.Mark()}, "an included file is a map with only 'objects'");
        return;
    }
    // Counts nesting, not files: it drops back afterwards, so many includes side by side never
    // reach the limit.
    ++includeDepth_;
    BuildList(doc["objects"], inc, parent, rootsOut);
    --includeDepth_;
}

}  // namespace hl
