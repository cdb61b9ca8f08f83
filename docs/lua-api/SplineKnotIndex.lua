---@meta
-- Generated from the native registrations; do not edit.

---@class SplineKnotIndex
---@field Spline integer Default: -1.
---@field Knot integer Default: -1.
---@overload fun(): SplineKnotIndex
---@overload fun(spline: integer, knot: integer): SplineKnotIndex
local SplineKnotIndex = {}
Native.SplineKnotIndex = SplineKnotIndex

---@return boolean
function SplineKnotIndex:IsValid() end

---@param other SplineKnotIndex
---@return boolean
function SplineKnotIndex:Equals(other) end

