// A load's steps in order: the file, its objects (includes too), then what waited for
// every name: fields, taps, what components need, drawn sizes, the back control.
#include <set>

#include "platform/core/strict_yaml.h"
#include "platform/scene/scene_build.h"

namespace hl {
namespace {

const std::set<std::string, std::less<>> kSceneKeys = {"scene", "back_control", "objects"};

}  // namespace

bool SceneBuild::Run(const std::string& text, const std::string& file, SceneContents& out) {
    const std::string* f = Intern(file);
    YAML::Node doc;
    if (!Parse(text, f, doc)) return false;
    if (!doc.IsMap()) {
        Problem({f, doc.Mark()}, "a scene file is a map with 'objects'");
        return false;
    }
    // An unknown key does not stop the load, so one run can report it along with later problems.
    for (const auto& kv : doc) {
        auto key = kv.first.as<std::string>();
        if (!kSceneKeys.count(key)) Problem({f, kv.first.Mark()}, "unknown key \"" + key + "\"");
    }
    if (doc["scene"]) out.name = doc["scene"].as<std::string>();
    if (doc["back_control"]) {
        out.backControl = doc["back_control"].as<std::string>();
        backWhere_ = {f, doc["back_control"].Mark()};
    }
    if (!doc["objects"] || !doc["objects"].IsSequence()) {
        Problem({f, doc.Mark()}, "a scene needs an 'objects' list");
        return false;
    }
    // The whole tree comes first, since the name index built next must hold included objects too
    // before fields and taps look names up.
    BuildList(doc["objects"], f, nullptr, roots_);
    IndexNames();
    ResolveFields();
    ResolveTaps();
    CheckComponents();
    // Roots have no parent to scale them, so the product of scales starts at 1.
    for (auto& r : roots_) CheckExtent(*r, 1);
    // Called only for the problem it reports; the object found is not used here.
    if (!out.backControl.empty()) ResolveName(out.backControl, backWhere_);
    // Objects are handed over only on success, though the name and back control may already be set
    // in a failed result.
    if (!problems_.empty()) return false;
    out.roots = std::move(roots_);
    return true;
}

void SceneBuild::Problem(const Where& w, std::string message) {
    problems_.push_back({*w.file, w.mark.line + 1, w.mark.column + 1, std::move(message)});
}

// A set never moves its elements, so the pointer stays valid as more names are added, and a
// repeated name gives the same pointer.
const std::string* SceneBuild::Intern(const std::string& file) { return &*files_.insert(file).first; }

bool SceneBuild::Parse(const std::string& text, const std::string* file, YAML::Node& doc) {
    std::vector<YamlFault> faults;
    if (LoadStrictYaml(text, doc, faults)) return true;
    for (const auto& f : faults) Problem({file, f.mark}, f.message);
    return false;
}

}  // namespace hl
