/*
 * Checks VideoImage, which plays a video into a render texture shown by a holder, and
 * VideoProblem, which briefly lowers the screen height by one pixel and restores it. The tests
 * advance the world in fixed steps and compare the recorded resolution calls as pairs of frame and
 * height. A nudge lowers the height at a frame's end and restores it five frames later, so
 * expected lists can be worked out by counting frames. Nudges need a stored resolution, which
 * Problem() supplies.
 */
#include "tests/Platform/Engine/EngineFixture.h"

#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Render/ResolutionRecorder.h"
#include "Platform/UI/GGraph.h"
#include "Platform/UI/Image.h"
#include "Platform/Video/MediaCatalogue.h"
#include "Scripts/Framework/Sound/SoundManager.h"
#include "Scripts/Framework/Video/VideoImage.h"
#include "Scripts/Framework/Video/VideoProblem.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Eight frames make one second, and 0.125 is exact in binary, so adding up frame times brings no
// rounding error.
constexpr float kFrame = 0.125f;
constexpr const char* kVideo = "intro.mp4";

// One recorded resolution call: the frame it was made in and the height asked for.
using Call = std::pair<uint64_t, int>;

class VideoTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The recorder is shared by the whole process, so calls left by an earlier test must be
        // dropped.
        render::ResolutionRecorder::Instance().Clear();
        video::MediaCatalogue::Register(StreamingPath(), 1.0);
        holder = std::make_shared<ui::GGraph>();
        // The fractions show that sizes are cut, not rounded: 320.7 must give 320. The pivot
        // starts off zero so that its reset can be seen.
        holder->SetSize(320.7f, 180.2f);
        holder->SetPivot(0.5f, 0.5f);
    }
    void TearDown() override {
        video::MediaCatalogue::Clear();
        EngineTest::TearDown();
    }

    static std::string StreamingPath() {
        return (std::filesystem::path(engine::AppInfo::Current().streamingAssetsPath) / kVideo).string();
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::World::RunFrame(kFrame);
        }
    }

    // Every resolution call so far as (frame, height); each must be full screen at 1280 wide, made while
    // end-of-frame routines ran.
    static std::vector<Call> Calls() {
        // Reads without clearing, so a later call in the same test returns the earlier entries
        // again.
        std::vector<Call> calls;
        for (const render::ResolutionRequest& request : render::ResolutionRecorder::Instance().Requests()) {
            EXPECT_EQ(request.width, 1280);
            EXPECT_TRUE(request.fullScreen);
            EXPECT_TRUE(request.inFrame);
            EXPECT_EQ(request.afterPhase, engine::FramePhase::Render);
            calls.emplace_back(request.frame, request.height);
        }
        return calls;
    }

    static VideoProblem& Problem() {
        VideoProblem& problem = *VideoProblem::Instance();
        // Storing 1280 by 720 makes nudges take effect: 719, then 720.
        problem.InitializeResolution(1280, 720);
        return problem;
    }

    // Has no image and no video, so a test can report play and stop to VideoProblem by hand,
    // without a real start adding nudges.
    static video::VideoPlayer& BarePlayer() {
        return *engine::SceneObject::Create("Player")->AddComponent<video::VideoPlayer>();
    }

    std::shared_ptr<ui::GGraph> holder;
};

