// Objects and what they carry. Each key an object may write is one row of kObjectKeys;
// a key the game adds for placing objects (`view: MAE`) is looked up before them.
#include <set>

#include "platform/core/asset_files.h"
#include "platform/scene/scene_build.h"

namespace hl {
namespace {

using KeyReader = void (*)(SceneBuild& b, ObjectSite& o, const YAML::Node& v);

// One key and the function that reads its value. The reader gets the ObjectSite, which carries the
// object, the place of the key for messages, and in `placedBy` the key that last set the position.
struct ObjectKey {
    std::string_view key;
    KeyReader read;
};

// The object is made with its name, and BuildList builds its children after it.
void ReadElsewhere(SceneBuild&, ObjectSite&, const YAML::Node&) {}

// Takes two or three numbers, with z as 0 when it is left out: [10, 20] gives (10, 20, 0). If any
// number is refused the object does not move.
void Position(SceneBuild& b, ObjectSite& o, const YAML::Node& v) {
    std::vector<float> p;
    if (b.Numbers(v, o.key.file, "position", 2, 3, -kMaxCoordinate, kMaxCoordinate, p))
        o.obj.SetLocalPosition({p[0], p[1], p.size() > 2 ? p[2] : 0});
    if (!o.placedBy.empty()) b.Problem(o.key, "an object placed by '" + o.placedBy + "' has no 'position'");
    o.placedBy = "position";
}

void Size(SceneBuild& b, ObjectSite& o, const YAML::Node& v) {
    std::vector<float> s;
    if (b.Numbers(v, o.key.file, "size", 2, 2, 0, kMaxExtent, s)) o.obj.size = Vec2{s[0], s[1]};
}

// Bounded writes straight into the object, even a number it then refuses. That does no harm,
// because the recorded problem makes LoadText drop the whole scene.
void Scale(SceneBuild& b, ObjectSite& o, const YAML::Node& v) {
    b.Bounded(v, o.key.file, "scale", 0, kMaxScale, o.obj.scale);
}

void Active(SceneBuild& b, ObjectSite& o, const YAML::Node& v) {
    bool a = true;
    if (b.Scalar(v, o.key.file, "active", a)) o.obj.SetActive(a);
}

void Image(SceneBuild& b, ObjectSite& o, const YAML::Node& v) { b.BuildImage(o.obj, v, o.key.file); }

void Text(SceneBuild& b, ObjectSite& o, const YAML::Node& v) { b.BuildText(o.obj, v, o.key.file); }

// Accepts one binding or a list of them. The control is made here, before AddTap, because
// ResolveTaps later writes through it without a check. It is made only if absent, so `tap` and
// `enabled` may come in either order without one wiping what the other set.
void Tap(SceneBuild& b, ObjectSite& o, const YAML::Node& v) {
    if (!o.obj.control) o.obj.control = TapControl{};
    if (v.IsSequence())
        for (const auto& binding : v) b.AddTap(&o.obj, binding, o.key.file);
    else
        b.AddTap(&o.obj, v, o.key.file);
}

void Enabled(SceneBuild& b, ObjectSite& o, const YAML::Node& v) {
    bool e = true;
    if (!o.obj.control) o.obj.control = TapControl{};
    if (b.Scalar(v, o.key.file, "enabled", e)) o.obj.control->enabled = e;
}

void Mask(SceneBuild& b, ObjectSite& o, const YAML::Node& v) { b.Scalar(v, o.key.file, "mask", o.obj.clipsChildren); }

void SoundPlayer(SceneBuild& b, ObjectSite& o, const YAML::Node& v) {
    b.Scalar(v, o.key.file, "sound_player", o.obj.hasSoundPlayer);
}

void Music(SceneBuild& b, ObjectSite& o, const YAML::Node& v) {
    b.SoundValue(v, {o.key.file, v.Mark()}, "a sound clip", o.obj.music);
}

// Only `keep: true` acts; `keep: false` reads the same as leaving the key out.
void Keep(SceneBuild& b, ObjectSite& o, const YAML::Node& v) {
    bool k = false;
    if (b.Scalar(v, o.key.file, "keep", k) && k) o.obj.KeepAcrossScenes();
}

void Components(SceneBuild& b, ObjectSite& o, const YAML::Node& v) { b.BuildComponents(o.obj, v, o.key.file); }

// Keys are read in the order the scene file writes them, not in the order of these rows. A key
// handled elsewhere still needs a row, or BuildObject would report it as unknown.
const ObjectKey kObjectKeys[] = {
    {"name", ReadElsewhere},
    {"position", Position},
    {"scale", Scale},
    {"size", Size},
    {"active", Active},
    {"image", Image},
    {"text", Text},
    {"tap", Tap},
    {"enabled", Enabled},
    {"mask", Mask},
    {"sound_player", SoundPlayer},
    {"music", Music},
    {"keep", Keep},
    {"components", Components},
    {"children", ReadElsewhere},
};

// Returns null for a key without a row. The pointer leads into the constant table, so it stays
// valid.
const ObjectKey* FindKey(std::string_view key) {
    for (const ObjectKey& row : kObjectKeys)
        if (row.key == key) return &row;
    return nullptr;
}

/// `key: id` places the object where the game's `placement` puts that id.
void Place(SceneBuild& b, ObjectSite& o, const std::string& key, const SceneLoader::Placement& placement,
           const YAML::Node& v) {
    std::string id;
    if (!b.Scalar(v, o.key.file, key, id)) return;
    // An empty result means the game does not know this id. The problem is placed at the value,
    // since the key itself was recognised.
    auto pos = placement(id);
    if (!pos) b.Problem({o.key.file, v.Mark()}, "\"" + id + "\" is not a known " + key);
    else o.obj.SetLocalPosition({pos->x, pos->y, 0});
    o.placedBy = key;
}

}  // namespace

// Builds each entry in file order and hangs it under `parent`, or adds it to `rootsOut` when there
// is no parent. The recursion passes the new object as parent, so `rootsOut` gains only top-level
// objects. A faulty entry does not stop the list, which lets one load report many problems.
void SceneBuild::BuildList(const YAML::Node& list, const std::string* file, GameObject* parent,
                           std::vector<std::shared_ptr<GameObject>>& rootsOut) {
    if (!list.IsSequence()) {
        Problem({file, list.Mark()}, "expected a list of objects");
        return;
    }
    for (const auto& entry : list) {
        // Tested first, so an entry with `include` is never read as an object. Include gets the
        // same parent and root list, which lets the included objects take the place of this entry.
        if (entry.IsMap() && entry["include"]) {
            Include(entry, file, parent, rootsOut);
            continue;
        }
        auto obj = BuildObject(entry, file);
        // Without a usable name there is no object to hang children on, so the entry's children
        // are skipped with it.
        if (!obj) continue;
        if (parent) parent->AddChild(obj);
        else rootsOut.push_back(obj);
        if (entry.IsMap() && entry["children"]) BuildList(entry["children"], file, obj.get(), rootsOut);
    }
}

// Makes the object from its name first, so that messages about its other keys can quote it, then
// hands each key to its reader. Null means only that the name was unusable. An object with other
// faults is still returned, so its children are built and checked too.
std::shared_ptr<GameObject> SceneBuild::BuildObject(const YAML::Node& n, const std::string* file) {
    auto obj = NamedObject(n, file);
    if (!obj) return nullptr;
    ObjectSite site{*obj, {file, {}}, ""};
    for (const auto& kv : n) {
        auto key = kv.first.as<std::string>();
        // Updated for each key, because readers report problems at `site.key` and take the file
        // from it.
        site.key = {file, kv.first.Mark()};
        if (const auto* placement = FindPlacement(key)) Place(*this, site, key, placement->at, kv.second);
        else if (const ObjectKey* row = FindKey(key)) row->read(*this, site, kv.second);
        else Problem(site.key, "unknown key \"" + key + "\" on object \"" + obj->Name() + "\"");
    }
    return obj;
}

// Names may not contain '/' or '.', because ResolveName splits paths at the first '/' and
// ResolveTaps splits bindings at the last '.'. A name holding either could not be referred to
// without doubt.
std::shared_ptr<GameObject> SceneBuild::NamedObject(const YAML::Node& n, const std::string* file) {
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
    // Remembered so that ResolveName can list where each object with a repeated name was written.
    // Where holds the file name by pointer, so that string must outlive the resolving steps.
    objectWhere_[obj.get()] = {file, n["name"].Mark()};
    return obj;
}

// Returns the first match, so a second placement added under the same key is not found here. The
// pointer leads into the loader's vector and must not be kept across AddPlacement.
const SceneLoader::PlacementKey* SceneBuild::FindPlacement(std::string_view key) const {
    for (const auto& placement : loader_.placements_)
        if (placement.key == key) return &placement;
    return nullptr;
}

// Only queues the binding, as its target may stand further down the file or in a later include.
// ResolveTaps settles the queue, and needs IndexNames to have run before it.
void SceneBuild::AddTap(GameObject* obj, const YAML::Node& b, const std::string* file) {
    std::string text;
    if (Scalar(b, file, "a tap binding (Object.Operation)", text)) taps_.push_back({obj, text, {file, b.Mark()}});
}

// A plain value is short for a map with only `picture`. The element is filled locally and assigned
// at the end even when part of it was refused, since any recorded problem discards the scene.
void SceneBuild::BuildImage(GameObject& obj, const YAML::Node& v, const std::string* file) {
    ImageElement image;
    if (v.IsScalar()) {
        PictureValue(v, {file, v.Mark()}, "a picture", image.picture);
    } else if (v.IsMap()) {
        for (const auto& kv : v) {
            auto key = kv.first.as<std::string>();
            if (key == "picture") {
                PictureValue(kv.second, {file, kv.second.Mark()}, "a picture", image.picture);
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

// A plain value is the text itself, with the other settings left at the defaults of TextElement.
// In a map each key is checked on its own, so several bad keys give several messages.
void SceneBuild::BuildText(GameObject& obj, const YAML::Node& v, const std::string* file) {
    TextElement text;
    if (v.IsScalar()) {
        text.text = v.as<std::string>();
    } else if (v.IsMap()) {
        for (const auto& kv : v) {
            auto key = kv.first.as<std::string>();
            const auto& val = kv.second;
            if (key == "text") Scalar(val, file, "text", text.text);
            else if (key == "font") {
                // FontProblem is asked only about a name that was read, and an empty answer means
                // there is nothing to report.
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

// Components are attached in the order the map writes them.
void SceneBuild::BuildComponents(GameObject& obj, const YAML::Node& v, const std::string* file) {
    if (!v.IsMap()) {
        Problem({file, v.Mark()}, "components is a map from component type to its fields");
        return;
    }
    for (const auto& kv : v) BuildComponent(obj, kv.first, kv.second, file);
}

// Creates and attaches the component at once but leaves its field values pending. The lists kept
// by the build hold raw pointers, so the object must keep the component alive until they have been
// worked through.
void SceneBuild::BuildComponent(GameObject& obj, const YAML::Node& typeKey, const YAML::Node& fields,
                                const std::string* file) {
    auto typeName = typeKey.as<std::string>();
    Where w{file, typeKey.Mark()};
    const ComponentType* type = loader_.registry_.Find(typeName);
    if (!type) {
        Problem(w, "unknown component type \"" + typeName + "\"");
        return;
    }
    auto c = MakeComponent(*type);
    obj.AddComponent(c);
    components_.push_back({c.get(), &obj, w});
    // The required check goes by the names written, not by their values. A required field with a
    // bad value is therefore not also reported as missing.
    std::set<std::string> given = PendFields(*c, fields, file);
    for (const auto& f : type->fields)
        if (f.required && !given.count(f.name))
            Problem(w, typeName + " needs its field \"" + f.name + "\" set by the scene");
}

// Queues each value with its component, field and place instead of converting it here, and returns
// the names of the known fields it met. A type with nothing after its colon has a null node and
// counts as having no fields.
std::set<std::string> SceneBuild::PendFields(Component& c, const YAML::Node& fields, const std::string* file) {
    std::set<std::string> given;
    const ComponentType& type = c.Type();
    if (fields.IsMap()) {
        for (const auto& f : fields) {
            auto fieldName = f.first.as<std::string>();
            const FieldInfo* info = type.FindField(fieldName);
            if (!info) {
                Problem({file, f.first.Mark()}, type.name + " has no field \"" + fieldName + "\"");
                continue;
            }
            given.insert(fieldName);
            // A YAML node is a handle that shares the parsed document, so queuing it keeps the
            // value readable after this call.
            fields_.push_back({&c, info, f.second, {file, f.second.Mark()}});
        }
    } else if (!fields.IsNull()) {
        Problem({file, fields.Mark()}, "the fields of " + type.name + " are a map");
    }
    return given;
}

}  // namespace hl
