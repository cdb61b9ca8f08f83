/*
 * Checks which login visuals the launcher picks and how long it holds on to them. The stored
 * festival window, the fixed clock and the stored language decide the choice, and the picture
 * sizes and video lengths written by BuildContent reveal which asset was loaded. Handle counts are
 * compared both on the launcher and on the default package, so a handle dropped from one side only
 * is noticed. The tests call the launcher directly and run no frames, which keeps its normal
 * start-up out of the picture.
 */
#include "Platform/Assets/AssetSystem.h"
#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/WallClock.h"
#include "Platform/UI/GRoot.h"
#include "Scripts/GameLaunch/GameLaunchTexts.h"
#include "tests/Scripts/GameLaunch/Launcher/LaunchFixture.h"

#include <chrono>
#include <climits>
#include <cstdint>
#include <filesystem>

namespace {

namespace texts = game_launch_texts;
using launchtest::LaunchTest;

// The time is captured by value, so the clock stands still until another source is set; the
// fixture removes the source again in TearDown.
void SetNow(int64_t unixSeconds) {
    engine::WallClock::SetSource(
        [unixSeconds] { return engine::WallClock::TimePoint(std::chrono::seconds(unixSeconds)); });
}

// Both ends are stored as 32-bit seconds, whereas the clock uses 64 bits. A start or end of 0
// means that time is not set.
void SetFestival(int start, int end) {
    engine::Preferences::SetInt(std::string(texts::kFestivalSkinStartKey), start);
    engine::Preferences::SetInt(std::string(texts::kFestivalSkinEndKey), end);
}

struct WindowCase {
    const char* name;
    int start, end;
    int64_t now;
    bool active;
};

// The window is closed at both ends: it is active when start <= now <= end and neither end is 0.
TEST_F(LaunchTest, FestivalWindowIncludesBothEndsAndNeedsBothTimes) {
    const int64_t now = 1'767'052'800;
    // The cast loses nothing, since 1767052800 is still below INT_MAX, 2147483647.
    const int base = static_cast<int>(now);
    // In the last case now is 2147483747. Cut to 32 bits it would become -2147483549, which lies
    // between INT_MIN and -1 and would wrongly count as active, so the comparison has to be made
    // in 64 bits.
    const WindowCase cases[] = {
        {"no window", 0, 0, now, false},
        {"start 0 is never active", 0, base + 100, now, false},
        {"end 0 is never active", base - 100, 0, now, false},
        {"start = end = now", base, base, now, true},
        {"inside", base - 1, base + 1, now, true},
        {"over", base - 10, base - 1, now, false},
        {"ahead", base + 1, base + 10, now, false},
        // Past 2038 the current time no longer fits 32 bits; truncated it would fall into this window.
        {"after 2038", INT_MIN, -1, int64_t{INT_MAX} + 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetFestival(c.start, c.end);
        SetNow(c.now);
        EXPECT_EQ(GameLaunch::IsFestivalSkinActive(), c.active);
    }
}

// The system language is used only as long as nothing is stored: German gives 15, then the stored
// 22 wins although the system language has not changed.
TEST_F(LaunchTest, LoginLanguageIsTheStoredOneOrTheSystemLanguage) {
    engine::AppInfo::Current().systemLanguage = "German";
    EXPECT_EQ(GameLaunch::GetLoginLanguage(), 15);
    engine::Preferences::SetInt(std::string(texts::kLoginLanguageKey), 22);
    EXPECT_EQ(GameLaunch::GetLoginLanguage(), 22);
}

// Sets up a launcher by hand, with a started package and its three visual targets, instead of
// loading the launch scene. The package must be running before ShowLoginVisuals can load from it.
class LoginVisualsTest : public LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        BuildContent({});
        StartPackage();
        launcher = engine::SceneObject::Create("Launcher")->AddComponent<GameLaunch>();
        launcher->logoImg = std::make_shared<ui::GImage>();
        launcher->loginBgImg = std::make_shared<ui::GImage>();
        launcher->loginVideo = engine::SceneObject::Create("LoginVideo")->AddComponent<video::VideoPlayer>();
    }

    // Counts on the package's side, independently of the launcher's own list; needs an existing
    // default package.
    static size_t OpenHandles() { return assets::AssetSystem::GetDefaultPackage()->HandleCount(); }

    GameLaunch* launcher = nullptr;
};

struct SkinCase {
    const char* name;
    int language;
    bool festival;
    float logoWidth, logoHeight;
    std::string_view skin;
};

