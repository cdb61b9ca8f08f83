/*
 * Tests loading, resizing and blurring of textures by comparing pixels and by checking what a
 * caller gets on bad input. Pictures are either made in memory, with a pattern or one colour, or
 * encoded to PNG and written to the temporary folder. The blur test recomputes the expected result
 * on the CPU from the resized picture, so it relies on ResizeTexture giving the same input that
 * GaussianBlur works on.
 */
#include "Scripts/Common/Utility/GameUtility/GameUtility.h"
#include "tests/Scripts/Common/Utility/GameUtility/FileFixture.h"

#include "Platform/Render/ImageCodec.h"
#include "Platform/Render/RenderTexture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// One step of an 8-bit colour channel, also used as the tolerance, since storing a value in 8 bits
// rounds it.
constexpr float kStep = 1.0f / 255.0f;

class TextureTest : public FileFixture {
protected:
    // A readable texture with a different colour in every pixel.
    static std::shared_ptr<render::Texture2D> Pattern(int width, int height) {
        auto texture = std::make_shared<render::Texture2D>(width, height);
        for (int y = 0; y < height; ++y) {
            // The factors 37 and 91 are odd, so red does not repeat within 256 columns nor green
            // within 256 rows, and a shifted or swapped pixel shows up. Alpha alternates between
            // 0.5 and 1 so that it is tested too.
            for (int x = 0; x < width; ++x)
                texture->SetPixel(x, y,
                                  glm::vec4((x * 37 % 256) * kStep, (y * 91 % 256) * kStep,
                                            ((x * y) % 256) * kStep, ((x + y) % 2 ? 1.0f : 0.5f)));
        }
        texture->Apply();
        return texture;
    }

    std::string WritePng(std::string_view name, int width, int height) {
        render::DecodedImage image;
        image.width = width;
        image.height = height;
        image.channels = 4;
        // The cast comes first so that the whole product is computed as size_t and not as int.
        image.pixels.assign(static_cast<size_t>(width) * height * 4, 200);
        std::vector<uint8_t> png = render::EncodePng(image);
        return Write(name, std::string(png.begin(), png.end()));
    }
};

void ExpectNear(glm::vec4 actual, glm::vec4 expected, const std::string& where) {
    for (int c = 0; c < 4; ++c)
        EXPECT_NEAR(actual[c], expected[c], kStep) << where << " channel " << c;
}

TEST_F(TextureTest, LoadTakesThePictureSizeAndDropsTheCpuCopy) {
    std::string path = WritePng("pic.png", 7, 5);
    // The size passed in is 2 by 2, but the loaded texture takes the 7 by 5 of the picture.
    std::shared_ptr<render::Texture2D> texture = GameUtility::LoadTextureByPath(path, 2, 2);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetWidth(), 7);
    EXPECT_EQ(texture->GetHeight(), 5);
    EXPECT_FALSE(texture->IsReadable());
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(TextureTest, UndecodableBytesGiveNoneAndOneErrorLine) {
    std::string path = Write("broken.png", "not a picture");
    EXPECT_EQ(GameUtility::LoadTextureByPath(path, 0, 0), nullptr);
    // Bytes that cannot be decoded give a null texture and a log line, whereas a missing file
    // throws.
    EXPECT_EQ(Errors(), 1u);
}

TEST_F(TextureTest, EmptyPathGivesNoneAndAMissingFileThrows) {
    EXPECT_EQ(GameUtility::LoadTextureByPath("", 4, 4), nullptr);
    EXPECT_THROW(GameUtility::LoadTextureByPath(PathOf("missing.png"), 4, 4), fs::filesystem_error);
}

TEST_F(TextureTest, BlurIsAnInPlaceBoxAverageInsideTheResizedBorder) {
    std::shared_ptr<render::Texture2D> source = Pattern(40, 30);
    render::RenderTexture active(8, 8, 0);
    // A render target is made active so that the test can see whether resizing and blurring put
    // the caller's target back.
    render::RenderTexture::SetActive(&active);

    std::shared_ptr<render::Texture2D> resized = GameUtility::ResizeTexture(source.get(), 25, 25);
    std::shared_ptr<render::Texture2D> blurred = GameUtility::GaussianBlur(source.get());
    ASSERT_NE(blurred, nullptr);
    EXPECT_EQ(render::RenderTexture::GetActive(), &active);
    ASSERT_EQ(blurred->GetWidth(), 25);
    ASSERT_EQ(blurred->GetHeight(), 25);

    std::vector<glm::vec4> expected = resized->GetPixels();
    // The loops run from 1 to 23, as a 3 by 3 window does not fit around border pixels; those keep
    // their resized values.
    for (int y = 1; y < 24; ++y) {
        for (int x = 1; x < 24; ++x) {
            glm::vec4 sum(0.0f);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    sum += expected[(y + dy) * 25 + x + dx];
            // The average goes back into the array being read, so later pixels see neighbours that
            // are already blurred: (2, 1) uses the new value of (1, 1). The order, row by row and
            // left to right, is therefore part of the expected result, and a blur into a second
            // buffer would not match.
            expected[y * 25 + x] = sum / 9.0f;
        }
    }
    std::vector<glm::vec4> actual = blurred->GetPixels();
    for (int i = 0; i < 625; ++i)
        ExpectNear(actual[i], expected[i], "pixel " + std::to_string(i));
    // The target is a local object, so the static pointer to it is cleared before it goes out of
    // scope.
    render::RenderTexture::SetActive(nullptr);
}

TEST_F(TextureTest, NoTextureGivesNone) {
    EXPECT_EQ(GameUtility::GaussianBlur(nullptr), nullptr);
    EXPECT_EQ(GameUtility::ResizeTexture(nullptr, 4, 4), nullptr);
}

TEST_F(TextureTest, ResizeScalesAUniformPictureToItsColour) {
    auto source = std::make_shared<render::Texture2D>(3, 3);
    std::vector<glm::vec4> colors(9, glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
    source->SetPixels(colors);
    source->Apply(true, true);
    std::shared_ptr<render::Texture2D> resized = GameUtility::ResizeTexture(source.get(), 10, 6);
    ASSERT_NE(resized, nullptr);
    EXPECT_EQ(resized->GetWidth(), 10);
    EXPECT_EQ(resized->GetFormat(), source->GetFormat());
    // (9, 5) is the last pixel of a 10 by 6 picture. Blending equal colours gives the same colour,
    // so the check does not depend on how the scaling filters.
    ExpectNear(resized->GetPixel(9, 5), glm::vec4(0.2f, 0.4f, 0.6f, 1.0f), "corner");
}

} // namespace
