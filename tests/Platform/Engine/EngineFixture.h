#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>
#include <vector>

// A clean world per test, with the log captured instead of echoed.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::LogSink::SetEcho(false);
        engine::World::Reset();
        // World::Quit saves preferences; keep them out of the source tree.
        engine::Preferences::SetFilePath(::testing::TempDir() + "engine-test-preferences-" +
                                         std::to_string(getpid()) + ".json");
    }
    void TearDown() override {
        engine::World::Reset();
        engine::LogSink::SetEcho(true);
    }

    engine::LogCapture log;
    // Outlives the objects: teardown hooks still write to it.
    std::vector<std::string> journal;
};

// Writes every hook it sees into a shared journal as "name:Hook".
class Recorder : public engine::Component {
public:
    std::vector<std::string>* journal = nullptr;
    std::string tag;

    void Note(const std::string& hook) {
        if (journal)
            journal->push_back(tag + ":" + hook);
    }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }
};

// Adds a Recorder that journals from its Awake on.
inline Recorder* AddRecorder(engine::SceneObject* object, std::vector<std::string>& journal,
                             const std::string& tag) {
    struct Primed : Recorder {
        Primed(std::vector<std::string>* j, std::string t) {
            journal = j;
            tag = std::move(t);
        }
    };
    return object->AddComponent<Primed>(&journal, tag);
}
