/*
 * Builds an object with audio components from a JSON template and checks that the fields arrive,
 * that a live copy keeps them and that the clip is written back as its location. The fixture
 * registers the component types and installs a resolver that knows a single sound, both of which
 * must happen before the template is instantiated.
 */
#include "Platform/Audio/AudioComponents.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioListener.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Audio/ParentConstraint.h"
#include "Platform/Engine/AssetReferences.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/ObjectTemplate.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

using namespace audio;
using nlohmann::json;

namespace {
class AudioComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::LogSink::SetEcho(false);
        engine::World::Reset();
        RegisterAudioComponents();
        // The resolver captures the fixture and hands out its clip; any other location yields
        // null.
        engine::AssetReferences::SetResolver([this](const std::string& location, const std::type_info&) {
            return location == "Sounds/horn" ? clip : nullptr;
        });
    }
    // The resolver and the remembered references are global, so they are cleared here before the
    // fixture they point to goes away.
    void TearDown() override {
        engine::World::Reset();
        engine::AssetReferences::SetResolver(nullptr);
        engine::AssetReferences::Forget();
        engine::LogSink::SetEcho(true);
    }

    std::shared_ptr<AudioClip> clip = std::make_shared<AudioClip>("horn", 3.0f);
    engine::LogCapture log;
};
} // namespace

TEST_F(AudioComponentsTest, TemplatesBuildAudioComponentsWithTheirFields) {
    const json document = json::parse(R"({"name": "Speaker", "components": [
        {"type": "AudioSource", "fields": {"clip": {"asset": "Sounds/horn"}, "loop": true, "volume": 4,
            "mute": true, "pitch": 0.5, "spatialBlend": 1, "rolloffMode": 1, "minDistance": 2, "maxDistance": 40}},
        {"type": "AudioListener"},
        {"type": "ParentConstraint", "fields": {"constraintActive": true}}]})");
    engine::SceneObject* speaker = engine::Instantiate(document);
    ASSERT_NE(speaker, nullptr);
    auto* source = speaker->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->GetClip(), clip.get());
    EXPECT_TRUE(source->GetLoop());
    // The template asks for 4, but the value is held to the upper limit of 1, so template fields
    // obey the same range as the setter.
    EXPECT_FLOAT_EQ(source->GetVolume(), 1.0f);
    EXPECT_TRUE(source->GetMute());
    EXPECT_FLOAT_EQ(source->GetPitch(), 0.5f);
    EXPECT_FLOAT_EQ(source->GetSpatialBlend(), 1.0f);
    // Enum fields are given as numbers in the template; 1 stands for Linear.
    EXPECT_EQ(source->GetRolloffMode(), AudioRolloffMode::Linear);
    EXPECT_FLOAT_EQ(source->GetMinDistance(), 2.0f);
    EXPECT_FLOAT_EQ(source->GetMaxDistance(), 40.0f);
    EXPECT_NE(speaker->GetComponent<AudioListener>(), nullptr);
    EXPECT_TRUE(speaker->GetComponent<ParentConstraint>()->GetConstraintActive());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);

    // Copying the live object must share the same clip, not make a second one.
    engine::SceneObject* copy = engine::Instantiate(*speaker);
    EXPECT_EQ(copy->GetComponent<AudioSource>()->GetClip(), clip.get());
    EXPECT_FLOAT_EQ(copy->GetComponent<AudioSource>()->GetMaxDistance(), 40.0f);
    // Index 0 is the AudioSource, the first component in the document. Its clip goes back to the
    // asset form it was read from, not to a dump of the clip.
    EXPECT_EQ(engine::ToTemplate(*speaker)["components"][0]["fields"]["clip"],
              (json{{"asset", "Sounds/horn"}}));
}
