/*
 * Converts preference entries to a checked text format and back. The text is a header with magic
 * and version, one "key value" line per entry, and an end line with the entry count and a CRC-32
 * of everything before it. DecodePrefs checks the header, then walks the lines, and hands over
 * entries only once the end line agrees with them. The first problem found ends decoding with its
 * message.
 */
#include "platform/store/pref_format.h"

#include <array>
#include <charconv>

#include "platform/core/errors.h"

namespace hl {
namespace {

// Each entry is one byte's remainder after eight shifts, lowest bit first. Entry 128 reaches 1
// after seven shifts, and the eighth turns it into 0xEDB88320.
constexpr std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr auto kCrcTable = MakeCrcTable();

void AppendNumber(std::string& out, auto value, int base = 10) {
    // The longest 64-bit decimal takes 20 characters with its sign, so the conversions made here
    // cannot run out of room.
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, base);
    (void)ec;
    out.append(buf, end);
}

// Parses all of `text` as a number; false if anything is left over or out of range.
template <typename T>
bool ParseWhole(std::string_view text, T& value, int base = 10) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return ec == std::errc() && end == text.data() + text.size();
}

DecodedPrefs Fail(std::string error) {
    DecodedPrefs result;
    result.error = std::move(error);
    return result;
}

DecodedPrefs DecodeHeader(std::string_view header, std::string_view magic) {
    std::string_view rest = header;
    // The space right after the magic matters: with magic "abc", "abcd 1" is refused, while "abc
    // 1" leaves "1" to parse as the version.
    if (!rest.starts_with(magic) || rest.size() <= magic.size() || rest[magic.size()] != ' ')
        return Fail("not a preferences file (bad header)");
    rest.remove_prefix(magic.size() + 1);
    int version = 0;
    if (!ParseWhole(rest, version) || version < 1) return Fail("bad version in header");
    if (version > kPrefFileVersion)
        return Fail("newer format version " + std::to_string(version) + " (this build reads " +
                    std::to_string(kPrefFileVersion) + ")");
    DecodedPrefs ok;
    ok.ok = true;
    return ok;
}

// The end line "end COUNT CRC"; `body` is every byte before it.
DecodedPrefs CheckEndLine(std::string_view line, std::string_view body, std::size_t count) {
    // The caller has already matched "end " and found a second space, so the cut is in range.
    std::string_view rest = line.substr(4);  // after "end "
    auto space = rest.find(' ');
    std::size_t saidCount = 0;
    uint32_t saidCrc = 0;
    std::string_view crcText = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    // Exactly eight lowercase digits pass, the form EncodePrefs writes. A fourth field would put a
    // space into crcText and fail here too.
    if (space == std::string_view::npos || !ParseWhole(rest.substr(0, space), saidCount) || crcText.size() != 8 ||
        crcText.find_first_not_of("0123456789abcdef") != std::string_view::npos || !ParseWhole(crcText, saidCrc, 16))
        return Fail("bad end line");
    if (saidCount != count) return Fail("entry count does not match (truncated or edited)");
    if (saidCrc != Crc32(body)) return Fail("checksum does not match (torn or edited)");
    DecodedPrefs ok;
    ok.ok = true;
    return ok;
}

}  // namespace

// The standard CRC-32, inverted at start and end: "123456789" gives 0xCBF43926. Reading bytes as
// unsigned keeps values above 127 from sign-extending into the index.
uint32_t Crc32(std::string_view bytes) {
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = kCrcTable[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Entries are written in the order given, so they must come in strictly ascending key order or
// DecodePrefs will refuse the result.
std::string EncodePrefs(const PrefEntries& entries, std::string_view magic) {
    if (magic.empty() || magic.find_first_of(" \n") != std::string_view::npos)
        ReportProgrammingError("STORE", "a progress file's magic must be one word: \"" + std::string(magic) + "\"");
    std::string out;
    out.reserve(32 + entries.size() * 24);
    out += magic;
    out += ' ';
    out += std::to_string(kPrefFileVersion);
    out += '\n';
    // Counts lines written rather than entries given, since a skipped key would otherwise make the
    // end line's count disagree.
    std::size_t written = 0;
    for (const auto& [key, value] : entries) {
        // The map refuses such keys; one written would make the whole file unreadable.
        if (!IsValidPrefKey(key)) {
            ReportProgrammingError("STORE", "a key that cannot be saved reached the file: \"" + key + "\"");
            continue;
        }
        out += key;
        out += ' ';
        AppendNumber(out, value);
        out += '\n';
        ++written;
    }
    // Taken before "end " is appended, so it covers the header and entry lines including the last
    // newline, the same bytes DecodePrefs passes as the body.
    const uint32_t crc = Crc32(out);
    out += "end ";
    AppendNumber(out, written);
    out += ' ';
    std::string hex;
    AppendNumber(hex, crc, 16);
    // Pads to the fixed eight digits: a checksum of 0x1f becomes "0000001f".
    out.append(8 - hex.size(), '0');
    out += hex;
    out += '\n';
    return out;
}

DecodedPrefs DecodePrefs(std::string_view text, std::string_view magic) {
    if (text.empty()) return Fail("empty file");
    std::size_t eol = text.find('\n');
    // With no newline, substr takes the whole text, so a foreign file is reported as a bad header
    // rather than as truncated.
    DecodedPrefs header = DecodeHeader(text.substr(0, eol), magic);
    if (!header.ok) return header;
    if (eol == std::string_view::npos) return Fail("truncated (header only)");

    PrefEntries entries;
    std::size_t pos = eol + 1;
    for (std::size_t lineNo = 2;; ++lineNo) {
        eol = text.find('\n', pos);
        if (eol == std::string_view::npos) return Fail("truncated (no end line)");
        std::string_view line = text.substr(pos, eol - pos);
        auto space = line.find(' ');
        // The number of fields, not the word "end", marks the end line: "end 5" has two fields and
        // goes on to the entry checks.
        if (space != std::string_view::npos && line.find(' ', space + 1) != std::string_view::npos) {
            // Three fields or more: only the end line has them.
            if (!line.starts_with("end ")) return Fail("line " + std::to_string(lineNo) + ": garbled");
            if (eol + 1 != text.size()) return Fail("data after the end line");
            DecodedPrefs end = CheckEndLine(line, text.substr(0, pos), entries.size());
            if (!end.ok) return end;
            end.entries = std::move(entries);
            return end;
        }
        std::string_view key = line.substr(0, space);
        int32_t value = 0;
        if (space == std::string_view::npos || !IsValidPrefKey(key) || !ParseWhole(line.substr(space + 1), value))
            return Fail("line " + std::to_string(lineNo) + ": garbled");
        // Strict ascending order means comparing with the previous key alone also catches every
        // duplicate.
        if (!entries.empty() && key <= entries.back().first)
            return Fail("line " + std::to_string(lineNo) + ": key out of order or repeated");
        entries.emplace_back(std::string(key), value);
        pos = eol + 1;
    }
}

}  // namespace hl
