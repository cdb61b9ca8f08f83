---@meta
-- Generated from the native registrations; do not edit.

---@class AnimatorStateInfo
---@field fullPathHash integer
---@field shortNameHash integer
---@field normalizedTime number
---@field length number
---@field speed number
---@field loop boolean
local AnimatorStateInfo = {}
Native.AnimatorStateInfo = AnimatorStateInfo

---@param arg1 AnimatorStateInfo
---@param arg2 string
---@return boolean
function AnimatorStateInfo:IsName(arg1, arg2) end

