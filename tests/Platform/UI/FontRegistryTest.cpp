/*
 * Checks the registry that maps names to fonts: registering under the font's own name or an alias,
 * replacing, and unregistering by font. The registry is static and outlives a test, so the fixture
 * clears it after each one. The last test covers the font itself, which does not keep its source
 * object alive.
 */
#include "Platform/UI/FontRegistry.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
class Fonts : public testing::Test {
protected:
    void TearDown() override { ui::FontRegistry::Clear(); }
};
} // namespace

TEST_F(Fonts, RegisteredUnderTheirNameOrAnAliasAndUnregisteredUnderAll) {
    // This local is destroyed before TearDown clears the registry. The fonts may outlast it
    // because they hold their source weakly.
    engine::Object source("NotoSans");
    auto dynamic = std::make_shared<ui::DynamicFont>("Noto", &source);
    auto sdf = std::make_shared<ui::SDFFont>("NotoSDF", &source);
    ui::FontRegistry::RegisterFont(dynamic);
    // The alias is added beside the font's own name and does not replace it.
    ui::FontRegistry::RegisterFont(dynamic, "Body");
    ui::FontRegistry::RegisterFont(sdf);
    EXPECT_EQ(ui::FontRegistry::GetFont("Noto"), dynamic);
    EXPECT_EQ(ui::FontRegistry::GetFont("Body"), dynamic);
    EXPECT_EQ(ui::FontRegistry::GetFont("NotoSDF")->GetSource(), &source);
    EXPECT_EQ(ui::FontRegistry::GetFont("Missing"), nullptr);

    // Unregistering goes by the font, so both of its names disappear and the other font stays.
    ui::FontRegistry::UnregisterFont(dynamic.get());
    EXPECT_EQ(ui::FontRegistry::GetFont("Noto"), nullptr);
    EXPECT_EQ(ui::FontRegistry::GetFont("Body"), nullptr);
    EXPECT_EQ(ui::FontRegistry::GetFont("NotoSDF"), sdf);
}

TEST_F(Fonts, ANewFontUnderATakenNameReplacesTheOldOne) {
    auto first = std::make_shared<ui::DynamicFont>("Title", nullptr);
    auto second = std::make_shared<ui::DynamicFont>("Title", nullptr);
    ui::FontRegistry::RegisterFont(first);
    ui::FontRegistry::RegisterFont(second);
    EXPECT_EQ(ui::FontRegistry::GetFont("Title"), second);
    // The first font has already lost the name. Removing it must not take away the entry that now
    // belongs to the second.
    ui::FontRegistry::UnregisterFont(first.get());
    EXPECT_EQ(ui::FontRegistry::GetFont("Title"), second);
    // Registering null must simply return.
    ui::FontRegistry::RegisterFont(nullptr);
}

TEST_F(Fonts, TheWrappedFontIsHeldWeakly) {
    auto source = std::make_unique<engine::Object>("Gone");
    ui::DynamicFont font("Gone", source.get());
    // Destroys the source while the font still exists, so the font has to answer null and not a
    // dangling pointer.
    source.reset();
    EXPECT_EQ(font.GetSource(), nullptr);
}
