#include "platform/core/picture.h"

#include <yaml-cpp/yaml.h>

#include <cstdint>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/core/color_text.h"

namespace hl {
namespace {

bool EndsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::optional<Vec2> ReadPngSize(std::ifstream& in) {
    unsigned char header[24];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
    auto be32 = [&](int at) {
        return static_cast<uint32_t>(header[at]) << 24 | static_cast<uint32_t>(header[at + 1]) << 16 |
               static_cast<uint32_t>(header[at + 2]) << 8 | header[at + 3];
    };
    if (header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return std::nullopt;
    return Vec2{static_cast<float>(be32(16)), static_cast<float>(be32(20))};
}

std::optional<Vec2> ReadSvgSize(std::ifstream& in) {
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    auto svg = head.find("<svg");
    if (svg == std::string::npos) return std::nullopt;
    auto end = head.find('>', svg);
    std::string tag = head.substr(svg, end == std::string::npos ? std::string::npos : end - svg);
    std::smatch m;
    static const std::regex w(R"(\swidth\s*=\s*["']([0-9.]+)(px)?["'])"), h(R"(\sheight\s*=\s*["']([0-9.]+)(px)?["'])"),
        box(R"(viewBox\s*=\s*["']\s*[-0-9.]+[\s,]+[-0-9.]+[\s,]+([0-9.]+)[\s,]+([0-9.]+)\s*["'])");
    std::smatch mw, mh;
    if (std::regex_search(tag, mw, w) && std::regex_search(tag, mh, h))
        return Vec2{std::stof(mw[1]), std::stof(mh[1])};
    if (std::regex_search(tag, m, box)) return Vec2{std::stof(m[1]), std::stof(m[2])};
    return std::nullopt;
}

}  // namespace

std::optional<Vec2> ReadImageSize(const std::string& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read picture file " + file;
        return std::nullopt;
    }
    auto size = EndsWith(file, ".png") ? ReadPngSize(in) : ReadSvgSize(in);
    if (!size && error) *error = "cannot tell the size of picture " + file;
    return size;
}

PictureLibrary::PictureLibrary(std::string assetRoot) : root_(std::move(assetRoot)) {}

PictureRef PictureLibrary::Get(const std::string& path, std::string* error) {
    if (auto it = pictures_.find(path); it != pictures_.end()) return it->second.get();
    auto pic = std::make_unique<Picture>();
    pic->path = path;
    pic->base = path;
    if (EndsWith(path, ".yaml")) {
        // A composed picture: an SVG base with text lines over it.
        YAML::Node doc;
        try {
            doc = YAML::LoadFile(root_ + "/" + path);
        } catch (const YAML::Exception& e) {
            if (error) *error = "composed picture " + path + ": " + e.what();
            return nullptr;
        }
        if (!doc["base"]) {
            if (error) *error = "composed picture " + path + ": no 'base'";
            return nullptr;
        }
        pic->base = doc["base"].as<std::string>();
        for (const auto& l : doc["lines"]) {
            PictureTextLine line;
            line.text = l["text"].as<std::string>("");
            line.font = l["font"].as<std::string>(line.font);
            line.size = l["size"].as<float>(line.size);
            if (l["color"]) {
                auto c = ParseColor(l["color"].as<std::string>());
                if (!c) {
                    if (error) *error = "composed picture " + path + ": bad colour";
                    return nullptr;
                }
                line.color = *c;
            }
            line.x = l["x"].as<float>(0);
            line.y = l["y"].as<float>(0);
            line.width = l["width"].as<float>(0);
            line.align = l["align"].as<std::string>(line.align);
            pic->lines.push_back(std::move(line));
        }
    }
    auto size = ReadImageSize(root_ + "/" + pic->base, error);
    if (!size) return nullptr;
    pic->width = size->x;
    pic->height = size->y;
    return pictures_.emplace(path, std::move(pic)).first->second.get();
}

std::vector<PictureRef> PictureLibrary::All() const {
    std::vector<PictureRef> out;
    for (const auto& [path, pic] : pictures_) out.push_back(pic.get());
    return out;
}

}  // namespace hl
