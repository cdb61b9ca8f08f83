#include "tests/Platform/Engine/EngineFixture.h"

#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Java/JavaException.h"
#include "Platform/Java/Runtime.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/Common/Components/UI/Layout/InputFieldLayout.h"
#include "Scripts/Common/Components/UI/Layout/LayoutLua.h"
#include "Scripts/Common/Components/UI/Layout/LayoutTexts.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace texts = layout_texts;
using java::ArgKind;
using java::Args;
using java::Result;
using java::ResultKind;
using java::ScriptedObject;

// The Java side of the measurement: activity, player, view and rectangles whose height the view
// fills in as the display height minus the keyboard.
class InputFieldLayoutTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        java::Runtime::Reset();
        engine::ScreenInfo::Current().systemHeight = 2400;
        activity = std::make_shared<ScriptedObject>("android.app.Activity");
        player = std::make_shared<ScriptedObject>(std::string(texts::kPlayerClass));
        view = std::make_shared<ScriptedObject>("android.view.View");
        activity->SetField(std::string(texts::kPlayerField), player);
        player->Define(std::string(texts::kGetViewMethod), {}, ResultKind::Object,
                       [this](const Args&) { return Result::Object(view); });
        view->Define(std::string(texts::kVisibleFrameMethod), {ArgKind::Object}, ResultKind::Void,
                     [this](const Args& args) {
                         visible[args[0].AsObject().get()] = 2400 - keyboard;
                         return Result::Void();
                     });
        java::Runtime::DefineClass(std::string(texts::kPlayerClass));
        java::Runtime::SetStaticField(texts::kPlayerClass, std::string(texts::kActivityField), activity);
        java::Runtime::DefineClass(std::string(texts::kRectClass));
        java::Runtime::DefineConstructor(texts::kRectClass, [this] {
            auto rect = std::make_shared<ScriptedObject>(std::string(texts::kRectClass));
            ScriptedObject* self = rect.get();
            rect->Define(std::string(texts::kHeightMethod), {}, ResultKind::Int, [this, self](const Args&) {
                if (failHeight)
                    throw java::JavaException(java::FailureKind::Raised, "no frame");
                return Result::Int(visible[self]);
            });
            return rect;
        });
        layout = engine::SceneObject::Create("Layout")->AddComponent<InputFieldLayout>();
    }
    void TearDown() override {
        EXPECT_EQ(java::Runtime::LiveHandles(), 0);
        java::Runtime::Reset();
        engine::ScreenInfo::Reset();
        EngineTest::TearDown();
    }

    void Listen() {
        layout->onKeyboardHeightUpdate = [this](int32_t height) { heard.push_back(height); };
    }

    static void Frame() { engine::World::RunFrame(1.0f / 60.0f); }

    std::shared_ptr<ScriptedObject> activity;
    std::shared_ptr<ScriptedObject> player;
    std::shared_ptr<ScriptedObject> view;
    bool failHeight = false;
    std::map<const ScriptedObject*, int> visible;
    int keyboard = 0;
    InputFieldLayout* layout = nullptr;
    std::vector<int32_t> heard;
};

TEST_F(InputFieldLayoutTest, AVisibleFrame900PixelsShorterGives1080AndEveryHandleIsReleased) {
    keyboard = 900;
    EXPECT_EQ(layout->GetKeyboardHeight(), 1080);
    EXPECT_EQ(java::Runtime::LiveHandles(), 0);
    EXPECT_EQ(InputFieldLayout::KeyboardHeight(2401, 2400), 1);
}

TEST_F(InputFieldLayoutTest, ReportsOnlyChangesWhileListeningAndAgainAfterAClear) {
    Frame();
    EXPECT_TRUE(java::Runtime::Calls().empty());
    Listen();
    Frame();
    // A closed keyboard measures 0, which is no change from the start.
    EXPECT_TRUE(heard.empty());
    keyboard = 500;
    Frame();
    Frame();
    EXPECT_EQ(heard, std::vector<int32_t>{600});
    layout->Clear();
    Frame();
    Listen();
    Frame();
    EXPECT_EQ(heard, (std::vector<int32_t>{600, 600}));
}

TEST_F(InputFieldLayoutTest, ASimulatedHeightIsReportedOnceWithoutTheJavaSide) {
    java::Runtime::Reset();
    layout->simulateHeight = 600;
    Listen();
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(heard, std::vector<int32_t>{600});
}

