#pragma once
// A world for tests: fake clock at 60 frames a second, a memory store, recording sound,
// browser and log, scenes built from YAML text, taps through the real hit test.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/component.h"
#include "platform/core/field_text.h"
#include "platform/core/world.h"
#include "platform/scene/scene_loader.h"
#include "platform/store/pref_store.h"

namespace hl::test {

class TestWorld {
public:
    /// Registers the game's components and placements. The world makes its ads through
    /// `ads` (which must outlive it), or without one through a platform that never serves.
    explicit TestWorld(ads::AdPlatform* ads = nullptr);
    ~TestWorld();

    /// Writes a small SVG picture of the given size under the test's asset folder.
    void MakePicture(const std::string& path, float w = 100, float h = 100);
    /// Writes pictures for every name of a range, e.g. "pics/p{00..13}.svg".
    void MakePictures(const std::string& pattern, float w = 100, float h = 100);
    /// Writes a (silent) sound file under the test's asset folder.
    void MakeSound(const std::string& path);
    /// Writes a scene file under the scene folder (for includes and scene switches).
    void MakeSceneFile(const std::string& relPath, const std::string& yaml);
    const std::string& AssetRoot() const { return root_; }

    /// Loads a scene from text and makes it current; the test fails on any problem.
    bool Load(const std::string& yaml, const std::string& name = "test.yaml");
    /// Loads a scene like Load, first filling in every field the scene must set but the
    /// text leaves out: objects parked far off the canvas, distinct generated pictures
    /// (as many as the field needs), and sounds named after their field ("unlock" for
    /// MoveManager.unlock). Objects whose components need a sound player get one, and an
    /// object a component finds by name ("ItemManager") is added with its component when
    /// the text leaves it out. So a test scene states only what its test is about.
    bool LoadGame(const std::string& yaml, const std::string& name = "test.yaml");
    /// The problems of a scene text, as "file:line:column: message".
    std::vector<std::string> Problems(const std::string& yaml, const std::string& name = "test.yaml");

    /// Taps the centre of the object's visible rect through the hit test, then runs one
    /// frame. Fails the test (and taps nothing) when another object would take the tap.
    bool Tap(const std::string& objectName);
    void TapAt(float x, float y);
    /// Runs frames at 60 a second for `seconds` (rounded to whole frames).
    void Advance(double seconds);
    void Frames(int n);

    GameObject& Object(const std::string& name);
    template <class T>
    T& Get(const std::string& objectName) {
        T* c = Object(objectName).GetComponent<T>();
        if (!c) throw std::runtime_error("no such component on " + objectName);
        return *c;
    }
    /// "Component.field" or "Component.field[2]" read as text; the component is found
    /// on the object of the same name.
    std::string Field(const std::string& fieldPath);
    void SetField(const std::string& fieldPath, const std::string& value);
    /// Runs an operation now, as a tap handler or a delayed call would.
    void Call(const std::string& componentDotOp);

    ComponentRegistry registry;
    FakeClock clock;
    std::unique_ptr<PrefStore> store;
    RecordingSoundOutput sound;
    RecordingBrowser browser;
    RecordingLog log;
    std::unique_ptr<World> world;
    std::unique_ptr<SceneLoader> loader;

private:
    Component& ComponentOf(const std::string& fieldPath, std::string& rest);
    std::string root_;
};

/// The repository's own folder (for tests over shipped assets).
inline std::string SourceDir() { return HL_SOURCE_DIR; }

}  // namespace hl::test
