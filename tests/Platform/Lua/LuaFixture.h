#pragma once

#include "Platform/Lua/Environment.h"

#include <gtest/gtest.h>

#include <string>

namespace lua::test {

inline constexpr const char* kChunk = "=test";

// One environment per test, with helpers that run a snippet and read a global; Base is the
// fixture underneath, e.g. one that also gives a clean world.
template <class Base = ::testing::Test> class LuaTestOn : public Base {
protected:
    lua_State* L() const { return env.State(); }

    void Run(const std::string& code) {
        auto error = env.DoString(code, kChunk);
        ASSERT_FALSE(error) << error->Message();
    }

    std::string Fails(const std::string& code) {
        auto error = env.DoString(code, kChunk);
        EXPECT_TRUE(error) << code;
        return error ? error->Message() : std::string();
    }

    Any Global(const std::string& name) { return env.Global().Get(name); }

    Environment env;
};

using LuaTest = LuaTestOn<>;

} // namespace lua::test
