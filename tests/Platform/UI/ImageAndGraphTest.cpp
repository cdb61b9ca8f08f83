/*
 * Checks where an image or loader takes its native size from, what an image shows once its texture
 * is freed, and how a graph takes on and lets go of the native object it hosts. The objects are
 * built directly, without a stage or a package. Images receive raw pointers while the tests hold
 * the shared ones, so the end of the shared pointer's scope decides what an image can still show.
 */
#include "Platform/Render/RenderTexture.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/UI/GGraph.h"
#include "Platform/UI/GImage.h"
#include "Platform/UI/GLoader.h"
#include "Platform/UI/Image.h"

#include <gtest/gtest.h>

#include <memory>

TEST(ImageTest, NativeSizeIsTheSpriteRectOrTheWholeTexture) {
    auto texture = std::make_shared<render::Texture2D>(64, 32);
    ui::GImage image;
    // Without a texture there is no native size to take, so the 5 by 5 set here must survive the
    // call.
    image.SetSize(5, 5);
    image.SetNativeSize();
    EXPECT_EQ(image.GetSize(), glm::vec2(5, 5));

    image.SetTexture(texture.get());
    image.SetNativeSize();
    EXPECT_EQ(image.GetSize(), glm::vec2(64, 32));
    image.SetSprite(texture.get(), render::RectInt{8, 4, 20, 10});
    image.SetNativeSize();
    EXPECT_EQ(image.GetSize(), glm::vec2(20, 10));

    ui::GLoader loader;
    loader.SetSprite(texture.get(), render::RectInt{0, 0, 16, 16});
    loader.SetNativeSize();
    EXPECT_EQ(loader.GetSize(), glm::vec2(16, 16));

    // A sprite stored turned shows upright: its rect's sides swap back.
    image.SetRegion(ui::TextureRegion(texture.get(), render::RectInt{0, 0, 20, 10}, true));
    image.SetNativeSize();
    EXPECT_EQ(image.GetSize(), glm::vec2(10, 20));
    // The UV rect keeps the stored orientation, 20 of 64 across and 10 of 32 down, although the
    // native size is 10 by 20.
    EXPECT_EQ(image.GetRegion().GetUVRect(), glm::vec4(0.0f, 0.0f, 20.0f / 64.0f, 10.0f / 32.0f));
}

TEST(ImageTest, ATextureThatIsGoneIsNoLongerShown) {
    ui::GImage image;
    {
        auto texture = std::make_shared<render::Texture2D>(8, 8);
        image.SetTexture(texture.get());
        EXPECT_EQ(image.GetTexture(), texture.get());
    }
    EXPECT_EQ(image.GetTexture(), nullptr);
    EXPECT_EQ(image.GetRegion().GetNativeSize(), glm::vec2(0, 0));
}

TEST(GraphTest, HostsOneNativeObjectAndLetsItGo) {
    auto target = std::make_shared<render::RenderTexture>(320, 180, 0);
    auto video = std::make_shared<ui::Image>();
    video->SetTexture(target.get());
    auto first = std::make_shared<ui::GGraph>();
    auto second = std::make_shared<ui::GGraph>();

    first->SetNativeObject(video);
    EXPECT_EQ(video->GetOwner(), first.get());
    EXPECT_EQ(first->GetNativeObject(), video.get());

    // Hosting the object in a second graph takes it from the first, so it does not end up with two
    // owners.
    second->SetNativeObject(video);
    EXPECT_EQ(first->GetNativeObject(), nullptr);
    EXPECT_EQ(video->GetOwner(), second.get());

    // Disposing a graph only detaches what it hosts; the object can be hosted again and needs its
    // own Dispose.
    second->Dispose();
    EXPECT_EQ(video->GetOwner(), nullptr);
    EXPECT_FALSE(video->IsDisposed());

    first->SetNativeObject(video);
    first->SetNativeObject(nullptr);
    EXPECT_EQ(video->GetOwner(), nullptr);
    video->Dispose();
    EXPECT_TRUE(video->IsDisposed());
    EXPECT_EQ(video->GetTexture(), nullptr);
}

TEST(GraphTest, AGraphThatIsFreedLeavesItsObjectWithoutOwner) {
    auto video = std::make_shared<ui::Image>();
    {
        auto graph = std::make_shared<ui::GGraph>();
        graph->SetNativeObject(video);
    }
    EXPECT_EQ(video->GetOwner(), nullptr);
}
