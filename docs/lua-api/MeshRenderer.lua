---@meta
-- Generated from the native registrations; do not edit.

---@class MeshRenderer : Renderer
local MeshRenderer = {}
Native.MeshRenderer = MeshRenderer

