/*
 * Makes LuaWindow available to Lua, with a Bind method that accepts a table and a factory that
 * creates the window.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/UI/UILuaSupport.h"
#include "Scripts/LuaHost/Support/LuaView.h"
#include "Scripts/LuaHost/Support/LuaWindow.h"
#include "Scripts/LuaHost/Support/WindowLua.h"
#include "Scripts/LuaHost/Support/WindowTexts.h"

#include <memory>
#include <optional>
#include <string>

namespace {

// A table binds as the view; nil unbinds.
void BindTable(LuaWindow& window, const std::optional<lua::TableInterface>& table) {
    // Each call wraps the table in a new LuaView, even for a table bound before, and the window's
    // shared pointer then replaces the previous view.
    window.Bind(table ? std::make_shared<LuaView>(*table) : nullptr);
}

} // namespace

void BindLuaWindow(lua::Environment& environment) {
    lua_State* L = environment.State();
    lua::Class<LuaWindow, ui::Window>(L, std::string(window_texts::kLuaWindowClass))
        .Method("Bind", &BindTable);
    ui::Factory<LuaWindow>(L, [] { return ui::Window::Create<LuaWindow>(); });
}
