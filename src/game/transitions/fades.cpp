#include "game/transitions/fades.h"

#include "platform/core/world.h"

namespace {

// The scene check keeps fadetime above 0; a duration set otherwise counts as already
// over, so no opacity is ever computed by dividing by zero.
float Opacity(float time, float fadetime, float whenOver) { return fadetime > 0 ? time / fadetime : whenOver; }

template <class Fade>
void DescribeFade(hl::TypeBuilder<Fade>& b) {
    b.Field("time", &Fade::time);
    b.Field("fadetime", &Fade::fadetime).GreaterThan(0);
    b.NeedsImage();
}

}  // namespace

void fadein::Describe(hl::TypeBuilder<fadein>& b) { DescribeFade(b); }

void fadein::OnStart() {
    time = fadetime;
    image = &*gameObject().image;
}

void fadein::OnTick() {
    time -= static_cast<float>(world().FrameSeconds());
    image->color.a = Opacity(time, fadetime, 0);
}

bool fadein::IsAnimating() const { return fadetime > 0 && time > 0; }

void fadeout::Describe(hl::TypeBuilder<fadeout>& b) { DescribeFade(b); }

void fadeout::OnStart() {
    time = 0;
    image = &*gameObject().image;
}

void fadeout::OnTick() {
    time += static_cast<float>(world().FrameSeconds());
    image->color.a = Opacity(time, fadetime, 1);
}

bool fadeout::IsAnimating() const { return fadetime > 0 && time < fadetime; }
