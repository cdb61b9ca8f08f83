---@meta
-- Generated from the native registrations; do not edit.

---@class EngineObjectExtension
local EngineObjectExtension = {}
Native.EngineObjectExtension = EngineObjectExtension

---@param arg1 EngineObject?
---@return boolean
function EngineObjectExtension.IsNull(arg1) end

