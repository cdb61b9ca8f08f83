---@meta
-- Generated from the native registrations; do not edit.

---@class Ray
---@field origin Vector3 Default: (0, 0, 0).
---@field direction Vector3 Default: (0, 0, 1).
---@overload fun(): Ray
---@overload fun(arg1: Vector3, arg2: Vector3): Ray
local Ray = {}
Native.Ray = Ray

---@param arg1 number
---@return Vector3
function Ray:GetPoint(arg1) end

