---@meta
-- Generated from the native registrations; do not edit.

---@class FontManager
local FontManager = {}
Native.FontManager = FontManager

---@param arg1 string
function FontManager.LoadFont(arg1) end

---@param arg1 string
function FontManager.UnloadFont(arg1) end

