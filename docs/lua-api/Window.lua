---@meta
-- Generated from the native registrations; do not edit.

---@class Window : GComponent
---@field contentPane GComponent?
---@field isShowing boolean
---@overload fun(): Window
local Window = {}
Native.Window = Window

function Window:Init() end

function Window:Show() end

function Window:Hide() end

function Window:HideImmediately() end

function Window:Dispose() end

