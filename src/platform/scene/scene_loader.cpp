#include "platform/scene/scene_loader.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "platform/core/asset_files.h"
#include "platform/core/color_text.h"
#include "platform/core/layout.h"
#include "platform/core/strict_yaml.h"

namespace hl {

std::string SceneProblem::ToString() const {
    return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
}

namespace {

const std::set<std::string, std::less<>> kObjectKeys = {
    "name", "position", "scale", "size", "active", "image", "text", "tap", "enabled",
    "mask", "sound_player", "music", "keep", "components", "children", "include"};
const std::set<std::string, std::less<>> kSceneKeys = {"scene", "back_control", "objects"};
// A component's number field: times, distances and factors, never near this.
constexpr float kMaxFieldNumber = 1e6f;

// A node together with the file it came from, so every message can name both.
struct Where {
    const std::string* file;
    YAML::Mark mark;
};

struct PendingField {
    Component* component;
    const FieldInfo* info;
    YAML::Node value;
    Where where;
};

struct PendingTap {
    GameObject* object;
    std::string binding;
    Where where;
};

struct PendingComponent {
    Component* component;
    GameObject* object;
    Where where;
};

/// "pictures/strip_{00..13}.svg" names 14 files; a string without a range names one. A
/// range beyond kMaxListEntries names none and sets `error`.
std::vector<std::string> ExpandRange(const std::string& text, std::string& error) {
    static const std::regex range(R"(\{(\d+)\.\.(\d+)\})");
    // The regex engine recurses per character; no asset path comes near this.
    constexpr size_t kMaxPath = 1024;
    if (text.size() > kMaxPath) {
        error = "more than " + std::to_string(kMaxPath) + " characters";
        return {};
    }
    std::smatch m;
    if (!std::regex_search(text, m, range)) return {text};
    // Six digits at most, so the numbers parse and the count below is exact.
    if (m[1].length() > 6 || m[2].length() > 6 || std::stoi(m[2]) < std::stoi(m[1]) ||
        static_cast<size_t>(std::stoi(m[2]) - std::stoi(m[1])) >= kMaxListEntries) {
        error = "the range in \"" + text + "\" must name 1 to " + std::to_string(kMaxListEntries) + " entries";
        return {};
    }
    int from = std::stoi(m[1]), to = std::stoi(m[2]);
    size_t width = m[1].length();
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) {
        std::string n = std::to_string(i);
        if (n.size() < width) n.insert(0, width - n.size(), '0');
        out.push_back(m.prefix().str() + n + m.suffix().str());
    }
    return out;
}

}  // namespace

/// One load: collects problems, builds a detached tree, hands it over only when clean.
class SceneBuild {
public:
    SceneBuild(SceneLoader& loader, std::vector<SceneProblem>& problems) : loader_(loader), problems_(problems) {}

    bool Run(const std::string& text, const std::string& file, SceneContents& out) {
        const std::string* f = Intern(file);
        YAML::Node doc;
        if (!Parse(text, f, doc)) return false;
        if (!doc.IsMap()) {
            Problem({f, doc.Mark()}, "a scene file is a map with 'objects'");
            return false;
        }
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
        BuildList(doc["objects"], f, nullptr, roots_);
        IndexNames();
        ResolveFields();
        ResolveTaps();
        CheckComponents();
        for (auto& r : roots_) CheckExtent(*r, 1);
        if (!out.backControl.empty()) ResolveName(out.backControl, backWhere_);
        if (!problems_.empty()) return false;
        out.roots = std::move(roots_);
        return true;
    }

private:
    const std::string* Intern(const std::string& file) { return &*files_.insert(file).first; }

    /// Parses one file's text, refusing what yaml-cpp would let through (duplicate keys).
    bool Parse(const std::string& text, const std::string* file, YAML::Node& doc) {
        std::vector<YamlFault> faults;
        if (LoadStrictYaml(text, doc, faults)) return true;
        for (const auto& f : faults) Problem({file, f.mark}, f.message);
        return false;
    }

    void Problem(const Where& w, std::string message) {
        problems_.push_back({*w.file, w.mark.line + 1, w.mark.column + 1, std::move(message)});
    }

