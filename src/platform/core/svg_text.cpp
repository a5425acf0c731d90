/*
 * Reads SVG text directly, without building a document tree. SvgStructureFault scans from one '<'
 * to the next and keeps a stack of open tag names to check the nesting. SvgSize works on its own:
 * it cuts out the root tag and searches it with regular expressions, and it does not check the
 * structure.
 */
#include "platform/core/svg_text.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <regex>
#include <vector>

namespace hl {
namespace {

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == ':' || c == '_' || c == '-' || c == '.';
}

int LineAt(std::string_view text, size_t pos) {
    // The clamp lets callers pass a position beyond the end of a short text.
    pos = std::min(pos, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
}

/// A number as SVG writes a length ("100", "100.5", "100px"); nothing for anything else.
std::optional<float> Length(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    float v = std::strtof(begin, &end);
    if (end == begin) return std::nullopt;
    std::string_view rest(end);
    // "100%" and "10mm" yield nothing, which sends SvgSize on to the viewBox.
    if (!rest.empty() && rest != "px") return std::nullopt;
    return v;
}

}  // namespace

std::optional<SvgFault> SvgStructureFault(std::string_view text) {
    // Tags still open, outermost first; the names are views into `text`.
    std::vector<std::string_view> open;
    bool rootDone = false;
    size_t pos = 0;
    auto fault = [&](size_t at, std::string message) { return SvgFault{LineAt(text, at), std::move(message)}; };
    while ((pos = text.find('<', pos)) != std::string_view::npos) {
        std::string_view rest = text.substr(pos);
        std::string_view close;
        if (rest.starts_with("<!--")) close = "-->";
        else if (rest.starts_with("<![CDATA[")) close = "]]>";
        else if (rest.starts_with("<?")) close = "?>";
        else if (rest.starts_with("<!")) close = ">";
        if (!close.empty()) {
            // Starting two characters on keeps the '?' of "<?" from also counting as the start of
            // its own "?>".
            size_t end = text.find(close, pos + 2);
            if (end == std::string_view::npos) return fault(pos, "unterminated markup");
            pos = end + close.size();
            continue;
        }
        // `at` keeps the position of the '<', so a fault names the line where the tag begins.
        size_t at = pos++;
        bool endTag = pos < text.size() && text[pos] == '/';
        if (endTag) ++pos;
        size_t nameStart = pos;
        while (pos < text.size() && IsNameChar(text[pos])) ++pos;
        std::string_view name = text.substr(nameStart, pos - nameStart);
        if (name.empty()) return fault(at, "a tag without a name");
        // The tag runs to the first '>' outside a quoted attribute value.
        char quote = 0;
        // The '>' in a="x>y" does not end the tag, and inside a quoted value the other kind of
        // quote is plain text.
        while (pos < text.size() && (quote || text[pos] != '>')) {
            if (quote && text[pos] == quote) quote = 0;
            else if (!quote && (text[pos] == '"' || text[pos] == '\'')) quote = text[pos];
            ++pos;
        }
        if (pos >= text.size()) return fault(at, "the tag <" + std::string(name) + "> is cut off");
        // `pos` is on the '>' and a name of at least one character comes before it, so pos - 1
        // stays inside the tag.
        bool selfClosing = !endTag && text[pos - 1] == '/';
        ++pos;
        if (rootDone) return fault(at, "a tag after the closed root");
        if (endTag) {
            if (open.empty() || open.back() != name)
                return fault(at, "</" + std::string(name) + "> closes " +
                                     (open.empty() ? std::string("nothing") : "<" + std::string(open.back()) + ">"));
            open.pop_back();
            rootDone = open.empty();
            continue;
        }
        if (open.empty() && name != "svg") return fault(at, "the root is <" + std::string(name) + ">, not <svg>");
        // A lone <svg/> is a complete document; a self-closing tag inside an open one leaves the
        // stack as it was.
        if (selfClosing) rootDone = open.empty();
        else open.push_back(name);
    }
    if (!open.empty()) return fault(text.size(), "<" + std::string(open.back()) + "> is never closed (the file is cut off?)");
    if (!rootDone) return fault(1, "no <svg> root");
    return std::nullopt;
}

std::optional<Vec2> SvgSize(std::string_view text) {
    auto svg = text.find("<svg");
    if (svg == std::string_view::npos) return std::nullopt;
    auto end = text.find('>', svg);
    // The regex engine recurses per character: read no more of the root tag than any SVG needs.
    constexpr size_t kMaxRootTag = 4096;
    std::string tag(text.substr(svg, std::min(kMaxRootTag, end == std::string_view::npos ? text.size() - svg : end - svg)));
    // The leading \s keeps stroke-width from being taken for width. The expressions are static
    // because compiling them is costly.
    static const std::regex w(R"(\swidth\s*=\s*["']([^"']*)["'])"), h(R"(\sheight\s*=\s*["']([^"']*)["'])"),
        box(R"(viewBox\s*=\s*["']\s*[-0-9.eE+]+[\s,]+[-0-9.eE+]+[\s,]+([^\s,"']+)[\s,]+([^\s,"']+)\s*["'])");
    std::smatch mw, mh, mb;
    if (std::regex_search(tag, mw, w) && std::regex_search(tag, mh, h)) {
        auto x = Length(mw[1]), y = Length(mh[1]);
        if (x && y) return Vec2{*x, *y};
    }
    // Reached when width or height is missing or not a plain length: viewBox="0 0 640 480" then
    // gives 640 by 480.
    if (std::regex_search(tag, mb, box)) {
        auto x = Length(mb[1]), y = Length(mb[2]);
        if (x && y) return Vec2{*x, *y};
    }
    return std::nullopt;
}

}  // namespace hl
