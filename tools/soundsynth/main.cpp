// soundsynth: renders sound recipes to WAV files.
//   soundsynth [-o DIR] RECIPE...
// Each RECIPE (e.g. recipes/unlock.txt) becomes DIR/unlock.wav; DIR defaults to ".".
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "soundsynth/recipe.h"
#include "soundsynth/render.h"
#include "soundsynth/wav.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: soundsynth [-o DIR] RECIPE...\n");
    return 2;
}

bool WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path outDir = ".";
    std::vector<std::string> recipes;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "-o") {
            if (++i == argc) return Usage();
            outDir = argv[i];
        } else if (!arg.empty() && arg[0] == '-') {
            return Usage();
        } else {
            recipes.push_back(arg);
        }
    }
    if (recipes.empty()) return Usage();

    int failures = 0;
    for (const std::string& path : recipes) {
        try {
            using namespace hl::soundsynth;
            std::vector<int16_t> samples = Render(LoadRecipe(path));
            std::filesystem::path out = outDir / std::filesystem::path(path).stem().replace_extension(".wav");
            if (!WriteFile(out, EncodeWav(samples))) {
                std::fprintf(stderr, "%s: cannot be written\n", out.string().c_str());
                ++failures;
            }
        } catch (const hl::soundsynth::RecipeError& e) {
            std::fprintf(stderr, "%s\n", e.what());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
