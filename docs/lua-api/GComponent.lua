---@meta
-- Generated from the native registrations; do not edit.

---@class GComponent : GObject
---@field numChildren integer
---@field opaque boolean
local GComponent = {}
Native.GComponent = GComponent

---@param arg1 string
---@return GObject?
function GComponent:GetChild(arg1) end

---@param arg1 integer
---@return GObject?
function GComponent:GetChildAt(arg1) end

---@param arg1 string
---@return Controller?
function GComponent:GetController(arg1) end

---@param arg1 string
---@return Transition?
function GComponent:GetTransition(arg1) end