    void BuildList(const YAML::Node& list, const std::string* file, GameObject* parent,
                   std::vector<std::shared_ptr<GameObject>>& rootsOut) {
        if (!list.IsSequence()) {
            Problem({file, list.Mark()}, "expected a list of objects");
            return;
        }
        for (const auto& entry : list) {
            if (entry.IsMap() && entry["include"]) {
                Include(entry, file, parent, rootsOut);
                continue;
            }
            auto obj = BuildObject(entry, file);
            if (!obj) continue;
            if (parent) parent->AddChild(obj);
            else rootsOut.push_back(obj);
            if (entry.IsMap() && entry["children"]) BuildList(entry["children"], file, obj.get(), rootsOut);
        }
    }

    void Include(const YAML::Node& entry, const std::string* file, GameObject* parent,
                 std::vector<std::shared_ptr<GameObject>>& rootsOut) {
        Where w{file, entry["include"].Mark()};
        if (entry.size() != 1) Problem(w, "an include entry holds only 'include'");
        auto rel = entry["include"].as<std::string>();
        if (!AssetPathProblem(rel).empty()) {
            Problem(w, "include path \"" + rel + "\" must stay inside the scene folder");
            return;
        }
        if (includeDepth_ > 8) {
            Problem(w, "includes nested too deeply (a cycle?)");
            return;
        }
        std::string text, why;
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
        ++includeDepth_;
        BuildList(doc["objects"], inc, parent, rootsOut);
        --includeDepth_;
    }

