---@meta
-- Generated from the native registrations; do not edit.

---@class UICamera : Component
local UICamera = {}
Native.UICamera = UICamera

