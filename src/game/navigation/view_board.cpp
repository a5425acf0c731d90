/*
 * Turns a view identifier into the offset the board must take to show that view. One table holds
 * the data by its order: the row gives y and the place within the row gives x. BoardPosition
 * searches this table and AllViews flattens it, so the two agree. Inserting or removing an
 * identifier shifts every later view in its row.
 */
#include "game/navigation/view_board.h"

#include <array>
#include <vector>

namespace {

struct BoardRow {
    float y;
    std::vector<std::string_view> views;  // column 1 onward
};

// Row 1 lies 716 below row 0; each further row 600 below the one above.
const std::array<BoardRow, 6> kBoardRows{{
    {0, {"MAE", "USIRO", "SOFA1", "SOFA2", "PREZENT1", "PREZENT2", "PREZENT3", "PREZENT4", "KABETANA", "PREZENTPASS",
         "PREZENTPASSUP", "PREZENTPASSOPEN", "DANRO", "SOFASITA1", "SOFASITA2"}},
    {716, {"TUKUE", "BOOK", "BOOKOPEN", "BOOKUP1", "BOOKUP2", "NIDAN", "NIDANSITAPASS", "NIDANSITAOPEN", "CAP",
           "CAPPASS", "CAPPASSUP", "CAPPASSOPEN", "NAIHU", "TUKUE2", "TAWA", "NIKU1", "NIKU2", "SUZIPASS",
           "SUZIPASSUP", "SUZIPASSOPEN"}},
    {1316, {"TAWAPASS", "TAWAPASSUP", "TAWAPASSOPEN", "BERANDA", "HANDLE1", "HANDLE2", "SUZI", "SOTONIDAN",
            "SOTONIDANUEPASS", "SOTONIDANUEOPEN", "HIDARI", "SOTOTUKUE", "SOUTI1", "SOUTI2", "SOUTI3", "CANDLE",
            "CANDLEPASS", "CANDLEPASSUP", "CANDLEPASSOPEN", "HANDLEPASS"}},
    {1916, {"SOTONIDANSITAPASS", "SOTONIDANSITAOPEN", "OKEMARU", "KIBAKO", "KIBAKOUP", "DARUMA", "HINT", "KORI", "UE",
            "CANDLEUP", "UETUKUE", "HOUSE", "HOUSEOPEN", "HOUSEOPEN2", "SANTAPASS", "SANTAPASSOPEN", "ENTOTU",
            "BENTI", "BENTINEZI", "BENTINEZIOPEN"}},
    {2516, {"CAKE", "CAKEOPEN", "SOUTI3OPEN", "CAKEPASS", "CAKEPASSUP", "CAKEPASSOPEN", "ORBPASS", "ORBPASSOPEN",
            "RISU", "ROPE", "TOU", "TOUUP", "TOUUE", "RISUPASS", "RISUPASSOPEN"}},
    {3116, {"PREOPEN", "PREOPEN2", "TOBIRA1", "TOBIRA2", "EMERARU", "PLANT", "PHOTO"}},
}};

constexpr float kColumnWidth = 700;

}  // namespace

std::optional<hl::Vec2> BoardPosition(std::string_view view) {
    for (const BoardRow& row : kBoardRows) {
        // Columns count from 1, so no view gets x 0: "MAE" gives (-700, 0) and "BOOKOPEN", third
        // in row 1, gives (-2100, 716). The x is negative because the board slides left to bring a
        // column further right into place.
        int column = 1;
        for (std::string_view id : row.views) {
            if (id == view) return hl::Vec2{-kColumnWidth * static_cast<float>(column), row.y};
            ++column;
        }
    }
    return std::nullopt;
}

const std::vector<std::string_view>& AllViews() {
    // The list is built once, on the first call, and then shared, so the returned reference stays
    // valid for later callers.
    static const std::vector<std::string_view> views = [] {
        std::vector<std::string_view> all;
        for (const BoardRow& row : kBoardRows) all.insert(all.end(), row.views.begin(), row.views.end());
        return all;
    }();
    return views;
}
