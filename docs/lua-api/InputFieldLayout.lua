---@meta
-- Generated from the native registrations; do not edit.

---@class InputFieldLayout : Component
---@field onKeyboardHeightUpdate function?
local InputFieldLayout = {}
Native.InputFieldLayout = InputFieldLayout

function InputFieldLayout:Clear() end

