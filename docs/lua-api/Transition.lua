---@meta
-- Generated from the native registrations; do not edit.

---@class Transition : EngineObject
---@field playing boolean
---@field totalDuration number
local Transition = {}
Native.Transition = Transition

function Transition:Play() end

---@param arg1 function
function Transition:Play(arg1) end

---@param arg1 integer
---@param arg2 number
function Transition:Play(arg1, arg2) end

---@param arg1 integer
---@param arg2 number
---@param arg3 function
function Transition:Play(arg1, arg2, arg3) end

function Transition:Stop() end

---@param arg1 boolean
---@param arg2 boolean
function Transition:Stop(arg1, arg2) end

