/*
 * Exercises render targets from three sides: the pool of temporaries, blits from a Texture2D into
 * a RenderTexture, and copying the active target back into a texture. Sources are filled with
 * SetPixel and must be published with Apply before a blit can see them, and results are read back
 * one texel at a time. The pool and the active target are static and outlive a test, so the blit
 * tests clear the active target before they end.
 */
#include "Platform/Render/RenderTexture.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Render/Graphics.h"
#include "Platform/Render/Texture2D.h"

#include <gtest/gtest.h>

#include <memory>

using render::FilterMode;
using render::Graphics;
using render::RenderTexture;
using render::RenderTextureDescriptor;
using render::RenderTextureFormat;
using render::Texture2D;
using render::TextureFormat;

namespace {

// The float format keeps the greys exact, so blends such as 0.25 can be compared without 8-bit
// rounding, and the texture has no mip levels.
std::unique_ptr<Texture2D> MakeRow(std::initializer_list<float> greys) {
    auto texture =
        std::make_unique<Texture2D>(static_cast<int>(greys.size()), 1, TextureFormat::RGBAFloat, false);
    int x = 0;
    for (float grey : greys) {
        texture->SetPixel(x++, 0, glm::vec4(grey, grey, grey, 1.0f));
    }
    // Blits sample the applied copy, so without this the row would draw as blank.
    texture->Apply();
    return texture;
}

// Reads row 0 only. One channel is enough because MakeRow writes the same grey to red, green and
// blue.
std::vector<float> RedRow(const RenderTexture& target) {
    std::vector<float> reds;
    for (int x = 0; x < target.GetWidth(); ++x) {
        reds.push_back(target.SampleTexel(x, 0).r);
    }
    return reds;
}

void ExpectAll(const std::vector<float>& actual, const std::vector<float>& expected) {
    // A failed ASSERT leaves only this helper, not the calling test, but it does stop the loop
    // from indexing past a shorter row.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-6f) << "at " << i;
    }
}

} // namespace

TEST(RenderTexturePool, ReleasedTemporaryIsReusedOnlyForAnEqualDescriptor) {
    RenderTextureDescriptor descriptor{.width = 25,
                                       .height = 25,
                                       .depthBufferBits = 24,
                                       .readWrite = render::RenderTextureReadWrite::Linear};
    RenderTexture* first = RenderTexture::GetTemporary(descriptor);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsTemporary());
    EXPECT_EQ(first->GetWidth(), 25);
    EXPECT_EQ(first->GetDepth(), 24);
    RenderTexture* second = RenderTexture::GetTemporary(descriptor);
    // The first temporary is still handed out, so an equal descriptor has to yield a different
    // texture.
    EXPECT_NE(first, second);
    RenderTexture::ReleaseTemporary(first);
    // Only the first one is free at this point, and an equal descriptor gets that same pointer
    // back. This also means it is in use again and must be released once more below.
    EXPECT_EQ(RenderTexture::GetTemporary(descriptor), first);

    RenderTexture::ReleaseTemporary(second);
    RenderTextureDescriptor other = descriptor;
    // The second texture is now free and differs from this descriptor only in its sample count, so
    // handing it out here would mean the count was not compared.
    other.msaaSamples = 4;
    RenderTexture* third = RenderTexture::GetTemporary(other);
    EXPECT_NE(third, second);
    EXPECT_EQ(third->GetAntiAliasing(), 4);
    RenderTexture::ReleaseTemporary(first);
    RenderTexture::ReleaseTemporary(third);
}

