/*
 * Checks loading PNG and JPEG bytes into a texture and writing a texture back out as PNG. Input
 * comes from the fixture writers, which take picture rows from the top down, while the texture
 * counts rows from the bottom up; most expected values depend on that flip. Failed loads are
 * checked for what they must not do: change the texture or log. Encoding is checked by loading the
 * result again.
 */
#include "ImageFixtures.h"

#include "Platform/Engine/LogSink.h"
#include "Platform/Render/ImageCodec.h"
#include "Platform/Render/Texture2D.h"

#include <gtest/gtest.h>

#include <string>

using render::Color32;
using render::Texture2D;
using render::TextureFormat;

namespace {

// 3 x 2 picture, top row red, green, blue; bottom row white, black, half-transparent grey.
std::vector<std::uint8_t> SamplePngPixels() {
    return {255, 0,   0,   255, 0, 255, 0, 255, 0,   0,   255, 255,
            255, 255, 255, 255, 0, 0,   0, 255, 128, 128, 128, 128};
}

std::vector<std::uint8_t> HalfAndHalfRgb(int width, int height) {
    // Top half yellow, bottom half dark blue: flat blocks survive JPEG almost unchanged.
    std::vector<std::uint8_t> rgb;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // With the 16 rows used here the colours meet at row 8, on the border of JPEG's 8 x 8
            // blocks.
            if (y < height / 2) {
                rgb.insert(rgb.end(), {250, 220, 10});
            } else {
                rgb.insert(rgb.end(), {10, 20, 120});
            }
        }
    }
    return rgb;
}

void ExpectNear(Color32 actual, Color32 expected, int tolerance) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

} // namespace

TEST(LoadImage, PngBecomesRgba32WithTheTopRowOfThePictureAsTheHighestRow) {
    Texture2D texture(2, 2);
    ASSERT_TRUE(texture.LoadImage(fixtures::PngRgba(3, 2, SamplePngPixels())));
    EXPECT_EQ(texture.GetWidth(), 3);
    EXPECT_EQ(texture.GetHeight(), 2);
    EXPECT_EQ(texture.GetFormat(), TextureFormat::RGBA32);
    EXPECT_TRUE(texture.IsReadable());
    const std::vector<Color32> pixels = texture.GetPixels32();
    // Listed from the bottom row up, so the picture's second row comes first. The grey keeps 128
    // in its colour channels: they are not multiplied by the alpha of 128.
    const std::vector<Color32> expected = {{255, 255, 255, 255}, {0, 0, 0, 255},   {128, 128, 128, 128},
                                           {255, 0, 0, 255},     {0, 255, 0, 255}, {0, 0, 255, 255}};
    EXPECT_EQ(pixels, expected);
}

TEST(LoadImage, JpegBecomesRgb24AndCanDropItsCpuCopy) {
    const int width = 16, height = 16;
    Texture2D texture(1, 1);
    // The second argument asks for the CPU copy to be dropped, which is why the texture is not
    // readable afterwards.
    ASSERT_TRUE(texture.LoadImage(fixtures::JpegRgb(width, height, HalfAndHalfRgb(width, height), 95), true));
    EXPECT_EQ(texture.GetFormat(), TextureFormat::RGB24);
    EXPECT_EQ(texture.GetWidth(), width);
    EXPECT_EQ(texture.GetHeight(), height);
    EXPECT_FALSE(texture.IsReadable());
    // The uploaded copy is what draws see: row 0 is the bottom of the picture.
    ExpectNear(render::ToColor32(texture.SampleTexel(3, 2)), {10, 20, 120, 255}, 6);
    // Texture row 13 is picture row 15 - 13 = 2, in the yellow half. Both sampled rows keep away
    // from the colour border, and the tolerance of 6 allows for JPEG loss.
    ExpectNear(render::ToColor32(texture.SampleTexel(3, 13)), {250, 220, 10, 255}, 6);
}

