// walkthrough_pages ASSETS: lays the walkthrough's steps out again on both sets of pages
// (ASSETS/pictures/walkthrough/page_NN.yaml and .../large/page_NN.yaml), each page filled
// with whole steps as the game's fonts draw them. The steps and their titles are read
// from the normal set's pages in order, so a writer edits a step there and runs this;
// then the page list of assets/scenes/game/managers.yaml names the counts it prints.
#include <SDL.h>
#include <SDL_ttf.h>
#include <yaml-cpp/yaml.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/game_module.h"
#include "platform/sdl/font_table.h"
#include "walkthrough/page_layout.h"

namespace fs = std::filesystem;
using namespace walkthrough;

namespace {

std::vector<fs::path> PageFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().rfind("page_", 0) == 0 && e.path().extension() == ".yaml")
            files.push_back(e.path());
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        return std::stoi(a.stem().string().substr(5)) < std::stoi(b.stem().string().substr(5));
    });
    return files;
}

// A page's second line is its title, its third its steps, one to a line.
std::vector<Step> ReadSteps(const fs::path& folder) {
    std::vector<Step> steps;
    for (const fs::path& file : PageFiles(folder)) {
        YAML::Node lines = YAML::LoadFile(file.string())["lines"];
        if (!lines || lines.size() != 3) throw std::runtime_error(file.string() + ": not header, title and steps");
        std::istringstream body(lines[2]["text"].as<std::string>());
        for (std::string s; std::getline(body, s);) steps.push_back({s, lines[1]["text"].as<std::string>()});
    }
    return steps;
}

int Write(const fs::path& assets, const PageStyle& style, const std::vector<Page>& pages) {
    fs::path folder = assets / style.folder;
    fs::create_directories(folder);
    for (const fs::path& old : PageFiles(folder)) fs::remove(old);
    int count = static_cast<int>(pages.size());
    for (int i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "page_%02d.yaml", i + 1);
        std::ofstream(folder / name) << PageFile(style, pages[static_cast<size_t>(i)], i + 1, count);
    }
    std::printf("%s/page_{01..%02d}.yaml\n", style.folder, count);
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: walkthrough_pages ASSETS\n");
        return 2;
    }
    fs::path assets = argv[1];
    try {
        std::vector<Step> steps = ReadSteps(assets / kPageStyles[0].folder);
        if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
        hl::sdl::FontTable fonts = hl::sdl::FontTable::Find(Hearthlight().fonts, {(assets / "fonts").string()});
        for (const std::string& p : fonts.Problems()) throw std::runtime_error(p);
        hl::sdl::TextCache text(nullptr, fonts);
        std::vector<std::vector<Page>> sets;
        for (const PageStyle& style : kPageStyles) sets.push_back(LayOutPages(text, style, steps));
        for (size_t i = 0; i < sets.size(); ++i) Write(assets, kPageStyles[i], sets[i]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "walkthrough_pages: %s\n", e.what());
        return 1;
    }
    return 0;
}
