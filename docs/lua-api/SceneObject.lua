---@meta
-- Generated from the native registrations; do not edit.

---@class SceneObject : EngineObject
---@field transform Transform?
---@field active boolean
---@field layer integer
---@field tag string
--- Bindable to delegates by name: SetActive(boolean)
local SceneObject = {}
Native.SceneObject = SceneObject

---@param arg1 string
---@return SceneObject?
function SceneObject.Create(arg1) end

---@param arg1 string
---@return SceneObject?
function SceneObject.Find(arg1) end

---@param arg1 string
---@return SceneObject?
function SceneObject.FindWithTag(arg1) end

---@param arg1 string
---@return boolean
function SceneObject:CompareTag(arg1) end

---@param arg1 Type
---@return Component?
function SceneObject:GetComponent(arg1) end

---@param arg1 Type
---@return Component?
function SceneObject:AddComponent(arg1) end

---@param arg1 integer
function SceneObject:SetLayer(arg1) end

---@param arg1 Type
---@return Component?
function SceneObject:GetOrAddComponent(arg1) end

---@param arg1 Type
---@return Component?
function SceneObject:AddMissingComponent(arg1) end

