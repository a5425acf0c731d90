#include "game/menu/settings_panel.h"

#include <string_view>

#include "platform/core/world.h"
#include "progress/progress_keys.h"

namespace {

using S = SettingsPanel;

struct Switch {
    const char* operation;                  ///< its tap operation
    std::string_view key;                   ///< the store key it flips between 0 and 1
    std::vector<hl::ObjectRef> S::*faces;   ///< [off face, on face]
    const char* field;                      ///< the faces' field name in scene files
};

constexpr Switch kSwitches[] = {
    {"AAAASound_ONOFF", progress::kSoundOffSetting, &S::Sound_Go, "Sound_Go"},
    {"AAAALargeText_ONOFF", progress::kLargeTextSetting, &S::LargeText_Go, "LargeText_Go"},
    {"AAAAReducedMotion_ONOFF", progress::kReducedMotionSetting, &S::ReducedMotion_Go, "ReducedMotion_Go"},
    {"AAAAShowTappable_ONOFF", progress::kShowTappableSetting, &S::ShowTappable_Go, "ShowTappable_Go"},
    {"AAAALeftHand_ONOFF", progress::kLeftHandSetting, &S::LeftHand_Go, "LeftHand_Go"},
};

bool On(const S& s, std::string_view key) { return progress::SettingOn(s.world().Store(), key); }

void ShowFaces(S& s, const Switch& sw) {
    bool on = On(s, sw.key);
    (s.*sw.faces)[0]->SetActive(!on);
    (s.*sw.faces)[1]->SetActive(on);
}

// The product of the scales above `o`: one unit of its local x is this many canvas units.
float ParentScale(const hl::GameObject& o) {
    float scale = 1;
    for (const hl::GameObject* p = o.Parent(); p; p = p->Parent()) scale *= p->scale;
    return scale;
}

float CanvasX(const hl::GameObject& o) {
    const hl::GameObject* p = o.Parent();
    return (p ? CanvasX(*p) : 0) + ParentScale(o) * o.LocalPosition().x;
}

void SetX(hl::GameObject& o, float x) {
    hl::Vec3 at = o.LocalPosition();
    o.SetLocalPosition({x, at.y, at.z});
}

void Flip(S& s, const Switch& sw) {
    s.world().Store().SetInt(sw.key, On(s, sw.key) ? 0 : 1);
    s.Apply();
    s.gameObject().GetSoundPlayer().PlayOneShot(s.Kan_Oto);  // after Apply: effects just off stay silent
}

void ShowPanel(S& s, bool shown) {
    s.Settings_Go->SetActive(shown);
    s.gameObject().GetSoundPlayer().PlayOneShot(s.Kan_Oto);
}

}  // namespace

void SettingsPanel::Describe(hl::TypeBuilder<SettingsPanel>& b) {
    b.Field("Settings_Go", &S::Settings_Go).Required();
    for (const Switch& sw : kSwitches) {
        b.Field(sw.field, sw.faces).AtLeast(2);
        b.Op(sw.operation, [&sw](S& s) { Flip(s, sw); });
    }
    b.Field("Mirrored_Go", &S::Mirrored_Go);
    b.Field("Enlarged_Go", &S::Enlarged_Go);
    b.Field("Kan_Oto", &S::Kan_Oto);
    b.Op("AAAASettings_open", [](S& s) { ShowPanel(s, true); });
    b.Op("AAAASettings_close", [](S& s) { ShowPanel(s, false); });
    b.NeedsSoundPlayer();
}

// The scene's own places are the right-hand layout's and the normal text's; a setting
// read here from the store acts on them, and so does every switch afterwards.
void SettingsPanel::OnStart() {
    progress::ReportBadSettings(world().Store(), world().Log());
    mirroredAt_.clear();
    for (const hl::ObjectRef& o : Mirrored_Go) {
        float x = o->LocalPosition().x;
        mirroredAt_.push_back({x, x - 2 * CanvasX(*o) / ParentScale(*o)});
    }
    enlargedAt_.clear();
    for (const hl::ObjectRef& o : Enlarged_Go) enlargedAt_.push_back(o->scale);
    Apply();
}

void SettingsPanel::Apply() {
    for (const Switch& sw : kSwitches) ShowFaces(*this, sw);
    world().MuteEffects(On(*this, progress::kSoundOffSetting));
    bool left = On(*this, progress::kLeftHandSetting);
    for (size_t i = 0; i < Mirrored_Go.size() && i < mirroredAt_.size(); ++i)
        SetX(*Mirrored_Go[i], left ? mirroredAt_[i].left : mirroredAt_[i].right);
    float large = On(*this, progress::kLargeTextSetting) ? kLargeTextScale : 1;
    for (size_t i = 0; i < Enlarged_Go.size() && i < enlargedAt_.size(); ++i)
        Enlarged_Go[i]->scale = enlargedAt_[i] * large;
}
