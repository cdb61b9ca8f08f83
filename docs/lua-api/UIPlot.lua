---@meta
-- Generated from the native registrations; do not edit.

---@class UIPlot : Component
---@field MainView GComponent?
---@field plot Plot?
---@field isTouchable boolean
---@field OnSkipClickCustom function?
local UIPlot = {}
Native.UIPlot = UIPlot

function UIPlot:Initialize() end

---@param arg1 boolean
function UIPlot:ShowSkip(arg1) end

---@param arg1 boolean
function UIPlot:ShowBlackFadeIn(arg1) end

function UIPlot:ShowBlackFadeOut() end

---@param arg1 string
---@return GObject?
function UIPlot:AddDialog(arg1) end

---@param arg1 GObject?
function UIPlot:RemoveDialog(arg1) end

