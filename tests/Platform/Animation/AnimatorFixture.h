/*
 * Gives animator tests a small controller whose states write their enter, update and exit notices
 * into a journal of strings. SetUp registers the journalling behaviour under the type name that
 * the document uses and points its static pointer at the fixture's vector, so animators have to be
 * made after it. All animators of a test share that one vector, and Journal() hands back the lines
 * in the order they came and empties it.
 */
#pragma once

#include "Platform/Animation/Animator.h"
#include "Platform/Animation/StateMachineBehaviour.h"
#include "Platform/Engine/SceneObject.h"
#include "tests/Platform/Engine/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// Journals every notice as "tag:Enter@0.00" with the state's normalised time.
class JournalBehaviour : public animation::StateMachineBehaviour {
public:
    // Behaviours are made from the document by type name, so the vector reaches them through a
    // static. While it is null, Note writes nothing.
    static inline std::vector<std::string>* journal = nullptr;

    void Deserialize(const nlohmann::json& fields) override { tag = fields.value("tag", std::string()); }
    void OnStateEnter(animation::Animator&, const animation::AnimatorStateInfo& state, int) override {
        Note("Enter", state);
    }
    void OnStateUpdate(animation::Animator&, const animation::AnimatorStateInfo& state, int) override {
        Note("Update", state);
    }
    void OnStateExit(animation::Animator&, const animation::AnimatorStateInfo& state, int) override {
        Note("Exit", state);
    }

private:
    void Note(const char* what, const animation::AnimatorStateInfo& state) {
        if (journal) {
            char time[32];
            std::snprintf(time, sizeof time, "%.4f", state.normalizedTime);
            journal->push_back(tag + ":" + what + "@" + time);
        }
    }
    std::string tag;
};

class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        animation::BehaviourRegistry::Register<JournalBehaviour>("Journal");
        JournalBehaviour::journal = &journal;
    }
    void TearDown() override {
        // Detached first: a notice sent while the base tears down is then dropped.
        JournalBehaviour::journal = nullptr;
        EngineTest::TearDown();
    }

    // Layer "Base" with Idle (1 s, loop), Walk (2 s, loop) and Wave (0.5 s, once), each journalling.
    static nlohmann::json Document() {
        auto journalled = [](const char* name, const char* clip) {
            // nlohmann reads a list of string-first pairs as an object, so the extra brace pair is
            // what makes the behaviours an array of one object.
            return nlohmann::json{{"name", name},
                                  {"clip", clip},
                                  {"behaviours", {{{"type", "Journal"}, {"fields", {{"tag", name}}}}}}};
        };
        return {{"clips",
                 {{{"name", "idle"}, {"length", 1.0}, {"loop", true}},
                  {{"name", "walk"}, {"length", 2.0}, {"loop", true}},
                  {{"name", "wave"}, {"length", 0.5}, {"loop", false}}}},
                {"layers",
                 {{{"name", "Base"},
                   {"states",
                    {journalled("Idle", "idle"), journalled("Walk", "walk"), journalled("Wave", "wave")}}}}}};
    }

    animation::Animator* MakeAnimator(const nlohmann::json& document = Document()) {
        std::string error;
        auto controller = animation::AnimatorController::FromJson(document, "figure", error);
        // ASSERT_TRUE would not compile here, as it returns without a value; a bad document is
        // reported with its error.
        EXPECT_TRUE(controller) << error;
        auto* animator = engine::SceneObject::Create("figure")->AddComponent<animation::Animator>();
        animator->SetController(controller);
        return animator;
    }

    std::string Journal() {
        std::string joined;
        for (const std::string& line : journal) {
            joined += (joined.empty() ? "" : " ") + line;
        }
        journal.clear();
        return joined;
    }
};
