---@meta
-- Generated from the native registrations; do not edit.

---@class Sprite : EngineObject
---@field texture Texture2D?
---@field rect RectInt
local Sprite = {}
Native.Sprite = Sprite

