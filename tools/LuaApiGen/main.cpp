#include "tools/LuaApiGen/LuaApiGen.h"

#include <iostream>
#include <string>

// luaapigen OUTDIR: writes the Lua annotations of the client's registrations (docs/lua-api).
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: luaapigen OUTDIR\n";
        return 2;
    }
    std::string error;
    if (!luaapigen::Generate(argv[1], error)) {
        std::cerr << "luaapigen: " << error << '\n';
        return 1;
    }
    return 0;
}
