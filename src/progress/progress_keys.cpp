/*
 * Names the settings and wipes a store down to them: the ones present are copied out, every key is
 * deleted, and the copies are written back.
 */
#include "progress/progress_keys.h"

#include <utility>

namespace progress {

std::span<const std::string_view> SettingKeys() {
    static constexpr std::string_view kSettings[] = {kMusicOffSetting, kShowTappableSetting};
    return kSettings;
}

void WipeProgress(hl::PrefStore& store) {
    std::vector<std::pair<std::string_view, int32_t>> kept;
    // A setting that was absent stays absent instead of coming back as 0.
    for (std::string_view key : SettingKeys())
        if (store.HasKey(key)) kept.emplace_back(key, store.GetInt(key, 0));
    store.DeleteAll();
    for (const auto& [key, value] : kept) store.SetInt(key, value);
}

}  // namespace progress
