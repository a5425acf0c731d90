/*
 * Answers where the back control leads by searching a fixed table that groups child views under
 * their parent. BackParent goes one step per call, so starting from PREZENTPASSUP, repeated calls
 * give PREZENTPASS, KABETANA, USIRO and then MAE. MAE and USIRO name each other as parent, so a
 * loop that follows parents until none is left would not end there.
 */
#include "game/navigation/back_map.h"

#include <array>
#include <vector>

namespace {

struct BackGroup {
    std::string_view parent;
    std::vector<std::string_view> children;
};

// List a view as a child in one group only, as the search stops at the first match. The size must
// follow the number of groups: too small fails to compile, too large adds empty groups that match
// nothing.
const std::array<BackGroup, 32> kBackMap{{
    {"MAE", {"USIRO", "SOFA1", "SOFA2", "DANRO", "TUKUE", "NIDAN", "TOBIRA1", "TOBIRA2", "PLANT"}},
    {"USIRO", {"MAE", "KABETANA", "TUKUE2"}},
    {"SOFA1", {"PREZENT1", "PREZENT2", "PREZENT3", "SOFASITA1"}},
    {"SOFA2", {"PREZENT4", "SOFASITA2", "PREOPEN", "PREOPEN2"}},
    {"KABETANA", {"PREZENTPASS", "PREZENTPASSOPEN", "SUZIPASS", "SUZIPASSOPEN"}},
    {"PREZENTPASS", {"PREZENTPASSUP"}},
    {"DANRO", {"CAP", "KORI"}},
    {"TUKUE", {"BOOK", "BOOKOPEN", "TAWAPASS", "TAWAPASSOPEN"}},
    {"BOOKOPEN", {"BOOKUP1", "BOOKUP2"}},
    {"NIDAN", {"NIDANSITAPASS", "NIDANSITAOPEN", "RISUPASS", "RISUPASSOPEN"}},
    {"NIDANSITAOPEN", {"CAPPASS", "CAPPASSOPEN", "NAIHU"}},
    {"CAPPASS", {"CAPPASSUP"}},
    {"TUKUE2", {"TAWA", "NIKU1", "NIKU2"}},
    {"SUZIPASS", {"SUZIPASSUP"}},
    {"TAWAPASS", {"TAWAPASSUP"}},
    {"BERANDA", {"HANDLE1", "HANDLE2", "HIDARI", "SOTOTUKUE", "OKEMARU", "RISU"}},
    {"HANDLE1", {"HANDLEPASS"}},
    {"HANDLE2", {"SUZI"}},
    {"SOTONIDAN",
     {"SOTONIDANUEPASS", "SOTONIDANUEOPEN", "CANDLE", "SOTONIDANSITAPASS", "SOTONIDANSITAOPEN", "CANDLEUP"}},
    {"HIDARI", {"SOTONIDAN", "KIBAKO"}},
    {"SOTOTUKUE", {"SOUTI1", "CANDLEPASS", "CANDLEPASSOPEN", "CAKE", "CAKEOPEN"}},
    {"SOUTI1", {"SOUTI2", "SOUTI3", "SOUTI3OPEN"}},
    {"CANDLEPASS", {"CANDLEPASSUP"}},
    {"OKEMARU", {"ROPE"}},
    {"KIBAKO", {"KIBAKOUP", "DARUMA", "HINT", "PHOTO"}},
    {"UE", {"UETUKUE", "ENTOTU", "BENTI", "TOU"}},
    {"UETUKUE", {"HOUSE", "SANTAPASS", "SANTAPASSOPEN"}},
    {"HOUSE", {"HOUSEOPEN", "HOUSEOPEN2"}},
    {"BENTI", {"BENTINEZI", "BENTINEZIOPEN", "CAKEPASS", "CAKEPASSOPEN", "ORBPASS", "ORBPASSOPEN"}},
    {"CAKEPASS", {"CAKEPASSUP"}},
    {"TOU", {"TOUUP"}},
    {"TOBIRA1", {"EMERARU"}},
}};

}  // namespace

std::optional<std::string_view> BackParent(std::string_view view) {
    for (const BackGroup& group : kBackMap)
        for (std::string_view child : group.children)
            if (child == view) return group.parent;
    // A view that is nobody's child ends up here, and so does a misspelt name; callers must handle
    // the empty result.
    return std::nullopt;
}
