---@meta
-- Generated from the native registrations; do not edit.

---@class Transition : EngineObject
---@field playing boolean
---@field totalDuration number
local Transition = {}
Native.Transition = Transition

---@param arg1 Transition
function Transition:Play(arg1) end

---@param arg1 Transition
---@param arg2 function
function Transition:Play(arg1, arg2) end

---@param arg1 Transition
---@param arg2 integer
---@param arg3 number
function Transition:Play(arg1, arg2, arg3) end

---@param arg1 Transition
---@param arg2 integer
---@param arg3 number
---@param arg4 function
function Transition:Play(arg1, arg2, arg3, arg4) end

---@param arg1 Transition
function Transition:Stop(arg1) end

---@param arg1 Transition
---@param arg2 boolean
---@param arg3 boolean
function Transition:Stop(arg1, arg2, arg3) end