TEST_F(VideoTest, CreateImageShowsARenderTextureOfTheHoldersWholePixels) {
    // Set before the image is created, because the expectations below look for these values on the
    // new player.
    SoundManager::Instance()->SetSoundMute(true);
    SoundManager::Instance()->SetSoundVolume(0.3f);
    VideoImage* image = VideoImage::CreateImage(*holder, kVideo, nullptr, nullptr);
    ASSERT_NE(image, nullptr);
    video::VideoPlayer* player = image->GetVideoPlayer();
    ASSERT_NE(player, nullptr);

    render::RenderTexture* texture = player->GetTargetTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetWidth(), 320);
    EXPECT_EQ(texture->GetHeight(), 180);
    EXPECT_EQ(texture->GetDepth(), 0);
    EXPECT_EQ(texture->GetFormat(), render::RenderTextureFormat::RGB111110Float);
    EXPECT_EQ(texture->GetAntiAliasing(), 1);
    EXPECT_EQ(texture->GetFilterMode(), render::FilterMode::Bilinear);
    EXPECT_EQ(texture->GetAnisoLevel(), 0);
    EXPECT_FALSE(texture->UseMipMap());

    EXPECT_EQ(player->GetUrl(), StreamingPath());
    // No end callback was passed, which is what makes the video loop.
    EXPECT_TRUE(player->GetIsLooping());
    EXPECT_EQ(player->GetAspectRatio(), video::VideoAspectRatio::FitHorizontally);
    EXPECT_TRUE(player->GetDirectAudioMute(0));
    EXPECT_FLOAT_EQ(player->GetDirectAudioVolume(0), 0.3f);

    auto* shown = dynamic_cast<ui::Image*>(holder->GetNativeObject());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetTexture(), texture);
    EXPECT_EQ(holder->GetPivot(), glm::vec2(0.0f, 0.0f));
}

TEST_F(VideoTest, AHolderSmallerThanOnePixelStillGetsATexture) {
    // Both sizes would be cut to zero, so each side has to be raised to one pixel.
    holder->SetSize(0.4f, 0.0f);
    VideoImage* image = VideoImage::CreateImage(*holder, kVideo, nullptr, nullptr);
    render::RenderTexture* texture = image->GetVideoPlayer()->GetTargetTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetWidth(), 1);
    EXPECT_EQ(texture->GetHeight(), 1);
}

TEST_F(VideoTest, AFileThatExistsIsPlayedFromItsOwnPath) {
    testsupport::TempDir dir;
    const std::string file = (dir / "local.mp4").string();
    // The temporary stream closes at the end of the statement, so the file exists before the path
    // is resolved.
    std::ofstream(file) << "video";
    EXPECT_EQ(VideoImage::ResolveVideoPath(file), file);
    EXPECT_EQ(VideoImage::ResolveVideoPath(kVideo), StreamingPath());
}

TEST_F(VideoTest, WithAnEndCallbackTheVideoPlaysOnceWithoutItLoops) {
    int ends = 0;
    int prepared = 0;
    VideoImage* once = VideoImage::CreateImage(
        *holder, kVideo, [&](video::VideoPlayer&) { ++ends; }, [&](video::VideoPlayer&) { ++prepared; });
    auto otherHolder = std::make_shared<ui::GGraph>();
    VideoImage* looping = VideoImage::CreateImage(*otherHolder, kVideo, nullptr, nullptr);
    int loops = 0;
    looping->GetVideoPlayer()->loopPointReached.Add([&](video::VideoPlayer&) { ++loops; });

    // Three seconds. Playback starts in frame 1, so the one-second video reaches its loop point in
    // frames 9 and 17; the next would be frame 25. That gives two loops, while the other video
    // stops after its single end.
    Frames(24);
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(once->GetVideoPlayer()->IsPlaying());
    EXPECT_EQ(loops, 2);
    EXPECT_TRUE(looping->GetVideoPlayer()->IsPlaying());
}

TEST_F(VideoTest, EachNudgeLowersTheHeightAtAFrameEndAndRestoresItFiveFrameEndsLater) {
    video::VideoPlayer& player = BarePlayer();
    Frames(3);
    // Reported between frames 3 and 4, so the height drops in frame 4 and returns in frame 4 + 5 =
    // 9.
    Problem().OnVideoStop(player);
    Frames(10);
    EXPECT_EQ(Calls(), (std::vector<Call>{{4, 719}, {9, 720}}));
}

