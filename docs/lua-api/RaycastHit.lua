---@meta
-- Generated from the native registrations; do not edit.

---@class RaycastHit
---@field collider Collider?
---@field transform Transform?
---@field point Vector3 Default: (0, 0, 0).
---@field normal Vector3 Default: (0, 0, 0).
---@field distance number Default: 0.
local RaycastHit = {}
Native.RaycastHit = RaycastHit