    template <class T>
    bool Scalar(const YAML::Node& n, const std::string* file, const std::string& what, T& out) {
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
    static std::string TypeWord() {
        if constexpr (std::is_same_v<T, bool>) return "true or false";
        else if constexpr (std::is_same_v<T, int32_t>) return "an integer";
        else if constexpr (std::is_same_v<T, float>) return "a number";
        else return "text";
    }

    /// A number from `low` to `high` (NaN and infinities refused).
    bool Bounded(const YAML::Node& n, const std::string* file, const std::string& what, float low, float high, float& out) {
        if (!Scalar(n, file, what, out)) return false;
        if (std::isfinite(out) && out >= low && out <= high) return true;
        std::ostringstream range;
        range << what << " must be from " << low << " to " << high;
        Problem({file, n.Mark()}, range.str());
        return false;
    }

    bool Numbers(const YAML::Node& n, const std::string* file, const std::string& what, size_t minCount,
                 size_t maxCount, float low, float high, std::vector<float>& out) {
        if (!n.IsSequence() || n.size() < minCount || n.size() > maxCount) {
            Problem({file, n.Mark()}, what + " must be a list of " + std::to_string(minCount) +
                                          (minCount == maxCount ? "" : " or " + std::to_string(maxCount)) +
                                          " numbers");
            return false;
        }
        for (const auto& v : n) {
            float f;
            if (!Bounded(v, file, what, low, high, f)) return false;
            out.push_back(f);
        }
        return true;
    }

    std::optional<Color> ColorValue(const YAML::Node& n, const std::string* file) {
        std::string text;
        if (!Scalar(n, file, "a colour", text)) return std::nullopt;
        auto c = ParseColor(text);
        if (!c) Problem({file, n.Mark()}, "colour \"" + text + "\" must be #rrggbb or #rrggbbaa");
        return c;
    }

    PictureRef PictureValue(const YAML::Node& n, const std::string* file, bool& ok) {
        std::string path;
        ok = Scalar(n, file, "a picture", path);
        if (!ok || path == "none") return nullptr;
        std::string error;
        PictureRef p = loader_.pictures_.Get(path, &error);
        if (!p) {
            Problem({file, n.Mark()}, error);
            ok = false;
        }
        return p;
    }

    SoundRef SoundValue(const YAML::Node& n, const std::string* file, bool& ok) {
        std::string path;
        ok = Scalar(n, file, "a sound clip", path);
        if (!ok) return nullptr;
        std::string error;
        SoundRef s = loader_.sounds_.Get(path, &error);
        if (!s) {
            Problem({file, n.Mark()}, error);
            ok = false;
        }
        return s;
    }

    std::shared_ptr<GameObject> BuildObject(const YAML::Node& n, const std::string* file) {
        if (!n.IsMap() || !n["name"]) {
            Problem({file, n.Mark()}, "an object is a map with a 'name'");
            return nullptr;
        }
        std::string name;
        if (!Scalar(n["name"], file, "name", name)) return nullptr;
        if (name.empty() || name.find_first_of("/.") != std::string::npos) {
            Problem({file, n["name"].Mark()}, "object name \"" + name + "\" must be non-empty, without '/' or '.'");
            return nullptr;
        }
        auto obj = std::make_shared<GameObject>(name);
        objectWhere_[obj.get()] = {file, n["name"].Mark()};
        std::string placedBy;
        for (const auto& kv : n) {
            auto key = kv.first.as<std::string>();
            const YAML::Node& v = kv.second;
            Where w{file, kv.first.Mark()};
            auto placement = std::find_if(loader_.placements_.begin(), loader_.placements_.end(),
                                          [&](const auto& p) { return p.first == key; });
            if (placement != loader_.placements_.end()) {
                std::string id;
                if (!Scalar(v, file, key, id)) continue;
                auto pos = placement->second(id);
                if (!pos) Problem({file, v.Mark()}, "\"" + id + "\" is not a known " + key);
                else obj->SetLocalPosition({pos->x, pos->y, 0});
                placedBy = key;
            } else if (!kObjectKeys.count(key)) {
                Problem(w, "unknown key \"" + key + "\" on object \"" + name + "\"");
            } else if (key == "position") {
                std::vector<float> p;
                if (Numbers(v, file, "position", 2, 3, -kMaxCoordinate, kMaxCoordinate, p)) obj->SetLocalPosition({p[0], p[1], p.size() > 2 ? p[2] : 0});
                if (!placedBy.empty()) Problem(w, "an object placed by '" + placedBy + "' has no 'position'");
                placedBy = "position";
            } else if (key == "size") {
                std::vector<float> s;
                if (Numbers(v, file, "size", 2, 2, 0, kMaxExtent, s)) obj->size = Vec2{s[0], s[1]};
            } else if (key == "scale") {
                Bounded(v, file, "scale", 0, kMaxScale, obj->scale);
            } else if (key == "active") {
                bool a = true;
                if (Scalar(v, file, "active", a)) obj->SetActive(a);
            } else if (key == "image") {
                BuildImage(*obj, v, file);
            } else if (key == "text") {
                BuildText(*obj, v, file);
            } else if (key == "tap") {
                if (!obj->control) obj->control = TapControl{};
                if (v.IsSequence())
                    for (const auto& b : v) AddTap(obj.get(), b, file);
                else
                    AddTap(obj.get(), v, file);
            } else if (key == "enabled") {
                bool e = true;
                if (!obj->control) obj->control = TapControl{};
                if (Scalar(v, file, "enabled", e)) obj->control->enabled = e;
            } else if (key == "mask") {
                Scalar(v, file, "mask", obj->clipsChildren);
            } else if (key == "sound_player") {
                Scalar(v, file, "sound_player", obj->hasSoundPlayer);
            } else if (key == "music") {
                bool ok;
                obj->music = SoundValue(v, file, ok);
            } else if (key == "keep") {
                bool k = false;
                if (Scalar(v, file, "keep", k) && k) obj->KeepAcrossScenes();
            } else if (key == "components") {
                BuildComponents(*obj, v, file);
            }
        }
        return obj;
    }

    void AddTap(GameObject* obj, const YAML::Node& b, const std::string* file) {
        std::string text;
        if (Scalar(b, file, "a tap binding (Object.Operation)", text)) taps_.push_back({obj, text, {file, b.Mark()}});
    }

    void BuildImage(GameObject& obj, const YAML::Node& v, const std::string* file) {
        ImageElement image;
        if (v.IsScalar()) {
            bool ok;
            image.picture = PictureValue(v, file, ok);
        } else if (v.IsMap()) {
            for (const auto& kv : v) {
                auto key = kv.first.as<std::string>();
                if (key == "picture") {
                    bool ok;
                    image.picture = PictureValue(kv.second, file, ok);
                } else if (key == "color") {
                    if (auto c = ColorValue(kv.second, file)) image.color = *c;
                } else if (key == "opacity") {
                    // Kept as written (clamped only when drawn), but a number.
                    Bounded(kv.second, file, "opacity", -1000, 1000, image.color.a);
                } else {
                    Problem({file, kv.first.Mark()}, "unknown key \"" + key + "\" in an image");
                }
            }
        } else {
            Problem({file, v.Mark()}, "an image is a picture path or a map of picture, color, opacity");
        }
        obj.image = image;
    }

    void BuildText(GameObject& obj, const YAML::Node& v, const std::string* file) {
        TextElement text;
        if (v.IsScalar()) {
            text.text = v.as<std::string>();
        } else if (v.IsMap()) {
            for (const auto& kv : v) {
                auto key = kv.first.as<std::string>();
                const auto& val = kv.second;
                if (key == "text") Scalar(val, file, "text", text.text);
                else if (key == "font") {
                    if (Scalar(val, file, "font", text.font))
                        if (std::string why = loader_.pictures_.FontProblem(text.font); !why.empty())
                            Problem({file, val.Mark()}, why);
                } else if (key == "size") Bounded(val, file, "text size", 1, 512, text.size);
                else if (key == "color") {
                    if (auto c = ColorValue(val, file)) text.color = *c;
                } else if (key == "align") {
                    if (Scalar(val, file, "align", text.align) && text.align != "left" && text.align != "center" &&
                        text.align != "right")
                        Problem({file, val.Mark()}, "align must be left, center or right");
                } else Problem({file, kv.first.Mark()}, "unknown key \"" + key + "\" in a text");
            }
        } else {
            Problem({file, v.Mark()}, "a text is a string or a map of text, font, size, color, align");
        }
        obj.text = text;
    }

    void BuildComponents(GameObject& obj, const YAML::Node& v, const std::string* file) {
        if (!v.IsMap()) {
            Problem({file, v.Mark()}, "components is a map from component type to its fields");
            return;
        }
        for (const auto& kv : v) {
            auto typeName = kv.first.as<std::string>();
            Where w{file, kv.first.Mark()};
            const ComponentType* type = loader_.registry_.Find(typeName);
            if (!type) {
                Problem(w, "unknown component type \"" + typeName + "\"");
                continue;
            }
            auto c = MakeComponent(*type);
            obj.AddComponent(c);
            components_.push_back({c.get(), &obj, w});
            std::set<std::string> given;
            const YAML::Node& fields = kv.second;
            if (fields.IsMap()) {
                for (const auto& f : fields) {
                    auto fieldName = f.first.as<std::string>();
                    const FieldInfo* info = type->FindField(fieldName);
                    if (!info) {
                        Problem({file, f.first.Mark()}, typeName + " has no field \"" + fieldName + "\"");
                        continue;
                    }
                    given.insert(fieldName);
                    fields_.push_back({c.get(), info, f.second, {file, f.second.Mark()}});
                }
            } else if (!fields.IsNull()) {
                Problem({file, fields.Mark()}, "the fields of " + typeName + " are a map");
            }
            for (const auto& f : type->fields)
                if (f.required && !given.count(f.name))
                    Problem(w, typeName + " needs its field \"" + f.name + "\" set by the scene");
        }
    }

    void IndexNames() {
        std::function<void(GameObject&)> walk = [&](GameObject& o) {
            byName_[o.Name()].push_back(&o);
            for (const auto& c : o.Children()) walk(*c);
        };
        for (auto& r : roots_) walk(*r);
    }

    /// A unique name or a path of names from a root.
    GameObject* ResolveName(const std::string& ref, const Where& w) {
        if (ref.find('/') != std::string::npos) {
            auto head = ref.substr(0, ref.find('/'));
            std::vector<GameObject*> found;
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
                const Where& ow = objectWhere_[o];
                places += " " + *ow.file + ":" + std::to_string(ow.mark.line + 1);
            }
            Problem(w, "the name \"" + ref + "\" must be unique but is used by " + std::to_string(it->second.size()) +
                           " objects:" + places);
            return nullptr;
        }
        return it->second[0];
    }

