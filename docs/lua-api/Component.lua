---@meta
-- Generated from the native registrations; do not edit.

---@class Component : EngineObject
---@field sceneObject SceneObject?
---@field transform Transform?
---@field enabled boolean
local Component = {}
Native.Component = Component

