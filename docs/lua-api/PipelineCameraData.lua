---@meta
-- Generated from the native registrations; do not edit.

---@class PipelineCameraData : Component
---@field renderType integer
---@field renderPostProcessing boolean
---@field stackCount integer
local PipelineCameraData = {}
Native.PipelineCameraData = PipelineCameraData

---@param arg1 Camera?
function PipelineCameraData:AppendToStack(arg1) end

---@param arg1 Camera?
---@return boolean
function PipelineCameraData:RemoveFromStack(arg1) end

