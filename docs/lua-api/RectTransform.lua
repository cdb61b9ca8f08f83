---@meta
-- Generated from the native registrations; do not edit.

---@class RectTransform : Transform
---@field anchorMin Vector2
---@field anchorMax Vector2
---@field anchoredPosition Vector2
---@field sizeDelta Vector2
---@field pivot Vector2
local RectTransform = {}
Native.RectTransform = RectTransform

