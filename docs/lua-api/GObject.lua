---@meta
-- Generated from the native registrations; do not edit.

---@class GObject : EngineObject
---@field position Vector2
---@field size Vector2
---@field visible boolean
local GObject = {}
Native.GObject = GObject