TEST(RenderTexturePool, DoubleAndForeignReleasesAreErrorsAndTheFreeListIsCapped) {
    engine::LogCapture capture;
    RenderTexture* temporary = RenderTexture::GetTemporary(8, 8);
    RenderTexture::ReleaseTemporary(temporary);
    // First error: the texture is already back in the pool.
    RenderTexture::ReleaseTemporary(temporary);
    // Second error: this one was constructed directly and never came from GetTemporary.
    RenderTexture own(8, 8, 0);
    RenderTexture::ReleaseTemporary(&own);
    EXPECT_EQ(capture.Count(engine::LogType::Error), 2u);

    // Twenty temporaries, 4 to 23 wide, are held together so that the releases below come in one
    // burst against the cap.
    std::vector<RenderTexture*> many;
    for (int i = 0; i < 20; ++i) {
        many.push_back(RenderTexture::GetTemporary(4 + i, 4));
    }
    for (RenderTexture* texture : many) {
        RenderTexture::ReleaseTemporary(texture);
    }
    // The count also covers temporaries that are still handed out, as the next test shows, so all
    // of them have to be returned before this bound can be expected.
    EXPECT_LE(RenderTexture::TemporaryCount(), RenderTexture::MaxFreeTemporaries);
}

TEST(RenderTexturePool, DestroyedTemporaryLeavesThePool) {
    RenderTexture* temporary = RenderTexture::GetTemporary(3, 3, 0, RenderTextureFormat::ARGBHalf);
    const size_t before = RenderTexture::TemporaryCount();
    // Destroyed while handed out and never released, yet the pool must forget it, or later
    // requests could meet a dead texture.
    engine::Object::DestroyImmediate(temporary);
    EXPECT_EQ(RenderTexture::TemporaryCount(), before - 1);
    RenderTexture* fresh = RenderTexture::GetTemporary(3, 3, 0, RenderTextureFormat::ARGBHalf);
    EXPECT_FALSE(fresh->IsDestroyed());
    RenderTexture::ReleaseTemporary(fresh);
}

TEST(Blit, ScalesBilinearlyWithClampedEdgesOrNearestForPointFilter) {
    auto source = MakeRow({0.0f, 1.0f});
    RenderTexture wide(4, 1, 0, RenderTextureFormat::ARGBFloat);
    Graphics::Blit(*source, wide);
    // Target centres map to source positions (x + 0.5) * 2 / 4 - 0.5, giving -0.25, 0.25, 0.75 and
    // 1.25. The outer two clamp to the end texels, although the source was never switched to the
    // Clamp wrap mode.
    ExpectAll(RedRow(wide), {0.0f, 0.25f, 0.75f, 1.0f});
    // A blit leaves its destination as the active target.
    EXPECT_EQ(RenderTexture::GetActive(), &wide);

    source->SetFilterMode(FilterMode::Point);
    Graphics::Blit(*source, wide);
    // With nearest sampling, positions 0.25 and 0.75 fall in source texel 0, and 1.25 and 1.75 in
    // texel 1.
    ExpectAll(RedRow(wide), {0.0f, 0.0f, 1.0f, 1.0f});

    auto four = MakeRow({0.0f, 0.5f, 0.5f, 1.0f});
    RenderTexture half(2, 1, 0, RenderTextureFormat::ARGBFloat);
    Graphics::Blit(*four, half);
    // Halving puts each target centre midway between two source texels: (0 + 0.5) / 2 = 0.25 and
    // (0.5 + 1) / 2 = 0.75.
    ExpectAll(RedRow(half), {0.25f, 0.75f});
    // The active target is a local of this test, so the static pointer is cleared before it goes
    // out of scope.
    RenderTexture::SetActive(nullptr);
}

TEST(Blit, TargetFormatDecidesWhatIsStored) {
    Texture2D source(1, 1, TextureFormat::RGBAFloat, false);
    source.SetPixel(0, 0, glm::vec4(0.3f, -0.5f, 2.0f, 0.5f));
    source.Apply();
    struct Case {
        RenderTextureFormat format;
        glm::vec4 expected;
    };
    // The 8-bit formats clamp to 0..1 and round to the nearest step: 0.3 * 255 = 76.5 becomes 77
    // and 127.5 becomes 128. The packed float format keeps 2.0 but has no sign and no alpha, so
    // -0.5 turns into 0 and alpha reads as 1.
    const Case cases[] = {
        {RenderTextureFormat::Default, {77 / 255.0f, 0.0f, 1.0f, 128 / 255.0f}},
        {RenderTextureFormat::R8, {77 / 255.0f, 0.0f, 0.0f, 1.0f}},
        {RenderTextureFormat::RGB111110Float, {0.3f, 0.0f, 2.0f, 1.0f}},
        {RenderTextureFormat::ARGBHalf, {0.3f, -0.5f, 2.0f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.format));
        RenderTexture target(1, 1, 0, c.format);
        Graphics::Blit(source, target);
        const glm::vec4 stored = target.SampleTexel(0, 0);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(stored[i], c.expected[i], 1e-6f);
        }
    }
    RenderTexture::SetActive(nullptr);
}

