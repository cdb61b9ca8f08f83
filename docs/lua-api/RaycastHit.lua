---@meta
-- Generated from the native registrations; do not edit.

---@class RaycastHit
---@field collider Collider?
---@field transform Transform?
---@field point Vector3
---@field normal Vector3
---@field distance number
local RaycastHit = {}
Native.RaycastHit = RaycastHit

