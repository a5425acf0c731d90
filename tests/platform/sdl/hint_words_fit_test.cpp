// Every line the hint panel can show fits its box at the box's width, measured with the
// text renderer the game draws with, on a 720 x 1280 screen and on a 1080 x 1920 one, at
// the normal text size and at the large one (its words 1.35x, tiers 2 and 3 in the large
// box).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/game_module.h"
#include "game/hints/hint_book.h"
#include "game/hints/hint_check.h"
#include "game/menu/settings_panel.h"
#include "game/names/names_check.h"
#include "platform/play/game.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/headless_frame.h"

namespace hl::test {
namespace {

// Collects the texts of four hint objects from the hint book and the loaded scene, then renders
// each one to a surface and compares its width and height with the box in pixels. A Box pairs a
// scene object's name with its texts, and its flag marks the objects measured against HintLargeBox
// when the text is large. The lists must be filled before the measuring loop, which works on
// copies of them.
struct Box {
    const char* object;
    std::vector<std::string> texts;
    bool takesTheLargeBox = false;
};

TEST(HintWordsFit, EveryTierFitsItsBoxAtBothScreenSizes) {
    play::Game game({Hearthlight(), SourceDir() + "/assets"});
    ASSERT_TRUE(game.world().LoadSceneNow("GameScene"));
    std::vector<std::string> problems;
    const hints::HintNames names = hints::SceneNames(game.world());
    auto book = hints::HintBook::Read(SourceDir() + "/assets", ItemNames(game.world()), problems, &names);
    ASSERT_EQ(problems, std::vector<std::string>{});

    Box where{"HintWhere", {std::string(hints::kNoHint), book->Words().carried}}, what{"HintWhat", {}, true},
        how{"HintHow", {}, true}, offer{"HintOfferText", {}};
    // The offer's words come from the scene object itself, not from the book.
    offer.texts.push_back(game.world().Find("HintOfferText")->text->text);
    for (const auto& [area, line] : book->Words().areas) where.texts.push_back(line);
    for (const auto& [key, w] : book->Words().milestones) {
        what.texts.push_back(w.what);
        how.texts.push_back(w.how);
    }
    // A milestone in the table without words would otherwise go unmeasured and the test would
    // still pass.
    ASSERT_EQ(what.texts.size(), book->Table().Milestones().size());

    SdlLibraries libraries;
    sdl::TextCache text(nullptr, sdl::FontTable::Find(Hearthlight().fonts, {}));
    const GameObject* large = game.world().Find("HintLargeBox");
    ASSERT_TRUE(large && large->size);
    for (bool largeText : {false, true})
        for (float scale : {1.0f, 1.5f})
            for (const Box& box : {where, what, how, offer}) {
                const GameObject* o = game.world().Find(box.object);
                ASSERT_TRUE(o && o->text && o->size) << box.object;
                // At the large size the where and offer texts grow too, but must still fit their
                // own boxes.
                const Vec2 size = largeText && box.takesTheLargeBox ? *large->size : *o->size;
                // Cut down to whole pixels, so the limit is never above the real box: 101 units at
                // 1.5 give 151, not 152. The width is also where lines wrap.
                const int wrap = static_cast<int>(size.x * scale), height = static_cast<int>(size.y * scale);
                // A size of 30 at 1.5x with large text is 30 * 1.5 * 1.35 = 60.75, rendered at 61.
                const float textSize = o->text->size * scale * (largeText ? SettingsPanel::kLargeTextScale : 1);
                const std::string at = std::string(box.object) + (largeText ? " (large text)" : "") + " at " +
                                       std::to_string(scale) + "x";
                for (const std::string& words : box.texts) {
                    SDL_Surface* s = text.RenderSurface(words, o->text->font, static_cast<int>(std::lround(textSize)),
                                                        wrap, o->text->align);
                    ASSERT_NE(s, nullptr) << words;
                    EXPECT_LE(s->h, height) << at << " overflows: " << words;
                    EXPECT_LE(s->w, wrap) << at << ": a word wider than the box: " << words;
                    SDL_FreeSurface(s);
                }
            }
}

}  // namespace
}  // namespace hl::test
