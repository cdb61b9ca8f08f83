#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/LuaHost/Support/LuaHelper.h"
#include "Scripts/LuaHost/Support/WindowLua.h"
#include "Scripts/LuaHost/Support/WindowTexts.h"

#include <optional>
#include <string>

namespace {

// A list of type objects from the scripts: nil or a sequence table of types.
struct TypeArguments {
    LuaHelper::TypeList types;
};

} // namespace

template <> struct lua::Value<TypeArguments> {
    static int Score(lua_State* L, int idx) {
        return lua_istable(L, idx) ? 2 : (lua_isnoneornil(L, idx) ? 1 : -1);
    }
    static TypeArguments Get(lua_State* L, int idx) {
        TypeArguments list;
        if (lua_isnoneornil(L, idx))
            return list;
        if (!lua_istable(L, idx))
            detail::ThrowArgument(L, idx, "table of types");
        const lua_Integer count = static_cast<lua_Integer>(lua_rawlen(L, idx));
        // More than the largest family is refused by the maker; reading stops one past it.
        const lua_Integer read = std::min<lua_Integer>(count, lua::TypeObject::kMaxCallbackParameters + 1);
        for (lua_Integer i = 1; i <= read; ++i) {
            lua_rawgeti(L, idx, i);
            const int item = lua_gettop(L);
            try {
                list.types.push_back(&Value<lua::TypeObject>::Get(L, item));
            } catch (...) {
                lua_pop(L, 1);
                throw;
            }
            lua_pop(L, 1);
        }
        return list;
    }
    static std::string Doc() { return "Type[]?"; }
};

void BindLuaHelper(lua::Environment& environment) {
    lua_State* L = environment.State();
    lua::Class<LuaHelper>(L, std::string(window_texts::kLuaHelperClass))
        .Static("MakeGenericCallbackType", [L](const TypeArguments& paramTypes) {
            return &LuaHelper::MakeGenericCallbackType(L, paramTypes.types);
        });
}
