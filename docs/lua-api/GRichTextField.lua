---@meta
-- Generated from the native registrations; do not edit.

---@class GRichTextField : GObject
---@field text string
local GRichTextField = {}
Native.GRichTextField = GRichTextField

