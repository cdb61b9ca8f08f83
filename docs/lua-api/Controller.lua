---@meta
-- Generated from the native registrations; do not edit.

---@class Controller : EngineObject
---@field selectedIndex integer
---@field selectedPage string
---@field pageCount integer
local Controller = {}
Native.Controller = Controller

---@param arg1 Controller
---@param arg2 string
---@param arg3 function
---@return integer
function Controller:AddEventListener(arg1, arg2, arg3) end

---@param arg1 Controller
---@param arg2 string
---@param arg3 integer
---@return boolean
function Controller:RemoveEventListener(arg1, arg2, arg3) end

