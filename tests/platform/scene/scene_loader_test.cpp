// Scene files: what loads, and one message per fault naming file:line:column.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/core/probe_component.h"
#include "support/test_world.h"

namespace hl::test {
namespace {

// Gives each test a fresh world whose loader knows three component types, fourteen pictures, one
// sound and one placement key.
class SceneLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The log is static and outlives a test; entries left by an earlier one would break the
        // exact comparison in LoadsEveryKindOfPartAndField.
        Probe::sharedLog.clear();
        t.registry.Add<Probe>();
        t.registry.Add<Strict>();
        t.registry.Add<PassThrough>();
        t.MakePictures("pics/p{0..13}.svg", 50, 40);
        t.MakeSound("sounds/ding.wav");
        // Lets an object write `slot: A` in place of a position. An empty result marks the key as
        // unknown, which the "bad placement" row gets with Z. No list of values is given, so
        // `{slot}` cannot be used in an include path.
        t.loader->AddPlacement("slot", [](std::string_view key) -> std::optional<Vec2> {
            if (key == "A") return Vec2{-700, 0};
            return std::nullopt;
        });
    }
    TestWorld t;
};

TEST_F(SceneLoaderTest, LoadsEveryKindOfPartAndField) {
    t.MakeSceneFile("parts/more.yaml", "objects: [{name: Included, position: [1, 2]}]\n");
    // Back refers to Included before the include that brings it in, so references have to be
    // resolved after the whole tree is read. Objects are named both plainly (Root) and by path
    // (Root/Back).
    ASSERT_TRUE(t.Load(R"(
scene: Sample
back_control: Back
objects:
  - name: Root
    position: [10, 20, 0]
    scale: 2
    mask: true
    size: [300, 200]
    children:
      - name: Back
        image: {picture: pics/p1.svg, color: "#ff000080"}
        tap: [Root/Back.Hit]
        components: {Probe: {count: 3, delay: 0.5, label: hello, other: Included, pics: [none, "pics/p{1..13}.svg"],
                             pic: none, clip: sounds/ding.wav, objs: [Root, Root/Back], ints: [1, 2, 3]}}
      - include: parts/more.yaml
  - name: Placed
    slot: A
    text: {text: "Hi", font: festive, size: 40, color: "#ffffff", align: left}
    active: false
)"));
    auto& p = t.Get<Probe>("Back");
    EXPECT_EQ(p.count, 3);
    EXPECT_FLOAT_EQ(p.delay, 0.5f);
    EXPECT_EQ(p.label, "hello");
    EXPECT_EQ(p.other.get(), &t.Object("Included"));
    // Included sits under Root because its include stands among Root's children; an included
    // file's objects join the tree at that place.
    EXPECT_EQ(&t.Object("Included").Root(), &t.Object("Root"));
    // One `none` and the 13 pictures of the range make 14 entries, so index 13 is p13.svg.
    ASSERT_EQ(p.pics.size(), 14u);
    EXPECT_EQ(p.pics[0], nullptr);
    EXPECT_EQ(p.pics[13], t.world->Pictures().Get("pics/p13.svg"));
    EXPECT_EQ(p.pic, nullptr);
    // The clip's name is the file name without folder and extension.
    EXPECT_EQ(p.clip->name, "ding");
    EXPECT_EQ(p.objs[1].get(), &t.Object("Back"));
    EXPECT_EQ(p.ints, (std::vector<int32_t>{1, 2, 3}));
    // The last two digits of #ff000080 are the alpha: hexadecimal 80 is 128 of 255.
    EXPECT_FLOAT_EQ(t.Object("Back").image->color.a, 128.f / 255.f);
    // Placed has no position of its own; the -700 comes from the slot lookup in SetUp.
    EXPECT_EQ(t.Object("Placed").LocalPosition(), (Vec3{-700, 0, 0}));
    EXPECT_FALSE(t.Object("Placed").ActiveSelf());
    EXPECT_EQ(t.Object("Placed").text->font, "festive");
    EXPECT_EQ(t.world->SceneName(), "Sample");
    EXPECT_EQ(t.world->BackControl(), "Back");
    // The entry already carries the label "hello", so the fields were filled in before it was
    // written. It is also the sole entry, as the scene holds one Probe.
    EXPECT_EQ(Probe::sharedLog, (std::vector<std::string>{"hello:create"}));
    // Layout: the child's rect is scaled by its parent and clipped by the parent's mask.
    for (const auto& item : t.world->Layout())
        if (item.object->Name() == "Back") {
            // Back gives no size and takes its picture's width, 50, times Root's scale of 2.
            EXPECT_FLOAT_EQ(item.rect.w, 100);
            // Back has no position, so its centre is Root's, at x 10.
            EXPECT_FLOAT_EQ(item.rect.cx, 10);
            ASSERT_TRUE(item.clip.has_value());
            // The mask is Root's own width of 300, also doubled by Root's scale.
            EXPECT_FLOAT_EQ(item.clip->w, 600);
        }
}

// One broken scene and the message it must cause.
struct Fault {
    const char* what;
    const char* yaml;
    // Matched as a part of a problem, so a row may stop early and leave the rest of the wording
    // open.
    const char* message;  // "line:column: text" expected among the problems
};

// Lines and columns count from 1. In `    components: {Probe: {other: Nobody}}` the type name
// starts at column 18, the field name at 26 and the value at 33; a fault is reported at whichever
// of these it concerns. Some limits apply to a combined result: B's 1000 units under two scales of
// 4 are drawn 16000 across, and a range of 1000 entries followed by one of 10 makes a list of
// 1010, reported at the list and not at an entry.
const Fault kFaults[] = {
    {"YAML syntax", "objects: [ {name: A", "test.yaml:1:"},
    {"unknown scene key", "objects: []\nlights: on\n", "test.yaml:2:1: unknown key \"lights\""},
    {"unknown object key", "objects:\n  - name: A\n    colour: red\n", "test.yaml:3:5: unknown key \"colour\" on object \"A\""},
    {"unknown component type", "objects:\n  - name: A\n    components: {Nope: {}}\n",
     "test.yaml:3:18: unknown component type \"Nope\""},
    {"unknown field", "objects:\n  - name: A\n    components: {Probe: {cuont: 1}}\n",
     "test.yaml:3:26: Probe has no field \"cuont\""},
    {"unknown operation", "objects:\n  - name: A\n    components: {Probe: {}}\n    tap: A.Hti\n",
     "test.yaml:4:10: no component on \"A\" has an operation \"Hti\""},
    {"unresolved reference", "objects:\n  - name: A\n    components: {Probe: {other: Nobody}}\n",
     "test.yaml:3:33: no object named \"Nobody\""},
    {"ambiguous reference", "objects:\n  - name: A\n    components: {Probe: {other: B}}\n  - name: B\n  - name: B\n",
     "test.yaml:3:33: the name \"B\" must be unique but is used by 2 objects: test.yaml:4 test.yaml:5"},
    {"wrong value type", "objects:\n  - name: A\n    components: {Probe: {count: many}}\n",
     "test.yaml:3:33: count (integer) must be an integer"},
    {"float for an integer", "objects:\n  - name: A\n    components: {Probe: {count: 1.5}}\n",
     "test.yaml:3:33: count (integer) must be an integer"},
    {"missing picture", "objects:\n  - name: A\n    image: pics/none.svg\n",
     "test.yaml:3:12: cannot read picture file"},
    {"missing sound", "objects:\n  - name: A\n    components: {Probe: {clip: sounds/none.wav}}\n",
     "test.yaml:3:32: sound file not found: sounds/none.wav"},
    {"required field missing",
     "objects:\n  - name: Manager\n  - name: A\n    sound_player: true\n    components: {Strict: {time: 1}}\n",
     "test.yaml:5:18: Strict needs its field \"six\" set by the scene"},
    {"array of the wrong size",
     "objects:\n  - name: Manager\n  - name: A\n    sound_player: true\n    components: {Strict: {time: 1, six: [A, A]}}\n",
     "test.yaml:5:41: six needs at least 6 entries, has 2"},
    {"number not above its limit",
     "objects:\n  - name: Manager\n  - name: A\n    sound_player: true\n    components: {Strict: {time: 0, six: [A,A,A,A,A,A]}}\n",
     "test.yaml:5:33: time must be greater than 0"},
    {"looked-up object missing", "objects:\n  - name: A\n    sound_player: true\n    components: {Strict: {time: 1, six: [A,A,A,A,A,A]}}\n",
     "test.yaml:4:18: Strict finds the object \"Manager\" at scene start, but the scene has 0"},
    {"looked-up object without the component read there",
     "objects:\n  - name: Manager\n  - name: A\n    sound_player: true\n    components: {Strict: {time: 1, six: [A,A,A,A,A,A]}}\n",
     "test.yaml:5:18: Strict finds \"Manager\" and reads its PassThrough, but the object at test.yaml:2 has no PassThrough "
     "component"},
    {"sound player missing", "objects:\n  - name: Manager\n  - name: A\n    components: {Strict: {time: 1, six: [A,A,A,A,A,A]}}\n",
     "test.yaml:4:18: Strict needs its object \"A\" to have a sound_player"},
    {"bad colour", "objects:\n  - name: A\n    image: {color: red}\n", "test.yaml:3:20: colour \"red\" must be #rrggbb"},
    {"bad placement", "objects:\n  - name: A\n    slot: Z\n", "test.yaml:3:11: \"Z\" is not a known slot"},
    {"bad tap binding", "objects:\n  - name: A\n    tap: Hit\n", "test.yaml:3:10: tap binding \"Hit\" must be Object.Operation"},
    {"missing include", "objects:\n  - include: nothere.yaml\n", "test.yaml:2:14: cannot read included file"},
    {"include outside", "objects:\n  - include: ../../etc/passwd\n", "must stay inside the scene folder"},
    {"bad position", "objects:\n  - name: A\n    position: [1]\n", "test.yaml:3:15: position must be a list of 2 or 3 numbers"},
    {"duplicate key", "objects:\n  - name: A\n    position: [1, 2]\n    position: [3, 4]\n",
     "test.yaml:4:5: the key \"position\" is given twice"},
    {"duplicate field", "objects:\n  - name: A\n    components: {Probe: {count: 1, count: 2}}\n",
     "test.yaml:3:36: the key \"count\" is given twice"},
    {"a range of a hundred million pictures", "objects:\n  - name: A\n    components: {Probe: {pics: \"pics/p{0..99999999}.svg\"}}\n",
     "test.yaml:3:32: the range in \"pics/p{0..99999999}.svg\" must name 1 to 1000 entries"},
    {"a range past any integer", "objects:\n  - name: A\n    components: {Probe: {pics: [\"p{0..99999999999999999999}.svg\"]}}\n",
     "test.yaml:3:33: the range in"},
    {"a backward range", "objects:\n  - name: A\n    components: {Probe: {pics: \"pics/p{9..1}.svg\"}}\n", "must name 1 to 1000"},
    {"NaN position", "objects:\n  - name: A\n    position: [.nan, 0]\n", "test.yaml:3:16: position must be from -100000 to 100000"},
    {"infinite position", "objects:\n  - name: A\n    position: [0, -.inf]\n", "test.yaml:3:19: position must be from"},
    {"a position of 1e308", "objects:\n  - name: A\n    position: [1e308, 0]\n", "test.yaml:3:16: position"},
    {"a position of 2^32", "objects:\n  - name: A\n    position: [4294967296, 0]\n", "test.yaml:3:16: position must be from"},
    {"a two-million-unit size", "objects:\n  - name: A\n    size: [68.42, 2000000]\n", "test.yaml:3:19: size must be from 0 to 2560"},
    {"a negative size", "objects:\n  - name: A\n    size: [-5, 5]\n", "test.yaml:3:12: size must be from 0 to 2560"},
    {"an infinite scale", "objects:\n  - name: A\n    scale: .inf\n", "test.yaml:3:12: scale must be from 0 to 16"},
    {"drawn too large by its parents' scales",
     "objects:\n  - name: A\n    scale: 4\n    children:\n      - name: B\n        scale: 4\n        size: [1000, 10]\n",
     "test.yaml:5:15: \"B\" is drawn 16000 units across, more than 2560"},
    {"a huge text size", "objects:\n  - name: A\n    text: {text: Hi, size: 1e9}\n", "test.yaml:3:28: text size must be from 1 to 512"},
    {"a NaN number field", "objects:\n  - name: A\n    components: {Probe: {delay: .nan}}\n",
     "test.yaml:3:33: delay (number) must be from"},
    {"a list of more than a thousand", "objects:\n  - name: A\n    components: {Probe: {pics: [\"p{0..999}.svg\", \"p{0..9}.svg\"]}}\n",
     "test.yaml:3:32: pics has more than 1000 entries"},
    {"a picture outside the assets", "objects:\n  - name: A\n    image: ../outside.svg\n",
     "test.yaml:3:12: picture path \"../outside.svg\" must stay inside the assets folder"},
    {"a field picture outside the assets", "objects:\n  - name: A\n    components: {Probe: {pic: /etc/x.svg}}\n",
     "test.yaml:3:31: picture path \"/etc/x.svg\" must stay inside"},
    {"music outside the assets", "objects:\n  - name: A\n    music: ../x.wav\n",
     "test.yaml:3:12: sound path \"../x.wav\" must stay inside the assets folder"},
};

TEST_F(SceneLoaderTest, EachFaultGetsItsMessageAndNothingLoads) {
    for (const auto& f : kFaults) {
        // Parses the row's text under the name test.yaml, which begins most of the expected
        // messages.
        auto problems = t.Problems(f.yaml);
        bool found = false;
        std::string all;
        for (const auto& p : problems) {
            // Searches all the problems because a row may have more than one: the row for a
            // missing required field also has a Manager without the PassThrough that a later row
            // is about.
            found = found || p.find(f.message) != std::string::npos;
            all += "\n  " + p;
        }
        EXPECT_TRUE(found) << f.what << ": expected \"" << f.message << "\" among:" << all;
    }
    // Checked after all rows: not one of the refused scenes may leave objects in the world.
    EXPECT_TRUE(t.world->Roots().empty());
}

TEST_F(SceneLoaderTest, FilesThatLieOrBlockAreRefusedWithTheirPlace) {
    // A FIFO in place of an included file or the scene itself would block the load for ever.
    ASSERT_EQ(::mkfifo((t.AssetRoot() + "/scenes/pipe.yaml").c_str(), 0600), 0);
    // The pipe has no writer, so a plain open for reading would wait without end. The loader has
    // to look at the kind of file first, and the reason it gives shows that it did.
    auto problems = t.Problems("objects:\n  - include: pipe.yaml\n");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("test.yaml:2:14: cannot read included file \"pipe.yaml\""), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("not a regular file"), std::string::npos) << problems[0];
    SceneContents contents;
    std::vector<SceneProblem> found;
    // LoadScene takes a scene name and finds scenes/pipe.yaml from it, so this tries the same pipe
    // as the scene itself.
    EXPECT_FALSE(t.loader->LoadScene("pipe", contents, found));

    // A WAV saying 0 channels passes no load (the mixer would divide by it).
    std::string wav = "RIFF" + std::string("\x24\x00\x00\x00", 4) + "WAVEfmt " + std::string("\x10\0\0\0\x01\0\0\0", 8) +
                      std::string("\x40\x1f\0\0\x80\x3e\0\0\x02\0\x10\0", 12) + "data" + std::string("\x02\0\0\0\0\0", 6);
    // The header pieces are built with explicit lengths because they contain zero bytes, at which
    // a plain literal would end. Binary mode keeps the bytes as they are.
    std::ofstream(t.AssetRoot() + "/sounds/mute.wav", std::ios::binary) << wav;
    problems = t.Problems("objects:\n  - name: A\n    music: sounds/mute.wav\n");
    ASSERT_EQ(problems.size(), 1u);
    // Both places are named: the line of the scene that asks for the sound, and the sound file
    // with what is wrong in it.
    EXPECT_EQ(problems[0], "test.yaml:3:12: sound sounds/mute.wav: WAV: 0 channels (1 to 8 expected)");

    // Faults of an included file name that file.
    t.MakeSceneFile("parts/twice.yaml", "objects:\n  - name: A\n    name: B\n");
    problems = t.Problems("objects:\n  - include: parts/twice.yaml\n");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "parts/twice.yaml:3:5: the key \"name\" is given twice");
}

