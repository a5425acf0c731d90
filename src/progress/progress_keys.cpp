#include "progress/progress_keys.h"

#include <string>
#include <utility>

namespace progress {

std::span<const std::string_view> SettingKeys() {
    static constexpr std::string_view kSettings[] = {kMusicOffSetting,      kSoundOffSetting,     kLargeTextSetting,
                                                    kReducedMotionSetting, kShowTappableSetting, kLeftHandSetting};
    return kSettings;
}

bool SettingOn(const hl::PrefStore& store, std::string_view key) { return store.GetInt(key, 0) == 1; }

void ReportBadSettings(const hl::PrefStore& store, hl::DebugLog& log) {
    for (std::string_view key : SettingKeys()) {
        int32_t value = store.GetInt(key, 0);
        if (value != 0 && value != 1)
            log.Line("SETTINGS", std::string(key) + " holds " + std::to_string(value) + ", not 0 or 1: read as off");
    }
}

void WipeProgress(hl::PrefStore& store) {
    std::vector<std::pair<std::string_view, int32_t>> kept;
    for (std::string_view key : SettingKeys())
        if (store.HasKey(key)) kept.emplace_back(key, store.GetInt(key, 0));
    store.DeleteAll();
    for (const auto& [key, value] : kept) store.SetInt(key, value);
}

}  // namespace progress
