---@meta
-- Generated from the native registrations; do not edit.

---@class Gesture : EngineObject
---@field host GObject?
---@field enabled boolean
local Gesture = {}
Native.Gesture = Gesture

---@param arg1 string
---@param arg2 function
---@return integer
function Gesture:AddEventListener(arg1, arg2) end

---@param arg1 string
---@param arg2 integer
---@return boolean
function Gesture:RemoveEventListener(arg1, arg2) end

function Gesture:Dispose() end

