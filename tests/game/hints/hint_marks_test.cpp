// The hint marks of the store: views seen, and the hints used as the ending counts them.
#include "game/hints/hint_marks.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/play/memory_prefs.h"

namespace {

// Marks are kept per view: marking DANRO leaves MAE unseen. The last part writes the key directly
// because MarkSeen cannot produce a value such as 7.
TEST(HintMarks, AViewIsSeenOnceShown) {
    hl::play::MemoryPrefs store;
    EXPECT_FALSE(hints::Seen(store, "DANRO"));
    hints::MarkSeen(store, "DANRO");
    EXPECT_TRUE(hints::Seen(store, "DANRO"));
    EXPECT_FALSE(hints::Seen(store, "MAE"));
    store.SetInt("SEEN_MAE", 7);  // only 1 means seen, as a restore reads
    EXPECT_FALSE(hints::Seen(store, "MAE"));
}

// CountHint compares a milestone with the one counted last, not with all those counted before. The
// sequence 4, 4, 0, 0, 4 therefore gives 1, 1, 2, 2, 3: coming back to 4 counts again, and
// milestone 0 counts like any other.
TEST(HintMarks, AskingAgainAboutTheSamePuzzleIsNotASecondHint) {
    hl::play::MemoryPrefs store;
    for (int milestone : {4, 4, 0, 0, 4}) hints::CountHint(store, milestone);
    EXPECT_EQ(hints::HintsUsed(store), 3);
    store.SetInt(hints::kHintsUsedKey, -5);  // a hand-edited save
    EXPECT_EQ(hints::HintsUsed(store), 0);
    // At the top of the range one more hint, for a milestone not just counted, must leave the
    // total where it is; adding one would overflow a signed int.
    store.SetInt(hints::kHintsUsedKey, std::numeric_limits<int32_t>::max());
    hints::CountHint(store, 9);
    EXPECT_EQ(hints::HintsUsed(store), std::numeric_limits<int32_t>::max());
}

TEST(HintMarks, TheEndingSaysHowManyHints) {
    EXPECT_EQ(hints::EscapedLine(0), "Escaped without a single hint");
    EXPECT_EQ(hints::EscapedLine(1), "Escaped with 1 hint");
    EXPECT_EQ(hints::EscapedLine(3), "Escaped with 3 hints");
}

TEST(HintMarks, AreTheSeenViewsAndTheCountOnly) {
    for (const char* key : {"SEEN_MAE", "HINTS_USED", "HINTS_COUNTED"}) EXPECT_TRUE(hints::IsHintMark(key)) << key;
    for (const char* key : {"KEY_T1OPEN", "SETTING_MUSIC_OFF", "KEY_DATE2", "SEEN"}) EXPECT_FALSE(hints::IsHintMark(key)) << key;
}

}  // namespace
