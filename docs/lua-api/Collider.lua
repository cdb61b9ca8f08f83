---@meta
-- Generated from the native registrations; do not edit.

---@class Collider : Component
local Collider = {}
Native.Collider = Collider

