/*
 * Runs a game world in isolation for one test: the constructor makes a private asset folder and
 * wires the world to the fakes and recorders held as members. Pictures, sounds and extra scene
 * files are written into that same folder, which is also the root the world is made with. Scene
 * text enters the world through Load, while LoadGame first completes the text and then hands it
 * on. After that, taps and frames drive the world by RunFrame, and field reads, writes and direct
 * calls share one path lookup. Scene problems and failed taps become test failures, whereas an
 * unknown object, field or operation throws.
 */
#include "support/test_world.h"

#include <fstream>
#include <functional>
#include <set>
#include <random>
#include <regex>

#include <yaml-cpp/yaml.h>

#include "game/game_module.h"
#include "platform/core/component_lookup.h"
#include "platform/play/controls.h"
#include "platform/play/world_maker.h"

namespace hl::test {
namespace fs = std::filesystem;

TestWorld::TestWorld(ads::AdPlatform* ads) {
    std::random_device rd;
    // Two random numbers in the folder name keep tests that run side by side out of each other's
    // files.
    root_ = (fs::temp_directory_path() / ("hl-test-" + std::to_string(rd()) + std::to_string(rd()))).string();
    fs::create_directories(root_ + "/scenes");
    Hearthlight().registerComponents(registry);
    store = MakeMemoryStore();
    Services services;
    // The services hold plain pointers to members of this object. Those members are declared
    // before the world and so are destroyed after it; keep that order.
    services.store = store.get();
    services.sound = &sound;
    services.browser = &browser;
    services.log = &log;
    services.clock = &clock;
    services.ads = ads;
    auto made = play::MakeWorld(services, root_, registry, Hearthlight());
    world = std::move(made.world);
    loader = std::move(made.loader);
    world->strictErrors = true;
}

TestWorld::~TestWorld() {
    // The world is closed before the folder it was made on is deleted.
    world.reset();
    std::error_code ec;
    // With the error code a failed removal is ignored; the throwing form could end the whole test
    // run from inside a destructor.
    fs::remove_all(root_, ec);
}

void TestWorld::MakePicture(const std::string& path, float w, float h) {
    fs::path p = fs::path(root_) / path;
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
                     << "\" viewBox=\"0 0 " << w << " " << h << "\"><rect width=\"" << w << "\" height=\"" << h
                     << "\" fill=\"#808080\"/></svg>\n";
}

// Expands the first range in the pattern and keeps the text on both sides as it is; a pattern
// without a range makes one picture.
void TestWorld::MakePictures(const std::string& pattern, float w, float h) {
    static const std::regex range(R"(\{(\d+)\.\.(\d+)\})");
    std::smatch m;
    if (!std::regex_search(pattern, m, range)) return MakePicture(pattern, w, h);
    // The lower bound's digits set the padding: {00..13} gives 00 to 13, while {8..11} gives 8, 9,
    // 10, 11.
    size_t width = m[1].length();
    for (int i = std::stoi(m[1]); i <= std::stoi(m[2]); ++i) {
        std::string n = std::to_string(i);
        if (n.size() < width) n.insert(0, width - n.size(), '0');
        MakePicture(m.prefix().str() + n + m.suffix().str(), w, h);
    }
}

void TestWorld::MakeSound(const std::string& path) {
    fs::path p = fs::path(root_) / path;
    fs::create_directories(p.parent_path());
    // A tenth of a second of 8 kHz 16-bit mono silence: a header the sound check accepts.
    const uint32_t dataBytes = 1600;
    // Writes the low byte first, as WAV requires, whatever the machine's own byte order: 8000 is
    // 0x1F40, so it goes out as 40 1F 00 00.
    auto le = [](std::ostream& out, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(v >> (8 * i) & 0xff));
    };
    std::ofstream out(p, std::ios::binary);
    out << "RIFF";
    // The size counts what follows this number: 4 bytes of WAVE, 24 of the format chunk and 8 of
    // the data chunk's header make 36, plus the samples.
    le(out, 36 + dataBytes, 4);
    out << "WAVEfmt ";
    le(out, 16, 4);
    le(out, 1, 2);      // PCM
    le(out, 1, 2);      // channels
    le(out, 8000, 4);   // rate
    le(out, 16000, 4);  // bytes a second
    le(out, 2, 2);      // block
    le(out, 16, 2);     // bits
    out << "data";
    le(out, dataBytes, 4);
    out << std::string(dataBytes, '\0');
}

void TestWorld::MakeSceneFile(const std::string& relPath, const std::string& yaml) {
    fs::path p = fs::path(root_) / "scenes" / relPath;
    fs::create_directories(p.parent_path());
    std::ofstream(p) << yaml;
}

