#pragma once

#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/Dispatcher.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Engine/TypeName.h"
#include "Platform/Engine/World.h"
#include "Platform/Java/NativeBridgeFake.h"
#include "Platform/Java/Runtime.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Sdk/Analytics.h"
#include "Platform/Sdk/Locale.h"
#include "Platform/Sdk/Permissions.h"
#include "Scripts/Common/SDK/NativeCallbackReceiver.h"
#include "Scripts/Common/SDK/NativeServiceTexts.h"
#include "Scripts/Common/SDK/VornikSDK.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace servicetest {

inline std::string ReceiverName() {
    return engine::TypeName<NativeCallbackReceiver>();
}

// A Lua environment whose dispatcher keeps every (event, payload) pair it is handed as
// "event|payload" in the global list `received`.
inline constexpr const char* kRecordingDispatcher =
    "received = {}\n"
    "SdkManager = { SdkEventDispatcher = function(event, payload)\n"
    "  received[#received + 1] = event .. '|' .. payload\n"
    "end }";

inline std::vector<std::string> Received(lua::Environment& environment) {
    std::vector<std::string> texts;
    auto list = environment.Global().GetTable("received");
    if (!list)
        return texts;
    for (size_t i = 1; i <= list->Length(); ++i)
        texts.push_back(list->Get(static_cast<lua_Integer>(i)).AsString());
    return texts;
}

// A clean world, Java side, phone SDKs and preferences for each test; checks that every Java
// handle was released.
class ServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Dispatcher::Drain();
        engine::AppInfo::Reset();
        engine::ScreenInfo::Reset();
        engine::DeviceInfo::Reset();
        engine::Preferences::SetFilePath((temp / "prefs.json").string());
        engine::Preferences::DeleteAll();
        java::Runtime::ClearLog();
        sdk::Analytics::Reset();
        sdk::Permissions::Reset();
        sdk::Locale::Reset();
        VornikSDK::SetInitSuccess(false);
        VornikSDK::SetInitTimeout(false);
        VornikSDK::SetIsRv(false);
        NativeCallbackReceiver::SetEnvironmentProvider(nullptr);
        bridge = std::make_unique<java::NativeBridgeFake>();
    }

    void TearDown() override {
        EXPECT_EQ(java::Runtime::LiveHandles(), 0);
        NativeCallbackReceiver::SetEnvironmentProvider(nullptr);
        engine::World::Reset();
        engine::Dispatcher::Drain();
        bridge.reset();
        sdk::Permissions::Reset();
    }

    static void Frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i)
            engine::World::RunFrame(dt);
    }

    // The calls of one bridge method, in order.
    static std::vector<java::CallRecord> CallsOf(std::string_view method) {
        std::vector<java::CallRecord> found;
        for (auto& call : java::Runtime::Calls())
            if (call.method == method)
                found.push_back(call);
        return found;
    }

    // An environment with the recording dispatcher, bound through the receiver.
    std::unique_ptr<lua::Environment> StartScripts() {
        auto environment = std::make_unique<lua::Environment>();
        auto error = environment->DoString(kRecordingDispatcher, "=dispatcher");
        EXPECT_FALSE(error) << error->Message();
        lua::Environment* raw = environment.get();
        NativeCallbackReceiver::SetEnvironmentProvider([raw] { return raw; });
        NativeCallbackReceiver::Instance()->OnGameStart();
        return environment;
    }

    testsupport::TempDir temp;
    std::unique_ptr<java::NativeBridgeFake> bridge;
    engine::LogCapture log;
};

} // namespace servicetest
