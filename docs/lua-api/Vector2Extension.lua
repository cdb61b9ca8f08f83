---@meta
-- Generated from the native registrations; do not edit.

---@class Vector2Extension
local Vector2Extension = {}
Native.Vector2Extension = Vector2Extension

---@param arg1 Vector2
---@return number
---@return number
function Vector2Extension.Get(arg1) end

