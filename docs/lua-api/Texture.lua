---@meta
-- Generated from the native registrations; do not edit.

---@class Texture : EngineObject
---@field width integer
---@field height integer
---@field filterMode integer
---@field wrapMode integer
---@field anisoLevel integer
local Texture = {}
Native.Texture = Texture

