#pragma once

#include "Platform/Engine/Input.h"
#include "Platform/Engine/World.h"
#include "Platform/UI/GComponent.h"
#include "Platform/UI/Stage.h"
#include "tests/Platform/Engine/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace ui::test {

// A fresh stage (1280 x 720 pixels, content scale 1) and helpers that inject touches in stage
// coordinates and run frames.
class StageTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Stage::Reset();
    }
    void TearDown() override {
        engine::Input::SetTouches({});
        Stage::Reset();
        EngineTest::TearDown();
    }

    static Stage& stage() { return Stage::Instance(); }
    static GRoot& root() { return Stage::Instance().GetRoot(); }

    // A touch at a stage point (y down) as the engine reports it (y up).
    static engine::Touch At(int id, glm::vec2 stagePoint, engine::TouchPhase phase) {
        engine::Touch touch;
        touch.fingerId = id;
        touch.position = {stagePoint.x, static_cast<float>(Stage::Instance().GetHeight()) - stagePoint.y};
        touch.phase = phase;
        return touch;
    }
    static void Frame(std::vector<engine::Touch> touches, float dt = 1.0f / 60.0f) {
        engine::Input::SetTouches(std::move(touches));
        engine::World::RunFrame(dt);
    }
    static void Press(glm::vec2 p) { Frame({At(0, p, engine::TouchPhase::Began)}); }
    static void Drag(glm::vec2 p, float dt = 1.0f / 60.0f) {
        Frame({At(0, p, engine::TouchPhase::Moved)}, dt);
    }
    static void Release(glm::vec2 p) { Frame({At(0, p, engine::TouchPhase::Ended)}); }

    // An opaque component on the root at (x, y) of the given size.
    template <class T = GComponent>
    static std::shared_ptr<T> Panel(const std::string& name, float x, float y, float width, float height,
                                    GComponent* parent = nullptr) {
        auto panel = std::make_shared<T>();
        panel->SetName(name);
        panel->SetPosition(x, y);
        panel->SetSize(width, height);
        if constexpr (std::is_base_of_v<GComponent, T>)
            panel->SetOpaque(true);
        (parent ? *parent : static_cast<GComponent&>(root())).AddChild(panel);
        return panel;
    }

    // Records "<object>:<event>" (with the touch id for touch events) into journal.
    void Listen(EventDispatcher& dispatcher, const std::string& label, std::string_view type) {
        dispatcher.AddEventListener(std::string(type), [this, label](EventContext& context) {
            std::string entry = label + ":" + context.type;
            if (context.inputEvent)
                entry += "#" + std::to_string(context.inputEvent->touchId);
            journal.push_back(entry);
        });
    }
};

} // namespace ui::test
