/*
 * Maintains the object tree and answers what depends on an object's place in it. Parents own
 * children through shared pointers, while the links to parent and world are raw, so adding and
 * removing keep those in step and report the change to the world. Being shown or pressed is worked
 * out by walking up the parents on demand.
 */
#include "platform/core/game_object.h"

#include "platform/core/component.h"
#include "platform/core/world.h"

namespace hl {

void GameObject::AddChild(std::shared_ptr<GameObject> child) {
    child->parent_ = this;
    if (world_) {
        // A subtree built outside a world gets its world here, descendants included. If this
        // object has none yet, its own later AttachTo passes it down.
        child->AttachTo(world_);
        world_->TreeChanged();
    }
    children_.push_back(std::move(child));
}

std::shared_ptr<GameObject> GameObject::RemoveChild(GameObject* child) {
    for (auto it = children_.begin(); it != children_.end(); ++it)
        if (it->get() == child) {
            // The pointer is moved out before the erase, which would otherwise drop the list's
            // hold on the child.
            auto kept = std::move(*it);
            children_.erase(it);
            kept->parent_ = nullptr;
            if (world_) world_->TreeChanged();
            return kept;
        }
    return nullptr;
}

GameObject* GameObject::FindDescendant(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) return c.get();
        // A child's whole subtree is searched before its next sibling, and this object itself is
        // not a candidate.
        if (auto* found = c->FindDescendant(name)) return found;
    }
    return nullptr;
}

GameObject* GameObject::FindChildPath(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& c : at->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
        // "A/B" leaves "B" after the first step, and the last part leaves an empty path, which
        // ends the loop. An empty path given at the start returns this object. The first child of
        // a matching name is taken, with no second try at a later namesake.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

std::string GameObject::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

GameObject& GameObject::Root() { return parent_ ? parent_->Root() : *this; }

bool GameObject::IsShown() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

bool GameObject::ShowsPressed(double now) const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o->control && now < o->control->pressedUntil) return true;
    return false;
}

void GameObject::KeepAcrossScenes() { Root().keep_ = true; }

Component* GameObject::GetComponent(std::string_view typeName) const {
    for (const auto& c : components_)
        if (c->Type().name == typeName) return c.get();
    return nullptr;
}

void GameObject::AddComponent(std::shared_ptr<Component> c) {
    c->owner_ = this;
    components_.push_back(std::move(c));
    if (world_) world_->TreeChanged();
}

SoundPlayer GameObject::GetSoundPlayer() const {
    return SoundPlayer(hasSoundPlayer && world_ ? &world_->Effects() : nullptr);
}

void GameObject::Shown() {
    // SetActive calls this before it changes active_, so the object still counts as inactive here.
    if (world_) world_->StartsDue();
}

void GameObject::AttachTo(World* world) {
    world_ = world;
    for (auto& c : children_) c->AttachTo(world);
}

// Scene files are checked at load, so a dead link followed is a programming error.
GameObject* ObjectRef::operator->() const {
    if (GameObject* o = get()) return o;
    return &World::FollowDeadLink();
}

}  // namespace hl
