---@meta
-- Generated from the native registrations; do not edit.

---@class SimDoorManager : Component
local SimDoorManager = {}
Native.SimDoorManager = SimDoorManager

---@return SimDoorManager?
function SimDoorManager.Instance() end

---@param door SimDoor?
---@param pos Vector3
function SimDoorManager:AddDoor(door, pos) end

---@param door SimDoor?
---@param pos Vector3
function SimDoorManager:RemoveDoor(door, pos) end

---@param agent NavSplineAgent?
function SimDoorManager:AddAgent(agent) end

---@param agent NavSplineAgent?
function SimDoorManager:RemoveAgent(agent) end

---@param trans Transform?
---@param ignoreNoMoving boolean
function SimDoorManager:SetIgnoreNoMoving(trans, ignoreNoMoving) end

---@param isForceOpen boolean
function SimDoorManager:ForceOpenAllDoors(isForceOpen) end

--- The cell column and row of a position, without a range check.
---@param pos Vector3
---@return integer
---@return integer
function SimDoorManager:GetGridIndex(pos) end

