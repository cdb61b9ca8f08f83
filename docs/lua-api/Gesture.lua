---@meta
-- Generated from the native registrations; do not edit.

---@class Gesture : EngineObject
---@field host GObject?
---@field enabled boolean
local Gesture = {}
Native.Gesture = Gesture

---@param arg1 Gesture
---@param arg2 string
---@param arg3 function
---@return integer
function Gesture:AddEventListener(arg1, arg2, arg3) end

---@param arg1 Gesture
---@param arg2 string
---@param arg3 integer
---@return boolean
function Gesture:RemoveEventListener(arg1, arg2, arg3) end

function Gesture:Dispose() end

