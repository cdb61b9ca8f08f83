---@meta
-- Generated from the native registrations; do not edit.

---@class NavSplineManager : Component
local NavSplineManager = {}
Native.NavSplineManager = NavSplineManager

---@return NavSplineManager?
function NavSplineManager.Instance() end

---@param name string
---@param station NavSplineStation?
---@param entrances string[]?
function NavSplineManager:AddStation(name, station, entrances) end

---@param name string
---@param station NavSplineStation?
function NavSplineManager:AddStation(name, station) end

---@param name string
function NavSplineManager:RemoveStation(name) end

---@param name string
---@return NavSplineStation?
function NavSplineManager:GetStation(name) end

---@param mapName string
---@param stationName string
function NavSplineManager:AddTransferStation(mapName, stationName) end

---@param mapName string
---@return string?
function NavSplineManager:GetTransferStation(mapName) end

---@param entrance string
---@return string
function NavSplineManager:GetExitByEntrance(entrance) end

---@param name string
---@param refPos Vector3
---@return string
---@return string
function NavSplineManager:GetNearestEntranceByPos(name, refPos) end

---@param name string
---@param refStationName string
---@return string
---@return string
function NavSplineManager:GetNearestEntranceByStation(name, refStationName) end

---@param stationName string
---@param pointName string
---@return Vector3
function NavSplineManager:GetPointPosition(stationName, pointName) end

---@param mapName string
---@param trans Transform?
---@param animator Component?
---@return NavSplineAgent?
function NavSplineManager:CreateAgent(mapName, trans, animator) end

---@param trans Transform?
function NavSplineManager:DestroyAgent(trans) end

