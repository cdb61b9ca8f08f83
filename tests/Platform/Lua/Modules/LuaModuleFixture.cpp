/*
 * Gives each test its own Lua state and runs chunks in it under `lua_pcall`, so a Lua error
 * becomes a test result. Globals set by one chunk stay visible to later ones in the same test,
 * while the stack is left as it was found.
 */
#include "tests/Platform/Lua/Modules/LuaModuleFixture.h"

#include "Platform/Lua/Modules/LuaModules.h"

#include <lua.hpp>

namespace {

// `same` needs both loops: the first finds keys of `a` that are missing or different in `b`, the
// second finds extra keys in `b`. `same(3, 3.0)` is false, although Lua's == holds.
constexpr std::string_view kPrelude = R"lua(
core = require "sproto.core"
function same(a, b)
    if type(a) ~= type(b) or math.type(a) ~= math.type(b) then return false end
    if type(a) ~= "table" then return a == b end
    for k, v in pairs(a) do if not same(v, b[k]) then return false end end
    for k in pairs(b) do if a[k] == nil then return false end end
    return true
end
)lua";

// Pops the error object, so the text is copied first; a table error yields "error: table".
std::string ErrorText(lua_State* L) {
    const char* message = lua_tostring(L, -1);
    std::string text = "error: ";
    text += message != nullptr ? message : luaL_typename(L, -1);
    lua_pop(L, 1);
    return text;
}

} // namespace

LuaModuleFixture::LuaModuleFixture() : L(luaL_newstate()) {
    luaL_openlibs(L);
    // The last argument 1 also makes `crypt` a global; with 0, `sproto.core` is reachable through
    // `require` alone, which the prelude uses. Each call leaves its module on the stack, hence the
    // pop of two.
    luaL_requiref(L, lua::moduletext::kCryptModule, luaopen_crypt, 1);
    luaL_requiref(L, lua::moduletext::kSprotoCoreModule, luaopen_sproto_core, 0);
    lua_pop(L, 2);
    EXPECT_TRUE(Run(kPrelude));
}

LuaModuleFixture::~LuaModuleFixture() {
    lua_close(L);
}

::testing::AssertionResult LuaModuleFixture::Run(std::string_view chunk) {
    if (luaL_loadbuffer(L, chunk.data(), chunk.size(), "=test") != LUA_OK ||
        lua_pcall(L, 0, 0, 0) != LUA_OK) {
        return ::testing::AssertionFailure() << ErrorText(L);
    }
    return ::testing::AssertionSuccess();
}

std::string LuaModuleFixture::Eval(std::string_view chunk) {
    if (luaL_loadbuffer(L, chunk.data(), chunk.size(), "=test") != LUA_OK ||
        lua_pcall(L, 0, 1, 0) != LUA_OK) {
        return ErrorText(L);
    }
    // `luaL_tolstring` pushes the text above the result, so two values are popped; the explicit
    // size keeps embedded zero bytes.
    size_t size = 0;
    const char* text = luaL_tolstring(L, -1, &size);
    std::string result(text, size);
    lua_pop(L, 2);
    return result;
}
