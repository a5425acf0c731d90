/*
 * Reads a play script and carries it out on a host. The whole text is parsed and checked first, so
 * one malformed line stops the run before anything is played. A runner then takes the commands in
 * order; one that cannot be done throws, and the run turns that into a message with the file, line
 * and command. Each command but `expect` and `quit` ends by keeping the sounds and log lines it
 * caused, which the `expect` lines after it look through.
 */
#include "platform/play/script.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

#include "platform/scene/scene_loader.h"
#include "platform/core/back_key.h"
#include "platform/core/component_lookup.h"
#include "platform/core/field_text.h"
#include "platform/core/layout.h"
#include "platform/play/controls.h"

namespace hl::play {
namespace {

constexpr double kFramesPerSecond = 60;
/// The longest `wait`: an hour of game time is far more than any playthrough needs.
constexpr double kMaxWaitSeconds = 3600;

// Carries only the reason; RunScript adds the file, line and command text. It does not derive from
// std::exception, so it needs a catch of its own.
struct Failure {
    std::string reason;
};

// How many words each command takes (the verb included); values may run to the line's end.
struct Arity {
    size_t min, max;
};
const std::map<std::string, Arity, std::less<>>& Commands() {
    // Counts include the verb: `tap` has 2 words with a name and 3 with a point. The 99 stands for
    // an open end, though a longer line is refused.
    static const std::map<std::string, Arity, std::less<>> commands = {
        {"tap", {2, 3}},     {"wait", {2, 2}},    {"shot", {2, 2}},   {"expect", {3, 99}}, {"store", {3, 3}},
        {"set", {3, 99}},    {"call", {2, 2}},    {"scene", {2, 2}},  {"restart", {1, 1}}, {"quit", {1, 1}},
        {"key", {2, 2}},     {"point", {3, 3}}};
    return commands;
}

bool ParseNumber(const std::string& s, double& out) {
    std::istringstream in(s);
    in >> out;
    // The number must fill the whole text: "12" passes, while "12x" and "12 " fail because reading
    // stops before the end.
    return in && in.eof();
}

bool ParseInt(const std::string& s, int32_t& out) {
    double d;
    // Read as a double, which holds each 32-bit integer exactly, so "3.0" and "1e3" pass as
    // integers while "2.5" is refused.
    if (!ParseNumber(s, d) || d != std::floor(d) || d < INT32_MIN || d > INT32_MAX) return false;
    out = static_cast<int32_t>(d);
    return true;
}

bool SameValue(const std::string& actual, const std::string& wanted) {
    double a, b;
    // The tolerance grows with the wanted value but is at least 0.0001: wanting 0.5 allows 0.0001
    // either way, wanting 2000 allows 0.2. Unless both sides are numbers, the texts must be equal.
    if (ParseNumber(actual, a) && ParseNumber(wanted, b)) return std::fabs(a - b) <= 1e-4 * std::max(1.0, std::fabs(b));
    return actual == wanted;
}

class Runner {
public:
    Runner(ScriptHost& host) : host_(host) {}
    /// Returns false at `quit`.
    bool Run(const ScriptCommand& c);
    const std::vector<std::string>& Recent() const { return recent_; }

private:
    // Asked of the host at each use and not kept, since a restart can put another world in place
    // of the old one.
    World& world() { return host_.CurrentWorld(); }
    void Tap(const ScriptCommand& c);
    void TapObject(const GameObject& target);
    void Expect(const ScriptCommand& c);
    Component& ComponentFor(const std::string& typeName);
    Component& FieldOwner(const std::string& fieldPath, std::string& field);