bool TestWorld::Load(const std::string& yaml, const std::string& name) {
    SceneContents contents;
    std::vector<SceneProblem> problems;
    if (!loader->LoadText(yaml, name, contents, problems)) {
        for (const auto& p : problems) ADD_FAILURE() << p.ToString();
        return false;
    }
    // A name set by the scene itself wins over the one passed in.
    if (contents.name.empty()) contents.name = name;
    world->Adopt(std::move(contents));
    return true;
}

namespace {

// Completes one object in place, since YAML nodes are handles to shared data. New placeholder
// objects are gathered in extraObjects, not added to the list the caller is still walking.
void FillComponents(TestWorld& t, YAML::Node object, YAML::Node extraObjects) {
    YAML::Node components = object["components"];
    if (!components || !components.IsMap()) return;
    for (auto kv : components) {
        const ComponentType* type = t.registry.Find(kv.first.as<std::string>());
        // An unregistered component stays as written, for the loader to judge.
        if (!type) continue;
        if ((type->needsSoundPlayer) && !object["sound_player"]) object["sound_player"] = true;
        YAML::Node fields = kv.second;
        // A component written without fields is not a map, so it gets a new one, which is not yet
        // part of the document; the assignment after the field loop puts it there.
        if (!fields.IsMap()) fields = YAML::Node(YAML::NodeType::Map);
        for (const auto& f : type->fields) {
            // A field present in the text counts as set, even with a null value, so a test can
            // still try out a bad value.
            if (!f.required || fields[f.name]) continue;
            std::string stem = type->name + "_" + f.name;
            auto placeholder = [&](const std::string& objName) {
                YAML::Node o;
                o["name"] = objName;
                o["position"].push_back(9000);
                o["position"].push_back(9000);
                o["size"].push_back(10);
                o["size"].push_back(10);
                extraObjects.push_back(o);
                return objName;
            };
            auto picture = [&](const std::string& path) {
                t.MakePicture(path, 10, 10);
                return path;
            };
            // A required list gets at least one entry, even when its minimum is 0.
            size_t count = std::max<size_t>(f.minCount, 1);
            switch (f.kind) {
                case FieldKind::Int: fields[f.name] = 0; break;
                // One more than the exclusive lower bound: a bound of 5 gives 6, and no bound
                // gives 1.
                case FieldKind::Float: fields[f.name] = (f.above ? *f.above : 0) + 1; break;
                case FieldKind::Text: fields[f.name] = "auto"; break;
                case FieldKind::Object: fields[f.name] = placeholder("auto_" + stem); break;
                case FieldKind::Picture: fields[f.name] = picture("auto/" + stem + ".svg"); break;
                case FieldKind::Sound:
                    // The path holds only the field's name, so components with a field of the same
                    // name share one file, rewritten with the same silence.
                    t.MakeSound("sounds/" + f.name + ".wav");
                    fields[f.name] = "sounds/" + f.name + ".wav";
                    break;
                case FieldKind::ObjectList:
                    for (size_t i = 0; i < count; ++i)
                        fields[f.name].push_back(placeholder("auto_" + stem + "_" + std::to_string(i)));
                    break;
                case FieldKind::PictureList:
                    // The roles a lock's answer names come first, so the list passes the load.
                    for (size_t i = 0; i < count; ++i)
                        fields[f.name].push_back(picture("auto/" + stem + "_" + std::to_string(i) + "_" +
                                                         (i < f.roles.size() ? f.roles[i] : "n" + std::to_string(i)) +
                                                         ".svg"));
                    break;
                case FieldKind::IntList:
                    for (size_t i = 0; i < count; ++i) fields[f.name].push_back(0);
                    break;
            }
        }
        components[kv.first] = fields;
    }
}

void FillList(TestWorld& t, YAML::Node list, YAML::Node extraObjects) {
    if (!list || !list.IsSequence()) return;
    for (auto o : list) {
        if (!o.IsMap()) continue;
        FillComponents(t, o, extraObjects);
        FillList(t, o["children"], extraObjects);
    }
}

// Nested objects count too, so LoadGame does not add a second object for a name that already
// stands deeper in the tree.
void CollectNames(const YAML::Node& list, std::set<std::string>& names, std::set<std::string>& types) {
    if (!list || !list.IsSequence()) return;
    for (const auto& o : list) {
        if (!o.IsMap()) continue;
        if (o["name"]) names.insert(o["name"].as<std::string>());
        if (o["components"] && o["components"].IsMap())
            for (const auto& kv : o["components"]) types.insert(kv.first.as<std::string>());
        CollectNames(o["children"], names, types);
    }
}

}  // namespace

