---@meta
-- Generated from the native registrations; do not edit.

---@class NavSplineStation : Component
local NavSplineStation = {}
Native.NavSplineStation = NavSplineStation

---@param name string
---@return SplineKnotIndex
function NavSplineStation:GetKnotIndexByName(name) end

---@param knotIndex SplineKnotIndex
---@return Vector3
function NavSplineStation:GetPositionByKnotIndex(knotIndex) end

---@return SplineKnotIndex
function NavSplineStation:GetRandomIdleKnot() end

---@param startIndex SplineKnotIndex
---@param endIndex SplineKnotIndex
---@return NavSplinePathInfo
function NavSplineStation:FindPath(startIndex, endIndex) end

---@param endIndex SplineKnotIndex
---@param oldPathInfo NavSplinePathInfo
---@return NavSplinePathInfo
function NavSplineStation:ChangePath(endIndex, oldPathInfo) end

function NavSplineStation:RefreshPaths() end

