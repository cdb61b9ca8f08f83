/*
 * Builds the small scene that the custom track tests share and gives them a way to load a timeline
 * from JSON and read back the events it sent. SetUp registers the track types before any timeline
 * is parsed, then links the listener's two events to the journal. A test calls Load, plays the
 * director, runs frames and compares Heard with the expected text.
 */
#pragma once

#include "Platform/Engine/SceneObject.h"
#include "Platform/Timeline/PlayableDirector.h"
#include "Platform/Timeline/TimelineAsset.h"
#include "Scripts/Common/Components/Animation/AnimEventListener.h"
#include "Scripts/Timeline/CustomTracks/CustomTrackTypes.h"
#include "Scripts/Timeline/CustomTracks/TimeMachineConditional.h"
#include "tests/Platform/Engine/EngineFixture.h"
#include "tests/Platform/Timeline/JournalText.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

// A cut-scene root with a director, an event listener that journals what it hears, and a
// conditional flag on a child named "Gate" (reference "gate").
class CustomTrackTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterCustomTracks();
        root = engine::SceneObject::Create("Cut");
        director = root->AddComponent<timeline::PlayableDirector>();
        listener = root->AddComponent<AnimEventListener>();
        listener->AnimEvent.Set([this](const std::string& name) { journal.push_back(name); });
        // An event with a parameter is journaled as name+param, for example Wave+hero, which tells
        // it apart from a plain one.
        listener->AnimEventP2.Set([this](const std::string& name, const std::string& param) {
            journal.push_back(name + "+" + param);
        });
        gate = engine::SceneObject::Create("Gate", root)->AddComponent<TimeMachineConditional>();
        director->SetReferencePath("gate", "Gate");
    }

    std::shared_ptr<timeline::TimelineAsset> Load(const std::string& tracks) {
        std::string why;
        auto asset = timeline::TimelineAsset::FromJson(nlohmann::json::parse(tracks), "cut", why);
        // EXPECT and not ASSERT, since a fatal assertion can't be used in a function that returns
        // a value; a failed parse is reported with its reason and the caller gets null.
        EXPECT_TRUE(asset) << why;
        director->SetPlayableAsset(asset);
        return asset;
    }

    // Joins the entries with spaces and empties the journal, so each call tells only what was
    // heard since the last one.
    std::string Heard() { return TakeJoined(journal); }

    engine::SceneObject* root = nullptr;
    timeline::PlayableDirector* director = nullptr;
    AnimEventListener* listener = nullptr;
    TimeMachineConditional* gate = nullptr;
};
