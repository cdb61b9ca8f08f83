---@meta
-- Generated from the native registrations; do not edit.

---@class Application
---@field persistentDataPath string The persistent data folder: files the game saves belong here, not in the working folder.
local Application = {}
Native.Application = Application

--- Ends the run normally (status 0).
function Application.Quit() end

--- Ends the run with an exit status.
---@param exitCode integer
function Application.Quit(exitCode) end

