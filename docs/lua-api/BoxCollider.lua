---@meta
-- Generated from the native registrations; do not edit.

---@class BoxCollider : Collider
---@field center Vector3
---@field size Vector3
local BoxCollider = {}
Native.BoxCollider = BoxCollider

