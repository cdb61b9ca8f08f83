---@meta
-- Generated from the native registrations; do not edit.

---@class LoopScenes : Component
local LoopScenes = {}
Native.LoopScenes = LoopScenes

function LoopScenes:InitScenes() end

