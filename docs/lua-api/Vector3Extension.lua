---@meta
-- Generated from the native registrations; do not edit.

---@class Vector3Extension
local Vector3Extension = {}
Native.Vector3Extension = Vector3Extension

---@param arg1 Vector3
---@return number
---@return number
---@return number
function Vector3Extension.Get(arg1) end

