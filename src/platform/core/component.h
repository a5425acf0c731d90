#pragma once
// Components: plain classes with public fields and parameterless operations, registered
// under their exact names so scene files can set the fields and bind the operations, and
// delayed calls can name an operation by its string.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/game_object.h"

namespace hl {

class World;
class Component;

enum class FieldKind { Int, Float, Text, Object, ObjectList, Picture, PictureList, Sound, IntList };

const char* FieldKindName(FieldKind kind);

struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Int;
    std::function<void*(Component&)> address;
    bool required = false;        ///< the scene must set it
    size_t minCount = 0;          ///< lists: the scene's list has at least this many entries
    std::optional<double> above;  ///< numbers: the scene's value must be greater than this
    std::optional<double> least, most;  ///< numbers: the scene's value must lie in least..most
    std::vector<std::string> choices;   ///< text: the scene's value must be one of these (when any)
    /// Picture lists: roles (see PictureRole) the scene's list must hold, each exactly once
    /// among its first `rolesAmong` entries; a lock's answer names its pictures this way.
    std::vector<std::string> roles;
    size_t rolesAmong = 0;

    FieldInfo& Required() { required = true; return *this; }
    /// The scene must set a list of at least `n` entries.
    FieldInfo& AtLeast(size_t n) { required = true; minCount = n; return *this; }
    /// The scene must set a number greater than `limit`.
    FieldInfo& GreaterThan(double limit) { required = true; above = limit; return *this; }
    /// A number the scene may set must lie from `lo` to `hi`.
    FieldInfo& Within(double lo, double hi) { least = lo; most = hi; return *this; }
    /// A text the scene may set must be one of `words`.
    FieldInfo& OneOf(std::vector<std::string> words) { choices = std::move(words); return *this; }
    /// The scene's picture list must hold one picture of `role` among its first `among` entries.
    FieldInfo& HasRole(std::string role, size_t among) {
        if (std::find(roles.begin(), roles.end(), role) == roles.end()) roles.push_back(std::move(role));
        rolesAmong = rolesAmong ? std::min(rolesAmong, among) : among;
        return *this;
    }
};

struct OperationInfo {
    std::string name;
    std::function<void(Component&)> run;
};

/// An object a component finds by name at scene start, and the component it reads there.
struct Lookup {
    std::string object;  ///< the object's name; the scene must hold exactly one
    std::string type;    ///< the component type that object must carry
};

/// Everything the engine knows of one component class.
struct ComponentType {
    std::string name;
    std::function<std::shared_ptr<Component>()> make;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::vector<Lookup> lookups;       ///< objects it finds at scene start, with what they carry
    bool needsSoundPlayer = false;     ///< its object must carry a sound player
    bool needsImage = false;           ///< its object must carry an image element
    /// Its class has a scene start of its own (overrides OnStart). Without one, whether a
    /// component has started changes nothing but the frame on which it starts, so
    /// snapshots do not tell states apart by it.
    bool hasSceneStart = true;
    /// It only changes how things are drawn (ambient motion): its fields never change in
    /// play, so snapshots leave it out and it can never tell two states apart.
    bool drawingOnly = false;
    /// A rule over its fields together, run on each of its components once the scene's
    /// values are in: the problem in words, or empty. The load reports it at the component.
    std::function<std::string(const Component&)> check;

    const FieldInfo* FindField(std::string_view field) const;
    /// Index into `operations`, or -1.
    int FindOperation(std::string_view op) const;

private:
    friend class ComponentRegistry;
    std::map<std::string, int, std::less<>> opIndex_;
};

template <class T>
constexpr FieldKind KindOf() {
    if constexpr (std::is_same_v<T, int32_t>) return FieldKind::Int;
    else if constexpr (std::is_same_v<T, float>) return FieldKind::Float;
    else if constexpr (std::is_same_v<T, std::string>) return FieldKind::Text;
    else if constexpr (std::is_same_v<T, ObjectRef>) return FieldKind::Object;
    else if constexpr (std::is_same_v<T, std::vector<ObjectRef>>) return FieldKind::ObjectList;
    else if constexpr (std::is_same_v<T, PictureRef>) return FieldKind::Picture;
    else if constexpr (std::is_same_v<T, std::vector<PictureRef>>) return FieldKind::PictureList;
    else if constexpr (std::is_same_v<T, SoundRef>) return FieldKind::Sound;
    else if constexpr (std::is_same_v<T, std::vector<int32_t>>) return FieldKind::IntList;
    else static_assert(sizeof(T) == 0, "this field type cannot be set by scenes");
}

