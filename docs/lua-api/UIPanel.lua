---@meta
-- Generated from the native registrations; do not edit.

---@class UIPanel : Component
---@field packageName string
---@field componentName string
---@field ui GComponent?
---@field container GComponent?
local UIPanel = {}
Native.UIPanel = UIPanel

function UIPanel:CreateUI() end

