/*
 * Drives the message bus from Lua snippets and checks what the listeners heard. The snippets
 * register a callback type for a message name in the bus's map, make a delegate of that type, add
 * it and broadcast. Lua listeners report through Native.Probe.Record, and Records() gives the
 * reports joined by commas; the native event table is read directly where an entry must be gone.
 * The prelude's helpers are Lua globals, so a test that restarts the host has to run the prelude
 * again before it uses them.
 */
#include "tests/Scripts/LuaHost/HostFixture.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "Scripts/Framework/Message/Callback.h"
#include "Scripts/Framework/Message/Messenger.h"
#include "Scripts/LuaHost/Support/WindowLua.h"

#include <nlohmann/json.hpp>

namespace luahosttest {
namespace {

// Recorder counts with select('#', ...), so nil arguments are reported too. math.type tells
// integer from float and gives nil for anything but a number, where type takes over:
// Recorder('l')(5.0, 'x') records "l float:5.0 string:x". Listen returns the delegate because
// RemoveListener needs that same one.
constexpr const char* kPrelude = R"(
T = Native.Types
Bus = Native.LuaMessenger
Map = Bus.MessageNameTypeMap
function Recorder(tag)
    return function(...)
        local parts = { tag }
        for i = 1, select('#', ...) do
            local v = select(i, ...)
            parts[#parts + 1] = (math.type(v) or type(v)) .. ':' .. tostring(v)
        end
        Native.Probe.Record(table.concat(parts, ' '))
    end
end
function Listen(name, tag)
    local listener = Bus.CreateDelegate(name, Recorder(tag))
    Bus.AddListener(name, listener)
    return listener
end
)";

class MessengerTest : public HostTest {
protected:
    void SetUp() override {
        Script("Root/Main.lua", "return true");
        host = &Start();
        Run(*host, kPrelude);
    }

    // The error text of a snippet that must fail.
    std::string Fails(const std::string& code) {
        auto error = host->GetLuaEnv()->DoString(code, "=test");
        EXPECT_TRUE(error) << code;
        // If the snippet succeeds after all, the empty text spares the caller from reading an
        // error that is not there.
        return error ? error->Message() : std::string();
    }

