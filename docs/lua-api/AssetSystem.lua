---@meta
-- Generated from the native registrations; do not edit.

---@class AssetSystem
local AssetSystem = {}
Native.AssetSystem = AssetSystem

---@param arg1 string
---@return AssetHandle?
function AssetSystem.LoadAssetAsync(arg1) end

