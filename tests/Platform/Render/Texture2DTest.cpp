/*
 * Pins down how a Texture2D behaves around its two copies of the pixels: SetPixel and GetPixel
 * work on the CPU copy, SampleTexel and draws use the uploaded one, and Apply carries the first
 * over to the second. The tests follow channel loss per format, clamped reads against refused
 * writes, and what remains usable once the CPU copy is given up, a size is rejected or the object
 * is destroyed. Logged errors are counted with a LogCapture, which is created before the calls it
 * has to count.
 */
#include "Platform/Render/Texture2D.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Render/Graphics.h"
#include "Platform/Render/ImageCodec.h"
#include "Platform/Render/RenderTexture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using render::Color32;
using render::Texture2D;
using render::TextureFormat;

TEST(Texture2D, EachFormatStoresWhatItCanHold) {
    const glm::vec4 written(0.2f, 0.4f, 0.6f, 0.8f);
    // Goes to the nearest 8-bit step and back, as a byte channel would: 0.8 * 255 = 204, then 204
    // / 255.
    auto q = [](float channel) { return std::round(channel * 255.0f) / 255.0f; };
    struct Case {
        TextureFormat format;
        glm::vec4 expected;
    };
    // A colour channel the format lacks reads as 0 and a missing alpha as 1. Alpha8 is the
    // exception, with its colour reading as white.
    const Case cases[] = {
        {TextureFormat::RGBA32, {q(0.2f), q(0.4f), q(0.6f), q(0.8f)}},
        {TextureFormat::ARGB32, {q(0.2f), q(0.4f), q(0.6f), q(0.8f)}},
        {TextureFormat::RGB24, {q(0.2f), q(0.4f), q(0.6f), 1.0f}},
        {TextureFormat::R8, {q(0.2f), 0.0f, 0.0f, 1.0f}},
        {TextureFormat::Alpha8, {1.0f, 1.0f, 1.0f, q(0.8f)}},
        {TextureFormat::RGBAFloat, written},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.format));
        Texture2D texture(2, 2, c.format);
        texture.SetPixel(1, 0, written);
        const glm::vec4 read = texture.GetPixel(1, 0);
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(read[i], c.expected[i]);
        }
    }
}

TEST(Texture2D, RgbaBytesKeepOnlyTheFormatsChannelsAndReachDrawsOnApply) {
    // All four channels are nonzero, so even a one-channel format differs from a blank upload. The
    // check made before Apply relies on that.
    const Color32 written{10, 20, 30, 40};
    const struct {
        TextureFormat format;
        Color32 expected;
    } cases[] = {
        {TextureFormat::RGBA32, {10, 20, 30, 40}},   {TextureFormat::ARGB32, {10, 20, 30, 40}},
        {TextureFormat::RGB24, {10, 20, 30, 255}},   {TextureFormat::RG16, {10, 20, 0, 255}},
        {TextureFormat::R8, {10, 0, 0, 255}},        {TextureFormat::Alpha8, {255, 255, 255, 40}},
        {TextureFormat::RGBAHalf, {10, 20, 30, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.format));
        Texture2D texture(2, 1, c.format, false);
        texture.SetPixels32(std::vector<Color32>{written, written});
        // The second texel is checked, so a wrong stride between texels would show as well.
        EXPECT_EQ(texture.GetPixels32()[1], c.expected);
        EXPECT_NE(render::ToColor32(texture.SampleTexel(1, 0)), c.expected) << "not uploaded yet";
        texture.Apply(false);
        EXPECT_EQ(render::ToColor32(texture.SampleTexel(1, 0)), c.expected);
    }
}

TEST(Texture2D, PixelListsRunLeftToRightFromTheBottomRowAndCoordinatesClamp) {
    Texture2D texture(2, 2, TextureFormat::RGBA32, false);
    // Red carries the list position plus one, so a value tells where it came from. Index = y * 2 +
    // x, which puts the 3 at (0, 1).
    const std::vector<Color32> colors = {{1, 0, 0, 255}, {2, 0, 0, 255}, {3, 0, 0, 255}, {4, 0, 0, 255}};
    texture.SetPixels32(colors);
    EXPECT_EQ(render::ToColor32(texture.GetPixel(1, 0)), (Color32{2, 0, 0, 255}));
    EXPECT_EQ(render::ToColor32(texture.GetPixel(0, 1)), (Color32{3, 0, 0, 255}));
    // Reads outside clamp to the nearest edge texel: (9, 9) becomes (1, 1) and (-3, 0) becomes (0,
    // 0).
    EXPECT_EQ(render::ToColor32(texture.GetPixel(9, 9)), (Color32{4, 0, 0, 255}));
    EXPECT_EQ(render::ToColor32(texture.GetPixel(-3, 0)), (Color32{1, 0, 0, 255}));
    EXPECT_EQ(texture.GetPixels32(), colors);
    EXPECT_EQ(texture.GetMipmapCount(), 1);
    // The longer side decides: 256 halves eight times to reach 1, which makes nine levels with the
    // full size included.
    EXPECT_EQ(Texture2D(256, 64).GetMipmapCount(), 9);
}

