#pragma once
// Wiring of the game into the engine: its component classes and its scene placements.
namespace hl {
class ComponentRegistry;
class SceneLoader;
}  // namespace hl

/// Registers every component class of the game.
void RegisterGameComponents(hl::ComponentRegistry& registry);
/// Lets scene files place views by identifier (`view: MAE`) from the board table, and
/// include one file per view in board order (`include: game/views/{view}.yaml`).
void AddGamePlacements(hl::SceneLoader& loader);