    // Stays usable over Restart(), but GetLuaEnv() has to be asked again afterwards for the new
    // environment.
    LuaManager* host = nullptr;
};

TEST_F(MessengerTest, AListenerOfAnotherTypeIsRefusedAndTheOthersStillHear) {
    // The map's type changes only after two Int32 listeners have joined. The third delegate is
    // made as a String callback and no longer matches them, so adding it fails and leaves the
    // entry as it was.
    Run(*host, "Map:set_Item('Ints', Native.Type.Callback(T.Int32))\n"
               "Listen('Ints', 'a') Listen('Ints', 'b')\n"
               "Map:set_Item('Ints', Native.Type.Callback(T.String))");
    EXPECT_NE(Fails("Listen('Ints', 'c')").find("inconsistent signature for event type Ints"),
              std::string::npos);
    Run(*host, "Bus.Broadcast('Ints', 7)");
    EXPECT_EQ(Records(), "a integer:7,b integer:7");
}

TEST_F(MessengerTest, BroadcastArgumentsAreConvertedToTheListenerType) {
    struct Case {
        const char* types;
        const char* arguments;
        const char* received; // null: the broadcast fails
    };
    // Each argument is converted by its position: 5 and 2.5 sent to Single and Int32 arrive as 5.0
    // and 2. Too few or too many arguments fail just as a value that cannot be converted does.
    const Case cases[] = {
        {"T.Single, T.Int32", "5, 2.5", "l float:5.0 integer:2"},
        {"T.Int32", "3.5", "l integer:4"},
        {"T.Int32", "'12'", "l integer:12"},
        {"T.Double", "3", "l float:3.0"},
        {"T.String", "2.5", "l string:2.5"},
        {"T.String", "true", "l string:true"},
        {"T.String", "nil", "l nil:nil"},
        {"T.Boolean", "'FALSE'", "l boolean:false"},
        {"T.Boolean", "0", "l boolean:false"},
        {"T.Int32, T.String, T.Boolean", "1, 2, 3", "l integer:1 string:2 boolean:true"},
        {"T.Int32", "'abc'", nullptr},
        {"T.Int32", "nil", nullptr},
        {"T.Byte", "300", nullptr},
        {"T.Int32, T.Int32", "3", nullptr},
        {"T.Int32", "1, 2", nullptr},
        {"", "1", nullptr},
    };
    int index = 0;
    for (const Case& c : cases) {
        // A new name for each case, since listeners of earlier cases stay registered and could be
        // of another type.
        const std::string name = "Case" + std::to_string(++index);
        Run(*host, "Map:set_Item('" + name + "', Native.Type.Callback(" + c.types + "))\nListen('" + name +
                       "', 'l')");
        // Cleared after the registration, so only the broadcast's own errors count.
        log.Clear();
        const std::string broadcast = "Bus.Broadcast('" + name + "', " + c.arguments + ")";
        if (c.received) {
            Run(*host, broadcast);
            // Relies on Records() starting afresh after each call; otherwise earlier cases would
            // show up here.
            EXPECT_EQ(Records(), c.received) << broadcast;
            EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << broadcast;
        } else {
            EXPECT_NE(Fails(broadcast).find("Broadcasting message \"" + name + "\""), std::string::npos)
                << broadcast;
            // The listener is not called with a part of the arguments or with unconverted ones.
            EXPECT_EQ(Records(), "") << broadcast;
            EXPECT_TRUE(log.Contains(engine::LogType::Error, "LuaMessenger.Broadcast failed")) << broadcast;
        }
    }
}

TEST_F(MessengerTest, AFailedConversionLogsTheTypesAndTheCallThenFails) {
    Run(*host, "Map:set_Item('N', Native.Type.Callback(T.Int32)) Listen('N', 'l')");
    Fails("Bus.Broadcast('N', 'abc')");
    // One error comes from the conversion and names the types, the other from the broadcast and
    // lists the arguments.
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "LuaMessenger.CastType failed: input string was not in a correct "
                             "format (to Int32 from string)"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "arguments: abc (string)"));
}

TEST_F(MessengerTest, RemovingTheLastListenerRemovesTheEntry) {
    // Listen has already added the delegate, so the second AddListener makes it hear everything
    // twice. Each removal takes away one registration: message 1 is heard twice, 2 once and 3 not
    // at all.
    Run(*host, "Map:set_Item('R', Native.Type.Callback(T.Int32))\n"
               "local l = Listen('R', 'l') Bus.AddListener('R', l)\n"
               "Bus.Broadcast('R', 1)\n"
               "Bus.RemoveListener('R', l) Bus.Broadcast('R', 2)\n"
               "Bus.RemoveListener('R', l) Bus.Broadcast('R', 3)");
    EXPECT_EQ(Records(), "l integer:1,l integer:1,l integer:2");
    EXPECT_FALSE(Messenger::eventTable().contains("R"));
}

TEST_F(MessengerTest, ASceneLoadRemovesEveryListenerButKeepsTheTypes) {
    Run(*host, "Map:set_Item('S', Native.Type.Callback(T.Int32)) Listen('S', 'l')");
    ASSERT_TRUE(engine::World::LoadScene("Next", nlohmann::json::object()));
    engine::World::RunFrame(0.02f);
    Run(*host, "Bus.Broadcast('S', 1)");
    EXPECT_EQ(Records(), "");
    EXPECT_TRUE(Messenger::eventTable().empty());
    // Listening works without another set_Item, which shows that the type registration outlived
    // the scene.
    Run(*host, "Listen('S', 'again') Bus.Broadcast('S', 2)");
    EXPECT_EQ(Records(), "again integer:2");
}