// `{key}` in an include stands for each value of a placement in its order (the house's
// views in board order): one file each, every fault at the include's line.
TEST_F(SceneLoaderTest, AnIncludeOfAPlacementKeyTakesOneFilePerValueInItsOrder) {
    // The third argument lists the values that `{room}` stands for. They are out of alphabetical
    // order on purpose of the check below: sorting them would put Attic first. The lookup finds no
    // position for any key, which does not matter to an include.
    t.loader->AddPlacement("room", [](std::string_view) { return std::optional<Vec2>{}; }, {"Hall", "Attic", "Cellar"});
    for (const char* room : {"Hall", "Attic", "Cellar"})
        t.MakeSceneFile("rooms/" + std::string(room) + ".yaml",
                        "objects: [{name: " + std::string(room) + "}, {name: " + room + "Door}]\n");
    // The include is one entry among House's children, and all the objects of the three files
    // become direct children in its place.
    ASSERT_TRUE(t.Load("objects:\n  - name: House\n    children:\n      - include: rooms/{room}.yaml\n"));
    std::vector<std::string> names;
    for (const auto& child : t.Object("House").Children()) names.push_back(child->Name());
    // Two objects from each file, kept together and in file order, with the files in the order of
    // the value list.
    EXPECT_EQ(names, (std::vector<std::string>{"Hall", "HallDoor", "Attic", "AtticDoor", "Cellar", "CellarDoor"}));

    // `{slot}` is a registered placement but was added without a value list, so it gets the same
    // answer as the unknown `{nowhere}`. The third path never closes its brace.
    for (auto [include, message] : {std::pair{"rooms/{slot}.yaml", "{slot} names no placement that lists its values"},
                                    {"rooms/{nowhere}.yaml", "{nowhere} names no placement that lists its values"},
                                    {"rooms/{room.yaml", "'{' without '}'"}}) {
        auto problems = t.Problems("objects:\n  - include: " + std::string(include) + "\n");
        ASSERT_EQ(problems.size(), 1u) << include;
        EXPECT_EQ(problems[0], "test.yaml:2:14: include path \"" + std::string(include) + "\": " + message) << include;
    }
    // Removes the file of the middle value, so that files before and after it can still be read.
    std::filesystem::remove(t.AssetRoot() + "/scenes/rooms/Attic.yaml");
    auto problems = t.Problems("objects:\n  - include: rooms/{room}.yaml\n");
    // A single problem: the files for Hall and Cellar raise none.
    ASSERT_EQ(problems.size(), 1u);
    // rfind with position 0 tests for a prefix, leaving open the reason that follows. The message
    // names the path after `{room}` was filled in, so the missing file can be told from the
    // others.
    EXPECT_EQ(problems[0].rfind("test.yaml:2:14: cannot read included file \"rooms/Attic.yaml\"", 0), 0u) << problems[0];
}

