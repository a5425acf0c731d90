/*
 * Answers where a view lies on the board and where back leads from it, both from one constant
 * table. The first lookup turns the table into a list of placed views that is kept for the rest of
 * the run, and BoardPosition and BackParent search that list. MoveManager::Display moves the board
 * by the position, while the back control and TurnSign follow the parent. Table order is data:
 * inserting a view shifts each later view of its row one column on.
 */
#include "game/navigation/view_board.h"

namespace {

struct BoardView {
    int row;                // the board row, 0 at the top
    std::string_view id;    // the view's identifier
    // Must be an id from this table: ShowView would store an unknown name in wallNo while Display
    // left the board where it was. Two views naming each other, as MAE and USIRO do, count as a
    // turn in TurnSign::TurnsAt.
    std::string_view back;  // where back leads from it; "" where back does not map it
};

// Every view in board order: each row's views from column 1 on (a view's column counts
// the views of its row above it). Back does not map "BERANDA" and "TOUUE" (left by a
// transition) nor "UE" (no parent).
const BoardView kBoard[] = {
    {0, "MAE", "USIRO"},
    {0, "USIRO", "MAE"},
    {0, "SOFA1", "MAE"},
    {0, "SOFA2", "MAE"},
    {0, "PREZENT1", "SOFA1"},
    {0, "PREZENT2", "SOFA1"},
    {0, "PREZENT3", "SOFA1"},
    {0, "PREZENT4", "SOFA2"},
    {0, "KABETANA", "USIRO"},
    {0, "PREZENTPASS", "KABETANA"},
    {0, "PREZENTPASSUP", "PREZENTPASS"},
    {0, "PREZENTPASSOPEN", "KABETANA"},
    {0, "DANRO", "MAE"},
    {0, "SOFASITA1", "SOFA1"},
    {0, "SOFASITA2", "SOFA2"},

    {1, "TUKUE", "MAE"},
    {1, "BOOK", "TUKUE"},
    {1, "BOOKOPEN", "TUKUE"},
    {1, "BOOKUP1", "BOOKOPEN"},
    {1, "BOOKUP2", "BOOKOPEN"},
    {1, "NIDAN", "MAE"},
    {1, "NIDANSITAPASS", "NIDAN"},
    {1, "NIDANSITAOPEN", "NIDAN"},
    {1, "CAP", "DANRO"},
    {1, "CAPPASS", "NIDANSITAOPEN"},
    {1, "CAPPASSUP", "CAPPASS"},
    {1, "CAPPASSOPEN", "NIDANSITAOPEN"},
    {1, "NAIHU", "NIDANSITAOPEN"},
    {1, "TUKUE2", "USIRO"},
    {1, "TAWA", "TUKUE2"},
    {1, "NIKU1", "TUKUE2"},
    {1, "NIKU2", "TUKUE2"},
    {1, "SUZIPASS", "KABETANA"},
    {1, "SUZIPASSUP", "SUZIPASS"},
    {1, "SUZIPASSOPEN", "KABETANA"},

    {2, "TAWAPASS", "TUKUE"},
    {2, "TAWAPASSUP", "TAWAPASS"},
    {2, "TAWAPASSOPEN", "TUKUE"},
    {2, "BERANDA", ""},
    {2, "HANDLE1", "BERANDA"},
    {2, "HANDLE2", "BERANDA"},
    {2, "SUZI", "HANDLE2"},
    {2, "SOTONIDAN", "HIDARI"},
    {2, "SOTONIDANUEPASS", "SOTONIDAN"},
    {2, "SOTONIDANUEOPEN", "SOTONIDAN"},
    {2, "HIDARI", "BERANDA"},
    {2, "SOTOTUKUE", "BERANDA"},
    {2, "SOUTI1", "SOTOTUKUE"},
    {2, "SOUTI2", "SOUTI1"},
    {2, "SOUTI3", "SOUTI1"},
    {2, "CANDLE", "SOTONIDAN"},
    {2, "CANDLEPASS", "SOTOTUKUE"},
    {2, "CANDLEPASSUP", "CANDLEPASS"},
    {2, "CANDLEPASSOPEN", "SOTOTUKUE"},
    {2, "HANDLEPASS", "HANDLE1"},

    {3, "SOTONIDANSITAPASS", "SOTONIDAN"},
    {3, "SOTONIDANSITAOPEN", "SOTONIDAN"},
    {3, "OKEMARU", "BERANDA"},
    {3, "KIBAKO", "HIDARI"},
    {3, "KIBAKOUP", "KIBAKO"},
    {3, "DARUMA", "KIBAKO"},
    {3, "HINT", "KIBAKO"},
    {3, "KORI", "DANRO"},
    {3, "UE", ""},
    {3, "CANDLEUP", "SOTONIDAN"},
    {3, "UETUKUE", "UE"},
    {3, "HOUSE", "UETUKUE"},
    {3, "HOUSEOPEN", "HOUSE"},
    {3, "HOUSEOPEN2", "HOUSE"},
    {3, "SANTAPASS", "UETUKUE"},
    {3, "SANTAPASSOPEN", "UETUKUE"},
    {3, "ENTOTU", "UE"},
    {3, "BENTI", "UE"},
    {3, "BENTINEZI", "BENTI"},
    {3, "BENTINEZIOPEN", "BENTI"},

    {4, "CAKE", "SOTOTUKUE"},
    {4, "CAKEOPEN", "SOTOTUKUE"},
    {4, "SOUTI3OPEN", "SOUTI1"},
    {4, "CAKEPASS", "BENTI"},
    {4, "CAKEPASSUP", "CAKEPASS"},
    {4, "CAKEPASSOPEN", "BENTI"},
    {4, "ORBPASS", "BENTI"},
    {4, "ORBPASSOPEN", "BENTI"},
    {4, "RISU", "BERANDA"},
    {4, "ROPE", "OKEMARU"},
    {4, "TOU", "UE"},
    {4, "TOUUP", "TOU"},
    {4, "TOUUE", ""},
    {4, "RISUPASS", "NIDAN"},
    {4, "RISUPASSOPEN", "NIDAN"},

    {5, "PREOPEN", "SOFA2"},
    {5, "PREOPEN2", "SOFA2"},
    {5, "TOBIRA1", "MAE"},
    {5, "TOBIRA2", "MAE"},
    {5, "EMERARU", "TOBIRA1"},
    {5, "PLANT", "MAE"},
    {5, "PHOTO", "KIBAKO"},
};

// Positions are those of the board, not of the view: x is negative because the board slides left
// to bring a further column into sight.
constexpr float kColumnWidth = 700;
constexpr float kFirstRowGap = 716;  // row 1 lies 716 below row 0
constexpr float kRowGap = 600;       // each further row 600 below the one above

// Points into kBoard, which lives as long as the program, so the pointer stays valid.
struct PlacedView {
    const BoardView* view;
    hl::Vec2 at;
};

// The board walked once: a view's column counts from 1 the views of its row above it.
const std::vector<PlacedView>& Placed() {
    // Built on the first call only; later calls return the same list, so references and pointers
    // into it stay good.
    static const std::vector<PlacedView> placed = [] {
        std::vector<PlacedView> out;
        std::vector<int> columns;  // views placed so far in each row
        for (const BoardView& v : kBoard) {
            auto row = static_cast<size_t>(v.row);
            // New counters start at zero, so a row needs no set-up before its first view.
            if (columns.size() <= row) columns.resize(row + 1);
            // Row 0 needs its own case, since the formula would give it 716 - 600 = 116. Row 3
            // gives 716 + 600 * 2 = 1916.
            float y = v.row == 0 ? 0 : kFirstRowGap + kRowGap * static_cast<float>(v.row - 1);
            // The count is raised before use, so columns start at 1: MAE lies at x -700, and
            // BERANDA, fourth in row 2, at (-2800, 1316).
            out.push_back({&v, {-kColumnWidth * static_cast<float>(++columns[row]), y}});
        }
        return out;
    }();
    return placed;
}

// Takes the first match in table order, so a repeated id would hide the later entry.
const PlacedView* Find(std::string_view view) {
    for (const PlacedView& p : Placed())
        if (p.view->id == view) return &p;
    return nullptr;
}

}  // namespace

// On nothing, Display returns early: the board stays and no view is marked as seen.
std::optional<hl::Vec2> BoardPosition(std::string_view view) {
    const PlacedView* p = Find(view);
    if (!p) return std::nullopt;
    return p->at;
}

// Reads the table directly, as no positions are needed. The entries refer to the table's own text
// and stay valid.
const std::vector<std::string_view>& AllViews() {
    static const std::vector<std::string_view> views = [] {
        std::vector<std::string_view> all;
        for (const BoardView& v : kBoard) all.push_back(v.id);
        return all;
    }();
    return views;
}

// An unknown view and an empty back give the same result. PushButtonBack handles BERANDA and TOUUE
// before asking, so UE ends in its last branch, which shows the current view again.
std::optional<std::string_view> BackParent(std::string_view view) {
    const PlacedView* p = Find(view);
    if (!p || p->view->back.empty()) return std::nullopt;
    return p->view->back;
}
