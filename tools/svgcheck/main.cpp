// svgcheck FILE_OR_DIR...: reports every SVG feature the game's picture
// loader would not draw, as FILE:LINE: feature. Exit 0 when all is clean.

#include <iostream>

#include "svgcheck/svg_check.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: svgcheck FILE_OR_DIR...\n";
    return 1;
  }
  bool clean = true;
  for (int i = 1; i < argc; ++i) {
    for (const auto& problem : hl::svgcheck::CheckPath(argv[i])) {
      std::cout << hl::svgcheck::Format(problem) << '\n';
      clean = false;
    }
  }
  return clean ? 0 : 1;
}
