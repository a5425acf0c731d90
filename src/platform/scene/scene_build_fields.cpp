// Component fields. Each kind of field a scene can set is one row of kFieldKinds: its C++
// type and the parser of one value; a list kind reuses its entry's parser, and is written
// as a YAML list whose entries may be {from..to} ranges, or as one range. A new kind
// (after FieldKind and KindOf in core/component.h) is one row here and, unless an
// existing one fits, its parser.
#include <algorithm>
#include <iterator>
#include <sstream>

#include "platform/core/asset_files.h"
#include "platform/scene/scene_build.h"

namespace hl {
namespace {

// A component's number field: times, distances and factors, never near this.
constexpr float kMaxFieldNumber = 1e6f;

/// The field being set, with the words its messages name it by: "count (integer)".
struct FieldSite {
    const FieldInfo& info;
    const Where& where;
    const YAML::Node& value;
    std::string what;
};

/// Reads one value (the field's, or one entry of its list) into `out`; reports and returns
/// false when it cannot.
template <class T>
using ValueParser = bool (*)(SceneBuild& b, const YAML::Node& n, const FieldSite& f, T& out);

/// A further rule on a whole list, once every entry has parsed.
template <class T>
using ListRule = void (*)(SceneBuild& b, const FieldSite& f, const std::vector<T>& list);

bool IntValue(SceneBuild& b, const YAML::Node& n, const FieldSite& f, int32_t& out) {
    return b.Scalar(n, f.where.file, f.what, out);
}

bool FloatValue(SceneBuild& b, const YAML::Node& n, const FieldSite& f, float& out) {
    if (!b.Bounded(n, f.where.file, f.what, -kMaxFieldNumber, kMaxFieldNumber, out)) return false;
    std::ostringstream limit;
    if (f.info.above && out <= *f.info.above) {
        limit << f.info.name << " must be greater than " << *f.info.above;
    } else if ((f.info.least && out < *f.info.least) || (f.info.most && out > *f.info.most)) {
        limit << f.info.name << " must be from " << f.info.least.value_or(-kMaxFieldNumber) << " to "
              << f.info.most.value_or(kMaxFieldNumber) << ", not " << out;
    } else {
        return true;
    }
    b.Problem(f.where, limit.str());
    return false;
}

bool TextValue(SceneBuild& b, const YAML::Node& n, const FieldSite& f, std::string& out) {
    if (!b.Scalar(n, f.where.file, f.what, out)) return false;
    const auto& words = f.info.choices;
    if (words.empty() || std::find(words.begin(), words.end(), out) != words.end()) return true;
    std::string list;
    for (const auto& w : words) list += (list.empty() ? "" : ", ") + w;
    b.Problem(f.where, f.info.name + " must be one of " + list + ", not \"" + out + "\"");
    return false;
}

bool ObjectValue(SceneBuild& b, const YAML::Node& n, const FieldSite& f, ObjectRef& out) {
    std::string ref;
    if (!b.Scalar(n, f.where.file, f.what, ref)) return false;
    GameObject* o = b.ResolveName(ref, MarkOr(n, f.where));
    out = ObjectRef(o);
    return o != nullptr;
}

// A lone picture or sound says what it must be in the words an object's own image and
// music use; a list's entries name their field.
bool PictureField(SceneBuild& b, const YAML::Node& n, const FieldSite& f, PictureRef& out) {
    return b.PictureValue(n, MarkOr(n, f.where), "a picture", out);
}

bool PictureEntry(SceneBuild& b, const YAML::Node& n, const FieldSite& f, PictureRef& out) {
    return b.PictureValue(n, MarkOr(n, f.where), f.what, out);
}

bool SoundField(SceneBuild& b, const YAML::Node& n, const FieldSite& f, SoundRef& out) {
    return b.SoundValue(n, MarkOr(n, f.where), "a sound clip", out);
}

template <class T>
void AnyList(SceneBuild&, const FieldSite&, const std::vector<T>&) {}

/// Each role the field asks for (a lock's answer) names one picture of the turning part.
void CheckRoles(SceneBuild& b, const FieldSite& f, const std::vector<PictureRef>& list) {
    const FieldInfo& info = f.info;
    size_t among = std::min(info.rolesAmong, list.size());
    for (const auto& role : info.roles) {
        size_t n = static_cast<size_t>(std::count_if(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(among),
                                                     [&](PictureRef p) { return PictureRole(p) == role; }));
        if (n != 1)
            b.Problem(f.where, info.name + " needs one picture of role \"" + role + "\" among its first " +
                                   std::to_string(info.rolesAmong) + " entries (an answer names it), has " +
                                   std::to_string(n));
    }
}

std::string TooMany(const FieldInfo& info) {
    return info.name + " has more than " + std::to_string(kMaxListEntries) + " entries";
}

/// A lone scalar is a list only as a range: "path_{00..13}.svg".
bool RangeEntries(SceneBuild& b, const FieldSite& f, std::vector<YAML::Node>& nodes) {
    std::string text = f.value.as<std::string>(), rangeError;
    auto names = ExpandRange(text, rangeError);
    if (!rangeError.empty()) {
        b.Problem(f.where, rangeError);
        return false;
    }
    if (names.size() == 1 && names[0] == text) {
        b.Problem(f.where, f.what + " must be a list");
        return false;
    }
    for (auto& n : names) nodes.emplace_back(n);
    return true;
}

/// A YAML list; an entry that is a range of several stands for them all.
bool SequenceEntries(SceneBuild& b, const FieldSite& f, std::vector<YAML::Node>& nodes) {
    for (const auto& n : f.value) {
        std::string rangeError;
        auto names = n.IsScalar() ? ExpandRange(n.as<std::string>(), rangeError) : std::vector<std::string>{};
        if (!rangeError.empty()) {
            b.Problem(MarkOr(n, f.where), rangeError);
            return false;
        }
        if (nodes.size() + names.size() > kMaxListEntries) {
            b.Problem(f.where, TooMany(f.info));
            return false;
        }
        if (names.size() > 1)
            for (auto& name : names) nodes.emplace_back(name);
        else
            nodes.push_back(n);
    }
    return true;
}

bool Entries(SceneBuild& b, const FieldSite& f, std::vector<YAML::Node>& nodes) {
    if (f.value.IsScalar()) return RangeEntries(b, f, nodes);
    if (f.value.IsSequence()) return SequenceEntries(b, f, nodes);
    b.Problem(f.where, f.what + " must be a list");
    return false;
}

/// The entries of a list field, as many as the field allows and needs.
bool ListEntries(SceneBuild& b, const FieldSite& f, std::vector<YAML::Node>& nodes) {
    if (!Entries(b, f, nodes)) return false;
    if (nodes.size() > kMaxListEntries) {
        b.Problem(f.where, TooMany(f.info));
        return false;
    }
    if (nodes.size() >= f.info.minCount) return true;
    b.Problem(f.where, f.info.name + " needs at least " + std::to_string(f.info.minCount) + " entries, has " +
                           std::to_string(nodes.size()));
    return false;
}

/// How the load sets a field of one kind: the kind, and what stores the scene's value at
/// the field's address (nothing when the value has a fault, which is reported).
struct FieldKindRow {
    FieldKind kind;
    void (*set)(SceneBuild& b, const FieldSite& f, void* at);
};

/// A field holding one T.
template <class T, ValueParser<T> Parse>
constexpr FieldKindRow One() {
    return {KindOf<T>(), [](SceneBuild& b, const FieldSite& f, void* at) {
                T value{};
                if (Parse(b, f.value, f, value)) *static_cast<T*>(at) = std::move(value);
            }};
}

/// A field holding a list of T: every entry is read (and each fault reported) before the
/// list is stored, and only when all parse and `Rule` holds nothing more against them.
template <class T, ValueParser<T> Parse, ListRule<T> Rule = AnyList<T>>
constexpr FieldKindRow List() {
    return {KindOf<std::vector<T>>(), [](SceneBuild& b, const FieldSite& f, void* at) {
                std::vector<YAML::Node> nodes;
                if (!ListEntries(b, f, nodes)) return;
                std::vector<T> list(nodes.size());
                bool ok = true;
                for (size_t i = 0; i < nodes.size(); ++i) ok = Parse(b, nodes[i], f, list[i]) && ok;
                if (!ok) return;
                Rule(b, f, list);
                *static_cast<std::vector<T>*>(at) = std::move(list);
            }};
}

constexpr FieldKindRow kFieldKinds[] = {
    One<int32_t, IntValue>(),
    One<float, FloatValue>(),
    One<std::string, TextValue>(),
    One<ObjectRef, ObjectValue>(),
    List<ObjectRef, ObjectValue>(),
    One<PictureRef, PictureField>(),
    List<PictureRef, PictureEntry, CheckRoles>(),
    One<SoundRef, SoundField>(),
    List<int32_t, IntValue>(),
};

// Rows are found by kind, so they stand in FieldKind's order, one for every kind.
constexpr bool OneRowPerKindInOrder() {
    for (size_t i = 0; i < std::size(kFieldKinds); ++i)
        if (kFieldKinds[i].kind != static_cast<FieldKind>(i)) return false;
    return std::size(kFieldKinds) == static_cast<size_t>(FieldKind::IntList) + 1;
}
static_assert(OneRowPerKindInOrder(), "kFieldKinds: one row per FieldKind, in its order (IntList last)");

void SetField(SceneBuild& b, const PendingField& pf) {
    const FieldInfo& info = *pf.info;
    FieldSite site{info, pf.where, pf.value, info.name + " (" + FieldKindName(info.kind) + ")"};
    kFieldKinds[static_cast<size_t>(info.kind)].set(b, site, info.address(*pf.component));
}

}  // namespace

void SceneBuild::ResolveFields() {
    for (const auto& pf : fields_) SetField(*this, pf);
}

}  // namespace hl
