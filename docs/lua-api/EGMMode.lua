---@meta
-- Generated from the native registrations; do not edit.

---@class EGMMode
---@field Auto integer
---@field On integer
---@field Off integer
local EGMMode = {}
Native.EGMMode = EGMMode