TEST_F(SceneLoaderTest, AHugeEntryIsRefusedBeforeItIsMatched) {
    // A range pattern over a million digits would recurse the regex engine off the stack.
    std::string digits(1000000, '1');
    // The entry is 1000002 characters long and has no closing brace. The one problem expected is
    // about its length, at the entry's own column 33 and not at the list's.
    auto problems = t.Problems("objects:\n  - name: A\n    components: {Probe: {pics: [\"p{" + digits + "\"]}}\n");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "test.yaml:3:33: more than 1024 characters");
}

TEST_F(SceneLoaderTest, AliasesCannotBlowAFileUp) {
    // Nine levels of ten aliases each would be a billion nodes.
    std::string yaml = "a0: &a0 [x, x, x, x, x, x, x, x, x, x]\n";
    // Each list holds ten aliases of the one before. Expanded, a1 has 100 scalars, a2 has 1000 and
    // a5 a million, so the limit of 200000 nodes is passed well before a9, though the text itself
    // stays short.
    for (int i = 1; i < 10; ++i) {
        std::string prev = "*a" + std::to_string(i - 1);
        yaml += "a" + std::to_string(i) + ": &a" + std::to_string(i) + " [" + prev;
        // Starts at 1 because the first alias was written with the opening bracket; nine more make
        // ten.
        for (int k = 1; k < 10; ++k) yaml += ", " + prev;
        yaml += "]\n";
    }
    yaml += "objects: []\n";
    auto problems = t.Problems(yaml);
    ASSERT_FALSE(problems.empty());
    // The keys a0 to a9 are not scene keys either, so finding the node limit first shows that it
    // is applied ahead of the check for unknown keys.
    EXPECT_NE(problems[0].find("more than 200000 YAML nodes"), std::string::npos) << problems[0];
}

TEST_F(SceneLoaderTest, EveryFaultOfAFileIsReportedAtOnce) {
    // The faults are of different kinds and on different objects: an unknown key on A and an
    // unknown component type on B. Two problems mean that loading went on after the first.
    auto problems = t.Problems("objects:\n  - name: A\n    colour: red\n  - name: B\n    components: {Nope: {}}\n");
    EXPECT_EQ(problems.size(), 2u);
}

TEST_F(SceneLoaderTest, ASceneFileMustNameItsOwnScene) {
    // The `scene` key must agree with the name the file is loaded by. Text given straight to
    // t.Load is free of this rule: it may say Sample, as in the first test, or leave the key out.
    t.MakeSceneFile("Other.yaml", "scene: Wrong\nobjects: []\n");
    SceneContents contents;
    std::vector<SceneProblem> problems;
    EXPECT_FALSE(t.loader->LoadScene("Other", contents, problems));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].message.find("expected \"Other\""), std::string::npos);
    // Loading through the world gives no problem list; the caller gets false and the reason goes
    // to the log.
    EXPECT_FALSE(t.world->LoadSceneNow("Missing"));
    EXPECT_TRUE(t.log.Contains("cannot read scene file"));
}

}  // namespace
}  // namespace hl::test
