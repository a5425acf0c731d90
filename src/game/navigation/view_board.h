#pragma once
// The view board: every view of the house, where it lies on the board by the grid rule
// (700 across per column, rows 0, 716, 1316, ... down) and where back leads from it.
// The board table in view_board.cpp is the one place a view is named: the house's scene
// includes one file per view in board order (`include: game/views/{view}.yaml`).
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"

/// The view a new game and a continue show first.
inline constexpr std::string_view kFirstView = "MAE";

/// The board position (x, y) at which `view` shows, or nothing for an identifier not on
/// the board (compared exactly: case and blanks count).
std::optional<hl::Vec2> BoardPosition(std::string_view view);

/// Every view identifier, row by row in board order.
const std::vector<std::string_view>& AllViews();

/// The view that back leads to from `view`, or nothing for a view back does not map
/// ("BERANDA" and "TOUUE", left by a transition, and "UE", which has no parent) and for
/// an identifier not on the board.
std::optional<std::string_view> BackParent(std::string_view view);
