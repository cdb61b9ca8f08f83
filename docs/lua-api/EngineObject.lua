---@meta
-- Generated from the native registrations; do not edit.

---@class EngineObject
---@field name string
local EngineObject = {}
Native.EngineObject = EngineObject

---@param arg1 EngineObject
function EngineObject.Destroy(arg1) end

---@param arg1 EngineObject?
---@return boolean
function EngineObject:IsNull(arg1) end

