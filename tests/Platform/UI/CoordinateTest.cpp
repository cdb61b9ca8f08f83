/*
 * Checks the conversion of points between an object's own space and stage pixels. A table of cases
 * places an inner object in an outer one on the root and converts a point both ways, through
 * position, pivot, scale and the root's content scale. Separate tests cover objects off the stage,
 * a scale of zero and the root's size in design units. Stage and root are shared singletons, so
 * tests that change them reset the stage before and after.
 */
#include "Platform/UI/GComponent.h"
#include "Platform/UI/GRoot.h"
#include "Platform/UI/Stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>

namespace {

// Position is the top left corner before scaling. Per axis a point lands at position + pivot ×
// size + (local - pivot × size) × scale, with the pivot given as a fraction of the size.
struct Placement {
    glm::vec2 position;
    glm::vec2 size;
    glm::vec2 pivot;
    glm::vec2 scale;
};

// One row of the table: local is a point in the inner object's space and global is the same point
// in stage pixels.
struct ConversionCase {
    const char* name;
    float contentScale;
    Placement outer;
    Placement inner;
    glm::vec2 local;
    glm::vec2 global;
};

void Place(ui::GObject& object, const Placement& placement) {
    object.SetPosition(placement.position.x, placement.position.y);
    object.SetSize(placement.size.x, placement.size.y);
    object.SetPivot(placement.pivot.x, placement.pivot.y);
    object.SetScale(placement.scale.x, placement.scale.y);
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ConversionCase. Failures then show the case name instead of raw bytes.
void PrintTo(const ConversionCase& c, std::ostream* out) {
    *out << c.name;
}

constexpr Placement Plain{{0, 0}, {100, 100}, {0, 0}, {1, 1}};

// Without the reset, the content scale set by one case would carry over into the next.
class Conversion : public testing::TestWithParam<ConversionCase> {
protected:
    void SetUp() override { ui::Stage::Reset(); }
    void TearDown() override { ui::Stage::Reset(); }
};

} // namespace

// The inner object sits in the outer one, which sits on the root; global is stage pixels, y down.
TEST_P(Conversion, LocalToGlobalAndBackThroughTheRootsContentScale) {
    const auto& c = GetParam();
    ui::GRoot& root = ui::GRoot::Instance();
    root.SetContentScaleFactor(c.contentScale);
    auto outer = std::make_shared<ui::GComponent>();
    auto inner = std::make_shared<ui::GComponent>();
    Place(*outer, c.outer);
    Place(*inner, c.inner);
    outer->AddChild(inner);
    root.AddChild(outer);

    const glm::vec2 global = inner->LocalToGlobal(c.local);
    EXPECT_NEAR(global.x, c.global.x, 1e-4f);
    EXPECT_NEAR(global.y, c.global.y, 1e-4f);
    // The way back starts from the expected point, not from the computed one, so an error in one
    // direction cannot cancel out in the other.
    const glm::vec2 back = inner->GlobalToLocal(c.global);
    EXPECT_NEAR(back.x, c.local.x, 1e-4f);
    EXPECT_NEAR(back.y, c.local.y, 1e-4f);
}

// The nested case on x: the inner pivot lies at 10, so 1 maps to 5 + 10 + (1 - 10) × 0.5 = 10.5.
// The outer scale of 2 and offset of 100 make that 121, and the content scale of 1.5 makes it
// 181.5. The last argument turns each case name into a test name, so names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, Conversion,
    testing::Values(
        ConversionCase{"identity", 1.0f, Plain, Plain, {3, 4}, {3, 4}},
        ConversionCase{"offsetsAdd",
                       1.0f,
                       {{10, 20}, {100, 100}, {0, 0}, {1, 1}},
                       {{5, 6}, {10, 10}, {0, 0}, {1, 1}},
                       {1, 1},
                       {16, 27}},
        ConversionCase{"contentScaleMultipliesDesignUnits",
                       2.0f,
                       {{10, 20}, {100, 100}, {0, 0}, {1, 1}},
                       Plain,
                       {1, 1},
                       {22, 42}},
        // Scale about the centre of a 100 x 50 object: its corner moves out by half the growth.
        ConversionCase{
            "pivotCentreScale", 1.0f, {{10, 10}, {100, 50}, {0.5f, 0.5f}, {2, 2}}, Plain, {0, 0}, {-40, -15}},
        ConversionCase{
            "pivotCornerScale", 1.0f, {{10, 10}, {100, 50}, {0, 0}, {2, 2}}, Plain, {5, 5}, {20, 20}},
        ConversionCase{"nestedScalesAndContentScale",
                       1.5f,
                       {{100, 50}, {200, 100}, {0, 0}, {2, 1}},
                       {{5, 5}, {10, 10}, {1, 1}, {0.5f, 0.5f}},
                       {1, 1},
                       {181.5f, 90.75f}},
        ConversionCase{
            "negativeScaleMirrors", 1.0f, {{0, 100}, {10, 10}, {0, 0}, {1, -1}}, Plain, {0, 10}, {0, 90}}),
    [](const testing::TestParamInfo<ConversionCase>& info) { return std::string(info.param.name); });

TEST(Coordinates, AnObjectOffTheStageConvertsThroughItsTopmostAncestor) {
    auto outer = std::make_shared<ui::GComponent>();
    outer->SetPosition(10, 10);
    auto inner = std::make_shared<ui::GComponent>();
    inner->SetPosition(1, 2);
    outer->AddChild(inner);
    // Only the two offsets add up, 10 + 1 and 10 + 2. The root is not an ancestor, so its content
    // scale plays no part.
    EXPECT_EQ(inner->LocalToGlobal({0, 0}), glm::vec2(11, 12));
}

TEST(Coordinates, AZeroScaleCollapsesOntoThePivotInsteadOfDividingByZero) {
    ui::GComponent object;
    object.SetSize(100, 100);
    object.SetPivot(0.5f, 0.5f);
    object.SetScale(0, 1);
    // With x scaled to 0 no inverse exists, and the pivot's x, 0.5 × 100 = 50, is the answer. On y
    // the scale is 1 and 30 stays 30.
    const glm::vec2 local = object.GlobalToLocal({30, 30});
    EXPECT_TRUE(std::isfinite(local.x));
    EXPECT_FLOAT_EQ(local.x, 50);
    EXPECT_FLOAT_EQ(local.y, 30);
}

TEST(StageTest, RootSizeIsTheStageSizeInDesignUnits) {
    ui::Stage::Reset();
    ui::Stage& stage = ui::Stage::Instance();
    stage.SetSize(1920, 1080);
    ui::GRoot& root = stage.GetRoot();
    root.SetContentScaleFactor(1.5f);
    EXPECT_FLOAT_EQ(root.GetWidth(), 1280);
    EXPECT_FLOAT_EQ(root.GetHeight(), 720);
    // A factor of zero or below is ignored and 1.5 stays in force, because the root's size is the
    // stage size divided by it.
    root.SetContentScaleFactor(0.0f);
    root.SetContentScaleFactor(-2.0f);
    EXPECT_FLOAT_EQ(root.GetContentScaleFactor(), 1.5f);
    // Resizing the stage updates the root too: 960 / 1.5 = 640.
    stage.SetSize(960, 540);
    EXPECT_FLOAT_EQ(root.GetWidth(), 640);
    EXPECT_EQ(&ui::GRoot::Instance(), &root);
    ui::Stage::Reset();
}
