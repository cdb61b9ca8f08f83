---@meta
-- Generated from the native registrations; do not edit.

---@class LuaMessenger
---@field MessageNameTypeMap MessageNameTypeMap?
local LuaMessenger = {}
Native.LuaMessenger = LuaMessenger

--- A listener of the name's declared type that calls the function.
---@param eventType string
---@param func function
---@return CallbackObject?
function LuaMessenger.CreateDelegate(eventType, func) end

--- Adds a listener; it runs after those already there.
---@param eventType string
---@param handler CallbackObject?
function LuaMessenger.AddListener(eventType, handler) end

--- Removes a listener that AddListener was given (the same object).
---@param eventType string
---@param handler CallbackObject?
function LuaMessenger.RemoveListener(eventType, handler) end

--- Calls the name's listeners with the arguments, converted to their parameter types.
---@param eventType string
---@param arg1 any
function LuaMessenger.Broadcast(eventType, arg1) end

--- Calls the name's listeners with the arguments, converted to their parameter types.
---@param eventType string
---@param arg1 any
---@param arg2 any
function LuaMessenger.Broadcast(eventType, arg1, arg2) end

--- Calls the name's listeners with the arguments, converted to their parameter types.
---@param eventType string
---@param arg1 any
---@param arg2 any
---@param arg3 any
function LuaMessenger.Broadcast(eventType, arg1, arg2, arg3) end

--- A value converted for a parameter of the type.
---@param type Type
---@param valueObj any
---@return any
function LuaMessenger.CastType(type, valueObj) end

