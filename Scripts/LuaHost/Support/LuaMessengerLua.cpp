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

void BindLuaMessenger(lua::Environment& environment) {
    lua_State* L = environment.State();
    using Map = LuaMessenger::TypeMap;
    using Type = const lua::TypeObject&;
    lua::Class<Map>(L, "MessageNameTypeMap")
        .Method("Add", [L](Map& self, const std::string& name, Type type) { self.Add(name, type, L); })
        .Method("set_Item", [L](Map& self, const std::string& name, Type type) { self.Set(name, type, L); })
        .Method("get_Item", [](const Map& self, std::string_view name) { return self.Find(name); })
        .Method("ContainsKey", &Map::ContainsKey)
        .Method("Remove", &Map::Remove)
        .Property("Count", &Map::Count);

    using Any = const lua::Any&;
    lua::Class<LuaMessenger>(L, "LuaMessenger")
        .StaticProperty("MessageNameTypeMap", [] { return &LuaMessenger::MessageNameTypeMap(); })
        .Static("CreateDelegate", &LuaMessenger::CreateDelegate)
        .Static("AddListener", &LuaMessenger::AddListener)
        .Static("RemoveListener", &LuaMessenger::RemoveListener)
        .Static("Broadcast",
                [](std::string_view eventType, Any arg1) {
                    const std::array<const lua::Any*, 1> arguments{&arg1};
                    LuaMessenger::Broadcast(eventType, std::span<const lua::Any* const>(arguments));
                })
        .Static("Broadcast",
                [](std::string_view eventType, Any arg1, Any arg2) {
                    const std::array<const lua::Any*, 2> arguments{&arg1, &arg2};
                    LuaMessenger::Broadcast(eventType, std::span<const lua::Any* const>(arguments));
                })
        .Static("Broadcast",
                [](std::string_view eventType, Any arg1, Any arg2, Any arg3) {
                    const std::array<const lua::Any*, 3> arguments{&arg1, &arg2, &arg3};
                    LuaMessenger::Broadcast(eventType, std::span<const lua::Any* const>(arguments));
                })
        .Static("CastType", &LuaMessenger::CastType);
}
