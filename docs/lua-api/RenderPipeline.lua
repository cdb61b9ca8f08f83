---@meta
-- Generated from the native registrations; do not edit.

---@class RenderPipeline
---@field shadowDistance number
local RenderPipeline = {}
Native.RenderPipeline = RenderPipeline

