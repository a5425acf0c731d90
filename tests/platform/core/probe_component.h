#pragma once
// A component for engine tests: records its hooks and calls, and chains delayed calls.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/world.h"

namespace hl::test {

class Probe : public Component {
public:
    static constexpr const char* kTypeName = "Probe";
    static void Describe(TypeBuilder<Probe>& b) {
        b.Field("count", &Probe::count);
        b.Field("delay", &Probe::delay);
        b.Field("label", &Probe::label);
        b.Field("other", &Probe::other);
        b.Field("pics", &Probe::pics);
        b.Field("pic", &Probe::pic);
        b.Field("clip", &Probe::clip);
        b.Field("objs", &Probe::objs);
        b.Field("ints", &Probe::ints);
        b.Op("Hit", &Probe::Hit).Op("Second", &Probe::Second).Op("Chain", &Probe::Chain);
        b.Op("ScheduleBoth", &Probe::ScheduleBoth).Op("Play", &Probe::Play).Op("Unknown", &Probe::Unknown);
        b.Op("ShowOther", &Probe::ShowOther);
    }

    void OnCreate() override { log->push_back(label + ":create"); }
    void OnStart() override { log->push_back(label + ":start"); }
    void OnTick() override {
        ++ticks;
        if (logTicks) log->push_back(label + ":tick");
    }

    void Hit() { log->push_back(label + ":Hit"); }
    void Second() { log->push_back(label + ":Second"); }
    /// Counts up and schedules itself again with no delay, `count` times.
    void Chain() {
        log->push_back(label + ":Chain@" + std::to_string(world().FrameCount()));
        if (--count > 0) Invoke("Chain", 0);
    }
    void ScheduleBoth() {
        Invoke("Second", delay);
        Invoke("Hit", delay);
    }
    void Play() { gameObject().GetSoundPlayer().PlayOneShot(clip); }
    void Unknown() { Invoke("NoSuchOperation", 0); }
    /// Follows `other` without looking whether it still exists.
    void ShowOther() { other->SetActive(true); }

    int32_t count = 0;
    float delay = 0;
    std::string label = "probe";
    ObjectRef other;
    std::vector<PictureRef> pics;
    PictureRef pic = nullptr;
    SoundRef clip = nullptr;
    std::vector<ObjectRef> objs;
    std::vector<int32_t> ints;
    int ticks = 0;
    bool logTicks = false;
    static inline std::vector<std::string> sharedLog;
    std::vector<std::string>* log = &sharedLog;
};

/// A component that lets every tap through, like the game's touch-through overlay.
class PassThrough : public Component {
public:
    static constexpr const char* kTypeName = "PassThrough";
    static void Describe(TypeBuilder<PassThrough>&) {}
    bool AcceptsTouch() const override { return false; }
};

/// A component whose scene must give it a list of at least 6 and a number above 0, and
/// whose object "Manager" must carry a PassThrough.
class Strict : public Component {
public:
    static constexpr const char* kTypeName = "Strict";
    static void Describe(TypeBuilder<Strict>& b) {
        b.Field("six", &Strict::six).AtLeast(6);
        b.Field("time", &Strict::time).GreaterThan(0);
        b.Finds<PassThrough>("Manager");
        b.NeedsSoundPlayer();
    }
    std::vector<ObjectRef> six;
    float time = 0;
};

}  // namespace hl::test
