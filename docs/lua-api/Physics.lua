---@meta
-- Generated from the native registrations; do not edit.

---@class Physics
local Physics = {}
Native.Physics = Physics

---@param arg1 Vector3
---@param arg2 Vector3
---@param arg3 number
---@param arg4 integer
---@return boolean
---@return RaycastHit
function Physics.Raycast(arg1, arg2, arg3, arg4) end

---@param arg1 Vector3
---@param arg2 Vector3
---@param arg3 number
---@return boolean
---@return RaycastHit
function Physics.Raycast(arg1, arg2, arg3) end

