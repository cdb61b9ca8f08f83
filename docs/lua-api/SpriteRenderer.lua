---@meta
-- Generated from the native registrations; do not edit.

---@class SpriteRenderer : Renderer
---@field sprite Sprite?
---@field color Vector4
local SpriteRenderer = {}
Native.SpriteRenderer = SpriteRenderer

