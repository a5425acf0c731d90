// Component fields, one case per kind a scene can set: a bad value is refused at its
// place in its own words, and a list takes ranges wherever it takes entries.
#include <gtest/gtest.h>

#include "platform/core/probe_component.h"
#include "support/test_world.h"

namespace hl::test {
namespace {

class FieldKindsTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.registry.Add<Probe>();
        t.MakePictures("pics/p{0..13}.svg", 50, 40);
        t.MakeSound("sounds/ding.wav");
    }
    /// The problems of an object "A" (beside objects "V1" and "V2") whose Probe has `fields`.
    std::vector<std::string> Problems(const std::string& fields) {
        return t.Problems("objects:\n  - name: V1\n  - name: V2\n  - name: A\n    components: {Probe: {" + fields +
                          "}}\n");
    }
    TestWorld t;
};

struct BadValue {
    const char* fields;
    std::vector<std::string> problems;  // all of them, in order
};

// The value sits at column 28 plus the field name's length; a list's own faults and those
// of entries made from a range are reported at the field's value.
const BadValue kBadValues[] = {
    {"count: many", {"test.yaml:5:33: count (integer) must be an integer"}},
    {"count: 1.5", {"test.yaml:5:33: count (integer) must be an integer"}},
    {"delay: 2e6", {"test.yaml:5:33: delay (number) must be from -1e+06 to 1e+06"}},
    {"delay: [1]", {"test.yaml:5:33: delay (number) must be a number"}},
    {"label: [a]", {"test.yaml:5:33: label (text) must be text"}},
    {"other: Nobody", {"test.yaml:5:33: no object named \"Nobody\""}},
    {"other: [V1]", {"test.yaml:5:33: other (object reference) must be text"}},
    {"pic: [a]", {"test.yaml:5:31: a picture must be text"}},
    {"pic: pics/q.svg", {"test.yaml:5:31: cannot read picture file pics/q.svg: cannot be read"}},
    {"clip: [a]", {"test.yaml:5:32: a sound clip must be text"}},
    {"clip: none", {"test.yaml:5:32: sound file not found: none"}},
    {"objs: [Nobody, V1, Nemo]",
     {"test.yaml:5:33: no object named \"Nobody\"", "test.yaml:5:45: no object named \"Nemo\""}},
    {"objs: V1", {"test.yaml:5:32: objs (list of object references) must be a list"}},
    {"objs: \"V{1..3}\"", {"test.yaml:5:32: no object named \"V3\""}},
    {"pics: [pics/q.svg, [a]]",
     {"test.yaml:5:33: cannot read picture file pics/q.svg: cannot be read",
      "test.yaml:5:45: pics (list of pictures) must be text"}},
    {"pics: \"pics/q{1..2}.svg\"",
     {"test.yaml:5:32: cannot read picture file pics/q1.svg: cannot be read",
      "test.yaml:5:32: cannot read picture file pics/q2.svg: cannot be read"}},
    {"pics: {a: b}", {"test.yaml:5:32: pics (list of pictures) must be a list"}},
    {"ints: [1, x, 2.5]",
     {"test.yaml:5:36: ints (list of integers) must be an integer",
      "test.yaml:5:39: ints (list of integers) must be an integer"}},
    {"ints: 5", {"test.yaml:5:32: ints (list of integers) must be a list"}},
};

TEST_F(FieldKindsTest, EachKindRefusesABadValueAtItsPlaceInItsWords) {
    for (const auto& bad : kBadValues) EXPECT_EQ(Problems(bad.fields), bad.problems) << bad.fields;
}

TEST_F(FieldKindsTest, EachListKindTakesRangesAsAWholeListOrAsEntries) {
    ASSERT_TRUE(t.Load("objects:\n  - name: V1\n  - name: V2\n  - name: A\n    components: {Probe: {ints: \"{8..10}\", "
                       "objs: [V2, \"V{1..2}\"], pics: [none, \"pics/p{12..13}.svg\", pics/p1.svg]}}\n"));
    auto& p = t.Get<Probe>("A");
    EXPECT_EQ(p.ints, (std::vector<int32_t>{8, 9, 10}));
    ASSERT_EQ(p.objs.size(), 3u);
    EXPECT_EQ(p.objs[0].get(), &t.Object("V2"));
    EXPECT_EQ(p.objs[1].get(), &t.Object("V1"));
    EXPECT_EQ(p.objs[2].get(), &t.Object("V2"));
    auto& pictures = t.world->Pictures();
    EXPECT_EQ(p.pics, (std::vector<PictureRef>{nullptr, pictures.Get("pics/p12.svg"), pictures.Get("pics/p13.svg"),
                                               pictures.Get("pics/p1.svg")}));
}

}  // namespace
}  // namespace hl::test
