/*
 * Hands out one SoundClip per path and owns it, so a clip pointer stays valid and comparable for
 * as long as the library lives. Get checks the path, the file's existence and its header before
 * anything enters the map; a failure is not remembered, so a later call tries the file again. The
 * recording output keeps clip names instead of pointers.
 */
#include "platform/core/sound.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/asset_files.h"
#include "platform/core/sound_header.h"

namespace hl {

SoundLibrary::SoundLibrary(std::string assetRoot) : root_(std::move(assetRoot)) {}

SoundRef SoundLibrary::Get(const std::string& path, std::string* error) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second.get();
    auto fail = [&](std::string why) -> SoundRef {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (auto outside = AssetPathProblem(path); !outside.empty()) return fail("sound " + outside);
    std::error_code ec;
    if (!std::filesystem::exists(root_ + "/" + path, ec)) return fail("sound file not found: " + path);
    // The mixer trusts a file's header; a lying one must never reach it.
    SoundHeader header;
    std::string why;
    if (!CheckSoundFile(root_ + "/" + path, header, why)) return fail("sound " + path + ": " + why);
    auto clip = std::make_unique<SoundClip>();
    clip->path = path;
    clip->name = std::filesystem::path(path).stem().string();
    // The map holds a unique_ptr, so later insertions never move the clip this pointer refers to.
    return clips_.emplace(path, std::move(clip)).first->second.get();
}

std::vector<SoundRef> SoundLibrary::All() const {
    std::vector<SoundRef> out;
    // The map is sorted by path, so the result is too.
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
