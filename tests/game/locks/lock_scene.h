#pragma once
// A game scene with every lock of ButtonPassManager on the canvas: one key per tap
// operation, named after the operation it runs, the dials (each its own key) showing
// entry 0 of their cycle, the code panels idle, and a key per opening. The picture
// arrays are generated as p/<field>_<role>.svg, the dials' cycles in the order of their art.
#include <string>
#include <utility>
#include <vector>

#include "game/locks/button_pass_manager.h"
#include "game/navigation/move_manager.h"
#include "support/test_world.h"

namespace hl::test {

/// The role of entry `i` of a generated picture array: the dials' pictures in the order the
/// house's art gives them, the interim pips by two-digit number, anything else by index.
inline std::string PictureRoleAt(const std::string& field, int i) {
    auto from = [&](std::initializer_list<const char*> roles) {
        return static_cast<size_t>(i) < roles.size() ? std::string(roles.begin()[i]) : std::to_string(i);
    };
    if (field == "Change1_Sp") return from({"star", "bell", "tree", "stocking"});
    if (field.starts_with("Iroiro1_")) return from({"red", "green", "blue", "yellow"});
    if (field.starts_with("Iroiro2_")) return from({"white", "green", "red", "gold"});
    if (field.starts_with("Change") && field != "Change2_Sp") return (i < 10 ? "0" : "") + std::to_string(i);
    if (field.starts_with("Iroiro3_")) return (i < 10 ? "0" : "") + std::to_string(i);
    return std::to_string(i);
}

inline std::string PicturePath(const std::string& field, int i) {
    return "p/" + field + "_" + PictureRoleAt(field, i) + ".svg";
}

/// The generated picture `i` of a picture array.
inline PictureRef Pic(TestWorld& t, const std::string& field, int i) {
    return t.world->Pictures().Get(PicturePath(field, i));
}

/// The picture an object's image shows.
inline PictureRef Shown(TestWorld& t, const std::string& object) { return t.Object(object).image->picture; }

inline std::vector<std::string> Numbered(const std::string& stem, int n) {
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i) out.push_back(stem + std::to_string(i));
    return out;
}

struct DialScene {
    std::string go;                  // dial array field
    std::vector<std::string> cycles;  // picture array field of each dial
    std::vector<std::string> taps;    // tap operation of each dial
    int pictures;                     // entries generated for each picture array
};

inline const std::vector<DialScene>& SceneDials() {
    static const std::vector<DialScene> dials = {
        {"Change1_Go", {"Change1_Sp", "Change1_Sp", "Change1_Sp", "Change1_Sp"}, Numbered("APush_Change1_", 4), 6},
        {"Change2_Go", {"Change2_Sp", "Change2_Sp", "Change2_Sp", "Change2_Sp"}, Numbered("APush_Change2_", 4), 10},
        {"Change3_Go", {"Change3_Sp", "Change3_Sp", "Change3_Sp", "Change3_Sp"}, Numbered("Push_Change3_", 4), 6},
        {"Change4_Go", {"Change4_Sp", "Change4_Sp", "Change4_Sp", "Change4_Sp"}, Numbered("Push_Change4_", 4), 6},
        {"Change5_Go", {"Change5_Sp", "Change5_Sp", "Change5_Sp", "Change5_Sp"}, Numbered("Push_Change5_", 4), 6},
        {"Iroiro1_Go", {"Iroiro1_1_Sp", "Iroiro1_2_Sp", "Iroiro1_3_Sp"}, Numbered("APush_Iroiro1_", 3), 4},
        {"Iroiro2_Go", {"Iroiro2_1_Sp", "Iroiro2_2_Sp", "Iroiro2_3_Sp"}, Numbered("APush_Iroiro2_", 3), 4},
        {"Iroiro3_Go", {"Iroiro3_1_Sp", "Iroiro3_2_Sp", "Iroiro3_3_Sp", "Iroiro3_4_Sp"}, Numbered("Push_Iroiro3_", 4),
         6},
    };
    return dials;
}

