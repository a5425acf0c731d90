#include "platform/core/sound.h"

#include <algorithm>
#include <filesystem>

namespace hl {

SoundLibrary::SoundLibrary(std::string assetRoot) : root_(std::move(assetRoot)) {}

SoundRef SoundLibrary::Get(const std::string& path, std::string* error) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second.get();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(root_ + "/" + path, ec)) {
        if (error) *error = "sound file not found: " + path;
        return nullptr;
    }
    auto clip = std::make_unique<SoundClip>();
    clip->path = path;
    clip->name = std::filesystem::path(path).stem().string();
    return clips_.emplace(path, std::move(clip)).first->second.get();
}

std::vector<SoundRef> SoundLibrary::All() const {
    std::vector<SoundRef> out;
    for (const auto& [path, clip] : clips_) out.push_back(clip.get());
    return out;
}

void RecordingSoundOutput::Play(SoundRef clip) { played.push_back(clip->name); }

void RecordingSoundOutput::SetMusic(SoundRef clip) {
    music = clip ? clip->name : "";
    musicChanges.push_back(music);
}

size_t RecordingSoundOutput::Count(const std::string& name) const {
    return static_cast<size_t>(std::count(played.begin(), played.end(), name));
}

}  // namespace hl