/// Handed to `T::Describe` to register fields and operations.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& type) : type_(type) {}

    template <class M>
    FieldInfo& Field(std::string name, M T::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.kind = KindOf<M>();
        f.address = [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); };
        type_.fields.push_back(std::move(f));
        return type_.fields.back();
    }
    TypeBuilder& Op(std::string name, void (T::*fn)()) {
        type_.operations.push_back({std::move(name), [fn](Component& c) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }
    /// An operation defined by a table row: `run` receives the component.
    TypeBuilder& Op(std::string name, std::function<void(T&)> run) {
        type_.operations.push_back({std::move(name), [run = std::move(run)](Component& c) { run(static_cast<T&>(c)); }});
        return *this;
    }
    /// An object the component finds by name at scene start and reads a `C` on; the scene
    /// must hold exactly one object of that name, carrying a `C`.
    template <class C>
    TypeBuilder& Finds(std::string objectName = C::kTypeName) {
        type_.lookups.push_back({std::move(objectName), C::kTypeName});
        return *this;
    }
    /// A field registered before, to add a rule to it; an unknown name is a programming error.
    FieldInfo& FieldNamed(std::string_view name) {
        for (auto& f : type_.fields)
            if (f.name == name) return f;
        throw std::logic_error(type_.name + " has no field \"" + std::string(name) + "\"");
    }
    TypeBuilder& NeedsSoundPlayer() { type_.needsSoundPlayer = true; return *this; }
    TypeBuilder& NeedsImage() { type_.needsImage = true; return *this; }
    /// See ComponentType::drawingOnly.
    TypeBuilder& DrawingOnly() { type_.drawingOnly = true; return *this; }
    /// See ComponentType::check; `rule` gets the component as a `T`.
    TypeBuilder& Check(std::function<std::string(const T&)> rule) {
        type_.check = [rule = std::move(rule)](const Component& c) { return rule(static_cast<const T&>(c)); };
        return *this;
    }

private:
    ComponentType& type_;
};

/// Component classes by name. `T` provides `static constexpr const char* kTypeName` and
/// `static void Describe(TypeBuilder<T>&)`. A type, field or operation name registered twice
/// is a programming error: `Add` throws std::logic_error naming it.
class ComponentRegistry {
public:
    template <class T>
    void Add() {
        ComponentType type;
        type.name = T::kTypeName;
        type.make = [] { return std::make_shared<T>(); };
        type.hasSceneStart = !std::is_same_v<decltype(&T::OnStart), void (Component::*)()>;
        TypeBuilder<T> builder(type);
        T::Describe(builder);
        Insert(std::move(type));
    }
    const ComponentType* Find(std::string_view name) const;
    std::vector<const ComponentType*> All() const;

private:
    void Insert(ComponentType type);
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> types_;
};

class Component : public std::enable_shared_from_this<Component> {
public:
    virtual ~Component() = default;

    /// Creation hook: after the scene file's field values are in, when the scene loads.
    virtual void OnCreate() {}
    /// Scene start: once, on the first frame on which the object is shown, before its
    /// first frame tick.
    virtual void OnStart() {}
    /// Frame tick: every frame while the object is shown.
    virtual void OnTick() {}
    /// Hit-test filter: false lets a tap pass through the object to what lies below.
    virtual bool AcceptsTouch() const { return true; }
    /// True while something drawn changes by itself (a fade), so frames keep coming.
    virtual bool IsAnimating() const { return false; }

    GameObject& gameObject() const { return *owner_; }
    World& world() const;
    const ComponentType& Type() const { return *type_; }
    bool Started() const { return started_; }
    /// Puts back whether the scene start has run; only restoring a snapshot calls this.
    void RestoreStarted(bool started);

    /// Schedules this component's own operation `op` after `seconds`.
    void Invoke(std::string_view op, double seconds);
    /// Like Invoke, for decoration that repeats for ever (see Scheduler): the call keeps
    /// frames coming but never counts as something under way.
    void InvokeAmbient(std::string_view op, double seconds);
    /// Runs this component's operation `op` now; an unknown name is a programming error.
    bool Call(std::string_view op);

private:
    friend class GameObject;
    friend class World;
    friend class ComponentRegistry;
    friend std::shared_ptr<Component> MakeComponent(const ComponentType& type);
    void Schedule(std::string_view op, double seconds, bool ambient);
    GameObject* owner_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool started_ = false;
};

/// A new component of `type` with its class defaults.
std::shared_ptr<Component> MakeComponent(const ComponentType& type);

/// The "Type.Operation" names `o`'s tap control binds, in binding order (none without one).
std::vector<std::string> OperationsOf(const GameObject& o);

}  // namespace hl
