#pragma once
// The preference file format, encoded and decoded in memory (the file store reads and
// writes these bytes; tests build and break files with them).
//
//   MAGIC 1                      header: the owner's magic word and the format version
//                                (the game's: GameModule::prefsMagic)
//   KEY_DATE2 1                  one "KEY VALUE" a line, keys in byte order, unique
//   KEY_T1OPEN 0
//   end 2 1c291ca3               entry count and CRC-32 (8 lowercase hex digits) of
//                                every byte before this line
//
// Every line ends in '\n', the end line included, so a file cut at any byte, a torn
// write or a hand edit fails to decode. A body line has two fields and the end line
// three, so no key (not even "end") can pass for the end line.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/store/pref_map.h"

namespace hl {

/// The version this build writes; files of a newer version are refused, not guessed at.
inline constexpr int kPrefFileVersion = 1;

/// CRC-32 (IEEE 802.3, the one zlib computes) of `bytes`.
uint32_t Crc32(std::string_view bytes);

/// The file text for `entries`, which must be sorted by key, unique and valid
/// (PrefMap::Entries gives them so), under the owner's `magic` (one word, no space). A key
/// that is not valid is a programming error (ReportProgrammingError) and is left out, so the
/// file still reads back.
std::string EncodePrefs(const PrefEntries& entries, std::string_view magic);

/// The result of decoding a file's text.
struct DecodedPrefs {
    /// Whether the text is a complete, intact file of a version this build reads.
    bool ok = false;
    /// When not ok: what is wrong, for the log ("truncated (no end line)").
    std::string error;
    /// When ok: the entries, sorted by key.
    PrefEntries entries;
};

/// Decodes file text strictly: any deviation from what EncodePrefs writes under `magic`
/// is an error, another owner's magic too.
DecodedPrefs DecodePrefs(std::string_view text, std::string_view magic);

}  // namespace hl
