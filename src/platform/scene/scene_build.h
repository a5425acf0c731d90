#pragma once
// Inside the scene load; private to src/platform/scene (users include scene_loader.h).
// One SceneBuild per load collects every problem and builds a detached tree, which
// SceneLoader hands over only when no problem was found. Its parts, one file each:
//   scene_build.cpp           a load's steps in order, and the problem list
//   scene_build_objects.cpp   objects: their keys (a table), image, text, taps, components
//   scene_build_includes.cpp  include entries
//   scene_build_values.cpp    scalars, numbers, colours, pictures, sounds, {from..to} ranges
//   scene_build_fields.cpp    component fields: one table row per field kind
//   scene_build_names.cpp     objects by name or path, tap bindings
//   scene_build_checks.cpp    what components need of their scene, drawn sizes
// Whatever names another object waits (as a Pending*) until the whole tree, includes
// too, is built.
#include <yaml-cpp/yaml.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/scene_loader.h"

namespace hl {

/// A node together with the file it came from, so every message can name both.
struct Where {
    const std::string* file;
    YAML::Mark mark;
};

/// `n`'s own place in `fallback`'s file, or `fallback` for a node made in code (an entry
/// of an expanded range).
inline Where MarkOr(const YAML::Node& n, const Where& fallback) {
    return n.Mark().is_null() ? fallback : Where{fallback.file, n.Mark()};
}

/// A component field the scene sets, waiting for every object's name.
struct PendingField {
    Component* component;
    const FieldInfo* info;
    YAML::Node value;
    Where where;
};

/// A tap binding, "Object.Operation", waiting likewise.
struct PendingTap {
    GameObject* object;
    std::string binding;
    Where where;
};

/// The object a key of its entry is read into, and that key's place.
struct ObjectSite {
    GameObject& obj;
    Where key;
    std::string placedBy;  ///< the key that gave it its position, if one did
};

/// A component, checked against what its scene holds once the tree is whole.
struct PendingComponent {
    Component* component;
    GameObject* object;
    Where where;
};

/// "pictures/strip_{00..13}.svg" names 14 files; a string without a range names one. A
/// range beyond kMaxListEntries names none and sets `error`.
std::vector<std::string> ExpandRange(const std::string& text, std::string& error);

/// One load. Run does it all; the other routines are its steps and the readers the
/// steps share (in the files named above).
class SceneBuild {
public:
    SceneBuild(SceneLoader& loader, std::vector<SceneProblem>& problems) : loader_(loader), problems_(problems) {}

    /// Builds the scene in `text` (`file` in messages) into `out`; false on any problem.
    bool Run(const std::string& text, const std::string& file, SceneContents& out);

    // The load's bookkeeping (scene_build.cpp).
    void Problem(const Where& w, std::string message);
    /// A lasting copy of a file name, for Where.
    const std::string* Intern(const std::string& file);
    /// Parses one file's text, refusing what yaml-cpp would let through (duplicate keys).
    bool Parse(const std::string& text, const std::string* file, YAML::Node& doc);

    // Objects (scene_build_objects.cpp).
    /// The objects of `list` under `parent` (or as roots), with their children and includes.
    void BuildList(const YAML::Node& list, const std::string* file, GameObject* parent,
                   std::vector<std::shared_ptr<GameObject>>& rootsOut);
    /// The object of one entry with everything its keys give it; nullptr when it has no name.
    std::shared_ptr<GameObject> BuildObject(const YAML::Node& n, const std::string* file);
    /// A new object named by the entry's `name`; nullptr (reported) for a bad entry or name.
    std::shared_ptr<GameObject> NamedObject(const YAML::Node& n, const std::string* file);
    /// The game's placement for a key such as `view` (its positions and values), or nullptr.
    const SceneLoader::PlacementKey* FindPlacement(std::string_view key) const;
    /// `image:` a picture path, or a map of picture, color and opacity.
    void BuildImage(GameObject& obj, const YAML::Node& v, const std::string* file);
    /// `text:` a string, or a map of text, font, size, color and align.
    void BuildText(GameObject& obj, const YAML::Node& v, const std::string* file);
    /// One tap binding of `obj`, bound once every name is known.
    void AddTap(GameObject* obj, const YAML::Node& b, const std::string* file);
    /// `components:` a map from component type to its fields.
    void BuildComponents(GameObject& obj, const YAML::Node& v, const std::string* file);
    /// One component of `obj`, of the type `typeKey` names, its fields set aside.
    void BuildComponent(GameObject& obj, const YAML::Node& typeKey, const YAML::Node& fields, const std::string* file);
    /// Sets aside the fields the scene gives `c`, to set once every name is known; the
    /// names of those given.
    std::set<std::string> PendFields(Component& c, const YAML::Node& fields, const std::string* file);

