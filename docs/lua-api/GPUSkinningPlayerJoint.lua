---@meta
-- Generated from the native registrations; do not edit.

---@class GPUSkinningPlayerJoint : Component
---@field BoneIndex integer
---@field BoneGUID string
---@field Transform Transform?
local GPUSkinningPlayerJoint = {}
Native.GPUSkinningPlayerJoint = GPUSkinningPlayerJoint

