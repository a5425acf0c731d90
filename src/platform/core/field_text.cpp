/*
 * Turns a component's fields into text and back, so a caller needs only a field path and strings.
 * Reading and writing both begin with Resolve, which splits the path into a name and an optional
 * index and looks the name up in the component's type. The field's address comes back untyped, so
 * its kind picks the cast and the conversion. Failures are reported through the return value, and
 * a null error pointer just drops the message.
 */
#include "platform/core/field_text.h"

#include <charconv>
#include <sstream>

#include "platform/core/world.h"

namespace hl {
namespace {

struct FieldSlot {
    // Set in every slot that Resolve returns, so callers use it without a null check.
    const FieldInfo* info = nullptr;
    // Stays -1 when the path has no brackets; Resolve refuses negative indices, so -1 can't come
    // from the text.
    int index = -1;
};

std::optional<FieldSlot> Resolve(Component& c, std::string_view fieldPath, std::string* error) {
    FieldSlot slot;
    std::string_view name = fieldPath;
    // For "Set_In[1]", open is 6 and close is 8, so digits is "1", the index becomes 1 and the
    // name is cut to "Set_In".
    if (auto open = fieldPath.find('['); open != std::string_view::npos) {
        auto close = fieldPath.find(']', open);
        int index = -1;
        auto digits = fieldPath.substr(open + 1, close - open - 1);
        auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // With no ']' the digits run to the end of the path, and the first test refuses them. An
        // empty or overflowing number sets err, "1x" stops before the end, and from_chars accepts
        // a minus sign, hence the test for negatives.
        if (close == std::string_view::npos || err != std::errc() || end != digits.data() + digits.size() || index < 0) {
            if (error) *error = "bad index in \"" + std::string(fieldPath) + "\"";
            return std::nullopt;
        }
        slot.index = index;
        name = fieldPath.substr(0, open);
    }
    slot.info = c.Type().FindField(name);
    if (!slot.info) {
        if (error) *error = c.Type().name + " has no field \"" + std::string(name) + "\"";
        return std::nullopt;
    }
    return slot;
}

template <class T>
T* Entry(std::vector<T>& list, int index, std::string* error) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        if (error) *error = "index " + std::to_string(index) + " outside a list of " + std::to_string(list.size());
        return nullptr;
    }
    return &list[static_cast<size_t>(index)];
}

// A link whose object was destroyed reads as "none", the same as one that was never set.
std::string ObjectText(const ObjectRef& r) { return r ? r.get()->Name() : "none"; }
std::string PictureText(PictureRef p) { return p ? p->path : "none"; }

}  // namespace

std::optional<std::string> ReadField(Component& c, std::string_view fieldPath, std::string* error) {
    auto slot = Resolve(c, fieldPath, error);
    if (!slot) return std::nullopt;
    void* at = slot->info->address(c);
    // Shared by the list kinds: no index gives the element count, otherwise the one entry goes
    // through toText. A list of three reads as "3", and index 3 on it fails.
    auto listText = [&](auto& list, auto toText) -> std::optional<std::string> {
        if (slot->index < 0) return std::to_string(list.size());
        auto* e = Entry(list, slot->index, error);
        if (!e) return std::nullopt;
        return toText(*e);
    };
    switch (slot->info->kind) {
        case FieldKind::Int: return std::to_string(*static_cast<int32_t*>(at));
        // The stream drops trailing zeros: 0.5 reads as "0.5", where std::to_string would give
        // "0.500000".
        case FieldKind::Float: {
            std::ostringstream out;
            out << *static_cast<float*>(at);
            return out.str();
        }
        case FieldKind::Text: return *static_cast<std::string*>(at);
        case FieldKind::Object: return ObjectText(*static_cast<ObjectRef*>(at));
        case FieldKind::Picture: return PictureText(*static_cast<PictureRef*>(at));
        case FieldKind::Sound: {
            auto s = *static_cast<SoundRef*>(at);
            return s ? s->path : "none";
        }
        case FieldKind::ObjectList: return listText(*static_cast<std::vector<ObjectRef>*>(at), ObjectText);
        case FieldKind::PictureList: return listText(*static_cast<std::vector<PictureRef>*>(at), PictureText);
        case FieldKind::IntList:
            return listText(*static_cast<std::vector<int32_t>*>(at), [](int32_t v) { return std::to_string(v); });
    }
    return std::nullopt;
}

bool WriteField(Component& c, std::string_view fieldPath, std::string_view value, World& world, std::string* error) {
    auto slot = Resolve(c, fieldPath, error);
    if (!slot) return false;
    void* at = slot->info->address(c);
    std::string text(value);
    auto parseInt = [&](int32_t& out) {
        auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), out);
        if (err != std::errc() || end != text.data() + text.size()) {
            if (error) *error = "\"" + text + "\" is not an integer";
            return false;
        }
        return true;
    };
    auto picture = [&](PictureRef& out) {
        if (text == "none") {
            out = nullptr;
            return true;
        }
        out = world.Pictures().Get(text, error);
        return out != nullptr;
    };
    auto object = [&](ObjectRef& out) {
        GameObject* o = world.FindPath(text);
        if (!o && error) *error = "no object \"" + text + "\"";
        out = ObjectRef(o);
        return o != nullptr;
    };
    switch (slot->info->kind) {
        case FieldKind::Int: return parseInt(*static_cast<int32_t*>(at));
        case FieldKind::Float:
            // std::stof throws both for text that is no number and for one out of range. The throw
            // comes before the assignment, so the field keeps its old value.
            try {
                *static_cast<float*>(at) = std::stof(text);
                return true;
            } catch (const std::exception&) {
                if (error) *error = "\"" + text + "\" is not a number";
                return false;
            }
        case FieldKind::Text: *static_cast<std::string*>(at) = text; return true;
        case FieldKind::Object: return object(*static_cast<ObjectRef*>(at));
        case FieldKind::Picture: return picture(*static_cast<PictureRef*>(at));
        // Stored only when the lookup succeeds, so an unknown path leaves the previous sound in
        // place.
        case FieldKind::Sound: {
            auto s = world.Sounds().Get(text, error);
            if (s) *static_cast<SoundRef*>(at) = s;
            return s != nullptr;
        }
        // Lists are written one entry at a time. Without an index the slot holds -1, which Entry
        // refuses, so a write can't replace or grow a list.
        case FieldKind::IntList: {
            auto* e = Entry(*static_cast<std::vector<int32_t>*>(at), slot->index, error);
            return e && parseInt(*e);
        }
        case FieldKind::PictureList: {
            auto* e = Entry(*static_cast<std::vector<PictureRef>*>(at), slot->index, error);
            return e && picture(*e);
        }
        case FieldKind::ObjectList: {
            auto* e = Entry(*static_cast<std::vector<ObjectRef>*>(at), slot->index, error);
            return e && object(*e);
        }
    }
    return false;
}

}  // namespace hl