    void ResolveFields() {
        for (auto& pf : fields_) SetField(pf);
    }

    void SetField(PendingField& pf) {
        const FieldInfo& info = *pf.info;
        const std::string* file = pf.where.file;
        void* at = info.address(*pf.component);
        const YAML::Node& v = pf.value;
        const std::string what = info.name + " (" + FieldKindName(info.kind) + ")";
        auto list = [&](auto each) {
            std::vector<YAML::Node> nodes;
            std::string rangeError;
            if (v.IsScalar()) {
                // "path_{00..13}.svg" expands to a list; a lone scalar is not a list otherwise.
                auto names = ExpandRange(v.as<std::string>(), rangeError);
                if (!rangeError.empty()) {
                    Problem(pf.where, rangeError);
                    return false;
                }
                if (names.size() == 1 && names[0] == v.as<std::string>()) {
                    Problem(pf.where, what + " must be a list");
                    return false;
                }
                for (auto& n : names) {
                    YAML::Node node(n);
                    nodes.push_back(node);
                }
            } else if (v.IsSequence()) {
                for (const auto& n : v) {
                    auto names = n.IsScalar() ? ExpandRange(n.as<std::string>(), rangeError) : std::vector<std::string>{};
                    if (!rangeError.empty()) {
                        Problem(MarkOr(n, pf.where), rangeError);
                        return false;
                    }
                    if (nodes.size() + names.size() > kMaxListEntries) {
                        Problem(pf.where, info.name + " has more than " + std::to_string(kMaxListEntries) + " entries");
                        return false;
                    }
                    if (names.size() > 1)
                        for (auto& name : names) nodes.push_back(YAML::Node(name));
                    else
                        nodes.push_back(n);
                }
            } else {
                Problem(pf.where, what + " must be a list");
                return false;
            }
            if (nodes.size() > kMaxListEntries) {
                Problem(pf.where, info.name + " has more than " + std::to_string(kMaxListEntries) + " entries");
                return false;
            }
            if (nodes.size() < info.minCount) {
                Problem(pf.where, info.name + " needs at least " + std::to_string(info.minCount) + " entries, has " +
                                      std::to_string(nodes.size()));
                return false;
            }
            bool ok = true;
            for (auto& n : nodes) ok = each(n) && ok;
            return ok;
        };
        switch (info.kind) {
            case FieldKind::Int: {
                int32_t i;
                if (Scalar(v, file, what, i)) *static_cast<int32_t*>(at) = i;
                break;
            }
            case FieldKind::Float: {
                float f;
                if (!Bounded(v, file, what, -kMaxFieldNumber, kMaxFieldNumber, f)) break;
                if (info.above && !(f > *info.above)) {
                    std::ostringstream limit;
                    limit << *info.above;
                    Problem(pf.where, info.name + " must be greater than " + limit.str());
                    break;
                }
                *static_cast<float*>(at) = f;
                break;
            }
            case FieldKind::Text: Scalar(v, file, what, *static_cast<std::string*>(at)); break;
            case FieldKind::Object: {
                std::string ref;
                if (Scalar(v, file, what, ref)) *static_cast<ObjectRef*>(at) = ObjectRef(ResolveName(ref, pf.where));
                break;
            }
            case FieldKind::Picture: {
                bool ok;
                auto p = PictureValue(v, file, ok);
                if (ok) *static_cast<PictureRef*>(at) = p;
                break;
            }
            case FieldKind::Sound: {
                bool ok;
                auto s = SoundValue(v, file, ok);
                if (ok) *static_cast<SoundRef*>(at) = s;
                break;
            }
            case FieldKind::ObjectList: {
                std::vector<ObjectRef> out;
                if (list([&](const YAML::Node& n) {
                        std::string ref;
                        if (!Scalar(n, file, what, ref)) return false;
                        GameObject* o = ResolveName(ref, MarkOr(n, pf.where));
                        out.emplace_back(o);
                        return o != nullptr;
                    }))
                    *static_cast<std::vector<ObjectRef>*>(at) = std::move(out);
                break;
            }
            case FieldKind::PictureList: {
                std::vector<PictureRef> out;
                if (list([&](const YAML::Node& n) {
                        bool ok;
                        std::string path;
                        if (!Scalar(n, file, what, path)) return false;
                        if (path == "none") {
                            out.push_back(nullptr);
                            return true;
                        }
                        std::string error;
                        PictureRef p = loader_.pictures_.Get(path, &error);
                        ok = p != nullptr;
                        if (!ok) Problem(MarkOr(n, pf.where), error);
                        out.push_back(p);
                        return ok;
                    })) {
                    CheckRoles(info, out, pf.where);
                    *static_cast<std::vector<PictureRef>*>(at) = std::move(out);
                }
                break;
            }
            case FieldKind::IntList: {
                std::vector<int32_t> out;
                if (list([&](const YAML::Node& n) {
                        int32_t i;
                        if (!Scalar(n, file, what, i)) return false;
                        out.push_back(i);
                        return true;
                    }))
                    *static_cast<std::vector<int32_t>*>(at) = std::move(out);
                break;
            }
        }
    }

