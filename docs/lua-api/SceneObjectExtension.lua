---@meta
-- Generated from the native registrations; do not edit.

---@class SceneObjectExtension
local SceneObjectExtension = {}
Native.SceneObjectExtension = SceneObjectExtension

---@param arg1 SceneObject
---@param arg2 integer
function SceneObjectExtension.SetLayer(arg1, arg2) end

---@param arg1 SceneObject
---@param arg2 Type
---@return Component?
function SceneObjectExtension.GetOrAddComponent(arg1, arg2) end

