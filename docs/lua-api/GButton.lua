---@meta
-- Generated from the native registrations; do not edit.

---@class GButton : GComponent
---@field title string
local GButton = {}
Native.GButton = GButton

---@param arg1 function
---@return integer
function GButton:AddClickListener(arg1) end

---@param arg1 integer
---@return boolean
function GButton:RemoveClickListener(arg1) end

function GButton:FireClick() end