    // Includes (scene_build_includes.cpp).
    /// The objects of the file an `include:` entry names, placed where the entry stands;
    /// with `{key}` in the path, of one file per value of that placement, in its order.
    void Include(const YAML::Node& entry, const std::string* file, GameObject* parent,
                 std::vector<std::shared_ptr<GameObject>>& rootsOut);
    /// The objects of the file at `rel`, placed where the include at `w` stands.
    void IncludeFile(const std::string& rel, Where w, GameObject* parent,
                     std::vector<std::shared_ptr<GameObject>>& rootsOut);

    // Values (scene_build_values.cpp; Scalar below). Each reports its own problem, naming
    // `what`, and returns false.
    /// A bool, int32_t, float or std::string.
    template <class T>
    bool Scalar(const YAML::Node& n, const std::string* file, const std::string& what, T& out);
    /// A number from `low` to `high` (NaN and infinities refused); `out` holds any number read.
    bool Bounded(const YAML::Node& n, const std::string* file, const std::string& what, float low, float high,
                 float& out);
    /// A list of `minCount` to `maxCount` numbers, each from `low` to `high`.
    bool Numbers(const YAML::Node& n, const std::string* file, const std::string& what, size_t minCount,
                 size_t maxCount, float low, float high, std::vector<float>& out);
    std::optional<Color> ColorValue(const YAML::Node& n, const std::string* file);
    /// A picture path or "none" (nullptr); a picture that does not load is reported at `at`.
    bool PictureValue(const YAML::Node& n, const Where& at, const std::string& what, PictureRef& out);
    /// A sound clip's path; a clip that does not load is reported at `at`.
    bool SoundValue(const YAML::Node& n, const Where& at, const std::string& what, SoundRef& out);

    // Component fields (scene_build_fields.cpp).
    /// Sets every field set aside, now that every object has its name.
    void ResolveFields();

    // Names (scene_build_names.cpp).
    /// Every object of the tree under its name.
    void IndexNames();
    /// A unique name or a path of names from a root; nullptr (reported at `w`) otherwise.
    GameObject* ResolveName(const std::string& ref, const Where& w);
    /// Binds each tap to the one operation its binding names.
    void ResolveTaps();

    // Checks (scene_build_checks.cpp).
    /// What each component's type asks of its object and its scene.
    void CheckComponents();
    /// An object drawn larger than kMaxExtent (its size times every scale above it) would
    /// ask the drawing for absurd amounts of memory.
    void CheckExtent(const GameObject& o, float parentScale);

private:
    template <class T>
    static std::string TypeWord();

    SceneLoader& loader_;
    std::vector<SceneProblem>& problems_;
    std::set<std::string> files_;
    std::vector<std::shared_ptr<GameObject>> roots_;
    std::vector<PendingField> fields_;
    std::vector<PendingTap> taps_;
    std::vector<PendingComponent> components_;
    std::map<std::string, std::vector<GameObject*>> byName_;
    std::map<const GameObject*, Where> objectWhere_;
    Where backWhere_{nullptr, {}};
    int includeDepth_ = 0;
};

template <class T>
bool SceneBuild::Scalar(const YAML::Node& n, const std::string* file, const std::string& what, T& out) {
    try {
        if (!n.IsScalar()) throw YAML::Exception(n.Mark(), "");
        out = n.as<T>();
        return true;
    } catch (const YAML::Exception&) {
        Problem({file, n.Mark()}, what + " must be " + TypeWord<T>());
        return false;
    }
}

template <class T>
std::string SceneBuild::TypeWord() {
    if constexpr (std::is_same_v<T, bool>) return "true or false";
    else if constexpr (std::is_same_v<T, int32_t>) return "an integer";
    else if constexpr (std::is_same_v<T, float>) return "a number";
    else return "text";
}

}  // namespace hl
