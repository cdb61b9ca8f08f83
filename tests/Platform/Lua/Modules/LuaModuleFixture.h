#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

struct lua_State;

// A raw Lua state with the standard libraries, crypt and sproto.core (global `core`) opened, and
// Lua helpers: same(a, b) compares values deeply, telling integers from floats.
class LuaModuleFixture : public ::testing::Test {
protected:
    LuaModuleFixture();
    ~LuaModuleFixture() override;

    // Runs the chunk; succeeds when it raises no error.
    ::testing::AssertionResult Run(std::string_view chunk);
    // The chunk's first result as text ("nil" when none), or the error prefixed "error: ".
    std::string Eval(std::string_view chunk);

    lua_State* L;
};
