#pragma once
// Checks that an SVG file keeps to the subset the game's picture loader
// (SDL2_image and its small rasteriser) draws faithfully. Anything outside
// it would be skipped or drawn wrongly without a word, so it is rejected.
// The subset is described in docs/art.md.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hl::svgcheck {

/// One thing the loader would not draw as written.
struct Problem {
  int line = 0;          ///< 1-based line of the element or attribute.
  std::string feature;   ///< What is wrong, e.g. "<text> is not drawn".
  bool operator==(const Problem&) const = default;
};

/// A problem together with the file it was found in.
struct FileProblem {
  std::filesystem::path file;
  Problem problem;
};

/// Checks one SVG document held in memory.
std::vector<Problem> CheckSvg(std::string_view text);

/// Checks one file; an unreadable file is reported as a problem on line 0.
std::vector<Problem> CheckSvgFile(const std::filesystem::path& file);

/// Checks a file, or every *.svg below a directory (in sorted order).
std::vector<FileProblem> CheckPath(const std::filesystem::path& path);

/// "FILE:LINE: feature", the form the svgcheck program prints.
std::string Format(const FileProblem& p);

}  // namespace hl::svgcheck