    ScriptHost& host_;
    // What the last command other than `expect` caused; several `expect` lines in a row check the
    // same lists.
    std::vector<std::string> recent_, recentLog_;
};

Component& Runner::ComponentFor(const std::string& typeName) {
    // An object named after the component type comes first, so with several of that type in the
    // scene a script gets the one on its namesake.
    if (GameObject* o = world().Find(typeName))
        if (Component* c = o->GetComponent(typeName)) return *c;
    if (Component* c = FindComponent(world(), typeName)) return *c;
    throw Failure{"no " + typeName + " component in the scene"};
}

Component& Runner::FieldOwner(const std::string& fieldPath, std::string& field) {
    // Splits at the first dot, so the field part may hold dots itself: "Door.pos.x" gives "Door"
    // and "pos.x". An empty part on either side is refused.
    auto dot = fieldPath.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == fieldPath.size())
        throw Failure{"\"" + fieldPath + "\" is not Component.field"};
    field = fieldPath.substr(dot + 1);
    return ComponentFor(fieldPath.substr(0, dot));
}

void Runner::TapObject(const GameObject& target) {
    Vec2 point;
    // Aiming comes first so that an unreachable target fails with its reason, and no tap is queued
    // or frame run for it.
    if (std::string why = play::AimAt(world(), target, point); !why.empty()) throw Failure{why};
    world().QueueTap(point);
    host_.Frame();
}

void Runner::Tap(const ScriptCommand& c) {
    // A point goes to the world as it is, with no check of reach, so a tap on an empty spot raises
    // no failure here.
    if (c.words.size() == 3) {
        double x, y;
        if (!ParseNumber(c.words[1], x) || !ParseNumber(c.words[2], y)) throw Failure{"wants X Y in canvas units"};
        world().QueueTap({static_cast<float>(x), static_cast<float>(y)});
        host_.Frame();
        return;
    }
    const std::string& name = c.words[1];
    // Words are split at blanks and so hold at least one character, which makes looking at the
    // first one valid.
    if (name[0] != '@') {
        GameObject* o = world().Find(name);
        if (!o) throw Failure{"no object named " + name};
        TapObject(*o);
        return;
    }
    auto dot = name.find('.');
    if (dot == std::string::npos) throw Failure{"wants @Component.Operation"};
    // For "@Door.Open" the type is "Door" and the operation "Open".
    std::string type = name.substr(1, dot - 1), op = name.substr(dot + 1);
    // The topmost shown control bound to that operation that a finger can reach; when
    // none can, the topmost one's reason.
    auto boundThere = [&](const GameObject& o) {
        return o.control && std::any_of(o.control->bindings.begin(), o.control->bindings.end(), [&](const auto& b) {
                   // Bindings hold their targets weakly; one whose target is gone matches nothing.
                   auto target = b.target.lock();
                   return target && target->Type().name == type &&
                          target->Type().operations[static_cast<size_t>(b.operation)].name == op;
               });
    };
    auto items = world().Layout();
    const GameObject* first = nullptr;
    // The layout is in drawing order, so walking it backwards meets the topmost control first.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const GameObject& o = *it->object;
        if (!boundThere(o)) continue;
        if (!first) first = &o;
        Vec2 point;
        if (play::AimAt(world(), o, point).empty()) return TapObject(o);
    }
    if (!first) throw Failure{"no shown control is bound to " + type + "." + op};
    // None of the bound controls could be reached, so aiming at the topmost again throws its
    // reason.
    TapObject(*first);
}

