/*
 * Checks what the two-channel and half-float formats store, how raw bytes are loaded, and that
 * format support, wrap modes and HDR targets keep what they are given. Pixel writes and raw loads
 * alike change only the CPU copy until Apply. Format support is shared by the whole program, so
 * the test that turns it off also turns it back on.
 */
#include "Platform/Engine/LogSink.h"
#include "Platform/Render/RenderTexture.h"
#include "Platform/Render/Texture2D.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace render {
namespace {

TEST(TextureFormatsTest, TwoChannelAndHalfFloatTexelsRoundTrip) {
    Texture2D rg(2, 1, TextureFormat::RG16, false);
    // Blue 0.7 and alpha 0.3 have no place in this format and come back as 0 and 1.
    rg.SetPixel(0, 0, {1.0f, 0.2f, 0.7f, 0.3f});
    const glm::vec4 read = rg.GetPixel(0, 0);
    EXPECT_FLOAT_EQ(read.r, 1.0f);
    EXPECT_NEAR(read.g, 0.2f, 1.0f / 255);
    EXPECT_EQ(read.b, 0.0f);
    EXPECT_EQ(read.a, 1.0f);
    EXPECT_EQ(BytesPerPixel(TextureFormat::RG16), 2u);

    Texture2D half(1, 1, TextureFormat::RGBAHalf, false);
    // These values are exact in half precision, so the comparison below needs no tolerance.
    half.SetPixel(0, 0, {2.5f, -1.0f, 0.125f, 1000.0f});
    EXPECT_EQ(half.GetPixel(0, 0), glm::vec4(2.5f, -1.0f, 0.125f, 1000.0f));
    EXPECT_EQ(BytesPerPixel(TextureFormat::RGBAHalf), 8u);
}

TEST(TextureFormatsTest, RawDataMustFillTheTextureExactly) {
    engine::LogCapture log;
    Texture2D texture(2, 2, TextureFormat::RG16, false);
    texture.SetName("territory");
    // Four texels of two bytes need 8, so 7 and 9 probe both sides of the exact size.
    EXPECT_FALSE(texture.LoadRawTextureData(std::vector<std::uint8_t>(7)));
    EXPECT_FALSE(texture.LoadRawTextureData(std::vector<std::uint8_t>(9)));
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "territory"));

    // Red and green bytes alternate, first row first: (255, 0) is the red texel at (0, 0) and (0,
    // 255) the green one at (1, 0).
    const std::vector<std::uint8_t> bytes{255, 0, 0, 255, 51, 102, 0, 0};
    ASSERT_TRUE(texture.LoadRawTextureData(bytes));
    EXPECT_EQ(texture.SampleTexel(0, 0), glm::vec4(0, 0, 0, 1)); // not uploaded yet
    texture.Apply();
    EXPECT_EQ(texture.SampleTexel(0, 0), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(texture.SampleTexel(1, 0), glm::vec4(0, 1, 0, 1));
}

TEST(TextureFormatsTest, FormatSupportIsSettableAndWrapModesAreKept) {
    EXPECT_TRUE(SupportsTextureFormat(TextureFormat::RG16));
    SetTextureFormatSupported(TextureFormat::RG16, false);
    EXPECT_FALSE(SupportsTextureFormat(TextureFormat::RG16));
    EXPECT_TRUE(SupportsTextureFormat(TextureFormat::R8));
    // Restored because the setting would otherwise carry over into later tests.
    SetTextureFormatSupported(TextureFormat::RG16, true);
    EXPECT_TRUE(SupportsTextureFormat(TextureFormat::RG16));

    Texture2D texture(1, 1);
    EXPECT_EQ(texture.GetWrapMode(), TextureWrapMode::Repeat);
    texture.SetWrapMode(TextureWrapMode::Clamp);
    EXPECT_EQ(texture.GetWrapMode(), TextureWrapMode::Clamp);

    RenderTexture hdr(4, 4, 24, RenderTextureFormat::DefaultHDR);
    hdr.Clear({2.0f, 0.5f, 0.0f, 1.0f});
    // Red stays at 2.0, where an 8-bit target would have clamped it to 1.
    EXPECT_EQ(hdr.SampleTexel(0, 0), glm::vec4(2.0f, 0.5f, 0.0f, 1.0f));
}

} // namespace
} // namespace render
