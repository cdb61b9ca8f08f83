---@meta
-- Generated from the native registrations; do not edit.

---@class Wait
local Wait = {}
Native.Wait = Wait

---@return Wait
function Wait.NextFrame() end

---@param arg1 number
---@return Wait
function Wait.Seconds(arg1) end

---@param arg1 number
---@return Wait
function Wait.RealSeconds(arg1) end

---@return Wait
function Wait.EndOfFrame() end