void Runner::Expect(const ScriptCommand& c) {
    const std::string& what = c.words[1];
    if (what == "store") {
        if (c.words.size() != 4) throw Failure{"wants expect store KEY VALUE"};
        // Without this test a missing key would read as the fallback 0 and satisfy a wanted 0.
        if (!world().Store().HasKey(c.words[2])) throw Failure{c.words[2] + " is not in the store"};
        std::string actual = std::to_string(world().Store().GetInt(c.words[2], 0));
        if (!SameValue(actual, c.words[3])) throw Failure{"is " + actual};
        return;
    }
    if (what == "shown" || what == "hidden") {
        if (c.words.size() != 3) throw Failure{"wants expect " + what + " NAME"};
        GameObject* o = world().Find(c.words[2]);
        if (!o) throw Failure{"no object named " + c.words[2]};
        if (o->IsShown() != (what == "shown")) throw Failure{o->IsShown() ? "it is shown" : "it is hidden"};
        return;
    }
    if (what == "log") {
        // The words are joined by single blanks, however the script spaced them, and may match
        // anywhere within a log line. A sound, below, must match the whole clip name.
        std::string wanted = c.Rest(2);
        for (const auto& line : recentLog_)
            if (line.find(wanted) != std::string::npos) return;
        std::string logged;
        for (const auto& line : recentLog_) logged += "\n  " + line;
        throw Failure{"not logged" + (logged.empty() ? std::string() : ", only:" + logged)};
    }
    if (what == "sound") {
        if (c.words.size() != 3) throw Failure{"wants expect sound CLIP"};
        for (const auto& s : recent_)
            if (s == c.words[2]) return;
        std::string played;
        for (const auto& s : recent_) played += (played.empty() ? "" : ", ") + s;
        throw Failure{"not played" + (played.empty() ? std::string() : " (played: " + played + ")")};
    }
    // What is left must be Component.field. The keywords above contain no dot, so they cannot hide
    // such a path.
    std::string field;
    Component& comp = FieldOwner(what, field);
    std::string error;
    auto actual = ReadField(comp, field, &error);
    if (!actual) throw Failure{error};
    if (!SameValue(*actual, c.Rest(2))) throw Failure{"is " + *actual};
}

bool Runner::Run(const ScriptCommand& c) {
    const std::string& verb = c.words[0];
    // Returns before the lists are emptied, so checking does not use up what is checked.
    if (verb == "expect") {
        Expect(c);
        return true;
    }
    host_.TakeSounds();  // `expect sound` and `expect log` see only what this command does
    host_.TakeLogLines();
    if (verb == "quit") return false;
    if (verb == "tap") {
        Tap(c);
    } else if (verb == "wait") {
        double seconds;
        // Written as a negated range so that a value which compares false with everything (NaN) is
        // refused too.
        if (!ParseNumber(c.words[1], seconds) || !(seconds >= 0 && seconds <= kMaxWaitSeconds))
            throw Failure{"wants seconds from 0 to " + std::to_string(static_cast<int>(kMaxWaitSeconds))};
        // Rounds to the nearest frame: 0.5 seconds runs 30 frames, and 0.005 seconds (0.3 of a
        // frame) runs none.
        for (long i = std::lround(seconds * kFramesPerSecond); i > 0; --i) host_.Frame();
    } else if (verb == "shot") {
        std::string error;
        if (!host_.Shot(c.words[1], error)) throw Failure{error};
    } else if (verb == "store") {
        int32_t v;
        if (!ParseInt(c.words[2], v)) throw Failure{"wants an integer"};
        world().Store().SetInt(c.words[1], v);
        // SetInt returns nothing, so looking the key up afterwards is how a refusal is noticed.
        if (!world().Store().HasKey(c.words[1])) throw Failure{"the store refuses the key " + c.words[1]};
    } else if (verb == "set") {
        std::string field, error;
        Component& comp = FieldOwner(c.words[1], field);
        if (!WriteField(comp, field, c.Rest(2), world(), &error)) throw Failure{error};
    } else if (verb == "call") {
        std::string field;
        Component& comp = FieldOwner(c.words[1], field);
        // Checked before any frame runs, so a misspelt operation leaves the game as it was.
        if (comp.Type().FindOperation(field) < 0) throw Failure{comp.Type().name + " has no operation " + field};
        // An operation relies on what its scene start set up (its links): a scene that
        // has run no frame yet (the script's start, a restart) runs one first.
        if (!comp.Started()) host_.Frame();
        if (!comp.Started()) throw Failure{comp.Type().name + " has not started: its object is hidden"};
        // Takes effect at once, and no frame follows as it does after a tap; a script that needs
        // the outcome of later frames has to `wait`.
        comp.Call(field);
    } else if (verb == "scene") {
        if (!IsSceneName(c.words[1])) throw Failure{"wants the name of a scene file at the top of scenes/"};
        if (!world().LoadSceneNow(c.words[1])) throw Failure{"cannot load it (see the log)"};
        // Gives the new scene its first frame, in which its components can start, before the next
        // command looks at it.
        host_.Frame();
    } else if (verb == "key") {
        std::string error;
        // The back key works the same on every host; other keys are the host's to accept or
        // refuse.
        if (c.words[1] == "back") PressBackKey(world());
        else if (!host_.Key(c.words[1], error)) throw Failure{error};
        host_.Frame();
    } else if (verb == "point") {
        double x, y;
        std::string error;
        if (!ParseNumber(c.words[1], x) || !ParseNumber(c.words[2], y)) throw Failure{"wants canvas x and y"};
        if (!host_.Point({static_cast<float>(x), static_cast<float>(y)}, error)) throw Failure{error};
        host_.Frame();
    } else if (verb == "restart") {
        std::string error;
        if (!host_.Restart(error)) throw Failure{error};
    }
    // Taken after the command's own frames, so sounds made while a `wait` runs count as its doing.
    // A command that throws skips this, but the run ends there anyway.
    recent_ = host_.TakeSounds();
    recentLog_ = host_.TakeLogLines();
    return true;
}

}  // namespace

