---@meta
-- Generated from the native registrations; do not edit.

---@class SplineContainer : Component
---@field Count integer
local SplineContainer = {}
Native.SplineContainer = SplineContainer

