---@meta
-- Generated from the native registrations; do not edit.

---@class Transform : Component
---@field position Vector3
---@field localPosition Vector3
---@field rotation Quaternion
---@field localScale Vector3
---@field parent Transform?
local Transform = {}
Native.Transform = Transform