TEST_F(VideoTest, APlayingVideoImageNudgesOnStartEverySecondAndAtItsLoopPoint) {
    // The size must be stored before the video starts, or the nudge in frame 1 would be lost.
    Problem();
    VideoImage::CreateImage(*holder, kVideo, nullptr, nullptr);
    Frames(16);
    // Started in frame 1; watched from creation, so its first second ends in frame 8; the loop point
    // is reached in frame 9.
    EXPECT_EQ(Calls(), (std::vector<Call>{{1, 719}, {6, 720}, {8, 719}, {9, 719}, {13, 720}, {14, 720}}));
}

TEST_F(VideoTest, PlayingAgainRestartsTheWatchWithoutStackingIt) {
    video::VideoPlayer& player = BarePlayer();
    Problem().OnVideoPlay(player);
    Frames(4);
    Problem().OnVideoPlay(player);
    Frames(12);
    // The second play comes after frame 4, so its second ends in frame 4 + 8 = 12. An entry in
    // frame 8 would mean that the first watch was still running.
    EXPECT_EQ(Calls(), (std::vector<Call>{{12, 719}}));
    Frames(5);
    // Frame 21 is reached; the added call is the restore due in frame 17.
    EXPECT_EQ(Calls().size(), 2u);
}

TEST_F(VideoTest, AStoppedOrDestroyedPlayerIsNoLongerWatched) {
    video::VideoPlayer& stopped = BarePlayer();
    video::VideoPlayer& destroyed = BarePlayer();
    Problem().OnVideoPlay(stopped);
    Problem().OnVideoPlay(destroyed);
    Problem().OnVideoStop(stopped);
    engine::Object::Destroy(&destroyed.GetSceneObject());
    // Forty frames are five seconds, long enough for a surviving watch to show itself.
    Frames(40);
    EXPECT_EQ(Calls(), (std::vector<Call>{{1, 719}, {6, 720}})) << "only the stop's own nudge";
}

TEST_F(VideoTest, WithoutAStoredSizeNudgesDoNothing) {
    video::VideoPlayer& player = BarePlayer();
    // Instance() is used directly, since Problem() would store a size.
    VideoProblem::Instance()->OnVideoPlay(player);
    VideoProblem::Instance()->OnVideoStop(player);
    VideoProblem::Instance()->OnVideoPlay(player);
    Frames(40);
    EXPECT_TRUE(render::ResolutionRecorder::Instance().Requests().empty());
}

TEST_F(VideoTest, DestroyingTheImageReleasesItsTextureAndLetsTheHolderGo) {
    VideoImage* image = VideoImage::CreateImage(*holder, kVideo, nullptr, nullptr);
    // These references turn false once their object is destroyed, which is how the release is
    // checked below.
    engine::Ref<render::RenderTexture> texture = image->GetVideoPlayer()->GetTargetTexture();
    engine::Ref<ui::DisplayObject> shown = holder->GetNativeObject();
    Problem();
    Frames(1);
    // Drops the start's call in frame 1, so the list below begins with what follows the
    // destruction.
    render::ResolutionRecorder::Instance().Clear();

    engine::Object::Destroy(&image->GetSceneObject());
    Frames(8);
    EXPECT_FALSE(texture);
    EXPECT_FALSE(shown);
    EXPECT_EQ(holder->GetNativeObject(), nullptr);
    // (6, 720) ends the start's nudge; the watch would have lowered the height again in frame 8.
    EXPECT_EQ(Calls(), (std::vector<Call>{{3, 719}, {6, 720}, {8, 720}}));
}

TEST_F(VideoTest, DestroyingTheImageNeverCreatesTheWorkAround) {
    VideoImage* image = VideoImage::CreateImage(*holder, kVideo, nullptr, nullptr);
    VideoProblem::Instance()->DestroySelf();
    // Gives the destruction a frame to take effect before the check.
    Frames(1);
    ASSERT_FALSE(VideoProblem::HasInstance());
    engine::Object::Destroy(&image->GetSceneObject());
    Frames(1);
    // Asks through HasInstance, because going through Instance() could itself bring the object
    // back.
    EXPECT_FALSE(VideoProblem::HasInstance());
    EXPECT_EQ(holder->GetNativeObject(), nullptr);
}

} // namespace
