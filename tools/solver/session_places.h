#pragma once
// Places a session keeps but no save holds, read only in their own view: the orb box's
// six set places (a ball in one also covers its slot), the valves' marks and the picture
// book's page. Put back to empty and to the new-game pictures whenever their view is not
// shown: the player empties the box with its lever and turns the valves and the pages
// round, so each state reaches the other and back (docs/solver.md).
#include <string>
#include <vector>

#include "game/navigation/move_manager.h"
#include "platform/core/world.h"

namespace solver {

class SessionPlaces {
public:
    /// Records the new game's pictures and the view each place lies in (the world on GameScene).
    explicit SessionPlaces(hl::World& world);
    void Reset(hl::World& world) const;

private:
    struct Picture {
        hl::ObjectRef MoveManager::*object;
        hl::PictureRef picture;
        std::string view;
    };
    std::vector<Picture> pictures_;  ///< the valves and the book
    std::string setPlacesView_;
};

}  // namespace solver
