#pragma once
// The view board: where each of the house's 97 views lies on the board, by the grid rule
// (700 across per column, rows 0, 716, 1316, ... down).
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"

/// The board position (x, y) at which `view` shows, or nothing for an identifier not on
/// the board (compared exactly: case and blanks count).
std::optional<hl::Vec2> BoardPosition(std::string_view view);

/// Every view identifier, row by row in board order.
const std::vector<std::string_view>& AllViews();
