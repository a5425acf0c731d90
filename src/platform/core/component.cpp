/*
 * Keeps the table of component types and turns operation names into calls. Insert checks a
 * described type for doubled names and builds its operation index; MakeComponent then makes
 * components that point back to that stored type. Invoke, InvokeAmbient and Call look names up
 * through the pointer, so a type must be registered first and the registry must outlive its
 * components.
 */
#include "platform/core/component.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "platform/core/world.h"

namespace hl {

const char* FieldKindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Int: return "integer";
        case FieldKind::Float: return "number";
        case FieldKind::Text: return "text";
        case FieldKind::Object: return "object reference";
        case FieldKind::ObjectList: return "list of object references";
        case FieldKind::Picture: return "picture";
        case FieldKind::PictureList: return "list of pictures";
        case FieldKind::Sound: return "sound clip";
        case FieldKind::IntList: return "list of integers";
    }
    // Reached only by a value outside the enum; without a default case a compiler can warn of a
    // kind left out above.
    return "?";
}

const FieldInfo* ComponentType::FindField(std::string_view field) const {
    for (const auto& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

// Reads the index that Insert builds, so a type not yet registered answers -1 for every name.
int ComponentType::FindOperation(std::string_view op) const {
    auto it = opIndex_.find(op);
    return it == opIndex_.end() ? -1 : it->second;
}

void ComponentRegistry::Insert(ComponentType type) {
    // A second registration under one name would silently shadow or replace the first.
    if (types_.count(type.name)) throw std::logic_error("component type " + type.name + " is registered twice");
    std::set<std::string_view> fieldNames;
    for (const auto& f : type.fields)
        if (!fieldNames.insert(f.name).second)
            throw std::logic_error(type.name + " registers the field \"" + f.name + "\" twice");
    for (size_t i = 0; i < type.operations.size(); ++i)
        if (!type.opIndex_.emplace(type.operations[i].name, static_cast<int>(i)).second)
            throw std::logic_error(type.name + " registers the operation \"" + type.operations[i].name + "\" twice");
    // Copied first: the right side of the assignment runs before the left, so type.name would
    // already be moved from when used as the key.
    auto name = type.name;
    // Held by pointer, so the address that components keep stays the same as more types are added.
    types_[name] = std::make_unique<ComponentType>(std::move(type));
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second.get();
}

std::vector<const ComponentType*> ComponentRegistry::All() const {
    std::vector<const ComponentType*> out;
    for (const auto& [name, type] : types_) out.push_back(type.get());
    return out;
}

std::shared_ptr<Component> MakeComponent(const ComponentType& type) {
    auto c = type.make();
    c->type_ = &type;
    return c;
}

World& Component::world() const { return *owner_->GetWorld(); }

// Going from started back to not started tells the world that a start is due again; a component
// without an object or a world has nobody to tell.
void Component::RestoreStarted(bool started) {
    if (started_ && !started && owner_ && owner_->GetWorld()) owner_->GetWorld()->StartsDue();
    started_ = started;
}

void Component::Invoke(std::string_view op, double seconds) { Schedule(op, seconds, false); }

void Component::InvokeAmbient(std::string_view op, double seconds) { Schedule(op, seconds, true); }

void Component::Schedule(std::string_view op, double seconds, bool ambient) {
    int index = type_->FindOperation(op);
    if (index < 0) {
        world().ProgrammingError("Invoke of unknown operation \"" + std::string(op) + "\" on " + type_->name);
        return;
    }
    // The queue gets a weak pointer, so a waiting call does not keep its component alive. A
    // negative delay counts as none: at time 12, -3 seconds gives 12, not 9.
    world().Calls().Schedule(weak_from_this(), index, world().Now() + std::max(0.0, seconds), ambient);
}

bool Component::Call(std::string_view op) {
    int index = type_->FindOperation(op);
    if (index < 0) {
        world().ProgrammingError("call of unknown operation \"" + std::string(op) + "\" on " + type_->name);
        return false;
    }
    // Lives until the operation has returned, or thrown.
    World::AtWork atWork(world());
    type_->operations[static_cast<size_t>(index)].run(*this);
    return true;
}

std::vector<std::string> OperationsOf(const GameObject& o) {
    std::vector<std::string> ops;
    if (!o.control) return ops;
    // A binding whose target is gone is left out, so the list can be shorter than the bindings.
    for (const TapBinding& b : o.control->bindings)
        if (auto c = b.target.lock())
            ops.push_back(c->Type().name + "." + c->Type().operations[static_cast<size_t>(b.operation)].name);
    return ops;
}

}  // namespace hl
