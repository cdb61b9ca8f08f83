---@meta
-- Generated from the native registrations; do not edit.

---@class TerritoryManager : Component
---@field SelfGuildId integer
---@field _territoryTrans Transform?
---@field _alphaRange Vector2
---@field _cameraSizeRange Vector2
local TerritoryManager = {}
Native.TerritoryManager = TerritoryManager

---@return TerritoryManager?
function TerritoryManager.Instance() end

function TerritoryManager:Initialize() end

---@return boolean
function TerritoryManager:HasInitializeCompleted() end

---@param arg1 integer
---@param arg2 integer
---@param arg3 integer
---@param arg4 integer
---@param arg5 integer
---@param arg6 integer
function TerritoryManager:AddTerritory(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1 integer
---@param arg2 integer
---@param arg3 integer
function TerritoryManager:RemoveTerritory(arg1, arg2, arg3) end

---@param arg1 boolean
function TerritoryManager:ShowTerritory(arg1) end

---@param arg1 boolean
function TerritoryManager:ShowCanPlacedArea(arg1) end

---@param arg1 boolean
---@param arg2 integer
function TerritoryManager:ShowPreviewTerritory(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@param arg3 integer
---@param arg4 integer
---@param arg5 boolean
---@param arg6 integer
---@param arg7 boolean
---@param arg8 boolean
function TerritoryManager:UpdatePreviewTerritory(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) end

---@param arg1 integer
---@param arg2 integer
---@param arg3 integer
---@param arg4 integer
function TerritoryManager:UpdatePreviewTerritory(arg1, arg2, arg3, arg4) end

---@param arg1 integer
---@param arg2 integer
---@return boolean
function TerritoryManager:CheckCanPlacedCell(arg1, arg2) end

---@param arg1 integer
---@param arg2 integer
---@param arg3 integer
---@param arg4 integer
function TerritoryManager:ShowTerritoryStation(arg1, arg2, arg3, arg4) end

---@param arg1 integer
---@param arg2 integer
function TerritoryManager:HideTerritoryStation(arg1, arg2) end

function TerritoryManager:SetForceUpdate() end

---@param arg1 integer
function TerritoryManager:SetTerritoryExtensionSize(arg1) end

