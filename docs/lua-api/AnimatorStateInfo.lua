---@meta
-- Generated from the native registrations; do not edit.

---@class AnimatorStateInfo
---@field fullPathHash integer Default: 0.
---@field shortNameHash integer Default: 0.
---@field normalizedTime number Default: 0.
---@field length number Default: 0.
---@field speed number Default: 1.
---@field loop boolean Default: false.
local AnimatorStateInfo = {}
Native.AnimatorStateInfo = AnimatorStateInfo

---@param arg1 string
---@return boolean
function AnimatorStateInfo:IsName(arg1) end

