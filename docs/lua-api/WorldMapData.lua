---@meta
-- Generated from the native registrations; do not edit.

---@class WorldMapData : EngineObject
---@field mapType integer
---@field MapWidth integer
---@field MapExtension integer
---@field GridWidth number
---@field CameraSizeLimit Vector2
---@field DecorationSortingOrder integer
---@field BlockSortingOrder integer
---@field DecorationHideCameraSize number
---@field DecorationProbabilityPerGrid integer
---@field DecorationMaxPerGrid integer
---@field DecorationScaleLimit Vector2
---@field BlockProbabilityPerChunk integer
---@field LayerCount integer
---@field BlockLayerCount integer
---@field BlockCount integer
local WorldMapData = {}
Native.WorldMapData = WorldMapData

