---@meta
-- Generated from the native registrations; do not edit.

---@class NavSplineAgent : EngineObject
---@field IsMoving boolean
---@field transform Transform?
---@field collider BoxCollider?
---@field SwitchRunSpeed number
---@field OnComplete function?
local NavSplineAgent = {}
Native.NavSplineAgent = NavSplineAgent

---@param stationName string
---@param pointName string?
function NavSplineAgent:SetLocation(stationName, pointName) end

---@param endStation string
---@param endPoint string?
---@return boolean
function NavSplineAgent:StartNavigate(endStation, endPoint) end

function NavSplineAgent:StopNavigate() end

---@param speed number
function NavSplineAgent:SetSpeed(speed) end

---@param totalTime number
function NavSplineAgent:SetTotalTime(totalTime) end

---@param delayTime number
function NavSplineAgent:SetDelay(delayTime) end

---@param dist number
function NavSplineAgent:SetKeepDist(dist) end

---@param isPause boolean
function NavSplineAgent:SetPause(isPause) end

---@param x number
---@param y number
---@param z number
function NavSplineAgent:SetColliderSize(x, y, z) end

---@param animId integer
---@param name string?
function NavSplineAgent:ChangeAnimName(animId, name) end

---@param deltaTime number
function NavSplineAgent:Update(deltaTime) end

function NavSplineAgent:Destroy() end

---@return string
function NavSplineAgent:GetCurPathSectionName() end

---@param stationName string
---@param pointName string
---@return SplineKnotIndex
function NavSplineAgent:GetKnotIndexByName(stationName, pointName) end

