/*
 * Keeps two indexes and derives the board's position and the dial's picture from them. NextView
 * and NextFace only step an index and leave wrapping and display to Show, which also runs at start
 * so that the loaded values take effect.
 */
#include "app/demo_switch.h"

void DemoSwitch::Describe(hl::TypeBuilder<DemoSwitch>& b) {
    b.Field("board", &DemoSwitch::board).Required();
    b.Field("views", &DemoSwitch::views).AtLeast(2);
    b.Field("view", &DemoSwitch::view);
    b.Field("dial", &DemoSwitch::dial).Required();
    b.Field("faces", &DemoSwitch::faces).AtLeast(2);
    b.Field("face", &DemoSwitch::face);
    b.Field("chime", &DemoSwitch::chime);
    b.Field("chimeDelay", &DemoSwitch::chimeDelay);
    b.Op("NextView", &DemoSwitch::NextView);
    b.Op("NextFace", &DemoSwitch::NextFace);
    b.Op("CHIME", &DemoSwitch::CHIME);
    b.NeedsSoundPlayer();
}

void DemoSwitch::OnStart() { Show(); }

void DemoSwitch::Show() {
    // Indexes come from scenes and scripts: wrap them into range rather than trust them.
    auto wrap = [](int32_t i, size_t count) {
        auto n = static_cast<int32_t>(count);
        // The second remainder is for negative indexes, as % keeps the sign: with 3 entries, -1
        // gives -1, then 2. An empty list would divide by zero, hence the minimum sizes in
        // Describe.
        return static_cast<size_t>((i % n + n) % n);
    };
    view = static_cast<int32_t>(wrap(view, views.size()));
    face = static_cast<int32_t>(wrap(face, faces.size()));
    if (hl::GameObject* v = views[static_cast<size_t>(view)].get(); v && board) {
        // The board moves against the view's offset: a view at x 800 on a board of scale 0.5 puts
        // the board at x -400.
        hl::Vec3 at = v->LocalPosition();
        board->SetLocalPosition({-at.x * board->scale, -at.y * board->scale, 0});
    }
    if (dial && dial->image) dial->image->picture = faces[static_cast<size_t>(face)];
}

void DemoSwitch::NextView() {
    ++view;
    Show();
    Invoke("CHIME", chimeDelay);
}

void DemoSwitch::NextFace() {
    ++face;
    Show();
}

void DemoSwitch::CHIME() { gameObject().GetSoundPlayer().PlayOneShot(chime); }
