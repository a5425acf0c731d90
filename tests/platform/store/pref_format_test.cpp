// The preference file format in memory: what EncodePrefs writes, DecodePrefs reads back,
// and every damaged variant of it is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "platform/core/errors.h"
#include "platform/store/pref_format.h"
#include "platform/store/store_test_keys.h"
#include "platform/store/store_test_util.h"

namespace hl {
namespace {

using store_test::kMagic;

// Gives 101 entries: the 100 frame keys with values cycling through -1, 0 and 1 (first key -1,
// second 0, third 1, fourth -1 again), then the title key at 1. The signs matter because a minus
// is one more character for the format to carry.
PrefEntries GameEntries() {
    PrefEntries entries;
    int i = 0;
    for (const auto& key : store_test::GameFrameKeys()) entries.emplace_back(key, i++ % 3 - 1);
    entries.emplace_back(store_test::kTitleKey, 1);
    // DecodePrefs refuses keys that are out of order, and the round trip below compares whole
    // lists, so the entries must be sorted here.
    std::sort(entries.begin(), entries.end());
    return entries;
}

TEST(PrefFormat, Crc32IsTheStandardOne) {
    EXPECT_EQ(Crc32(""), 0u);
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);  // the check value of CRC-32/ISO-HDLC
}

TEST(PrefFormat, AFileReadsAsAHeaderOneLinePerKeyAndAnEndLine) {
    const std::string text = EncodePrefs({{"KEY_DATE2", 1}, {"KEY_T1OPEN", -3}}, kMagic);
    const std::string body = "hearthlight-prefs 1\nKEY_DATE2 1\nKEY_T1OPEN -3\n";
    // Eight hex digits and the terminating NUL. %08x keeps leading zeros, so the checksum field
    // has a fixed width.
    char crc[9];
    std::snprintf(crc, sizeof crc, "%08x", Crc32(body));
    // The checksum covers the header and the entry lines with their newlines, but not the end line
    // itself. The 2 is the number of entries.
    EXPECT_EQ(text, body + "end 2 " + crc + "\n");
}

// With no entries the header is followed directly by the end line. That must stay distinct from a
// zero-byte file, which is refused as "empty file".
TEST(PrefFormat, AnEmptyStoreIsAValidFile) {
    DecodedPrefs d = DecodePrefs(EncodePrefs({}, kMagic), kMagic);
    ASSERT_TRUE(d.ok) << d.error;
    EXPECT_TRUE(d.entries.empty());
}

TEST(PrefFormat, TheGamesKeysRoundTrip) {
    const PrefEntries entries = GameEntries();
    DecodedPrefs d = DecodePrefs(EncodePrefs(entries, kMagic), kMagic);
    ASSERT_TRUE(d.ok) << d.error;
    EXPECT_EQ(d.entries, entries);
}

TEST(PrefFormat, ExtremeValuesAndAKeyNamedEndRoundTrip) {
    // The first entry is written as "end -2147483648", which starts like the end line but has two
    // fields where the end line has three. The decoder must not stop there. The values are the two
    // limits of int32_t.
    const PrefEntries entries = {{"end", INT32_MIN}, {"x", INT32_MAX}};
    DecodedPrefs d = DecodePrefs(EncodePrefs(entries, kMagic), kMagic);
    ASSERT_TRUE(d.ok) << d.error;
    EXPECT_EQ(d.entries, entries);
}

// The store never holds such a key; if one reached the file, the file would not read back.
TEST(PrefFormat, AKeyThatCannotBeSavedIsAProgrammingErrorLeftOutOfTheFile) {
    // A space separates key from value, so "BAD KEY 1" would read as three fields and spoil the
    // whole file.
    const PrefEntries entries = {{"BAD KEY", 1}, {"KEY_UE", 2}};
    // The outcome depends on the error mode: strict mode throws, otherwise the bad entry is
    // dropped and the rest is still written.
    if (kStrictErrorsByDefault) {
        EXPECT_THROW(EncodePrefs(entries, kMagic), std::logic_error);
        return;
    }
    DecodedPrefs d = DecodePrefs(EncodePrefs(entries, kMagic), kMagic);
    ASSERT_TRUE(d.ok) << d.error;
    // Since the decode succeeded, the count on the end line must be that of the entries written
    // (1), not of the entries passed in (2).
    EXPECT_EQ(d.entries, (PrefEntries{{"KEY_UE", 2}}));
}

TEST(PrefFormat, EveryTruncationIsRefused) {
    const std::string text = EncodePrefs(GameEntries(), kMagic);
    // n stays below the full size, so the last case lacks only the final newline, and even that is
    // refused. The first case, n = 0, is the empty file.
    for (std::size_t n = 0; n < text.size(); ++n)
        EXPECT_FALSE(DecodePrefs(std::string_view(text).substr(0, n), kMagic).ok) << "cut at byte " << n;
}

// CRC-32 catches a single flipped bit in the text it covers, but a flip in the end line needs the
// decoder's own strictness. Flipping bit 5 turns a checksum digit 'a' into 'A', the same number in
// hex, so capitals have to be refused.
TEST(PrefFormat, EverySingleBitFlipIsRefused) {
    const std::string text = EncodePrefs(GameEntries(), kMagic);
    for (std::size_t i = 0; i < text.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string damaged = text;
            damaged[i] = static_cast<char>(damaged[i] ^ (1 << bit));
            // ASSERT stops at the first flip that gets through, so one fault does not print a
            // message for every byte and bit.
            ASSERT_FALSE(DecodePrefs(damaged, kMagic).ok) << "byte " << i << " bit " << bit;
        }
    }
}

