#include "Scripts/Framework/RenderImage/ImageUV.h"
#include "Platform/Render/Texture2D.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <ostream>

namespace {

struct UVCase {
    const char* name;
    render::RectInt sprite;
    bool rotated;
    std::optional<render::RectInt> grid;
    glm::vec2 display;
    engine::Rect rect;
    std::array<glm::vec2, 4> uvs;
    glm::vec4 bounds;
};

void PrintTo(const UVCase& c, std::ostream* out) {
    *out << c.name;
}

// A 200 x 100 atlas; UVs are fractions of it.
const UVCase kCases[] = {
    {"plain image fully under the rectangle",
     {0, 0, 200, 100},
     false,
     std::nullopt,
     {200, 100},
     {-10, -10, 300, 300},
     {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
     {0, 0, 1, 1}},
    // The rectangle covers x 50..100 and y 25..75 (y down) of a 100 x 100 display of the left half.
    {"partial overlap of a sprite",
     {0, 0, 100, 100},
     false,
     std::nullopt,
     {100, 100},
     {50, 25, 50, 50},
     {{{0.25f, 0.25f}, {0.25f, 0.75f}, {0.5f, 0.75f}, {0.5f, 0.25f}}},
     {0.25f, 0.25f, 0.25f, 0.5f}},
    {"overlap past the image's edge is cut",
     {0, 0, 200, 100},
     false,
     std::nullopt,
     {200, 100},
     {150, 50, 100, 100},
     {{{0.75f, 0}, {0.75f, 0.5f}, {1, 0.5f}, {1, 0}}},
     {0.75f, 0, 0.25f, 0.5f}},
    // A 100 x 100 sprite with 20 px borders (grid 20, 20, 60, 60) shown at 300 x 200: the centre
    // stretches over x 20..280 and y 20..180, so x 150 and y 100 (from the top) are half way.
    {"nine-slice keeps the borders",
     {0, 0, 100, 100},
     false,
     render::RectInt{20, 20, 60, 60},
     {300, 200},
     {150, 100, 300, 300},
     {{{0.25f, 0.2f}, {0.25f, 0.5f}, {0.4f, 0.5f}, {0.4f, 0.2f}}},
     {0.25f, 0.2f, 0.15f, 0.3f}},
    // The sprite is stored a quarter turn clockwise in the left half of the atlas: the left half of
    // the upright image lies along the top of its storage. The bounds stay upright.
    {"rotated sprite turns its UVs within the rect",
     {0, 0, 100, 100},
     true,
     std::nullopt,
     {100, 100},
     {0, 0, 50, 100},
     {{{0, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0.5f}}},
     {0, 0, 0.25f, 1}},
};

class ImageUVTable : public testing::TestWithParam<UVCase> {};

TEST_P(ImageUVTable, GivesTheCoveredPartAsUVsOfTheTexture) {
    const UVCase& c = GetParam();
    auto atlas = std::make_shared<render::Texture2D>(200, 100);
    const ui::TextureRegion region(atlas.get(), c.sprite, c.rotated, c.grid);
    const ImageUV result = ComputeImageUV(region, c.display, c.rect);
    ASSERT_FALSE(result.empty);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(result.uvs[i].x, c.uvs[i].x, 1e-5f) << "uv " << i;
        EXPECT_NEAR(result.uvs[i].y, c.uvs[i].y, 1e-5f) << "uv " << i;
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(result.bounds[i], c.bounds[i], 1e-5f) << "bounds " << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, ImageUVTable, testing::ValuesIn(kCases));

TEST(ImageUV, ARectangleOffTheImageOrAnImageWithoutSizeIsEmptyWithoutNaNs) {
    auto atlas = std::make_shared<render::Texture2D>(200, 100);
    const ui::TextureRegion region(atlas.get(), {0, 0, 200, 100});
    EXPECT_TRUE(ComputeImageUV(region, {200, 100}, {300, 0, 50, 50}).empty);
    EXPECT_TRUE(ComputeImageUV(region, {200, 100}, {10, 10, 0, 50}).empty);
    EXPECT_TRUE(ComputeImageUV(region, {0, 0}, {0, 0, 50, 50}).empty);
    // Borders wider than the display leave no stretch: guarded, not divided by zero or less.
    const ui::TextureRegion sliced(atlas.get(), {0, 0, 100, 100}, false, render::RectInt{40, 40, 20, 20});
    const ImageUV squeezed = ComputeImageUV(sliced, {50, 50}, {0, 0, 50, 50});
    for (const glm::vec2& uv : squeezed.uvs) {
        EXPECT_FALSE(std::isnan(uv.x));
        EXPECT_FALSE(std::isnan(uv.y));
    }
}

TEST(ImageUV, HostileGridsAndOddRotatedSpritesStayInsideTheSprite) {
    auto atlas = std::make_shared<render::Texture2D>(200, 100);
    const render::RectInt sprite{10, 20, 33, 17};
    const std::optional<render::RectInt> grids[] = {
        std::nullopt, render::RectInt{-50, -50, 500, 500}, render::RectInt{40, 30, 0, 0},
        render::RectInt{2000000000, 2000000000, 2000000000, 2000000000}, render::RectInt{0, 0, 33, 17}};
    const glm::vec2 displays[] = {{17, 33}, {1, 1}, {5000, 3}, {33, 17}};
    int shown = 0;
    for (const bool rotated : {false, true}) {
        for (const auto& grid : grids) {
            const ui::TextureRegion region(atlas.get(), sprite, rotated, grid);
            const glm::vec4 uv = region.GetUVRect();
            for (const glm::vec2 display : displays) {
                const ImageUV result = ComputeImageUV(region, display, {-3, -3, display.x, display.y});
                if (result.empty)
                    continue;
                ++shown;
                for (const glm::vec2& each : result.uvs) {
                    ASSERT_TRUE(std::isfinite(each.x) && std::isfinite(each.y));
                    EXPECT_GE(each.x, uv.x - 1e-6f);
                    EXPECT_LE(each.x, uv.x + uv.z + 1e-6f);
                    EXPECT_GE(each.y, uv.y - 1e-6f);
                    EXPECT_LE(each.y, uv.y + uv.w + 1e-6f);
                }
            }
        }
    }
    EXPECT_GT(shown, 10);
}

} // namespace
