#pragma once
// Scene files: YAML under assets/scenes/, parsed, checked and instantiated as a whole.
// A scene with any fault yields one message per fault (file:line:column) and no objects.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/world.h"

namespace hl {

struct SceneProblem {
    std::string file;
    int line = 0;    ///< 1-based
    int column = 0;  ///< 1-based
    std::string message;
    std::string ToString() const;
};

class SceneLoader {
public:
    /// Gives the position of an object declared by a key, such as a view by its identifier.
    using Placement = std::function<std::optional<Vec2>(std::string_view key)>;

    SceneLoader(const ComponentRegistry& registry, PictureLibrary& pictures, SoundLibrary& sounds,
                std::string sceneDir);

    /// Objects may then write `<key>: <value>` to take their position from `placement`.
    /// With `values` (every known value, in order) an include may write `{<key>}` in its
    /// path to take one file per value: `include: game/views/{view}.yaml`.
    void AddPlacement(std::string key, Placement placement, std::vector<std::string> values = {});

    /// Loads `<sceneDir>/<name>.yaml`.
    bool LoadScene(const std::string& name, SceneContents& out, std::vector<SceneProblem>& problems);
    /// Loads a scene from text; `fileName` names it in messages and anchors includes.
    bool LoadText(std::string_view yaml, const std::string& fileName, SceneContents& out,
                  std::vector<SceneProblem>& problems);

    /// A scene source for World that logs each problem and loads nothing on a fault.
    World::SceneSource Source();

    /// Every scene file name (without .yaml) directly in the scene folder.
    std::vector<std::string> SceneNames() const;

private:
    friend class SceneBuild;
    const ComponentRegistry& registry_;
    PictureLibrary& pictures_;
    SoundLibrary& sounds_;
    std::string sceneDir_;
    struct PlacementKey {
        std::string key;
        Placement at;
        std::vector<std::string> values;
    };
    std::vector<PlacementKey> placements_;
};

/// A scene's name: letters, digits and '_', naming a file at the top of scenes/ (the
/// files in folders below are parts that scenes include, never scenes themselves).
bool IsSceneName(std::string_view name);

}  // namespace hl