TEST(ReadPixels, CopiesFromTheActiveTargetIntoTheCpuCopyClippingAtEdges) {
    RenderTexture target(3, 2, 0);
    target.Clear(glm::vec4(0, 0, 1, 1));
    target.WriteTexel(2, 1, glm::vec4(1, 0, 0, 1));
    RenderTexture::SetActive(&target);

    Texture2D copy(3, 2, TextureFormat::RGB24, false);
    copy.ReadPixels({0, 0, 3, 2}, 0, 0);
    EXPECT_EQ(copy.GetPixel(2, 1), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(copy.GetPixel(0, 0), glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(copy.SampleTexel(2, 1), glm::vec4(0, 0, 0, 1)); // not applied yet

    Texture2D small(2, 2, TextureFormat::RGBA32, false);
    small.ReadPixels({1, 0, 5, 5}, 1, 1);
    // The requested rectangle overruns the 3x2 target, and the offset (1, 1) leaves room for a
    // single texel in the 2x2 copy. Source (1, 0), which is blue, lands on (1, 1) and the rest is
    // dropped, so (0, 0) stays untouched.
    EXPECT_EQ(small.GetPixel(0, 0), glm::vec4(0.0f));
    EXPECT_EQ(small.GetPixel(1, 1), glm::vec4(0, 0, 1, 1));

    RenderTexture::SetActive(nullptr);
    engine::LogCapture capture;
    // With no active target there is nothing to read, which is logged as one error instead of
    // thrown.
    small.ReadPixels({0, 0, 1, 1}, 0, 0);
    EXPECT_EQ(capture.Count(engine::LogType::Error), 1u);
}

TEST(ReadPixels, ActiveTargetThatWasDestroyedReadsAsNone) {
    auto target = std::make_unique<RenderTexture>(2, 2, 0);
    RenderTexture::SetActive(target.get());
    // The unique_ptr still owns the memory, so destroying the object here ends its use without
    // freeing its storage.
    engine::Object::DestroyImmediate(target.get());
    EXPECT_EQ(RenderTexture::GetActive(), nullptr);
}

TEST(ReadPixels, ScaledCopyThroughATemporaryTarget) {
    // The resize path: a non-readable picture drawn into a temporary, read back into a new texture.
    Texture2D picture(4, 4, TextureFormat::RGBA32, false);
    // Red fills the left half and green the right, so each texel of the 2x2 result blends two
    // equal colours and stays pure.
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            picture.SetPixel(x, y, x < 2 ? glm::vec4(1, 0, 0, 1) : glm::vec4(0, 1, 0, 1));
        }
    }
    // The second argument gives up the CPU copy, so from here the picture can be drawn but its
    // pixels cannot be read directly.
    picture.Apply(false, true);
    RenderTexture* previous = RenderTexture::GetActive();
    RenderTexture* temporary = RenderTexture::GetTemporary(2, 2, 24);
    Graphics::Blit(picture, *temporary);
    RenderTexture::SetActive(temporary);
    Texture2D resized(2, 2, picture.GetFormat(), false);
    resized.ReadPixels({0, 0, 2, 2}, 0, 0);
    resized.Apply();
    // Restored before the release, so that a pooled texture is not left active while another
    // caller may receive it.
    RenderTexture::SetActive(previous);
    RenderTexture::ReleaseTemporary(temporary);

    EXPECT_EQ(resized.GetPixel(0, 1), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(resized.GetPixel(1, 0), glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(RenderTexture::GetActive(), previous);
}
