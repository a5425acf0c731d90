// The shipped scenes against the lists of scene_check_lists.txt: every operation is bound
// by a control or listed, every view is drawn or listed, the lists only name what is still
// so (a bound operation or a drawn view must leave its list), and every control a player
// must reach can be reached. The lock pieces of a drawn view start as their lock says.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/locks/button_pass_manager.h"
#include "game/navigation/move_manager.h"
#include "game/navigation/view_board.h"
#include "platform/scene/scene_check.h"
#include "scenes/scene_check_lists.h"
#include "scenes/shipped_world.h"

namespace hl::test {
namespace {

const Rect kCanvas{0, 0, kCanvasWidth, kCanvasHeight};

const SceneCheckLists& Lists() {
    static const SceneCheckLists lists = SceneCheckLists::Read(SourceDir() + "/tests/scenes/scene_check_lists.txt");
    return lists;
}

/// A view is drawn once its file has dropped the placeholder label.
bool Drawn(World& world, std::string_view view) {
    GameObject* object = world.Find("View_" + std::string(view));
    return object && !object->FindChildPath("ViewLabel_" + std::string(view));
}

class SceneCheck : public ::testing::Test {
protected:
    /// Checks every shown control under `within` against `area`; "PLACE Object" entries of
    /// the exceptions waive one, and each waiver used is remembered.
    void ExpectReachable(const std::string& place, const GameObject* within, Rect area) {
        for (const ControlReach& r : ReachOfControls(*w.world, within, area)) {
            std::string key = place + " " + r.object->Name();
            if (Lists().reachExceptions.count(key)) {
                waived.insert(key);
                continue;
            }
            EXPECT_TRUE(r.Reachable()) << place << ": the control \"" << r.object->Name() << "\": " << r.Problem()
                                       << " (reach it, or list \"" << key << " <reason>\" under [reach exceptions])";
        }
    }
    ShippedWorld w;
    std::set<std::string> waived;
};

TEST(SceneCheckLists, EveryLineIsAnEntry) {
    for (const auto& p : Lists().problems) ADD_FAILURE() << p;
    for (const auto& [op, view] : Lists().undrawnOperations)
        EXPECT_TRUE(BoardPosition(view)) << op << " is listed under \"" << view << "\", which is no view";
    for (const auto& view : Lists().undrawnViews) EXPECT_TRUE(BoardPosition(view)) << view << " is no view";
}

TEST_F(SceneCheck, EveryOperationIsBoundOrListed) {
    std::set<std::string> bound;
    for (const char* scene : {"TitleScene", "GameScene"}) {
        ASSERT_TRUE(w.world->LoadSceneNow(scene));
        auto more = BoundOperations(w.world->Roots());
        bound.insert(more.begin(), more.end());
    }
    const auto& lists = Lists();
    for (const std::string& op : AllOperations(w.registry)) {
        bool onPurpose = lists.unboundOnPurpose.count(op), undrawn = lists.undrawnOperations.count(op);
        if (bound.count(op)) {
            EXPECT_FALSE(onPurpose) << op << " is bound now: remove it from [unbound on purpose]";
            EXPECT_FALSE(undrawn) << op << " is bound now: remove it from [undrawn operations]";
        } else {
            EXPECT_TRUE(onPurpose || undrawn) << op << " is bound by no control and on no list";
        }
        EXPECT_FALSE(onPurpose && undrawn) << op << " is on both lists";
    }
    auto all = AllOperations(w.registry);
    for (const auto& [op, why] : lists.unboundOnPurpose) EXPECT_TRUE(all.count(op)) << op << " is no operation";
    for (const auto& [op, view] : lists.undrawnOperations) EXPECT_TRUE(all.count(op)) << op << " is no operation";
}

TEST_F(SceneCheck, EveryViewIsDrawnOrListed) {
    ASSERT_TRUE(w.world->LoadSceneNow("GameScene"));
    for (std::string_view view : AllViews()) {
        bool listed = Lists().undrawnViews.count(std::string(view));
        if (Drawn(*w.world, view)) EXPECT_FALSE(listed) << view << " is drawn now: remove it from [undrawn views]";
        else EXPECT_TRUE(listed) << view << " still shows its placeholder but is not on [undrawn views]";
    }
}

TEST_F(SceneCheck, EveryControlAPlayerMustReachCanBeReached) {
    ASSERT_TRUE(w.world->LoadSceneNow("TitleScene"));
    w.Frames(3 * 60);  // the cover lifts after 2.5 s
    ExpectReachable("TitleScene", nullptr, kCanvas);

    ASSERT_TRUE(w.world->LoadSceneNow("GameScene"));
    w.Frames(1);
    // The frame's controls, on the first view.
    GameObject* board = w.world->Find("ViewBoard");
    ASSERT_NE(board, nullptr);
    for (const ControlReach& r : ReachOfControls(*w.world, nullptr, kCanvas)) {
        bool inHouse = false;
        for (const GameObject* p = r.object; p && !inHouse; p = p->Parent()) inHouse = p == board;
        if (inHouse || r.rect.Intersect(kCanvas).Empty()) continue;  // the house's own, or parked off screen
        std::string key = "frame " + r.object->Name();
        if (Lists().reachExceptions.count(key)) {
            waived.insert(key);
            continue;
        }
        EXPECT_TRUE(r.Reachable()) << "frame: the control \"" << r.object->Name() << "\": " << r.Problem();
    }
    // Each drawn view's own controls, with the view shown.
    auto& move = *w.world->Find("MoveManager")->GetComponent<MoveManager>();
    Rect window = ShownRect(*w.world, "ViewWindow");
    for (std::string_view view : AllViews()) {
        if (!Drawn(*w.world, view)) continue;
        move.wallNo = std::string(view);
        move.Display();
        w.Frames(1);
        ExpectReachable(std::string(view), w.world->Find("View_" + std::string(view)), window);
    }
    // An exception waits for its view while that is undrawn; after that it must be needed.
    for (const auto& [key, why] : Lists().reachExceptions) {
        std::string place = key.substr(0, key.find(' '));
        if (BoardPosition(place) && !Drawn(*w.world, place)) continue;
        EXPECT_TRUE(waived.count(key)) << key << " is listed under [reach exceptions] but is reachable or gone: remove it";
    }
}

/// The view an object lies in, or "" while it waits outside every view.
std::string ViewOf(const GameObject* o) {
    for (; o; o = o->Parent())
        if (o->Name().starts_with("View_")) return o->Name().substr(5);
    return "";
}

/// Every lock piece of a drawn view that does not start as its lock says, in words.
std::vector<std::string> LockPieceProblems(World& world) {
    std::vector<std::string> out;
    const auto& bp = *world.Find("ButtonPassManager")->GetComponent<ButtonPassManager>();
    auto drawn = [&](const GameObject* o) {
        std::string view = ViewOf(o);
        return !view.empty() && Drawn(world, view);
    };
    auto startsInCycle = [&](const GameObject* face, const std::vector<PictureRef>& cycle, size_t turning,
                             const std::string& what) {
        if (!face || !drawn(face)) return;
        bool inCycle = false;
        for (size_t i = 0; i < std::min(turning, cycle.size()); ++i)
            inCycle = inCycle || (face->image && face->image->picture == cycle[i]);
        if (!inCycle)
            out.push_back(what + " \"" + face->Name() + "\" in " + ViewOf(face) +
                          " must start on a picture of its cycle, or it never turns");
    };
    for (const auto& lock : ButtonPassManager::DialLock::kAll)
        for (size_t d = 0; d < lock.dialCount; ++d)
            startsInCycle((bp.*lock.dials)[d].get(), bp.*lock.cycles[d], lock.cycle, "the dial");
    for (auto [panel, pictures] : {std::pair{&ButtonPassManager::Button1_Go, &ButtonPassManager::Button1_Sp},
                                   {&ButtonPassManager::Button2_Go, &ButtonPassManager::Button2_Sp},
                                   {&ButtonPassManager::Button3_Go, &ButtonPassManager::Button3_Sp}})
        startsInCycle((bp.*panel).get(), bp.*pictures, (bp.*pictures).size(), "the code panel");

    // Flames and lit lamps show exactly while their state is 1; key flashes start dark.
    auto startsShown = [&](const std::vector<ObjectRef>& pieces, const std::vector<int32_t>* states, const char* what) {
        for (size_t i = 0; i < pieces.size(); ++i) {
            const GameObject* piece = pieces[i].get();
            if (!piece || !drawn(piece)) continue;
            bool lit = states && i < states->size() && (*states)[i] == 1;
            if (piece->ActiveSelf() != lit)
                out.push_back(std::string(what) + " \"" + piece->Name() + "\" in " + ViewOf(piece) + " must start " +
                              (lit ? "shown" : "hidden"));
        }
    };
    startsShown(bp.Candle_Go, &bp.Candle_In, "the candle flame");
    startsShown(bp.Tentou1_Go, &bp.Tentou1_In, "the lamp");
    startsShown(bp.Tentou2_Go, &bp.Tentou2_In, "the lamp");
    startsShown(bp.Tentou3_Go, &bp.Tentou3_In, "the lamp");
    startsShown(bp.Tentou4_Go, &bp.Tentou4_In, "the lamp");
    for (const auto* flashes : {&bp.Tika1_Go, &bp.Tika2_Go, &bp.Tika3_Go, &bp.Tika4_Go})
        startsShown(*flashes, nullptr, "the key flash");

    // An opening counts a state lock solved while its pieces show the answer, so a drawn
    // one starting there would open its container untouched.
    auto startsOffAnswer = [&](const GameObject* piece, int32_t MoveManager::*guard, const char* field) {
        if (piece && drawn(piece) && bp.StateLockShowsAnswer(guard))
            out.push_back(std::string("the lock \"") + field + "\" in " + ViewOf(piece) +
                          " must not start on its answer, or its container opens untouched");
    };
    for (const auto& lock : ButtonPassManager::DialLock::kAll)
        startsOffAnswer((bp.*lock.dials)[0].get(), lock.guard, lock.dialsField);
    for (const auto& panel : ButtonPassManager::LampPanel::kToggle)
        startsOffAnswer((bp.*panel.lamps)[0].get(), panel.guard, panel.lampsField);
    return out;
}

TEST_F(SceneCheck, LockPiecesOfDrawnViewsStartAsTheirLockSays) {
    ASSERT_TRUE(w.world->LoadSceneNow("GameScene"));
    for (const auto& p : LockPieceProblems(*w.world)) ADD_FAILURE() << p;
}

// The rule itself, on a copy of the house where one view is drawn with a dial face that has
// no picture and a candle flame left shown (pieces of locks the house leaves out, so they
// stay in HouseParts however far the drawing has come): both are named; in HouseParts
// neither is.
TEST(SceneCheckRules, ALockPieceMovedIntoADrawnViewMustStartAsItsLockSays) {
    namespace fs = std::filesystem;
    TestWorld copy;
    fs::copy(SourceDir() + "/assets", copy.AssetRoot(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const std::string game = copy.AssetRoot() + "/scenes/game";
    std::ifstream in(game + "/house.yaml");
    std::string house((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // Each piece's entry moves as written, from HouseParts' children to the view's.
    std::string plant = "objects:\n  - name: View_PLANT\n    view: PLANT\n    children:\n";
    for (const char* piece : {"LockChange3_0", "LockCandle_0"}) {
        std::string entry = std::string("      - name: ") + piece + "\n        size: [80, 80]\n";
        ASSERT_NE(house.find(entry), std::string::npos) << piece;
        house.erase(house.find(entry), entry.size());
        plant += entry;
    }
    std::ofstream(game + "/house.yaml") << house;
    std::ofstream(game + "/views/PLANT.yaml") << plant;
    ASSERT_TRUE(copy.world->LoadSceneNow("GameScene"));
    EXPECT_EQ(LockPieceProblems(*copy.world),
              (std::vector<std::string>{
                  "the dial \"LockChange3_0\" in PLANT must start on a picture of its cycle, or it never turns",
                  "the candle flame \"LockCandle_0\" in PLANT must start hidden"}));
}

}  // namespace
}  // namespace hl::test
