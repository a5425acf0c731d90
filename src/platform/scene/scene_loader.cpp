/*
 * Turns scene files into scene contents, all or nothing. Source wraps LoadScene for the World,
 * LoadScene reads the file and checks its name, and LoadText runs a SceneBuild over the text.
 * Problems collect in a list owned by the caller, and a load succeeds only if it added none. The
 * build reads the loader's registry, libraries and placements, so placements must be added before
 * a scene that uses them is loaded.
 */
#include "platform/scene/scene_loader.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <filesystem>

#include "platform/core/asset_files.h"
#include "platform/scene/scene_build.h"

namespace hl {

std::string SceneProblem::ToString() const {
    return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
}

SceneLoader::SceneLoader(const ComponentRegistry& registry, PictureLibrary& pictures, SoundLibrary& sounds,
                         std::string sceneDir)
    : registry_(registry), pictures_(pictures), sounds_(sounds), sceneDir_(std::move(sceneDir)) {}

void SceneLoader::AddPlacement(std::string key, Placement placement, std::vector<std::string> values) {
    placements_.push_back({std::move(key), std::move(placement), std::move(values)});
}

bool SceneLoader::LoadScene(const std::string& name, SceneContents& out, std::vector<SceneProblem>& problems) {
    std::string file = name + ".yaml", text, why;
    if (!ReadRegularFile(sceneDir_ + "/" + file, kMaxTextFileBytes, text, why)) {
        problems.push_back({file, 1, 1, "cannot read scene file " + sceneDir_ + "/" + file + ": " + why});
        return false;
    }
    if (!LoadText(text, file, out, problems)) return false;
    // A scene may leave its name out and then takes that of its file. If it writes another, `out`
    // is already filled when false is returned, so callers must go by the result.
    if (out.name.empty()) out.name = name;
    if (out.name != name) {
        problems.push_back({file, 1, 1, "scene file names the scene \"" + out.name + "\", expected \"" + name + "\""});
        return false;
    }
    return true;
}

bool SceneLoader::LoadText(std::string_view yaml, const std::string& fileName, SceneContents& out,
                           std::vector<SceneProblem>& problems) {
    // The list may already hold problems from earlier loads, so only its growth counts against
    // this one.
    size_t before = problems.size();
    SceneContents built;
    SceneBuild build(*this, problems);
    bool ok = false;
    try {
        ok = build.Run(std::string(yaml), fileName, built);
    } catch (const YAML::Exception& e) {
        // Problems recorded by the build let it carry on, but a YAML exception ends it, so this is
        // the last message of the load. Marks count from 0, messages from 1.
        problems.push_back({fileName, e.mark.line + 1, e.mark.column + 1, e.msg});
        ok = false;
    }
    if (!ok || problems.size() != before) return false;
    out = std::move(built);
    return true;
}

World::SceneSource SceneLoader::Source() {
    // Captures the loader itself, which must outlive the returned source.
    return [this](World& world, const std::string& name, SceneContents& out) {
        std::vector<SceneProblem> problems;
        if (LoadScene(name, out, problems)) return true;
        for (const auto& p : problems) world.Log().Line("SCENE", p.ToString());
        return false;
    };
}

std::vector<std::string> SceneLoader::SceneNames() const {
    std::vector<std::string> names;
    std::error_code ec;
    // With an error code, a folder that cannot be opened gives an empty list instead of an
    // exception. The names are sorted because directory order is unspecified.
    for (const auto& e : std::filesystem::directory_iterator(sceneDir_, ec))
        if (e.is_regular_file() && e.path().extension() == ".yaml") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool IsSceneName(std::string_view name) {
    // Plain character ranges do not depend on the locale. As '/' and '.' are refused, a name
    // cannot lead into another folder.
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

}  // namespace hl
