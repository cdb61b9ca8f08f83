---@meta
-- Generated from the native registrations; do not edit.

---@class Plane
---@field normal Vector3
---@field distance number
---@overload fun(): Plane
---@overload fun(arg1: Vector3, arg2: number): Plane
---@overload fun(arg1: Vector3, arg2: Vector3): Plane
---@overload fun(arg1: Vector3, arg2: Vector3, arg3: Vector3): Plane
local Plane = {}
Native.Plane = Plane

---@param arg1 Vector3
---@return number
function Plane:GetDistanceToPoint(arg1) end

---@param arg1 Vector3
---@return boolean
function Plane:GetSide(arg1) end

---@param arg1 Vector3
---@return Vector3
function Plane:ClosestPointOnPlane(arg1) end

---@param arg1 Plane
---@param arg2 Ray
---@return boolean
---@return number
function Plane:Raycast(arg1, arg2) end

