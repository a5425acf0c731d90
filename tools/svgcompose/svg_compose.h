#pragma once
// Assembles one flat SVG picture from shared piece files, since the game's
// picture loader draws no <use>. A composition is a small YAML file, e.g.
//
//   size: [700, 600]            # the picture's width and height
//   library: ../pieces          # where pieces live, from this file (default)
//   pieces:
//     - svg: '<rect width="700" height="600" fill="#3b2417"/>'   # inline markup
//     - piece: furniture/fireplace    # library/furniture/fireplace.svg
//       at: [210, 140]                # where the piece's top-left corner goes
//       scale: 1.2                    # or [sx, sy]; default 1
//       flip: true                    # mirrored left to right; default false
//
// Each piece's content is copied into <g transform="..."> in list order (so
// later pieces lie on top), its ids prefixed so that two copies never clash.
// The format is described in docs/art.md.

#include <filesystem>
#include <stdexcept>
#include <string>

namespace hl::svgcompose {

/// A composition that cannot be built; what() is "FILE:LINE: problem".
class ComposeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The output file of a composition: NAME.compose.yaml -> NAME.svg.
std::filesystem::path OutputPath(const std::filesystem::path& composition);

/// Builds the SVG text of a composition file. Throws ComposeError.
std::string Compose(const std::filesystem::path& composition);

}  // namespace hl::svgcompose