// The sizes identify the logo: language 5 has none and gets the 8x6 picture of language 10, while
// language 22 in the festival skin falls back to that skin's 6x6 picture rather than to the normal
// skin's 12x4 one.
TEST_F(LoginVisualsTest, LogoFollowsLanguageAndSkinWithEnglishAsFallback) {
    const SkinCase cases[] = {
        {"stored language with its own logo", 22, false, 12, 4, texts::kNormalSkin},
        {"language without a logo falls back to English", 5, false, 8, 6, texts::kNormalSkin},
        {"festival skin", 22, true, 6, 6, texts::kFestivalSkin},
    };
    const int64_t now = 1'767'052'800;
    SetNow(now);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Preferences::SetInt(std::string(texts::kLoginLanguageKey), c.language);
        // A start of 0 switches the window off whatever the end is, so the end can stay the same
        // for all cases.
        SetFestival(c.festival ? static_cast<int>(now) - 5 : 0, static_cast<int>(now) + 5);

        launcher->ShowLoginVisuals();

        EXPECT_TRUE(launcher->logoImg->IsVisible());
        EXPECT_EQ(launcher->logoImg->GetWidth(), c.logoWidth);
        EXPECT_EQ(launcher->logoImg->GetHeight(), c.logoHeight);
        EXPECT_TRUE(launcher->loginBgImg->IsVisible());
        EXPECT_NE(launcher->loginBgImg->GetTexture(), nullptr);
        const std::string& url = launcher->loginVideo->GetUrl();
        EXPECT_TRUE(url.ends_with(".mp4")) << url;
        // The URL is a local file path here, so the file's length tells which skin's video was
        // chosen.
        EXPECT_EQ(std::filesystem::file_size(url), c.festival ? 700u : 600u);
        EXPECT_EQ(launcher->GetLoginHandles().size(), 3u);
        // Without this the handles would add up, and the next case would count 6 instead of 3.
        launcher->HideLoginVisuals();
    }
}

// Showing twice does not release the first set: 3 handles per show make 6, and a single hide must
// release them all.
TEST_F(LoginVisualsTest, HidingReleasesEveryHandleOfEveryShow) {
    launcher->ShowLoginVisuals();
    launcher->ShowLoginVisuals();
    ASSERT_EQ(launcher->GetLoginHandles().size(), 6u);
    // A copy of the list, so that the handles can still be examined after the launcher has emptied
    // its own.
    const auto handles = launcher->GetLoginHandles();
    EXPECT_EQ(OpenHandles(), 6u);

    launcher->HideLoginVisuals();

    EXPECT_TRUE(launcher->GetLoginHandles().empty());
    EXPECT_EQ(OpenHandles(), 0u);
    for (const auto& handle : handles)
        EXPECT_FALSE(handle->IsValid());
    EXPECT_FALSE(launcher->logoImg->IsVisible());
    EXPECT_FALSE(launcher->loginBgImg->IsVisible());
    EXPECT_EQ(launcher->loginVideo->GetUrl(), texts::kNormalSkin);
}

// Hiding before anything was shown must be harmless; showing also loads the logo and background,
// not just the video.
TEST_F(LoginVisualsTest, ShowLoginVideoTogglesTheVideoObject) {
    launcher->ShowLoginVideo(false);
    EXPECT_FALSE(launcher->loginVideo->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(launcher->GetLoginHandles().empty());

    launcher->ShowLoginVideo(true);
    EXPECT_TRUE(launcher->loginVideo->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(launcher->logoImg->IsVisible());
    EXPECT_EQ(launcher->GetLoginHandles().size(), 3u);
}

// Uses the plain fixture because LoginVisualsTest has already built and started a package with
// every visual.
TEST_F(LaunchTest, AMissingLoginVisualIsLoggedAndTheOthersStillShow) {
    const std::string background = std::string(texts::kBackgroundPrefix) + std::string(texts::kNormalSkin);
    launchtest::Content content;
    content.omittedVisuals = {background + ".png"};
    BuildContent(content);
    StartPackage();
    auto* launcher = engine::SceneObject::Create("Launcher")->AddComponent<GameLaunch>();
    launcher->logoImg = std::make_shared<ui::GImage>();
    launcher->loginBgImg = std::make_shared<ui::GImage>();
    // Hidden beforehand, so that the check below proves the failed load did not make it visible.
    launcher->loginBgImg->SetVisible(false);

    launcher->ShowLoginVisuals();

    EXPECT_TRUE(log.Contains(engine::LogType::Error, background));
    EXPECT_TRUE(launcher->logoImg->IsVisible());
    EXPECT_FALSE(launcher->loginBgImg->IsVisible());
    // The logo and the video; the failed load kept nothing.
    EXPECT_EQ(launcher->GetLoginHandles().size(), 2u);
    EXPECT_EQ(assets::AssetSystem::GetDefaultPackage()->HandleCount(), 2u);
}

} // namespace
