---@meta
-- Generated from the native registrations; do not edit.

---@class HideFlags
---@field None integer
---@field HideInHierarchy integer
---@field HideInInspector integer
---@field DontSaveInEditor integer
---@field NotEditable integer
---@field DontSaveInBuild integer
---@field DontUnloadUnusedAsset integer
---@field DontSave integer
---@field HideAndDontSave integer
local HideFlags = {}
Native.HideFlags = HideFlags

