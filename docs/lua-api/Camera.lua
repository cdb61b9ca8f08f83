---@meta
-- Generated from the native registrations; do not edit.

---@class Camera : Component
---@field main Camera?
---@field orthographic boolean
---@field orthographicSize number
---@field fieldOfView number
---@field nearClipPlane number
---@field farClipPlane number
---@field cullingMask integer
---@field depth number
---@field backgroundColor Vector4
---@field targetTexture RenderTexture?
---@field pixelWidth integer
---@field pixelHeight integer
---@field aspect number
local Camera = {}
Native.Camera = Camera

---@param arg1 Vector3
---@return Ray
function Camera:ScreenPointToRay(arg1) end

---@param arg1 Vector3
---@return Vector3
function Camera:ScreenToWorldPoint(arg1) end

---@param arg1 Vector3
---@return Vector3
function Camera:WorldToScreenPoint(arg1) end

---@return boolean
function Camera:Render() end

---@return PipelineCameraData?
function Camera:GetPipelineCameraData() end

