#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "game/navigation/move_manager.h"
#include "game/transitions/shown_picture.h"

namespace {

using M = MoveManager;

constexpr int kSteps = 27;         // fourteen pictures forward, then back to the first
constexpr int kMiddleStep = 13;    // the view changes while picture 13 hides the board
constexpr double kStepDelay = 0.02;

struct FrameStrip {
    std::array<const char*, kSteps> steps;  // step n is reached by the delayed call of its name
    hl::ObjectRef M::*holder;
    std::vector<hl::PictureRef> M::*pictures;
    bool picksView;  // the first strip rewrites `wallNo` at its middle frame
};

constexpr FrameStrip kStrips[] = {
    {{"AAAFADE_0", "FADE_1",  "FADE_2",  "FADE_3",  "FADE_4",  "FADE_5",  "FADE_6",  "FADE_7",  "FADE_8",
      "FADE_9",    "FADE_10", "FADE_11", "FADE_12", "FADE_13", "FADE_14", "FADE_15", "FADE_16", "FADE_17",
      "FADE_18",   "FADE_19", "FADE_20", "FADE_21", "FADE_22", "FADE_23", "FADE_24", "FADE_25", "FADE_26"},
     &M::Fade_Go, &M::Fade_Sp, true},
    {{"AAAFADE2_0", "FADE2_1",  "FADE2_2",  "FADE2_3",  "FADE2_4",  "FADE2_5",  "FADE2_6",  "FADE2_7",  "FADE2_8",
      "FADE2_9",    "FADE2_10", "FADE2_11", "FADE2_12", "FADE2_13", "FADE2_14", "FADE2_15", "FADE2_16", "FADE2_17",
      "FADE2_18",   "FADE2_19", "FADE2_20", "FADE2_21", "FADE2_22", "FADE2_23", "FADE2_24", "FADE2_25", "FADE2_26"},
     &M::Fade2_Go, &M::Fade2_Sp, false},
};
// A strip written a step short would leave its last step unnamed.
static_assert(std::all_of(std::begin(kStrips), std::end(kStrips), [](const FrameStrip& strip) {
    return std::none_of(strip.steps.begin(), strip.steps.end(), [](const char* step) { return step == nullptr; });
}));

// Where the first strip leads from the view it was started in; other views stay.
struct StripMove {
    std::string_view from, to;
    bool stairs;  // leaving the chimney plays the stair sound
};
constexpr StripMove kStripMoves[] = {
    {"BERANDA", "MAE", false}, {"UE", "DANRO", false},      {"DANRO", "UE", false},   {"ENTOTU", "DANRO", true},
    {"HANDLEPASS", "BERANDA", false}, {"TOU", "TOUUE", false}, {"TOUUE", "TOU", false}, {"TOBIRA1", "BERANDA", false},
};

void PickView(M& m) {
    for (const StripMove& move : kStripMoves) {
        if (m.wallNo != move.from) continue;
        m.wallNo = move.to;
        if (move.stairs) m.audio.PlayOneShot(m.Kaidan_Oto);
        return;
    }
}

int PictureOf(int step) { return step <= kMiddleStep ? step : 2 * kMiddleStep - step; }

void RunStep(M& m, const FrameStrip& strip, int step) {
    if (step == 0) m.NoBack2_In = 1;
    ShowPicture(m.*strip.holder, (m.*strip.pictures)[PictureOf(step)]);
    if (step + 1 < kSteps) m.Invoke(strip.steps[step + 1], kStepDelay);
    else m.NoBack2_In = 0;
    if (step == kMiddleStep) {
        if (strip.picksView) PickView(m);
        m.Display();
    }
}

}  // namespace

void DescribeFrameStrips(hl::TypeBuilder<MoveManager>& b) {
    for (const FrameStrip& strip : kStrips)
        for (int step = 0; step < kSteps; ++step)
            b.Op(strip.steps[step], [&strip, step](M& m) { RunStep(m, strip, step); });
}
