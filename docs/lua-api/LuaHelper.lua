---@meta
-- Generated from the native registrations; do not edit.

---@class LuaHelper
local LuaHelper = {}
Native.LuaHelper = LuaHelper

---@param arg1 Type[]?
---@return Type?
function LuaHelper.MakeGenericCallbackType(arg1) end

