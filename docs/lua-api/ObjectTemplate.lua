---@meta
-- Generated from the native registrations; do not edit.

---@class ObjectTemplate : EngineObject
local ObjectTemplate = {}
Native.ObjectTemplate = ObjectTemplate

---@return SceneObject?
function ObjectTemplate:Instantiate() end

---@param arg1 Transform?
---@return SceneObject?
function ObjectTemplate:Instantiate(arg1) end

