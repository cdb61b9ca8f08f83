---@meta
-- Generated from the native registrations; do not edit.

---@class MeshFilter : Component
---@field mesh Mesh?
---@field sharedMesh Mesh?
local MeshFilter = {}
Native.MeshFilter = MeshFilter