TEST_F(InputFieldLayoutTest, AJavaFailureAtAnyStepReleasesEveryHandleAndTheNextFrameTriesAgain) {
    keyboard = 900;
    const java::JavaException failure(java::FailureKind::Raised, "no window");
    struct Step {
        std::function<void()> fail;
        std::function<void()> mend;
    };
    const std::vector<Step> steps = {
        {[&] { activity->SetField(std::string(texts::kPlayerField), nullptr); },
         [&] { activity->SetField(std::string(texts::kPlayerField), player); }},
        {[&] { player->SetFailure(texts::kGetViewMethod, failure); },
         [&] { player->ClearFailure(texts::kGetViewMethod); }},
        {[&] { view->SetFailure(texts::kVisibleFrameMethod, failure); },
         [&] { view->ClearFailure(texts::kVisibleFrameMethod); }},
        {[&] { failHeight = true; }, [&] { failHeight = false; }},
        // Answers of the wrong kind or null fail the same way.
        {[&] {
             player->Define(std::string(texts::kGetViewMethod), {}, ResultKind::Object,
                            [](const Args&) { return Result::Object(nullptr); });
         },
         [&] {
             player->Define(std::string(texts::kGetViewMethod), {}, ResultKind::Object,
                            [this](const Args&) { return Result::Object(view); });
         }},
        {[&] {
             player->Define(std::string(texts::kGetViewMethod), {}, ResultKind::Object,
                            [](const Args&) { return Result::Int(7); });
         },
         [&] {
             player->Define(std::string(texts::kGetViewMethod), {}, ResultKind::Object,
                            [this](const Args&) { return Result::Object(view); });
         }},
        {[&] { java::Runtime::RemoveStaticField(texts::kPlayerClass, texts::kActivityField); },
         [&] {
             java::Runtime::SetStaticField(texts::kPlayerClass, std::string(texts::kActivityField), activity);
         }},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        layout->Clear();
        heard.clear();
        log.Clear();
        Listen();
        steps[i].fail();
        Frame();
        EXPECT_TRUE(heard.empty()) << "step " << i;
        EXPECT_EQ(java::Runtime::LiveHandles(), 0) << "step " << i;
        EXPECT_EQ(log.Count(engine::LogType::Exception) + log.Count(engine::LogType::Error), 1u)
            << "step " << i;
        steps[i].mend();
        Frame();
        EXPECT_EQ(heard, std::vector<int32_t>{1080}) << "step " << i;
    }
}

TEST_F(InputFieldLayoutTest, ScriptsSetTheCallbackAndClearIt) {
    lua::Environment environment;
    BindInputFieldLayout(environment);
    lua::Value<InputFieldLayout*>::Push(environment.State(), layout);
    lua_setglobal(environment.State(), "layout");
    keyboard = 250;
    ASSERT_FALSE(environment.DoString(R"(
        heard = {}
        layout.onKeyboardHeightUpdate = function(h) heard[#heard + 1] = h end
        same = layout.onKeyboardHeightUpdate ~= nil
    )",
                                      "=test"));
    Frame();
    ASSERT_FALSE(environment.DoString("layout:Clear() first = heard[1] count = #heard", "=test"));
    EXPECT_TRUE(environment.Global().Get("same").AsBool());
    EXPECT_EQ(environment.Global().Get("first").AsInteger(), 300);
    EXPECT_EQ(environment.Global().Get("count").AsInteger(), 1);
    EXPECT_FALSE(layout->onKeyboardHeightUpdate);
}

// The layout outlives a restart: a keyboard that opens after the old environment closed passes over
// its function, and the new environment's function hears the next change.
TEST_F(InputFieldLayoutTest, ACallbackOfAClosedEnvironmentIsPassedOverUntilANewOneIsSet) {
    const char* script = "layout.onKeyboardHeightUpdate = function(h) heard = h end";
    auto Scripts = [this, script] {
        auto environment = std::make_unique<lua::Environment>();
        BindInputFieldLayout(*environment);
        lua::Value<InputFieldLayout*>::Push(environment->State(), layout);
        lua_setglobal(environment->State(), "layout");
        if (auto error = environment->DoString(script, "=test"))
            ADD_FAILURE() << error->Message();
        return environment;
    };
    Scripts()->Dispose();
    log.Clear();
    keyboard = 250;
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(log.Count(engine::LogType::Exception) + log.Count(engine::LogType::Error), 0u);
    EXPECT_EQ(java::Runtime::LiveHandles(), 0);
    const auto environment = Scripts();
    keyboard = 500;
    Frame();
    EXPECT_EQ(environment->Global().Get("heard").AsInteger(), 600);
}

} // namespace
