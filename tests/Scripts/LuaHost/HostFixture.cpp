/*
 * Sets up and tears down the script host around a test and gives scripts a native list to write
 * to. The constructor registers the binders and clears the list, Start builds the package and
 * creates the host, and the destructor destroys the host before it resets the state around it.
 */
#include "tests/Scripts/LuaHost/HostFixture.h"

#include "Platform/Engine/World.h"
#include "Platform/Lua/Class.h"
#include "Scripts/Framework/Message/MessageLua.h"
#include "Scripts/Framework/Message/Messenger.h"
#include "Scripts/LuaHost/LuaHostLua.h"
#include "Scripts/LuaHost/Support/SupportLua.h"

namespace luahosttest {
namespace {

struct Probe {};

void BindProbe(lua::Environment& environment) {
    lua::Class<Probe>(environment.State(), "Probe")
        .Static("Record", [](const std::string& text) { HostTest::Recorded().push_back(text); })
        .Static("Dispose", [] { LuaManager::Instance()->Dispose(); });
}

} // namespace

HostTest::HostTest() {
    // The binder list belongs to LuaManager and outlives a test, so a static initializer fills it
    // once per process instead of once per fixture.
    static const bool registered = [] {
        for (auto binder :
             {BindLuaManager, BindRoutineRunner, BindLuaMessenger, BindMessageName, BindProbe}) {
            LuaManager::AddBinder(binder);
        }
        return true;
    }();
    (void)registered;
    Recorded().clear();
}

HostTest::~HostTest() {
    if (LuaManager::HasInstance()) {
        LuaManager::Instance()->DestroySelf();
    }
    LuaManager::SetLuaBytes(false);
    Messenger::Cleanup();
    engine::World::Reset();
}

LuaManager& HostTest::Start() {
    std::string error;
    // ASSERT_TRUE needs a function that returns void, so a failed start is reported here and the
    // code still goes on to Instance().
    EXPECT_TRUE(package.Start(error)) << error;
    return *LuaManager::Instance();
}

std::vector<std::string>& HostTest::Recorded() {
    static std::vector<std::string> records;
    return records;
}

std::string HostTest::Records() {
    std::string joined;
    for (const auto& record : Recorded()) {
        // No comma is added while joined is empty, so "a" and "b" give "a,b".
        joined += (joined.empty() ? "" : ",") + record;
    }
    Recorded().clear();
    return joined;
}

void HostTest::Run(LuaManager& host, const std::string& code) {
    ASSERT_NE(host.GetLuaEnv(), nullptr);
    auto error = host.GetLuaEnv()->DoString(code, "=test");
    ASSERT_FALSE(error) << error->Message();
}

} // namespace luahosttest
