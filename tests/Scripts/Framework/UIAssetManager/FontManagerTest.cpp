/*
 * Checks that fonts move from the content package into the toolkit's font registry and out again,
 * from C++ and from Lua. LoadFont turns the asset found under a name into a dynamic or an SDF font
 * registered under that name, and one package handle stays open until UnloadFont. Both the manager
 * and the registry are reached through static calls, so what they hold outlasts a test.
 */
#include "Scripts/Framework/Font/FontManager.h"
#include "Platform/Assets/SdfFont.h"
#include "Platform/Lua/Environment.h"
#include "Platform/UI/FontRegistry.h"
#include "Scripts/Framework/Font/FontLua.h"
#include "tests/Scripts/Framework/UIAssetManager/UIContentFixture.h"

#include <gtest/gtest.h>

namespace {

class Fonts : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(content.Ready()); }
    // Several tests end with fonts still loaded. Left registered, they would make the next test's
    // LoadFont return without loading, so both names are unloaded here, before the content member
    // is destroyed.
    void TearDown() override {
        FontManager::UnloadFont("Title");
        FontManager::UnloadFont("TitleSdf");
    }
    size_t Handles() const { return content.Package()->HandleCount(); }

    UIContentFixture content;
};

} // namespace

TEST_F(Fonts, AFontLoadsOnceRegistersUnderItsNameAndLoadsAgainAfterAnUnload) {
    FontManager::LoadFont("Title");
    auto font = ui::FontRegistry::GetFont("Title");
    ASSERT_NE(dynamic_cast<ui::DynamicFont*>(font.get()), nullptr);
    EXPECT_NE(font->GetSource(), nullptr);
    EXPECT_EQ(Handles(), 1u);
    FontManager::LoadFont("Title");
    EXPECT_EQ(Handles(), 1u);
    // The same font object shows that the second load kept the registered font instead of
    // replacing it.
    EXPECT_EQ(ui::FontRegistry::GetFont("Title"), font);

    FontManager::UnloadFont("Title");
    EXPECT_EQ(ui::FontRegistry::GetFont("Title"), nullptr);
    EXPECT_EQ(Handles(), 0u);
    FontManager::LoadFont("Title");
    EXPECT_NE(ui::FontRegistry::GetFont("Title"), nullptr);
    EXPECT_EQ(Handles(), 1u);
}

TEST_F(Fonts, AnSdfFontAssetBecomesAnSdfFontOfTheToolkit) {
    FontManager::LoadFont("TitleSdf");
    auto font = ui::FontRegistry::GetFont("TitleSdf");
    ASSERT_NE(dynamic_cast<ui::SDFFont*>(font.get()), nullptr);
    auto* asset = dynamic_cast<assets::SdfFontAsset*>(font->GetSource());
    ASSERT_NE(asset, nullptr);
    EXPECT_NE(asset->FindGlyph('A'), nullptr);
    EXPECT_NE(asset->FindGlyph('b'), nullptr);
    EXPECT_EQ(Handles(), 1u);

    FontManager::UnloadFont("TitleSdf");
    EXPECT_EQ(ui::FontRegistry::GetFont("TitleSdf"), nullptr);
    EXPECT_EQ(Handles(), 0u);
}

TEST_F(Fonts, ScriptsLoadAndUnloadBothKinds) {
    lua::Environment environment;
    BindFontManager(environment);
    ASSERT_FALSE(environment.DoString("Native.FontManager.LoadFont('Title')\n"
                                      "Native.FontManager.LoadFont('TitleSdf')",
                                      "=script"));
    EXPECT_NE(dynamic_cast<ui::DynamicFont*>(ui::FontRegistry::GetFont("Title").get()), nullptr);
    EXPECT_NE(dynamic_cast<ui::SDFFont*>(ui::FontRegistry::GetFont("TitleSdf").get()), nullptr);
    ASSERT_FALSE(environment.DoString("Native.FontManager.UnloadFont('TitleSdf')", "=script"));
    EXPECT_EQ(ui::FontRegistry::GetFont("TitleSdf"), nullptr);
    // The remaining handle is Title's: unloading one font leaves the other loaded.
    EXPECT_EQ(Handles(), 1u);
}

TEST_F(Fonts, EmptyUnknownAndNonFontNamesRegisterNothing) {
    for (const char* name : {"", "Missing", "NotAFont"}) {
        FontManager::LoadFont(name);
        EXPECT_EQ(ui::FontRegistry::GetFont(name), nullptr) << name;
    }
    // A load that fails has to give back any handle it opened on the way.
    EXPECT_EQ(Handles(), 0u);
    // Unloading a name that was never loaded, or an empty one, has to pass without effect;
    // TearDown relies on this too.
    FontManager::UnloadFont("Never");
    FontManager::UnloadFont("");
}
