/*
 * Builds one SVG text from a YAML composition and the piece files it names. Compose parses the
 * YAML, then turns each list entry in order into inline markup or a transformed group holding a
 * piece's content, and checks the finished text before returning it. Source ties a problem to the
 * YAML line it came from, and LoadPiece checks each piece before cutting out its markup. The
 * problems these steps detect leave as ComposeError, so no partial picture is returned.
 */
#include "svgcompose/svg_compose.h"

#include <yaml-cpp/yaml.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "svgcheck/svg_check.h"
#include "svgcheck/xml_tags.h"

namespace hl::svgcompose {

namespace {

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ComposeError(file.string() + ":0: cannot read the file");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Default stream formatting drops trailing zeros and keeps six significant digits: 210.0 gives
// "210", 1234567 gives "1.23457e+06".
std::string Number(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

// Reports problems at the line of a YAML node.
struct Source {
  std::filesystem::path file;

  // Being noreturn lets As end in its catch block without returning a value. Mark() counts lines
  // from 0, hence the + 1.
  [[noreturn]] void Fail(const YAML::Node& node, const std::string& problem) const {
    throw ComposeError(file.string() + ":" + std::to_string(node.Mark().line + 1) + ": " + problem);
  }

  template <typename T>
  T As(const YAML::Node& node, const std::string& what) const {
    try {
      return node.as<T>();
    } catch (const YAML::Exception&) {
      Fail(node, what + " has the wrong type");
    }
  }

  // A number, or a pair [a, b] of numbers.
  std::pair<double, double> Pair(const YAML::Node& node, const std::string& what, bool single) const {
    // With single set, one number serves both axes: 1.2 becomes {1.2, 1.2}.
    if (single && node.IsScalar()) {
      double v = As<double>(node, what);
      return {v, v};
    }
    if (!node.IsSequence() || node.size() != 2) Fail(node, what + " wants [a, b]");
    return {As<double>(node[0], what), As<double>(node[1], what)};
  }

  // Refuses a misspelt key, which would otherwise be ignored and leave its default in force.
  void OnlyKeys(const YAML::Node& map, const std::set<std::string>& allowed) const {
    for (const auto& entry : map) {
      std::string key = entry.first.as<std::string>();
      if (!allowed.contains(key)) Fail(entry.first, "unknown key '" + key + "'");
    }
  }
};

// A piece file: its size and the markup inside its root element.
struct Piece {
  // Width is needed later for flipping; height serves only the viewBox test.
  double width = 0, height = 0;
  std::string content;
};

Piece LoadPiece(const std::filesystem::path& file) {
  std::string text = ReadFile(file);
  auto problems = svgcheck::CheckSvg(text);
  if (!problems.empty())
    throw ComposeError(file.string() + ":" + std::to_string(problems[0].line) + ": " + problems[0].feature);

  svgcheck::XmlTagReader reader(text);
  svgcheck::XmlTag root;
  reader.Next(root);
  Piece piece;
  std::string viewBox;
  for (const auto& a : root.attributes) {
    // atof reads the leading number, so "120px" gives 120, and text without one gives 0.
    if (a.name == "width") piece.width = std::atof(a.value.c_str());
    if (a.name == "height") piece.height = std::atof(a.value.c_str());
    if (a.name == "viewBox") viewBox = a.value;
  }
  // The root element is not copied, so a viewBox that shifts or scales would be lost. The
  // comparison is textual: width 200 and height 100 need exactly "0 0 200 100". A piece without a
  // viewBox passes.
  if (!viewBox.empty() && viewBox != "0 0 " + Number(piece.width) + " " + Number(piece.height))
    throw ComposeError(file.string() + ":" + std::to_string(root.line) +
                       ": a piece's viewBox must be \"0 0 width height\"");
  size_t start = text.find('>', text.find("<svg")) + 1;
  size_t end = text.rfind("</svg>");
  piece.content = text.substr(start, end - start);
  return piece;
}

// Gives every id of a piece copy, and every reference to one, a prefix.
std::string PrefixIds(const std::string& content, const std::string& prefix) {
  // With prefix "p2-", id="glow" becomes id="p2-glow" and url(#glow) becomes url(#p2-glow). The
  // prefix must not start with a digit, which would be read as part of the group number in "$1".
  static const std::regex kReference(R"re((\bid="|url\(#|xlink:href="#)([^")]+))re");
  return std::regex_replace(content, kReference, "$1" + prefix + "$2");
}

std::string Transform(double x, double y, std::pair<double, double> scale, bool flip, double width) {
  if (flip) {
    // Mirroring turns the piece leftwards from its origin, so the origin moves to the right edge
    // first. At x 210, width 100 and scale 1.2, x becomes 330 and the scale -1.2, so the piece
    // still covers 210 to 330.
    x += width * scale.first;
    scale.first = -scale.first;
  }
  // Translate stands before scale so that the offset stays in picture units and is not itself
  // scaled.
  std::string t = "translate(" + Number(x) + " " + Number(y) + ")";
  if (scale.first != 1 || scale.second != 1)
    t += scale.first == scale.second ? " scale(" + Number(scale.first) + ")"
                                     : " scale(" + Number(scale.first) + " " + Number(scale.second) + ")";
  return t;
}

}  // namespace

std::filesystem::path OutputPath(const std::filesystem::path& composition) {
  std::string name = composition.filename().string();
  const std::string suffix = ".compose.yaml";
  // A name without the suffix is kept whole: "a.yaml" gives "a.yaml.svg".
  if (name.size() > suffix.size() && name.ends_with(suffix)) name.resize(name.size() - suffix.size());
  return composition.parent_path() / (name + ".svg");
}

std::string Compose(const std::filesystem::path& composition) {
  Source source{composition};
  YAML::Node root;
  try {
    root = YAML::LoadFile(composition.string());
  } catch (const YAML::BadFile&) {
    throw ComposeError(composition.string() + ":0: cannot read the file");
  } catch (const YAML::Exception& e) {
    throw ComposeError(composition.string() + ":" + std::to_string(e.mark.line + 1) + ": " + e.msg);
  }
  if (!root.IsMap()) source.Fail(root, "a composition is a map with size and pieces");
  source.OnlyKeys(root, {"size", "library", "pieces"});
  if (!root["size"]) source.Fail(root, "size is missing");
  auto [width, height] = source.Pair(root["size"], "size", false);
  // The library path is resolved from the composition's folder, not the working directory.
  std::filesystem::path library =
      composition.parent_path() / (root["library"] ? source.As<std::string>(root["library"], "library") : "../pieces");
  YAML::Node pieces = root["pieces"];
  if (!pieces || !pieces.IsSequence()) source.Fail(root, "pieces wants a list");

  std::ostringstream out;
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\""
      << Number(width) << "\" height=\"" << Number(height) << "\" viewBox=\"0 0 " << Number(width) << " "
      << Number(height) << "\">\n"
      << "<!-- Made by svgcompose from " << composition.filename().string()
      << "; edit that file and compose again. -->\n";
  int count = 0;
  for (const YAML::Node& entry : pieces) {
    // Inline entries count too, so a prefix is the entry's place in the list, and inserting an
    // entry renumbers those after it.
    ++count;
    if (!entry.IsMap()) source.Fail(entry, "a piece entry is a map");
    source.OnlyKeys(entry, {"piece", "svg", "at", "scale", "flip"});
    if (entry["svg"]) {
      if (entry["piece"] || entry["at"] || entry["scale"] || entry["flip"])
        source.Fail(entry, "an svg entry takes no other keys");
      // Inline markup goes in unchanged, its ids without a prefix.
      out << source.As<std::string>(entry["svg"], "svg") << "\n";
      continue;
    }
    if (!entry["piece"]) source.Fail(entry, "an entry needs piece or svg");
    std::string name = source.As<std::string>(entry["piece"], "piece");
    std::filesystem::path file = library / (name + ".svg");
    if (!std::filesystem::exists(file)) source.Fail(entry["piece"], "no piece " + file.string());
    Piece piece = LoadPiece(file);
    auto [x, y] = entry["at"] ? source.Pair(entry["at"], "at", false) : std::pair{0.0, 0.0};
    auto scale = entry["scale"] ? source.Pair(entry["scale"], "scale", true) : std::pair{1.0, 1.0};
    bool flip = entry["flip"] && source.As<bool>(entry["flip"], "flip");
    out << "<g transform=\"" << Transform(x, y, scale, flip, piece.width) << "\"><!-- " << name << " -->"
        << PrefixIds(piece.content, "p" + std::to_string(count) + "-") << "</g>\n";
  }
  out << "</svg>\n";

  std::string svg = out.str();
  // Inline markup is first checked here. The reported line counts within the generated text, not
  // the composition.
  auto problems = svgcheck::CheckSvg(svg);
  if (!problems.empty())
    throw ComposeError(composition.string() + ": the composed picture, line " + std::to_string(problems[0].line) +
                       ": " + problems[0].feature);
  return svg;
}

}  // namespace hl::svgcompose
