#pragma once
// The demo scene's one component: a button that slides a board from one view to the
// next, a dial that steps through a picture array, and a chime a moment after each turn.
#include <cstdint>
#include <vector>

#include "platform/core/component.h"

class DemoSwitch : public hl::Component {
public:
    static constexpr const char* kTypeName = "DemoSwitch";
    static void Describe(hl::TypeBuilder<DemoSwitch>& b);

    hl::ObjectRef board;                 ///< slides so that the current view sits at the origin
    std::vector<hl::ObjectRef> views;    ///< children of the board, in turn order
    int32_t view = 0;                    ///< index into `views`
    hl::ObjectRef dial;                  ///< shows one picture of `faces`
    std::vector<hl::PictureRef> faces;
    int32_t face = 0;                    ///< index into `faces`
    hl::SoundRef chime = nullptr;        ///< played a moment after the board has turned
    float chimeDelay = 0.25f;

    void OnStart() override;
    void NextView();
    void NextFace();
    void CHIME();

private:
    void Show();
};
