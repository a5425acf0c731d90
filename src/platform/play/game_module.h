#pragma once
// A game, as the engine takes it: the few things that are the game's own and not the
// engine's. The game gives one (src/game/game_module.h: `Hearthlight()`); the program,
// the browser build and every user of the play library take it from there, so the setup
// of the game is written once.
//
//   const hl::play::GameModule& game = Hearthlight();
//   hl::play::Game run({game, assetDir});                         // play it from code (game.h)
//   auto made = hl::play::MakeWorld(services, assetDir, registry, game);  // a world on its scenes
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/effect_watch.h"
#include "platform/core/font_roles.h"
#include "platform/scene/scene_loader.h"

namespace hl::play {

/// Adds the placement hooks a game's scenes use (`view: MAE`); may be empty.
using AddPlacements = std::function<void(SceneLoader&)>;

/// What the game calls a control of `world` ("the left sofa"); empty when it has no name.
using ControlNamer = std::function<std::string(const World& world, const GameObject& control)>;

struct GameModule {
    /// The product's name: the window's title, and the per-user folder its progress is
    /// saved in (so it must never change for a shipped game).
    std::string name;
    /// The first word of its progress file (pref_format.h); files under another word are
    /// not its own and are not read, so this too must never change once shipped.
    std::string prefsMagic;
    /// The scene a run opens first.
    std::string startScene;
    /// Registers every component type its scenes name.
    std::function<void(ComponentRegistry&)> registerComponents;
    /// Adds its scene placements; may be empty.
    AddPlacements addPlacements;
    /// The font roles its texts name, each with the font files that can draw it.
    FontSet fonts;
    /// The store key of the player's reduced-motion setting (World::ReducedMotion); empty
    /// when the game has none.
    std::string reducedMotionSetting;
    /// Its drawn answers to actions (platform/core/effect_watch.h), for the program that
    /// draws it; may be empty (none).
    std::function<EffectRules()> effects;
    /// The objects (by name) that keys 1 to 9 and 0 tap, in that order (key_play.h); may
    /// be empty.
    std::vector<std::string> numberKeys;
    /// Makes the namer of its controls from the asset folder, for the label by the
    /// pointer and the keyboard focus; may be empty (no names).
    std::function<ControlNamer(const std::string& assetDir)> controlNames;
    /// The control a new player should be shown now, if any: it pulses once when left
    /// unused a while (platform/sdl/finding_aids.h); may be empty.
    std::function<const GameObject*(const World& world)> toFind;
};

}  // namespace hl::play
