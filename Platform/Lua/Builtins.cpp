#include "Platform/Lua/Builtins.h"

#include "Platform/Lua/Names.h"

extern "C" {
#include <lua5.4/lua-cjson.h>
#include <lua5.4/lua-lpeg.h>
}

namespace lua {

void AddLpeg(Environment& environment) {
    environment.AddBuiltin(names::kLpeg, luaopen_lpeg);
}

void AddCjson(Environment& environment) {
    environment.AddBuiltin(names::kCjson, luaopen_cjson);
}

} // namespace lua
