---@meta
-- Generated from the native registrations; do not edit.

---@class RenderImageManager : Component
local RenderImageManager = {}
Native.RenderImageManager = RenderImageManager

---@param arg1 string
function RenderImageManager.LoadManagerAsset(arg1) end

---@param arg1 GGraph?
---@param arg2 GObject?
---@param arg3 boolean
---@param arg4 boolean
---@return RenderImage?
function RenderImageManager.GetRenderImage(arg1, arg2, arg3, arg4) end

---@param arg1 RenderImage?
function RenderImageManager.PutRenderImage(arg1) end

---@param arg1 boolean
function RenderImageManager.LightenRenderImage(arg1) end

