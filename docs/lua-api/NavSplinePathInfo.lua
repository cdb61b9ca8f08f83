---@meta
-- Generated from the native registrations; do not edit.

---@class NavSplinePathInfo
---@field Knots SplineKnotIndex[]
---@field t number Default: 0.
---@field Length number
local NavSplinePathInfo = {}
Native.NavSplinePathInfo = NavSplinePathInfo

---@return boolean
function NavSplinePathInfo:IsEmpty() end

