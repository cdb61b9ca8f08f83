---@meta
-- Generated from the native registrations; do not edit.

---@class Tween
---@field value number
---@field vector2 Vector2
---@field vector3 Vector3
---@field vector4 Vector4
---@field easedProgress number
local Tween = {}
Native.Tween = Tween

---@param arg1 boolean
function Tween:Kill(arg1) end

---@param arg1 function
---@return Tween?
function Tween:OnUpdate1(arg1) end

