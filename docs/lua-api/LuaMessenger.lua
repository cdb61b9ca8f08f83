---@meta
-- Generated from the native registrations; do not edit.

---@class LuaMessenger
---@field MessageNameTypeMap MessageNameTypeMap?
local LuaMessenger = {}
Native.LuaMessenger = LuaMessenger

---@param arg1 string
---@param arg2 function
---@return CallbackObject?
function LuaMessenger.CreateDelegate(arg1, arg2) end

---@param arg1 string
---@param arg2 CallbackObject?
function LuaMessenger.AddListener(arg1, arg2) end

---@param arg1 string
---@param arg2 CallbackObject?
function LuaMessenger.RemoveListener(arg1, arg2) end

---@param arg1 string
---@param arg2 any
function LuaMessenger.Broadcast(arg1, arg2) end

---@param arg1 string
---@param arg2 any
---@param arg3 any
function LuaMessenger.Broadcast(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 any
---@param arg3 any
---@param arg4 any
function LuaMessenger.Broadcast(arg1, arg2, arg3, arg4) end

---@param arg1 Type
---@param arg2 any
---@return any
function LuaMessenger.CastType(arg1, arg2) end