TEST(Texture2D, WrongPixelCountAndWritesOutsideAreRefused) {
    Texture2D texture(2, 2);
    engine::LogCapture capture;
    // Three pixels for four texels are refused as a whole and logged. The two stray SetPixel calls
    // below are dropped silently, so the count stays at 1.
    texture.SetPixels(std::vector<glm::vec4>(3, glm::vec4(1.0f)));
    texture.SetPixel(2, 0, glm::vec4(1.0f));
    texture.SetPixel(0, -1, glm::vec4(1.0f));
    EXPECT_EQ(capture.Count(engine::LogType::Error), 1u);
    // No part of the short list may have been written before it was refused.
    for (const glm::vec4& pixel : texture.GetPixels()) {
        EXPECT_EQ(pixel, glm::vec4(0.0f));
    }
}

TEST(Texture2D, DrawsSeeOnlyWhatWasApplied) {
    Texture2D texture(1, 1, TextureFormat::RGBA32, false);
    texture.SetPixel(0, 0, {1, 0, 0, 1});
    EXPECT_EQ(texture.SampleTexel(0, 0), glm::vec4(0.0f));
    texture.Apply();
    EXPECT_EQ(texture.SampleTexel(0, 0), glm::vec4(1, 0, 0, 1));
    texture.SetPixel(0, 0, {0, 1, 0, 1});
    // The green write reached only the CPU copy, so draws keep the red from the last Apply.
    EXPECT_EQ(texture.SampleTexel(0, 0), glm::vec4(1, 0, 0, 1));
}

TEST(Texture2D, NoLongerReadableKeepsTheUploadedCopyButRefusesPixelAccess) {
    Texture2D texture(2, 1, TextureFormat::RGBA32, false);
    texture.SetPixels(std::vector<glm::vec4>{glm::vec4(1, 0, 0, 1), glm::vec4(0, 0, 1, 1)});
    texture.Apply(false, true);
    EXPECT_FALSE(texture.IsReadable());

    engine::LogCapture capture;
    EXPECT_EQ(texture.GetPixel(0, 0), glm::vec4(0.0f));
    EXPECT_TRUE(texture.GetPixels().empty());
    texture.SetPixel(0, 0, glm::vec4(1.0f));
    texture.Apply();
    // One error each from GetPixel, GetPixels, SetPixel and Apply.
    EXPECT_EQ(capture.Count(engine::LogType::Error), 4u);
    EXPECT_TRUE(capture.Contains("not readable"));

    // The target matches the texture's size, so texels map one to one and the blit mixes no
    // colours.
    render::RenderTexture target(2, 1, 0);
    render::Graphics::Blit(texture, target);
    EXPECT_EQ(target.SampleTexel(0, 0), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(target.SampleTexel(1, 0), glm::vec4(0, 0, 1, 1));
}

TEST(Texture2D, BadSizesGiveAnEmptyTextureOrAreRefused) {
    engine::LogCapture capture;
    Texture2D zero(0, 5);
    Texture2D huge(render::MaxImageSide + 1, 1);
    EXPECT_EQ(zero.GetWidth(), 0);
    EXPECT_EQ(huge.GetWidth(), 0);
    EXPECT_EQ(zero.GetPixel(0, 0), glm::vec4(0.0f));
    Texture2D texture(2, 2);
    // A refused size leaves the texture as it was, hence the width of 2 below.
    EXPECT_FALSE(texture.Reinitialize(-1, 2, TextureFormat::RGB24, false));
    EXPECT_EQ(texture.GetWidth(), 2);
    // Two refused constructions and one refused Reinitialize. Reading a pixel of the empty texture
    // adds no error.
    EXPECT_EQ(capture.Count(engine::LogType::Error), 3u);
    EXPECT_TRUE(texture.Reinitialize(3, 1, TextureFormat::RGB24, false));
    EXPECT_EQ(texture.GetFormat(), TextureFormat::RGB24);
    EXPECT_EQ(texture.GetPixels().size(), 3u);
}

TEST(Texture2D, DestroyedTextureFreesItsPixelsAndIgnoresWrites) {
    Texture2D texture(4, 4);
    // The texture lives on the stack, so destroying it releases the pixels but not the object, and
    // its methods can still be called.
    engine::Object::DestroyImmediate(&texture);
    EXPECT_TRUE(texture.IsDestroyed());
    EXPECT_EQ(texture.GetWidth(), 0);
    texture.SetPixel(1, 1, glm::vec4(1.0f));
    EXPECT_EQ(texture.GetPixel(1, 1), glm::vec4(0.0f));
    EXPECT_EQ(texture.SampleTexel(1, 1), glm::vec4(0.0f));
}
