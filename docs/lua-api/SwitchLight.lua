---@meta
-- Generated from the native registrations; do not edit.

---@class SwitchLight : Component
local SwitchLight = {}
Native.SwitchLight = SwitchLight

---@param arg1 boolean
function SwitchLight.RefreshLight(arg1) end

