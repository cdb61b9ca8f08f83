---@meta
-- Generated from the native registrations; do not edit.

---@class Bounds
---@field center Vector3 Default: (0, 0, 0).
---@field extents Vector3 Default: (0, 0, 0).
---@field size Vector3 Default: (0, 0, 0).
---@field min Vector3
---@field max Vector3
---@overload fun(): Bounds
---@overload fun(arg1: Vector3, arg2: Vector3): Bounds
local Bounds = {}
Native.Bounds = Bounds

---@param arg1 Vector3
---@param arg2 Vector3
function Bounds:SetMinMax(arg1, arg2) end

---@param arg1 Vector3
function Bounds:Encapsulate(arg1) end

---@param arg1 Bounds
function Bounds:Encapsulate(arg1) end

---@param arg1 number
function Bounds:Expand(arg1) end

---@param arg1 Vector3
---@return boolean
function Bounds:Contains(arg1) end

---@param arg1 Bounds
---@return boolean
function Bounds:Intersects(arg1) end

---@param arg1 Ray
---@return number?
function Bounds:IntersectRay(arg1) end