TEST_F(MessengerTest, AnUnregisteredNameMakesNoListenerAndAddingNoneChangesNothing) {
    Run(*host, "missing = Bus.CreateDelegate('Nobody', Recorder('l'))\n"
               "Bus.AddListener('Nobody', missing)\n"
               "Bus.Broadcast('Nobody', 1)");
    EXPECT_TRUE(host->GetLuaEnv()->Global().Get("missing").IsNil());
    // The one error is from CreateDelegate. Adding the nil it returned and broadcasting to a name
    // without listeners are both silent.
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no listener type is registered for message Nobody"));
    EXPECT_FALSE(Messenger::eventTable().contains("Nobody"));
    EXPECT_EQ(Records(), "");
}

TEST_F(MessengerTest, BroadcastsCallTheListenersAsTheyWereWhenTheBroadcastStarted) {
    // The first listener removes b and adds c during broadcast 1. That broadcast still reaches b
    // and not yet c; broadcast 2 reaches the first listener and c. The local b is declared ahead
    // of the function so that the function captures it, though it is assigned later.
    Run(*host, "Map:set_Item('Snap', Native.Type.Callback(T.Int32))\n"
               "local b\n"
               "Bus.AddListener('Snap', Bus.CreateDelegate('Snap', function(v)\n"
               "    Native.Probe.Record('a')\n"
               "    if v == 1 then Bus.RemoveListener('Snap', b) Listen('Snap', 'c') end\n"
               "end))\n"
               "b = Listen('Snap', 'b')\n"
               "Bus.Broadcast('Snap', 1)\n"
               "Bus.Broadcast('Snap', 2)");
    EXPECT_EQ(Records(), "a,b integer:1,a,c integer:2");
}

TEST_F(MessengerTest, ListenersOfARestartedEnvironmentGoWithIt) {
    Run(*host, "Map:set_Item('Old', Native.Type.Callback(T.Int32)) Listen('Old', 'l')");
    host->Restart();
    // The helpers went with the old Lua state.
    Run(*host, kPrelude);
    log.Clear();
    Run(*host, "Bus.Broadcast('Old', 1)");
    EXPECT_EQ(Messenger::eventTable().count("Old"), 0u);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
    // Unlike a scene load, a restart also drops the registered type, so no delegate can be made
    // until it is set again.
    Run(*host, "stale = Bus.CreateDelegate('Old', Recorder('l'))");
    EXPECT_TRUE(host->GetLuaEnv()->Global().Get("stale").IsNil());
    // The new environment's listeners of the same type join the name again.
    Run(*host,
        "Map:set_Item('Old', Native.Type.Callback(T.Int32)) Listen('Old', 'new') Bus.Broadcast('Old', 2)");
    EXPECT_EQ(Records(), "new integer:2");
}

TEST_F(MessengerTest, AListenerOfADisposedEnvironmentFailsLikeAFailingListener) {
    // A second environment shares the native bus, so its listener can be reached by a broadcast
    // from the host.
    auto other = std::make_unique<lua::Environment>();
    LuaManager::ApplyBinders(*other);
    auto error = other->DoString(
        std::string(kPrelude) + "Map:set_Item('Other', Native.Type.Callback(T.Int32)) Listen('Other', 'o')",
        "=other");
    ASSERT_FALSE(error) << error->Message();
    // The environment goes while its listener is still in the event table.
    other.reset();
    EXPECT_NE(Fails("Bus.Broadcast('Other', 1)").find("Broadcasting message \"Other\""), std::string::npos);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "the Lua environment is disposed"));
    // Once the dead listener is dropped, the same broadcast succeeds and simply finds nobody.
    Messenger::DropDeadListeners();
    Run(*host, "Bus.Broadcast('Other', 1)");
    EXPECT_EQ(Records(), "");
}

