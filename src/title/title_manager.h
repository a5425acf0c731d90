#pragma once
// TitleManager: the title scene. New game (wiping the store), continue, the privacy page.
// Either way into the game plays GAME, shows the Fadewall cover and switches to
// "GameScene" 5 s later.
#include <cstdint>
#include <string>

#include "platform/core/component.h"

class TitleManager : public hl::Component {
public:
    static constexpr const char* kTypeName = "TitleManager";
    static void Describe(hl::TypeBuilder<TitleManager>& b);

    void OnStart() override;

    void PushNewGame();
    void NewGameCheck_Yes();
    void NewGameCheck_No();
    void PushLoadGame();
    void AAPush_Puraibasi();
    void Song1();
    /// Delayed call: switches to "GameScene".
    void GAMESCENE();
    /// Delayed call: hides Fadeinwall.
    void FadeinDelete();

    hl::SoundPlayer audio;          ///< the sound player of this component's own object, taken at scene start
    hl::SoundRef GAME = nullptr;    ///< played once as the game scene is about to be entered
    hl::SoundRef push2 = nullptr;   ///< played when the new-game confirmation opens and when it is declined
    hl::SoundRef song1 = nullptr;   ///< played by Song1
    int32_t Scene = 0;              ///< read by no operation
    int32_t Date2 = 0;              ///< 1 when a game is stored (KEY_DATE2 holds 1); read by AdMobinterstitial
    hl::ObjectRef Fadewall;         ///< cover shown on the way into the game scene; hidden at rest
    hl::ObjectRef NewGameCheck;     ///< new-game confirmation over a stored game; hidden at rest
    hl::ObjectRef Load_Gamen;       ///< set with the scene; used by no operation
    hl::ObjectRef Fadeinwall;       ///< cover over the opening title screen; hidden 2.5 s after scene start
    /// Greyed look of the continue control, shown while no game is stored (Date2 not 1);
    /// it lets taps through, so what a tap on continue does is unchanged. Optional.
    hl::ObjectRef ContinueOff_Go;
    /// The privacy-policy page opened by AAPush_Puraibasi.
    std::string privacyPolicyUrl = "https://hearthlight.example/blog-entry-115.html";

private:
    void EnterGameScene();
    void StartNewGame();
    void ShowWhetherContinueWorks();
};
