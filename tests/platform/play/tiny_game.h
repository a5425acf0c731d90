#pragma once
// A play::Game on a scene written in the test: the engine tests' components (Probe,
// PassThrough), the engine's Motion and a Repeater, two pictures (pics/a.svg, pics/b.svg) and two sounds
// (sounds/ding.wav, sounds/dong.wav) to set fields to, and no game at all.
#include <stdexcept>
#include <string>

#include "platform/core/motion.h"
#include "platform/core/probe_component.h"
#include "platform/play/game.h"
#include "support/test_world.h"

namespace hl::test {

/// Once `Again` runs, keeps a delayed call of it going for ever: ambient (a blinking
/// light, nothing under way) or not (a world that never calms).
class Repeater : public Component {
public:
    static constexpr const char* kTypeName = "Repeater";
    static void Describe(TypeBuilder<Repeater>& b) {
        b.Field("ambient", &Repeater::ambient);
        b.Field("every", &Repeater::every);
        b.Op("Again", &Repeater::Again);
    }
    void Again() { ambient ? InvokeAmbient("Again", every) : Invoke("Again", every); }
    int32_t ambient = 0;
    float every = 0.5f;
};

class TinyGame {
public:
    /// Opens `yaml` as the scene "Start" and settles, as play::Game does.
    explicit TinyGame(const std::string& yaml) : game(Setup(files, yaml)) {}

    /// The object of that name or path.
    GameObject& Object(const std::string& path) {
        GameObject* o = game.world().FindPath(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    /// The component `T` on that object.
    template <class T>
    T& Get(const std::string& path) {
        T* c = Object(path).GetComponent<T>();
        if (!c) throw std::runtime_error("no " + std::string(T::kTypeName) + " on " + path);
        return *c;
    }

    TestWorld files;  ///< only its asset folder is used: the game has a world of its own
    play::Game game;

private:
    static play::GameSetup Setup(TestWorld& files, const std::string& yaml) {
        files.MakePicture("pics/a.svg");
        files.MakePicture("pics/b.svg");
        files.MakeSound("sounds/ding.wav");
        files.MakeSound("sounds/dong.wav");
        files.MakeSceneFile("Start.yaml", yaml);
        play::GameSetup setup;
        setup.assetDir = files.AssetRoot();
        setup.game.startScene = "Start";
        setup.game.registerComponents = [](ComponentRegistry& r) {
            r.Add<Probe>();
            r.Add<PassThrough>();
            r.Add<Repeater>();
            r.Add<Motion>();
        };
        return setup;
    }
};

}  // namespace hl::test