// Gives an empty string when `index` is past the last word.
std::string ScriptCommand::Rest(size_t index) const {
    std::string out;
    for (size_t i = index; i < words.size(); ++i) out += (i > index ? " " : "") + words[i];
    return out;
}

std::vector<ScriptCommand> ParseScript(std::string_view text, const std::string& fileName,
                                       std::vector<std::string>& problems) {
    std::vector<ScriptCommand> out;
    std::istringstream in{std::string(text)};
    std::string line;
    // Blank and comment lines are counted too, so the numbers in messages match the file. A bad
    // line does not end the loop, and one run lists all the problems.
    for (int number = 1; std::getline(in, line); ++number) {
        // A hash cuts the line wherever it stands, even inside a value, so no value can contain
        // one.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        ScriptCommand c;
        c.line = number;
        std::istringstream words(line);
        for (std::string w; words >> w;) c.words.push_back(w);
        if (c.words.empty()) continue;
        // Rebuilt from the words, so messages show the command without its comment or extra
        // blanks.
        c.text = c.Rest(0);
        auto known = Commands().find(c.words[0]);
        std::string where = fileName + ":" + std::to_string(number) + ": ";
        if (known == Commands().end()) {
            problems.push_back(where + "unknown command \"" + c.words[0] + "\"");
        } else if (c.words.size() < known->second.min || c.words.size() > known->second.max) {
            problems.push_back(where + c.text + ": wrong number of values");
        } else {
            out.push_back(std::move(c));
        }
    }
    return out;
}

ScriptResult RunScript(std::string_view text, const std::string& fileName, ScriptHost& host) {
    std::vector<std::string> problems;
    auto commands = ParseScript(text, fileName, problems);
    if (!problems.empty()) {
        std::string all;
        for (const auto& p : problems) all += (all.empty() ? "" : "\n") + p;
        return {false, all};
    }
    Runner runner(host);
    for (const auto& c : commands) {
        try {
            // `quit` leaves the loop and gives the same result as reaching the end of the script.
            if (!runner.Run(c)) break;
        } catch (const Failure& f) {
            return {false, fileName + ":" + std::to_string(c.line) + ": " + c.text + ": " + f.reason};
        } catch (const std::exception& e) {
            // A programming error the world reports (strict errors) stops the run at this line.
            return {false, fileName + ":" + std::to_string(c.line) + ": " + c.text + ": " + e.what()};
        }
    }
    return {};
}

}  // namespace hl::play
