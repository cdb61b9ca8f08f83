/*
 * Checks how ApplyAppIdentity turns an app's identity file into the engine's layer table and app
 * info. Each test writes the file into a temporary folder, applies it, then looks at
 * engine::Layers and engine::AppInfo. Both hold state beyond a single test, so the fixture resets
 * them afterwards. The refusal test shows that a bad layer table also keeps the identifier from
 * changing.
 */
#include "app/AppIdentity.h"

#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/Layers.h"
#include "app/RunnerTexts.h"
#include "tests/Platform/Engine/EngineFixture.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const char* kIdentity =
    R"("identifier": "com.example.layers", "version": "2.0.0", "package": "DefaultPackage")";

class AppIdentityTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id in the name keeps test processes that run side by side out of each
        // other's folder.
        folder = fs::path(::testing::TempDir()) / ("app-identity-" + std::to_string(getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override {
        engine::Layers::Reset();
        engine::AppInfo::Reset();
        fs::remove_all(folder);
        EngineTest::TearDown();
    }
    // The members go straight after the fixed ones, so a non-empty text must begin with a comma.
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // test reads it.
    void Write(const std::string& members) const {
        std::ofstream(folder / runner_texts::kIdentityFile) << "{" << kIdentity << members << "}";
    }

    fs::path folder;
};

TEST_F(AppIdentityTest, TheLayerTableOfTheAppNamesTheLayersAtStart) {
    Write(R"(, "layers": {"RenderImage": 20, "ScreenShadow": 21})");
    std::string error;
    ASSERT_TRUE(ApplyAppIdentity(folder, error)) << error;
    EXPECT_EQ(engine::Layers::NameToLayer("RenderImage"), 20);
    EXPECT_EQ(engine::Layers::NameToLayer("ScreenShadow"), 21);
    EXPECT_EQ(engine::Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(engine::AppInfo::Current().identifier, "com.example.layers");
}

TEST_F(AppIdentityTest, ARefusedLayerTableRefusesTheWholeIdentity) {
    const struct {
        const char* name;
        const char* layers;
    } cases[] = {{"not an object", R"(, "layers": [20])"},
                 {"a layer out of range", R"(, "layers": {"RenderImage": 32})"},
                 {"a layer named twice", R"(, "layers": {"RenderImage": 20, "Models": 20})"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write(c.layers);
        // Taken anew for each case, so a case that did change the identity is reported under its
        // own trace.
        const std::string before = engine::AppInfo::Current().identifier;
        std::string error;
        EXPECT_FALSE(ApplyAppIdentity(folder, error));
        EXPECT_NE(error.find((folder / runner_texts::kIdentityFile).string()), std::string::npos) << error;
        EXPECT_EQ(engine::Layers::NameToLayer("RenderImage"), -1);
        EXPECT_EQ(engine::AppInfo::Current().identifier, before) << "nothing of the file is applied";
    }
}

TEST_F(AppIdentityTest, WithoutLayersTheTableStaysAsItIs) {
    Write("");
    std::string error;
    ASSERT_TRUE(ApplyAppIdentity(folder, error)) << error;
    EXPECT_EQ(engine::Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(engine::Layers::LayerToName(20), "");
}

} // namespace
