---@meta
-- Generated from the native registrations; do not edit.

---@class GComponent : GObject
local GComponent = {}
Native.GComponent = GComponent

---@param arg1 string
---@return GObject?
function GComponent:GetChild(arg1) end