TEST(PrefFormat, DamagedFilesSayWhatIsWrong) {
    const std::string good = EncodePrefs({{"A", 1}, {"B", 2}}, kMagic);
    struct Case {
        std::string text;
        const char* error;
    };
    const std::string bodyAB = "hearthlight-prefs 1\nA 1\nB 2\n";
    for (const Case& c : std::vector<Case>{
             {"", "empty file"},
             {"hello world\n", "not a preferences file"},
             {"hearthlight-prefs\n", "not a preferences file"},
             {"another-prefs 1\nA 1\nB 2\nend 2 00000000\n", "not a preferences file"},  // another owner's
             {"hearthlight-prefsx 1\n", "not a preferences file"},
             {"hearthlight-prefs x\n", "bad version"},
             {"hearthlight-prefs 0\n", "bad version"},
             {"hearthlight-prefs 2\nwhatever it holds\n", "newer format version 2"},
             {"hearthlight-prefs 99999999999999\n", "bad version"},
             {"hearthlight-prefs 1", "truncated (header only)"},
             {bodyAB, "truncated (no end line)"},
             {"hearthlight-prefs 1\nA 1\nB\n", "line 3: garbled"},
             {"hearthlight-prefs 1\nA 1\nB 99999999999\n", "line 3: garbled"},
             {"hearthlight-prefs 1\nA 1\nB +2\n", "line 3: garbled"},
             {"hearthlight-prefs 1\nA 1\n\n", "line 3: garbled"},
             {"hearthlight-prefs 1\nA 1\r\n", "line 2: garbled"},
             {"hearthlight-prefs 1\nB 1\nA 2\n", "out of order"},
             {"hearthlight-prefs 1\nA 1\nA 2\n", "out of order"},
             {"hearthlight-prefs 1\nA 1\nB 2 3\n", "line 3: garbled"},
             {bodyAB + "end 2 zzzzzzzz\n", "bad end line"},
             {bodyAB + "end 2 1234\n", "bad end line"},
             {bodyAB + "end 3 00000000\n", "entry count"},
             {bodyAB + "end 2 00000000\n", "checksum"},
             {good + "extra\n", "data after the end line"},
         }) {
        DecodedPrefs d = DecodePrefs(c.text, kMagic);
        EXPECT_FALSE(d.ok) << c.text;
        // Only a part of the message is matched, so the decoder may add detail around these words.
        EXPECT_NE(d.error.find(c.error), std::string::npos) << "text: " << c.text << "\nerror: " << d.error;
    }
}

TEST(PrefFormat, AHandEditIsRefusedEvenWhenItLooksValid) {
    std::string text = EncodePrefs({{"KEY_T1OPEN", 0}}, kMagic);
    // The header ends in " 1\n", so the first " 0\n" is the entry's value. The replacement has the
    // same length and leaves syntax, order and count valid, so only the checksum can give the edit
    // away.
    text.replace(text.find(" 0\n"), 3, " 1\n");
    DecodedPrefs d = DecodePrefs(text, kMagic);
    EXPECT_FALSE(d.ok);
    EXPECT_NE(d.error.find("checksum"), std::string::npos);
}

}  // namespace
}  // namespace hl
