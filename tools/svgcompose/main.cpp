// svgcompose [--check] NAME.compose.yaml...: writes NAME.svg next to each
// composition; with --check writes nothing and fails when a NAME.svg is
// missing or differs from what its composition makes.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "svgcompose/svg_compose.h"

int main(int argc, char** argv) {
  bool check = false;
  int files = 0;
  bool ok = true;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--check") {
      check = true;
      continue;
    }
    ++files;
    std::filesystem::path output = hl::svgcompose::OutputPath(arg);
    try {
      std::string svg = hl::svgcompose::Compose(arg);
      if (check) {
        std::ifstream in(output, std::ios::binary);
        std::ostringstream old;
        old << in.rdbuf();
        if (!in || old.str() != svg) {
          std::cout << output.string() << ": out of date with " << arg << "\n";
          ok = false;
        }
      } else {
        std::ofstream(output, std::ios::binary) << svg;
      }
    } catch (const hl::svgcompose::ComposeError& e) {
      std::cout << e.what() << "\n";
      ok = false;
    }
  }
  if (files == 0) {
    std::cerr << "usage: svgcompose [--check] NAME.compose.yaml...\n";
    return 1;
  }
  return ok ? 0 : 1;
}