TEST_F(MessengerTest, AListenerBoundToANativeMethodHearsBroadcasts) {
    // Both bindings have to be there before the snippet, which uses Native.SceneObject and
    // Native.LuaHelper.
    lua::BindScene(*host->GetLuaEnv());
    BindLuaHelper(*host->GetLuaEnv());
    engine::SceneObject* panel = engine::SceneObject::Create("panel");
    // The delegate calls SetActive on the panel directly, with no Lua function between. Its
    // parameter list has to give the same callback type as the one registered for 'Show'.
    Run(*host, "local H = Native.LuaHelper\n"
               "Map:set_Item('Show', H.MakeGenericCallbackType({T.Boolean}))\n"
               "local panel = Native.SceneObject.Find('panel')\n"
               "Bus.AddListener('Show', H.CreateCallbackDelegate(panel, 'SetActive', {T.Boolean}))\n"
               "Bus.Broadcast('Show', false)");
    EXPECT_FALSE(panel->IsActiveSelf());
    Run(*host, "Bus.Broadcast('Show', true)");
    EXPECT_TRUE(panel->IsActiveSelf());
}

// Delegates the helper made, bound to native methods or taking its collections, go with a restarted
// environment; the next one registers its own under the same names and hears its broadcasts.
TEST_F(MessengerTest, HelperDelegatesAndCollectionsOfARestartedEnvironmentGoWithIt) {
    engine::SceneObject* panel = engine::SceneObject::Create("panel");
    // Run once in each environment, because the types, delegates and the global rows belong to the
    // environment that made them. The list holds one element, hence "rows 1" in the records.
    const char* listen = "local H = Native.LuaHelper\n"
                         "Map:set_Item('Show', H.MakeGenericCallbackType({T.Boolean}))\n"
                         "Map:set_Item('Rows', H.MakeGenericCallbackType({H.MakeGenericListType(T.Int32)}))\n"
                         "Bus.AddListener('Show', H.CreateCallbackDelegate(Native.SceneObject.Find('panel'),"
                         " 'SetActive', {T.Boolean}))\n"
                         "Bus.AddListener('Rows', Bus.CreateDelegate('Rows', function(rows)"
                         " Native.Probe.Record('rows ' .. rows.Count) end))\n"
                         "rows = H.CreateListInstance(T.Int32) rows:Add(4)\n";
    // Asks for the environment on each call, so that after the restart it binds the new one.
    auto Bind = [this] {
        lua::BindScene(*host->GetLuaEnv());
        BindLuaHelper(*host->GetLuaEnv());
    };
    Bind();
    Run(*host, listen);
    Run(*host, "Bus.Broadcast('Rows', rows)");
    host->Restart();
    Run(*host, kPrelude);
    Bind();
    // Cleared before the frames, so an error that leftovers of the old environment cause in them
    // is counted below.
    log.Clear();
    for (int i = 0; i < 3; ++i)
        engine::World::RunFrame(0.1f);
    EXPECT_EQ(Messenger::eventTable().count("Show"), 0u);
    EXPECT_EQ(Messenger::eventTable().count("Rows"), 0u);
    Run(*host, listen);
    Run(*host, "Bus.Broadcast('Show', false) Bus.Broadcast('Rows', rows)");
    EXPECT_FALSE(panel->IsActiveSelf());
    // One report from before the restart and one from after; a surviving old listener would add a
    // third.
    EXPECT_EQ(Records(), "rows 1,rows 1");
    EXPECT_EQ(log.Count(engine::LogType::Exception) + log.Count(engine::LogType::Error), 0u);
}

TEST_F(MessengerTest, NativeListenerTypesAndMessageNames) {
    lua_State* L = host->GetLuaEnv()->State();
    EXPECT_EQ((Callback<float, int32_t>::Type(L).Name()), "Callback<Single, Int32>");
    // Compared by address: asking twice for the same signature gives the same type object.
    EXPECT_EQ(&Callback<std::string>::Type(L),
              &lua::TypeObject::Callback(L, {&lua::TypeObject::Primitive(L, lua::TypeObject::Kind::String)}));
    EXPECT_EQ(Callback<>::Type(L).Name(), "Callback");
    Run(*host, "name = Native.MessageName.MN_TEST_MSG");
    EXPECT_EQ(host->GetLuaEnv()->Global().GetString("name"), "TestMsg");
}

} // namespace
} // namespace luahosttest
