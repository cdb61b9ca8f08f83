---@meta
-- Generated from the native registrations; do not edit.

---@class Application
local Application = {}
Native.Application = Application

function Application.Quit() end

---@param arg1 integer
function Application.Quit(arg1) end

