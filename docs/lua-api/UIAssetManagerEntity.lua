---@meta
-- Generated from the native registrations; do not edit.

---@class UIAssetManagerEntity : Component
local UIAssetManagerEntity = {}
Native.UIAssetManagerEntity = UIAssetManagerEntity

---@param arg1 string
---@param arg2 function
function UIAssetManagerEntity:AddPackageAsync(arg1, arg2) end

---@param arg1 string
function UIAssetManagerEntity:RemovePackage(arg1) end

---@param arg1 string
---@return boolean
function UIAssetManagerEntity:IsPackageLoaded(arg1) end