/// The scene text; writes the pictures it names.
inline std::string LockScene(TestWorld& t) {
    std::string fields, objects;
    int slot = 0;
    auto key = [&](const std::string& name, const std::string& binding, const std::string& image) {
        int x = -315 + 70 * (slot % 10), y = 560 - 70 * (slot / 10);
        ++slot;
        objects += "  - name: " + name + "\n    position: [" + std::to_string(x) + ", " + std::to_string(y) +
                   "]\n    size: [60, 60]\n    tap: [" + binding + "]\n";
        if (!image.empty()) objects += "    image: " + image + "\n";
    };
    auto pictures = [&](const std::string& field, int n) {
        std::string list;
        for (int i = 0; i < n; ++i) {
            t.MakePicture(PicturePath(field, i), 60, 60);
            list += (i ? ", " : "") + PicturePath(field, i);
        }
        fields += "        " + field + ": [" + list + "]\n";
    };

    for (const DialScene& lock : SceneDials()) {
        std::string list;
        for (size_t d = 0; d < lock.taps.size(); ++d) {
            key(lock.taps[d], "ButtonPassManager." + lock.taps[d], PicturePath(lock.cycles[d], 0));
            list += (d ? ", " : "") + lock.taps[d];
        }
        fields += "        " + lock.go + ": [" + list + "]\n";
        for (size_t d = 0; d < lock.cycles.size(); ++d)
            if (d == 0 || lock.cycles[d] != lock.cycles[0]) pictures(lock.cycles[d], lock.pictures);
    }
    // The santa box's dials and the squirrel box's wheels as wider views see them, off the
    // canvas, starting as the close-up's.
    for (std::string lock : {"Iroiro1", "Iroiro2"}) {
        std::string wide;
        for (int d = 0; d < 3; ++d) {
            std::string name = lock + "Hiki_" + std::to_string(d);
            wide += (d ? ", " : "") + name;
            objects += "  - name: " + name + "\n    position: [9000, 9000]\n    image: " +
                       PicturePath(lock + "_" + std::to_string(d + 1) + "_Sp", 0) + "\n";
        }
        fields += "        " + lock + "Hiki_Go: [" + wide + "]\n";
    }
    std::vector<std::string> ops = Numbered("Push_Candle_", 6);
    for (const auto& group : {Numbered("APush_Tentou1_", 5), Numbered("APush_Tentou2_", 4),
                              Numbered("APush_Tentou3_", 6), Numbered("Push_Tentou4_", 6), Numbered("APush_Tika1_", 3),
                              Numbered("Push_Tika2_", 6), Numbered("Push_Tika3_", 6), Numbered("Push_Tika4_", 6),
                              std::vector<std::string>{"AButton1_1", "AButtonPass1_2", "ButtonPass2_1", "ButtonPass2_2"},
                              Numbered("AButtonPass3_", 3)})
        ops.insert(ops.end(), group.begin(), group.end());
    for (const std::string& op : ops) key(op, "ButtonPassManager." + op, "");
    for (const std::string& op : Numbered("AButton_Pass_Open", 12)) key(op, "MoveManager." + op, "");

    // Flames, lit lamps and key flashes start hidden, off the canvas.
    for (auto [field, n] : {std::pair{"Candle_Go", 6}, {"Tentou1_Go", 5}, {"Tentou1Hiki_Go", 5}, {"Tentou2_Go", 4},
                            {"Tentou3_Go", 6}, {"Tentou3Hiki_Go", 6}, {"Tentou4_Go", 6}, {"Tika1_Go", 3},
                            {"Tika2_Go", 6}, {"Tika3_Go", 6}, {"Tika4_Go", 6}}) {
        std::string list;
        for (int i = 0; i < n; ++i) {
            std::string name = std::string(field) + "_" + std::to_string(i);
            list += (i ? ", " : "") + name;
            objects += "  - name: " + name + "\n    position: [9000, 9000]\n    active: false\n";
        }
        fields += "        " + std::string(field) + ": [" + list + "]\n";
    }
    for (int p = 1; p <= 3; ++p) {
        std::string field = "Button" + std::to_string(p) + "_Sp";
        pictures(field, p == 3 ? 4 : 3);
        fields += "        Button" + std::to_string(p) + "_Go: CodePanel" + std::to_string(p) + "\n";
        objects += "  - name: CodePanel" + std::to_string(p) + "\n    position: [" + std::to_string(-200 + 200 * (p - 1)) +
                   ", -450]\n    image: " + PicturePath(field, 0) + "\n";
    }
    return "objects:\n"
           "  - name: MoveManager\n    components: {MoveManager: {}}\n"
           "  - name: ItemManager\n    components: {ItemManager: {}}\n"
           "  - name: AdmobReward\n    components: {AdmobReward: {}}\n"
           "  - name: ButtonPassManager\n    components:\n      ButtonPassManager:\n" +
           fields + objects;
}

/// Loads the lock scene and runs its first frame (the scene starts), forgetting its sounds.
inline bool StartLockScene(TestWorld& t) {
    if (!t.LoadGame(LockScene(t))) return false;
    t.Frames(1);
    t.sound.played.clear();
    return true;
}

/// Taps each key in turn, `gap` seconds apart (the first tap's frame included).
inline void TapAll(TestWorld& t, const std::vector<std::string>& keys, double gap = 0) {
    for (const std::string& k : keys) {
        t.Tap(k);
        if (gap > 0) t.Advance(gap);
    }
}

}  // namespace hl::test
