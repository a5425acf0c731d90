/*
 * Runs the title screen around one marker, Date2, which is restored from the store at scene start
 * and set to 1 when a new game begins. Starting over a nonzero marker first asks for confirmation,
 * while continue acts only on exactly 1. Both ways in go through EnterGameScene, which leaves the
 * title up until a delayed GAMESCENE call loads the next scene.
 */
#include "title/title_manager.h"

#include "platform/core/world.h"
#include "progress/progress_keys.h"
#include "title/title_key.h"

namespace {

constexpr double kFadeinSeconds = 2.5;
constexpr double kEnterSeconds = 5;

}  // namespace

const progress::MirroredKey<TitleManager> kTitleKey{"KEY_DATE2", &TitleManager::Date2};

void TitleManager::Describe(hl::TypeBuilder<TitleManager>& b) {
    using T = TitleManager;
    // Spelling out std::pair on the first entry fixes the element type of the list; the braced
    // entries after it convert to that type.
    for (auto [name, field] : {std::pair{"GAME", &T::GAME}, {"push2", &T::push2}, {"song1", &T::song1}})
        b.Field(name, field).Required();
    b.Field("Scene", &T::Scene);
    b.Field("Date2", &T::Date2);
    for (auto [name, field] :
         {std::pair{"Fadewall", &T::Fadewall}, {"NewGameCheck", &T::NewGameCheck}, {"Fadeinwall", &T::Fadeinwall}})
        b.Field(name, field).Required();
    b.Field("Load_Gamen", &T::Load_Gamen);
    b.Field("ContinueOff_Go", &T::ContinueOff_Go);
    b.Field("privacyPolicyUrl", &T::privacyPolicyUrl);
    b.NeedsSoundPlayer();
    b.Op("PushNewGame", &T::PushNewGame)
        .Op("NewGameCheck_Yes", &T::NewGameCheck_Yes)
        .Op("NewGameCheck_No", &T::NewGameCheck_No)
        .Op("PushLoadGame", &T::PushLoadGame)
        .Op("AAPush_Puraibasi", &T::AAPush_Puraibasi)
        .Op("Song1", &T::Song1)
        .Op("GAMESCENE", &T::GAMESCENE)
        .Op("FadeinDelete", &T::FadeinDelete);
}

void TitleManager::OnStart() {
    // Only exactly 1 is a stored game; anything else (or nothing) counts as none.
    progress::Restore(world().Store(), std::span(&kTitleKey, 1), *this);
    // Must follow Restore, since it reads Date2.
    ShowWhetherContinueWorks();
    audio = gameObject().GetSoundPlayer();
    world().MuteEffects(progress::SettingOn(world().Store(), progress::kSoundOffSetting));  // the title's sounds too
    Invoke("FadeinDelete", kFadeinSeconds);
}

void TitleManager::EnterGameScene() {
    audio.PlayOneShot(GAME);
    Invoke("GAMESCENE", kEnterSeconds);
    Fadewall->SetActive(true);
}

// The wipe comes first, so the marker is the only progress key a new game's scene
// finds (settings such as the music switch are the player's, and stay).
void TitleManager::StartNewGame() {
    progress::WipeProgress(world().Store());
    EnterGameScene();
    // The field is set along with the store because the title stays up for 5 more seconds: another
    // PushNewGame in that time sees 1 and opens the confirmation instead of wiping again.
    Date2 = 1;
    world().Store().SetInt(kTitleKey.key, 1);
    ShowWhetherContinueWorks();
}

void TitleManager::ShowWhetherContinueWorks() {
    if (ContinueOff_Go) ContinueOff_Go->SetActive(Date2 != 1);
}

void TitleManager::PushNewGame() {
    if (Date2 != 0) {
        NewGameCheck->SetActive(true);
        audio.PlayOneShot(push2);
        return;
    }
    StartNewGame();
}

void TitleManager::NewGameCheck_Yes() {
    StartNewGame();
    NewGameCheck->SetActive(false);
}

void TitleManager::NewGameCheck_No() {
    NewGameCheck->SetActive(false);
    audio.PlayOneShot(push2);
}

void TitleManager::PushLoadGame() {
    // Returns before any sound, cover or delayed call, so without a stored game a tap leaves the
    // title as it was.
    if (Date2 != 1) return;
    EnterGameScene();
    // Closes a confirmation that PushNewGame may have left open.
    NewGameCheck->SetActive(false);
}

void TitleManager::AAPush_Puraibasi() { world().OpenBrowser().Open(privacyPolicyUrl); }

void TitleManager::Song1() { audio.PlayOneShot(song1); }

void TitleManager::GAMESCENE() { world().LoadScene("GameScene"); }

void TitleManager::FadeinDelete() { Fadeinwall->SetActive(false); }
