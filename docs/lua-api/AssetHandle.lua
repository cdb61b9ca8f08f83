---@meta
-- Generated from the native registrations; do not edit.

---@class AssetHandle
---@field IsDone boolean
---@field IsValid boolean
---@field Status integer
---@field Progress number
---@field LastError string
---@field Location string
---@field AssetObject EngineObject?
local AssetHandle = {}
Native.AssetHandle = AssetHandle

function AssetHandle:Release() end

