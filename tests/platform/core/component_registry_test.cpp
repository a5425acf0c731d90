// The registry refuses a name registered twice, which would otherwise shadow the first
// silently (the first field wins a lookup, the last operation wins a binding).
#include <gtest/gtest.h>

#include "platform/core/component.h"
#include "platform/core/probe_component.h"

namespace hl::test {
namespace {

// Registers component types with a repeated name and checks that the registry refuses them with a
// std::logic_error naming the type and the name. In TwoFields another field stands between the two
// called n, so comparing neighbours alone would not find the repeat. RefusalOf tries each type in
// a registry of its own, and the last test reads the lookups recorded for a type.
struct TwoFields : Component {
    static constexpr const char* kTypeName = "TwoFields";
    static void Describe(TypeBuilder<TwoFields>& b) {
        b.Field("n", &TwoFields::a);
        b.Field("m", &TwoFields::b);
        b.Field("n", &TwoFields::b);
    }
    int32_t a = 0, b = 0;
};

struct TwoOps : Component {
    static constexpr const char* kTypeName = "TwoOps";
    static void Describe(TypeBuilder<TwoOps>& b) {
        // The repeated name is again separated from its twin, here by Stop.
        b.Op("Go", [](TwoOps&) {}).Op("Stop", [](TwoOps&) {}).Op("Go", [](TwoOps&) {});
    }
};

// Returns the message of the refusal, or an empty text when the type is accepted, which then fails
// the caller's comparison.
template <class T>
std::string RefusalOf() {
    ComponentRegistry registry;
    try {
        registry.Add<T>();
    } catch (const std::logic_error& e) {
        EXPECT_EQ(registry.Find(T::kTypeName), nullptr) << "a refused type is not registered";
        return e.what();
    }
    return "";
}

TEST(ComponentRegistry, ANameRegisteredTwiceIsRefused) {
    EXPECT_EQ(RefusalOf<TwoFields>(), "TwoFields registers the field \"n\" twice");
    EXPECT_EQ(RefusalOf<TwoOps>(), "TwoOps registers the operation \"Go\" twice");

    ComponentRegistry registry;
    registry.Add<Probe>();
    // Adding the same type again is refused as well, but the first registration stays and can
    // still be found.
    EXPECT_THROW(registry.Add<Probe>(), std::logic_error);
    EXPECT_NE(registry.Find("Probe"), nullptr);
}

TEST(ComponentRegistry, ALookupNamesTheComponentItReads) {
    ComponentRegistry registry;
    registry.Add<Strict>();
    const auto& lookups = registry.Find("Strict")->lookups;
    ASSERT_EQ(lookups.size(), 1u);
    EXPECT_EQ(lookups[0].object, "Manager");
    EXPECT_EQ(lookups[0].type, "PassThrough");
}

}  // namespace
}  // namespace hl::test