bool TestWorld::LoadGame(const std::string& yaml, const std::string& name) {
    YAML::Node doc = YAML::Load(yaml);
    // Add every object a component finds by name that the text leaves out, when a
    // component of that very name exists ("ItemManager" for MoveManager, and so on).
    for (bool added = true; added;) {
        // An added object's component may look up further objects, so passes repeat until one adds
        // nothing. Each addition brings a new name, which ends the loop once the lookups are met.
        added = false;
        std::set<std::string> names, types;
        CollectNames(doc["objects"], names, types);
        for (const auto& typeName : types)
            if (const ComponentType* type = registry.Find(typeName))
                for (const auto& wanted : type->lookups)
                    if (!names.count(wanted.object) && registry.Find(wanted.type)) {
                        YAML::Node o;
                        o["name"] = wanted.object;
                        o["components"][wanted.type] = YAML::Node(YAML::NodeType::Map);
                        doc["objects"].push_back(o);
                        names.insert(wanted.object);
                        added = true;
                    }
    }
    YAML::Node extra(YAML::NodeType::Sequence);
    // This must follow the lookup passes, because the components they add start empty and need
    // their required fields too.
    FillList(*this, doc["objects"], extra);
    // Placeholders have no components, so they can join the top level without being filled
    // themselves.
    for (auto o : extra) doc["objects"].push_back(o);
    YAML::Emitter out;
    out << doc;
    // The loader reads the completed text, so positions in its problems refer to that text and not
    // to the one the test wrote.
    return Load(out.c_str(), name);
}

// Only parses: the contents are dropped and the current scene stays. The loader's result is
// ignored because the list itself is the answer.
std::vector<std::string> TestWorld::Problems(const std::string& yaml, const std::string& name) {
    SceneContents contents;
    std::vector<SceneProblem> problems;
    loader->LoadText(yaml, name, contents, problems);
    std::vector<std::string> out;
    for (const auto& p : problems) out.push_back(p.ToString());
    return out;
}

bool TestWorld::Tap(const std::string& objectName) {
    for (const auto& item : world->Layout()) {
        if (item.object->Name() != objectName) continue;
        Vec2 point;
        // Only the first item of that name in the layout is tried; if it cannot be hit, the tap
        // fails without looking at later ones.
        if (std::string why = play::AimAt(*world, *item.object, point); !why.empty()) {
            ADD_FAILURE() << "tap on \"" << objectName << "\": " << why;
            return false;
        }
        TapAt(point.x, point.y);
        return true;
    }
    ADD_FAILURE() << "tap on \"" << objectName << "\": it is not shown";
    return false;
}

void TestWorld::TapAt(float x, float y) {
    // The tap is only queued here; the frame that follows lets the world act on it before the test
    // goes on.
    world->QueueTap({x, y});
    world->RunFrame();
}

// Adding a half before the cut rounds to the nearest frame: 0.02 seconds is 1.2 frames and runs 1,
// 0.005 is 0.3 and runs none.
void TestWorld::Advance(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

void TestWorld::Frames(int n) {
    for (int i = 0; i < n; ++i) world->RunFrame();
}

GameObject& TestWorld::Object(const std::string& name) {
    GameObject* o = world->FindPath(name);
    if (!o) throw std::runtime_error("no object " + name);
    return *o;
}

// Splits at the first dot, so "X.list[2]" looks up X and leaves "list[2]" in rest for the caller
// to read, write or call.
Component& TestWorld::ComponentOf(const std::string& fieldPath, std::string& rest) {
    auto dot = fieldPath.find('.');
    std::string head = fieldPath.substr(0, dot);
    rest = fieldPath.substr(dot + 1);
    // "X.member": the component X on the object X, the only component of the object X,
    // or else the first component of type X in tree order.
    if (GameObject* o = world->Find(head)) {
        if (Component* c = o->GetComponent(head)) return *c;
        // With several components and none of that name the choice would be ambiguous, so the
        // search goes on by type through the whole world.
        if (o->Components().size() == 1) return *o->Components()[0];
    }
    if (Component* c = FindComponent(*world, head)) return *c;
    throw std::runtime_error("no component for \"" + fieldPath + "\"");
}

std::string TestWorld::Field(const std::string& fieldPath) {
    std::string rest, error;
    Component& c = ComponentOf(fieldPath, rest);
    auto value = ReadField(c, rest, &error);
    if (!value) throw std::runtime_error(error);
    return *value;
}

void TestWorld::SetField(const std::string& fieldPath, const std::string& value) {
    std::string rest, error;
    Component& c = ComponentOf(fieldPath, rest);
    if (!WriteField(c, rest, value, *world, &error)) throw std::runtime_error(error);
}

void TestWorld::Call(const std::string& componentDotOp) {
    std::string op;
    Component& c = ComponentOf(componentDotOp, op);
    if (!c.Call(op)) throw std::runtime_error("no operation " + componentDotOp);
}

}  // namespace hl::test
