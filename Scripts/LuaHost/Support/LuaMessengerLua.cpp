/*
 * Registers the message bus and its name-to-type map with Lua. A script reaches the shared map
 * through the MessageNameTypeMap static property, declares a type for a name there, then makes a
 * listener with CreateDelegate and hands it to AddListener. Registration calls for the map carry
 * the environment's Lua state along, since each map entry is tied to the environment that declared
 * it. Broadcast is offered once for each argument count from one to three, and each form forwards
 * to the same span-based function.
 */
#include "Platform/Lua/Any.h"
#include "Platform/Lua/Callback.h"
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/LuaHost/Support/LuaMessenger.h"
#include "Scripts/LuaHost/Support/SupportLua.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace {

constexpr const char* kSetItemDoc =
    "Declares the listener type of a message name (Type.Callback of its parameter types).";
constexpr const char* kAddDoc = "Declares the listener type of a new message name.";
constexpr const char* kGetItemDoc = "The listener type declared for a message name, or nil.";
constexpr const char* kCreateDelegateDoc = "A listener of the name's declared type that calls the function.";
constexpr const char* kAddListenerDoc = "Adds a listener; it runs after those already there.";
// The object matters because CreateDelegate builds a new callback on each call, so a script has to
// keep the one it added.
constexpr const char* kRemoveListenerDoc = "Removes a listener that AddListener was given (the same object).";
constexpr const char* kBroadcastDoc =
    "Calls the name's listeners with the arguments, converted to their parameter types.";
constexpr const char* kCastTypeDoc = "A value converted for a parameter of the type.";
constexpr const char* kName = "eventType";
constexpr const char* kType = "type";

} // namespace

void BindLuaMessenger(lua::Environment& environment) {
    lua_State* L = environment.State();
    using Map = LuaMessenger::TypeMap;
    using Type = const lua::TypeObject&;
    // Add and set_Item capture L because Set needs a state to find the owning Core, and a script
    // passes only the name and the type. Add throws on a name with a live type, while set_Item
    // replaces it.
    lua::Class<Map>(L, "MessageNameTypeMap")
        .Method("Add", [L](Map& self, const std::string& name, Type type) { self.Add(name, type, L); })
        .Doc(kAddDoc, {kName, kType})
        .Method("set_Item", [L](Map& self, const std::string& name, Type type) { self.Set(name, type, L); })
        .Doc(kSetItemDoc, {kName, kType})
        .Method("get_Item", [](const Map& self, std::string_view name) { return self.Find(name); })
        .Doc(kGetItemDoc, {kName})
        .Method("ContainsKey", &Map::ContainsKey)
        .Method("Remove", &Map::Remove)
        .Property("Count", &Map::Count);

    using Any = const lua::Any&;
    // The Broadcast forms stop at three arguments, the largest count that DescribeArguments can
    // put into an error line.
    lua::Class<LuaMessenger>(L, "LuaMessenger")
        .StaticProperty("MessageNameTypeMap", [] { return &LuaMessenger::MessageNameTypeMap(); })
        .Static("CreateDelegate", &LuaMessenger::CreateDelegate)
        .Doc(kCreateDelegateDoc, {kName, "func"})
        .Static("AddListener", &LuaMessenger::AddListener)
        .Doc(kAddListenerDoc, {kName, "handler"})
        .Static("RemoveListener", &LuaMessenger::RemoveListener)
        .Doc(kRemoveListenerDoc, {kName, "handler"})
        .Static("Broadcast",
                [](std::string_view eventType, Any arg1) {
                    // Holds addresses only, so no value is copied here. The array and the
                    // arguments outlive the call because Broadcast invokes the listeners before it
                    // returns.
                    const std::array<const lua::Any*, 1> arguments{&arg1};
                    LuaMessenger::Broadcast(eventType, std::span<const lua::Any* const>(arguments));
                })
        .Doc(kBroadcastDoc, {kName, "arg1"})
        .Static("Broadcast",
                [](std::string_view eventType, Any arg1, Any arg2) {
                    const std::array<const lua::Any*, 2> arguments{&arg1, &arg2};
                    LuaMessenger::Broadcast(eventType, std::span<const lua::Any* const>(arguments));
                })
        .Doc(kBroadcastDoc, {kName, "arg1", "arg2"})
        .Static("Broadcast",
                [](std::string_view eventType, Any arg1, Any arg2, Any arg3) {
                    const std::array<const lua::Any*, 3> arguments{&arg1, &arg2, &arg3};
                    LuaMessenger::Broadcast(eventType, std::span<const lua::Any* const>(arguments));
                })
        .Doc(kBroadcastDoc, {kName, "arg1", "arg2", "arg3"})
        .Static("CastType", &LuaMessenger::CastType)
        .Doc(kCastTypeDoc, {kType, "valueObj"});
}
