---@meta
-- Generated from the native registrations; do not edit.

---@class LuaWindow : Window
---@overload fun(): LuaWindow
local LuaWindow = {}
Native.LuaWindow = LuaWindow

---@param arg1 table?
function LuaWindow:Bind(arg1) end

