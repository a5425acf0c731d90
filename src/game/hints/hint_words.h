#pragma once
// The hint ladder's words (assets/hints/house.words): written by hand, one entry a
// milestone of the hint table, so a writer can improve them without touching code.
//
//     areas:                                   # tier 1, by the milestone view's area
//       the veranda: "Something on the veranda still needs you"
//     carried: "Something you carry still needs you"   # tier 1 of a milestone in a slot
//     milestones:
//       CAKEPASS/CAKEPASS_Lid/0/+KEY_T10OPEN:  # hints::MilestoneKey
//         step: 120                            # the walkthrough step that plays it
//         what: "The cake box's lid ..."       # tier 2: what wants doing
//         how: "Go to the cake box. ..."       # tier 3: the exact steps
//
//     std::vector<std::string> problems;
//     hints::HintWords words = hints::ParseHintWords("hints/house.words", text, problems);
//     const hints::MilestoneWords* w = words.Of(hints::MilestoneKey(milestone));
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace hints {

/// The shipped words, under the asset folder.
inline constexpr std::string_view kHintWordsFile = "hints/house.words";

/// A milestone's tier 2 and tier 3, and where the walkthrough says it.
struct MilestoneWords {
    int step = 0;      ///< the walkthrough's step number
    std::string what;  ///< tier 2
    std::string how;   ///< tier 3
    int line = 0;      ///< where the entry begins in the file, for messages
};

struct HintWords {
    std::map<std::string, std::string, std::less<>> areas;  ///< tier 1 by area name
    std::string carried;                                     ///< tier 1 of a milestone in no view
    std::map<std::string, MilestoneWords, std::less<>> milestones;  ///< by milestone key

    /// The words of a milestone key; nullptr when there are none.
    const MilestoneWords* Of(std::string_view key) const;
};

/// Reads the words in `text` as `file`. Each fault (a key or field unknown, missing or
/// empty, a step not a positive number) is added to `problems` as "file:line:col: ...",
/// and its entry left out.
HintWords ParseHintWords(const std::string& file, const std::string& text, std::vector<std::string>& problems);

/// The words against a table's milestone keys and the names table's areas: every
/// milestone and every area has its words, and no entry names a milestone the table does
/// not have. One "file:line: ..." a problem.
std::vector<std::string> CheckHintWords(const std::string& file, const HintWords& words,
                                        const std::vector<std::string>& milestoneKeys,
                                        const std::vector<std::string>& areas);

}  // namespace hints
