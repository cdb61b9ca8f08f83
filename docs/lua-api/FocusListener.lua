---@meta
-- Generated from the native registrations; do not edit.

---@class FocusListener : Component
---@field FocusEnter function?
---@field FocusLeave function?
---@field isFocusInBox boolean
local FocusListener = {}
Native.FocusListener = FocusListener

