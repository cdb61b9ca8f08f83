---@meta
-- Generated from the native registrations; do not edit.

---@class WorldMapManager : Component
---@field MapData WorldMapData?
---@field _blockLayers BlockLayers?
---@field _blockFlagArray BlockFlagArray?
---@field DecorationAutoScaleRefSize number
---@field DecorationAutoScaleMaxSize number
---@field OnGroundLayerChange function?
local WorldMapManager = {}
Native.WorldMapManager = WorldMapManager

---@return WorldMapManager?
function WorldMapManager.Instance() end

---@param arg1 string
---@return AssetHandle?
function WorldMapManager:LoadMapData(arg1) end

---@param arg1 boolean
---@param arg2 boolean
function WorldMapManager:ShowMap(arg1, arg2) end

---@param arg1 boolean
function WorldMapManager:ShowRuins(arg1) end

---@param arg1 boolean
function WorldMapManager:ShowResArea(arg1) end

---@param arg1 integer
function WorldMapManager:UpdateResArea(arg1) end

---@param arg1 integer
---@param arg2 integer
---@param arg3 integer
---@param arg4 boolean
function WorldMapManager:SetHiddenDecorationGrid(arg1, arg2, arg3, arg4) end

---@param arg1 integer
---@return boolean
function WorldMapManager:IsHiddenDecorationGrid(arg1) end

function WorldMapManager:ClearHiddenDecorationGrids() end

---@param arg1 integer
---@param arg2 integer
---@param arg3 integer
---@return boolean
function WorldMapManager:IsBlock(arg1, arg2, arg3) end

---@param arg1 integer
---@return SpriteRenderer?
function WorldMapManager:GetSpriteRenderer(arg1) end

---@param arg1 SpriteRenderer?
function WorldMapManager:RecycleSpriteRenderer(arg1) end

---@return Camera?
function WorldMapManager:GetCamera() end

function WorldMapManager:Dispose() end

