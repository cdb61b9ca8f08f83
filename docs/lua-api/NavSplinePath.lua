---@meta
-- Generated from the native registrations; do not edit.

---@class NavSplinePath : Component
---@field IsMoving boolean
---@field OnComplete function?
local NavSplinePath = {}
Native.NavSplinePath = NavSplinePath

---@param splineContainer SplineContainer?
---@param animator Component?
---@param speed number
---@param switchRunSpeed number
function NavSplinePath:Init(splineContainer, animator, speed, switchRunSpeed) end

--- Follows the triples (spline index, start knot, signed knot count) of pathInfo.
---@param pathInfo integer[]
function NavSplinePath:StartNavigate(pathInfo) end

---@param isPause boolean
function NavSplinePath:SetPause(isPause) end

function NavSplinePath:StopNavigate() end

---@param animId integer
---@param name string?
function NavSplinePath:ChangeAnimName(animId, name) end