    /// Each role the field asks for (a lock's answer) names one picture of the turning part.
    void CheckRoles(const FieldInfo& info, const std::vector<PictureRef>& list, const Where& where) {
        size_t among = std::min(info.rolesAmong, list.size());
        for (const auto& role : info.roles) {
            size_t n = static_cast<size_t>(std::count_if(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(among),
                                                         [&](PictureRef p) { return PictureRole(p) == role; }));
            if (n != 1)
                Problem(where, info.name + " needs one picture of role \"" + role + "\" among its first " +
                                   std::to_string(info.rolesAmong) + " entries (an answer names it), has " +
                                   std::to_string(n));
        }
    }

    static Where MarkOr(const YAML::Node& n, const Where& fallback) {
        return n.Mark().is_null() ? fallback : Where{fallback.file, n.Mark()};
    }

    void ResolveTaps() {
        for (auto& t : taps_) {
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
            t.object->control->bindings.push_back({found[0].first->weak_from_this(), found[0].second});
        }
    }

    /// An object drawn larger than kMaxExtent (its size times every scale above it) would ask
    /// the drawing for absurd amounts of memory.
    void CheckExtent(const GameObject& o, float parentScale) {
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

    void CheckComponents() {
        for (auto& pc : components_) {
            const ComponentType& type = pc.component->Type();
            if (type.needsSoundPlayer && !pc.object->hasSoundPlayer)
                Problem(pc.where, type.name + " needs its object \"" + pc.object->Name() + "\" to have a sound_player");
            if (type.needsImage && !pc.object->image)
                Problem(pc.where, type.name + " needs its object \"" + pc.object->Name() + "\" to have an image");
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

SceneLoader::SceneLoader(const ComponentRegistry& registry, PictureLibrary& pictures, SoundLibrary& sounds,
                         std::string sceneDir)
    : registry_(registry), pictures_(pictures), sounds_(sounds), sceneDir_(std::move(sceneDir)) {}

void SceneLoader::AddPlacement(std::string key, Placement placement) {
    placements_.emplace_back(std::move(key), std::move(placement));
}

bool SceneLoader::LoadScene(const std::string& name, SceneContents& out, std::vector<SceneProblem>& problems) {
    std::string file = name + ".yaml", text, why;
    if (!ReadRegularFile(sceneDir_ + "/" + file, kMaxTextFileBytes, text, why)) {
        problems.push_back({file, 1, 1, "cannot read scene file " + sceneDir_ + "/" + file + ": " + why});
        return false;
    }
    if (!LoadText(text, file, out, problems)) return false;
    if (out.name.empty()) out.name = name;
    if (out.name != name) {
        problems.push_back({file, 1, 1, "scene file names the scene \"" + out.name + "\", expected \"" + name + "\""});
        return false;
    }
    return true;
}

bool SceneLoader::LoadText(std::string_view yaml, const std::string& fileName, SceneContents& out,
                           std::vector<SceneProblem>& problems) {
    size_t before = problems.size();
    SceneContents built;
    SceneBuild build(*this, problems);
    bool ok = false;
    try {
        ok = build.Run(std::string(yaml), fileName, built);
    } catch (const YAML::Exception& e) {
        problems.push_back({fileName, e.mark.line + 1, e.mark.column + 1, e.msg});
        ok = false;
    }
    if (!ok || problems.size() != before) return false;
    out = std::move(built);
    return true;
}

World::SceneSource SceneLoader::Source() {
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
    for (const auto& e : std::filesystem::directory_iterator(sceneDir_, ec))
        if (e.is_regular_file() && e.path().extension() == ".yaml") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool IsSceneName(std::string_view name) {
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

}  // namespace hl
