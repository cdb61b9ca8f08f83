---@meta
-- Generated from the native registrations; do not edit.

---@class Controller : EngineObject
---@field selectedIndex integer
---@field selectedPage string
---@field pageCount integer
local Controller = {}
Native.Controller = Controller

---@param arg1 string
---@param arg2 function
---@return integer
function Controller:AddEventListener(arg1, arg2) end

---@param arg1 string
---@param arg2 integer
---@return boolean
function Controller:RemoveEventListener(arg1, arg2) end

