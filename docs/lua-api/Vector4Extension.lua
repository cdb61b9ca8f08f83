---@meta
-- Generated from the native registrations; do not edit.

---@class Vector4Extension
local Vector4Extension = {}
Native.Vector4Extension = Vector4Extension

---@param arg1 Vector4
---@return number
---@return number
---@return number
---@return number
function Vector4Extension.Get(arg1) end

