---@meta
-- Generated from the native registrations; do not edit.

---@class CameraRenderType
---@field Base integer
---@field Overlay integer
local CameraRenderType = {}
Native.CameraRenderType = CameraRenderType

