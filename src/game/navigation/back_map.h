#pragma once
// The back map: the parent of each view, where the back control leads.
#include <optional>
#include <string_view>

/// The view that back leads to from `view`, or nothing for the three views back does not
/// map ("BERANDA" and "TOUUE", left by a transition, and "UE", which has no parent).
std::optional<std::string_view> BackParent(std::string_view view);