TEST(LoadImage, BytesItCannotDecodeLeaveTheTextureAsItWasAndLogNothing) {
    const std::vector<std::uint8_t> png = fixtures::PngRgba(3, 2, SamplePngPixels());
    const std::vector<std::uint8_t> jpeg = fixtures::JpegRgb(16, 16, HalfAndHalfRgb(16, 16), 90);
    struct Case {
        std::string name;
        std::vector<std::uint8_t> bytes;
    };
    // The inputs fail at different stages. The truncated files have a valid start, so an error may
    // show up only after the size is known and some rows are decoded; the texture may be changed
    // only once decoding has succeeded. In the pixel limit case both sides are within the side
    // limit and just their product is too large.
    const Case cases[] = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
        {"png signature only", std::vector<std::uint8_t>(png.begin(), png.begin() + 8)},
        {"truncated png", std::vector<std::uint8_t>(png.begin(), png.begin() + png.size() / 2)},
        {"truncated jpeg", std::vector<std::uint8_t>(jpeg.begin(), jpeg.begin() + jpeg.size() / 2)},
        {"jpeg markers only", {0xFF, 0xD8, 0xFF, 0xD9}},
        {"png wider than the side limit", fixtures::PngHeaderOnly(render::MaxImageSide + 1, 1)},
        {"png above the pixel limit", fixtures::PngHeaderOnly(render::MaxImageSide, render::MaxImageSide)},
        {"png of zero width", fixtures::PngHeaderOnly(0, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture per case, so lines logged in one case are not counted in another.
        engine::LogCapture capture;
        Texture2D texture(4, 2, TextureFormat::RGBA32);
        // A marker pixel: matching dimensions alone would not show that the old contents survived.
        texture.SetPixel(1, 1, {1, 0, 0, 1});
        EXPECT_FALSE(texture.LoadImage(c.bytes));
        EXPECT_EQ(texture.GetWidth(), 4);
        EXPECT_EQ(texture.GetHeight(), 2);
        EXPECT_EQ(texture.GetPixel(1, 1), glm::vec4(1, 0, 0, 1));
        EXPECT_TRUE(capture.Lines().empty());
    }
}

TEST(EncodeToPNG, RoundTripsThroughLoadImageForEveryFormat) {
    for (TextureFormat format : {TextureFormat::RGBA32, TextureFormat::ARGB32, TextureFormat::RGB24,
                                 TextureFormat::R8, TextureFormat::Alpha8, TextureFormat::RGBAFloat}) {
        SCOPED_TRACE(static_cast<int>(format));
        Texture2D source(5, 3, format);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x) {
                // Values vary with x and y, so swapped axes or a missing row flip would show.
                source.SetPixel(x, y, glm::vec4(x / 4.0f, y / 2.0f, 0.2f, 0.6f));
            }
        }
        const std::vector<std::uint8_t> png = source.EncodeToPNG();
        ASSERT_FALSE(png.empty());
        Texture2D loaded(1, 1);
        ASSERT_TRUE(loaded.LoadImage(png));
        ASSERT_EQ(loaded.GetWidth(), 5);
        ASSERT_EQ(loaded.GetHeight(), 3);
        // The expectation is read back from the source, not taken from the values written. What a
        // format cannot store, such as alpha in RGB24, is thus already accounted for, and the
        // round trip itself has to be exact.
        const std::vector<Color32> expected = source.GetPixels32();
        const std::vector<Color32> actual = loaded.GetPixels32();
        for (size_t i = 0; i < expected.size(); ++i) {
            ExpectNear(actual[i], expected[i], 0);
        }
    }
}

TEST(EncodeToPNG, NonReadableTextureGivesNothingAndOneError) {
    Texture2D texture(2, 2);
    texture.Apply(false, true);
    // Starts after Apply, so the single error counted comes from the encode call.
    engine::LogCapture capture;
    EXPECT_TRUE(texture.EncodeToPNG().empty());
    EXPECT_EQ(capture.Count(engine::LogType::Error), 1u);
}
