---@meta
-- Generated from the native registrations; do not edit.

---@class EngineObject
---@field name string
local EngineObject = {}
Native.EngineObject = EngineObject

---@return integer
function EngineObject:GetInstanceID() end

---@param arg1 EngineObject
function EngineObject.Destroy(arg1) end

---@return boolean
function EngineObject:IsNull() end

