/*
 * Finds the parts of an SVG that fall outside an allowed subset and lists them by line. Checker
 * first reads the whole document into a flat element list with depths and ids, then checks the
 * root, the elements and their attributes against the tables at the top. Reading must finish
 * first, because gradient references are judged by the position of their target in that list.
 * CheckPath gathers files, runs each through CheckSvgFile and CheckSvg, and pairs each problem
 * with its file.
 */
#include "svgcheck/svg_check.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "svgcheck/xml_tags.h"

namespace hl::svgcheck {

namespace {

// Elements the rasteriser draws or reads (title and desc are harmless notes).
const std::set<std::string, std::less<>> kElements = {
    "svg",     "g",        "defs",           "path",           "rect", "circle", "ellipse",
    "line",    "polyline", "polygon",        "linearGradient", "radialGradient", "stop",
    "title",   "desc"};

// Attributes and style properties whose effect is silently left out.
const std::set<std::string, std::less<>> kIgnoredAttributes = {
    "clip-path",  "clip",          "mask",           "filter", "marker",         "marker-start",
    "marker-mid", "marker-end",    "paint-order",    "vector-effect", "mix-blend-mode",
    "isolation"};

// Attributes whose value must be a plain colour. CheckColour also allows a gradient reference, but
// only for fill and stroke.
const std::set<std::string, std::less<>> kColourAttributes = {
    "fill", "stroke", "stop-color", "color", "flood-color", "lighting-color"};

const std::set<std::string, std::less<>> kGradientCoordinates = {
    "x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"};

std::string Trim(std::string_view s) {
  size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return std::string(s.substr(a, b - a));
}

bool IsHexColour(std::string_view v) {
  // Either # with three digits or # with six, so forms with an alpha part are refused. The test
  // also makes v[0] valid to read.
  if (v.size() != 4 && v.size() != 7) return false;
  if (v[0] != '#') return false;
  return std::all_of(v.begin() + 1, v.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// "url(#id)" -> "id"; anything else -> "".
std::string UrlTarget(std::string_view v) {
  if (!v.starts_with("url(#") || !v.ends_with(")")) return "";
  // Drops the five characters in front and the bracket at the end: "url(#a)" has 7, leaving 7 - 6
  // = 1 character, "a".
  return std::string(v.substr(5, v.size() - 6));
}

bool IsGradient(std::string_view element) {
  return element == "linearGradient" || element == "radialGradient";
}

// A tag with its attributes, style declarations split out as attributes too.
struct Element {
  std::string name;
  int line = 0;
  std::vector<XmlAttribute> attributes;

  // Returns the first match, or null when there is none. The pointer is into attributes and lasts
  // only as long as that vector is unchanged.
  const XmlAttribute* Find(std::string_view attribute) const {
    for (const auto& a : attributes)
      if (a.name == attribute) return &a;
    return nullptr;
  }
};

// Lets the checks treat style="fill:red; mask:url(#m)" like the attributes fill and mask. The
// style attribute itself is dropped, pieces without a colon are skipped, and each declaration gets
// the line of the style attribute.
std::vector<XmlAttribute> WithStyleSplit(const std::vector<XmlAttribute>& attributes) {
  std::vector<XmlAttribute> out;
  for (const auto& a : attributes) {
    if (a.name != "style") {
      out.push_back(a);
      continue;
    }
    std::stringstream declarations(a.value);
    std::string declaration;
    while (std::getline(declarations, declaration, ';')) {
      size_t colon = declaration.find(':');
      if (colon == std::string::npos) continue;
      out.push_back({Trim(declaration.substr(0, colon)), Trim(declaration.substr(colon + 1)), a.line});
    }
  }
  return out;
}

// Good for one document only, since its members fill up during Run; CheckSvg makes a new one for
// each text.
class Checker {
 public:
  std::vector<Problem> Run(std::string_view text) {
    // When reading breaks off, the element list is incomplete and further checks would report
    // false problems, so only what was found so far is returned.
    if (!Read(text)) return problems_;
    CheckRoot();
    for (const auto& e : elements_) CheckElement(e);
    // Problems are found in several passes, hence the sort. Being stable, it keeps those on one
    // line in the order they were found.
    std::stable_sort(problems_.begin(), problems_.end(),
                     [](const Problem& a, const Problem& b) { return a.line < b.line; });
    return problems_;
  }

 private:
  void Report(int line, std::string feature) { problems_.push_back({line, std::move(feature)}); }

  // Reads every start tag, checking that tags nest properly.
  bool Read(std::string_view text) {
    XmlTagReader reader(text);
    XmlTag tag;
    std::vector<XmlTag> open;
    while (reader.Next(tag)) {
      if (tag.kind == XmlTag::Kind::End) {
        if (open.empty() || open.back().name != tag.name) {
          // Decides which tag to blame. In <g><path></g> the g is open, so the unclosed path is
          // reported at its own line; if no such tag is open, the end tag is the stray one.
          bool opened = std::any_of(open.begin(), open.end(), [&](const XmlTag& t) { return t.name == tag.name; });
          if (opened) Report(open.back().line, "<" + open.back().name + "> is never closed");
          else Report(tag.line, "</" + tag.name + "> closes nothing");
          return false;
        }
        open.pop_back();
        continue;
      }
      Element e{tag.name, tag.line, WithStyleSplit(tag.attributes)};
      // Nothing is open although elements have been read, so the root has already closed.
      if (open.empty() && !elements_.empty()) {
        Report(tag.line, "a second root element <" + tag.name + ">");
        return false;
      }
      // Kept in step with elements_, one entry each. It is taken before the tag itself is opened,
      // so the root has depth 0.
      nested_.push_back(open.size());
      elements_.push_back(std::move(e));
      if (!tag.selfClosing) open.push_back(tag);
    }
    if (!reader.error().empty()) {
      Report(reader.errorLine(), "malformed XML: " + reader.error());
      return false;
    }
    if (!open.empty()) {
      Report(open.back().line, "<" + open.back().name + "> is never closed");
      return false;
    }
    if (elements_.empty()) {
      Report(1, "no <svg> element");
      return false;
    }
    // Runs after the list is complete, because the index is worked out from the element's address
    // and growing the vector would move the elements. A repeated id is reported and the first
    // definition stays in force, but the checks go on.
    for (const auto& e : elements_) {
      const XmlAttribute* id = e.Find("id");
      if (!id) continue;
      size_t index = static_cast<size_t>(&e - elements_.data());
      if (!ids_.emplace(id->value, Definition{e.name, index}).second)
        Report(id->line, "id \"" + id->value + "\" used twice");
    }
    return true;
  }

  void CheckRoot() {
    const Element& root = elements_.front();
    if (root.name != "svg") {
      Report(root.line, "the root element is <" + root.name + ">, not <svg>");
      return;
    }
    if (!root.Find("width") || !root.Find("height")) Report(root.line, "<svg> needs width and height");
  }

  // The rasteriser looks a gradient up when it meets the reference, so the
  // gradient must come earlier in the file. Returns the problem, or "".
  std::string GradientProblem(const std::string& id, size_t usedAt, const std::string& reference) const {
    auto it = ids_.find(id);
    if (it == ids_.end() || !IsGradient(it->second.element)) return reference + " names no gradient";
    // Equality counts as well, so a gradient that refers to itself is reported.
    if (it->second.index >= usedAt) return reference + " comes before its gradient";
    return "";
  }

  void CheckElement(const Element& e) {
    // The address gives the index, so e must be an element of elements_ and not a copy.
    size_t index = static_cast<size_t>(&e - elements_.data());
    if (!kElements.contains(e.name)) Report(e.line, "<" + e.name + "> is not drawn");
    else if (e.name == "svg" && nested_[index] > 0) Report(e.line, "nested <svg> is not drawn");

    for (const auto& a : e.attributes) CheckAttribute(e, index, a);
    if (IsGradient(e.name)) CheckGradient(e);
  }

  void CheckAttribute(const Element& e, size_t index, const XmlAttribute& a) {
    // The first matching branch wins, so an attribute gets at most one report here.
    if (kIgnoredAttributes.contains(a.name)) {
      Report(a.line, a.name + " is not drawn");
    } else if (a.name == "href") {
      Report(a.line, "plain href (write xlink:href)");
    } else if (a.name == "xlink:href" && IsGradient(e.name)) {
      std::string target = a.value.starts_with("#") ? a.value.substr(1) : "";
      std::string problem = GradientProblem(target, index, "xlink:href=\"" + a.value + "\"");
      if (!problem.empty()) Report(a.line, problem);
    } else if (a.name == "opacity" && e.name == "g") {
      Report(a.line, "opacity on <g> (it is applied to each child apart)");
    } else if (kColourAttributes.contains(a.name)) {
      CheckColour(index, a);
    }
  }

  void CheckColour(size_t index, const XmlAttribute& a) {
    std::string value = Trim(a.value);
    // Named colours and rgb() forms fall through to the report at the end.
    if (value == "none" || IsHexColour(value)) return;
    std::string target = UrlTarget(value);
    if (!target.empty() && (a.name == "fill" || a.name == "stroke")) {
      std::string problem = GradientProblem(target, index, value);
      if (!problem.empty()) Report(a.line, problem);
      return;
    }
    Report(a.line, "colour \"" + value + "\" (write #rrggbb or none)");
  }

  // In the default objectBoundingBox units the rasteriser reads plain
  // numbers as user units, so there coordinates must be percentages.
  void CheckGradient(const Element& e) {
    const XmlAttribute* units = e.Find("gradientUnits");
    // Without gradientUnits the default bounding box units apply, so the coordinates are checked
    // then too.
    if (units && Trim(units->value) == "userSpaceOnUse") return;
    for (const auto& a : e.attributes) {
      if (!kGradientCoordinates.contains(a.name)) continue;
      if (!Trim(a.value).ends_with("%"))
        Report(a.line, "gradient " + a.name + "=\"" + a.value + "\" needs % or userSpaceOnUse");
    }
  }

  std::vector<Element> elements_;
  std::vector<size_t> nested_;  // depth of each element
  struct Definition {
    std::string element;
    size_t index = 0;  // in elements_
  };
  std::map<std::string, Definition> ids_;
  std::vector<Problem> problems_;
};

}  // namespace

std::vector<Problem> CheckSvg(std::string_view text) { return Checker().Run(text); }

std::vector<Problem> CheckSvgFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {{0, "cannot read the file"}};
  std::ostringstream text;
  text << in.rdbuf();
  return CheckSvg(text.str());
}

std::vector<FileProblem> CheckPath(const std::filesystem::path& path) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // With the error argument a missing path gives false instead of throwing. It is then treated as
  // a file, and CheckSvgFile reports that it cannot be read.
  if (std::filesystem::is_directory(path, error)) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
      if (entry.is_regular_file() && entry.path().extension() == ".svg") files.push_back(entry.path());
    // Directory iteration has no fixed order, so sorting keeps the output the same from run to
    // run.
    std::sort(files.begin(), files.end());
  } else {
    // A path named directly is checked whatever its extension.
    files.push_back(path);
  }
  std::vector<FileProblem> out;
  for (const auto& file : files)
    for (auto& problem : CheckSvgFile(file)) out.push_back({file, std::move(problem)});
  return out;
}

std::string Format(const FileProblem& p) {
  return p.file.string() + ":" + std::to_string(p.problem.line) + ": " + p.problem.feature;
}

}  // namespace hl::svgcheck
