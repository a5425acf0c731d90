// soundsynth: renders sound recipes to the Ogg Vorbis clips the game plays.
//   soundsynth [-o DIR] RECIPE...
// Each RECIPE (e.g. recipes/unlock.txt) becomes DIR/unlock.ogg; DIR defaults to ".".
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "soundsynth/recipe.h"
#include "soundsynth/render.h"
#include "soundsynth/ogg.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: soundsynth [-o DIR] RECIPE...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path outDir = ".";
    std::vector<std::string> recipes;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "-o") {
            // The value is the next argument. Rendering starts only after this loop, so -o applies
            // to recipes named before it too, and the last -o wins.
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
            // Only the stem of the recipe's path is kept: with -o out, recipes/unlock.txt goes to
            // out/unlock.ogg, whatever directory it came from.
            std::filesystem::path out = outDir / std::filesystem::path(path).stem().replace_extension(".ogg");
            std::string error;
            if (!EncodeOgg(samples, out.string(), error)) {
                std::fprintf(stderr, "%s\n", error.c_str());
                ++failures;
            }
        } catch (const hl::soundsynth::RecipeError& e) {
            // A bad recipe is reported and counted, and the loop goes on, so the others still get
            // their clips.
            std::fprintf(stderr, "%s\n", e.what());
            ++failures;
        }
    }
    // 1 means at least one recipe failed; 2, from Usage, means nothing was rendered.
    return failures == 0 ? 0 : 1;
}
