/*
 * Feeds Input by hand between frames to separate events that last one frame from state that
 * persists, and checks that Random repeats for a seed and keeps to its ranges. The watcher
 * component reads input in Update, as a game component would, so its totals reveal an event that
 * is seen twice.
 */
#include "tests/Platform/Engine/EngineFixture.h"

#include "Platform/Engine/Input.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/SceneObject.h"

using namespace engine;

namespace {
class BackWatcher : public Component {
public:
    int backs = 0;
    float scroll = 0;

protected:
    void Update() override {
        if (Input::GetKeyUp(KeyCode::Escape))
            ++backs;
        scroll += Input::GetMouseScrollDelta().y;
    }
};
} // namespace

using InputTest = EngineTest;

TEST_F(InputTest, FrameEventsLastOneFrameHeldStateStays) {
    auto* watcher = SceneObject::Create("w")->AddComponent<BackWatcher>();
    World::RunFrame(0.01f);
    // A release counts as GetKeyUp even though the key was never pressed. Two frames follow, so a
    // leaked event would give 2 backs and a scroll of 4.
    Input::ReleaseKey(KeyCode::Escape);
    Input::SetMouseScrollDelta({0, 2});
    Input::PressKey(KeyCode::A);
    Input::SetTouches({Touch{1, {10, 20}}});
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    World::RunFrame(0.01f);
    World::RunFrame(0.01f);
    EXPECT_EQ(watcher->backs, 1);
    EXPECT_FLOAT_EQ(watcher->scroll, 2.0f);
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    ASSERT_EQ(Input::GetTouchCount(), 1u);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 20.0f);
    // An index past the last touch yields a default touch instead of failing.
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);
}

TEST(RandomTest, SeededSequencesRepeatAndRangesHoldTheirEnds) {
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i)
        first.push_back(Random::Range(0, 1000));
    Random::InitState(42);
    for (int value : first)
        EXPECT_EQ(Random::Range(0, 1000), value);

    bool sawMax = false;
    for (int i = 0; i < 2000; ++i) {
        int value = Random::Range(3, 5);
        // Integer ranges leave out the upper end, so Range(3, 5) gives 3 or 4; float ranges may
        // reach both ends.
        EXPECT_TRUE(value == 3 || value == 4);
        float f = Random::Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
        sawMax = sawMax || Random::Range(0, 2) == 1;
    }
    EXPECT_TRUE(sawMax);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_FLOAT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}
