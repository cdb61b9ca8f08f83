#include "Scripts/Framework/Font/FontManager.h"
#include "Platform/UI/FontRegistry.h"
#include "tests/Scripts/Framework/UIAssetManager/UIContentFixture.h"

#include <gtest/gtest.h>

namespace {

class Fonts : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(content.Ready()); }
    void TearDown() override { FontManager::UnloadFont("Title"); }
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
    EXPECT_EQ(ui::FontRegistry::GetFont("Title"), font);

    FontManager::UnloadFont("Title");
    EXPECT_EQ(ui::FontRegistry::GetFont("Title"), nullptr);
    EXPECT_EQ(Handles(), 0u);
    FontManager::LoadFont("Title");
    EXPECT_NE(ui::FontRegistry::GetFont("Title"), nullptr);
    EXPECT_EQ(Handles(), 1u);
}

TEST_F(Fonts, EmptyUnknownAndNonFontNamesRegisterNothing) {
    for (const char* name : {"", "Missing", "NotAFont"}) {
        FontManager::LoadFont(name);
        EXPECT_EQ(ui::FontRegistry::GetFont(name), nullptr) << name;
    }
    EXPECT_EQ(Handles(), 0u);
    FontManager::UnloadFont("Never");
    FontManager::UnloadFont("");
}
