---@meta
-- Generated from the native registrations; do not edit.

---@class VideoImage : Component
---@field videoPlayer VideoPlayer?
local VideoImage = {}
Native.VideoImage = VideoImage

---@param arg1 GGraph?
---@param arg2 string
---@return VideoImage?
function VideoImage.CreateImage(arg1, arg2) end

---@param arg1 GGraph?
---@param arg2 string
---@param arg3 function?
---@return VideoImage?
function VideoImage.CreateImage(arg1, arg2, arg3) end

---@param arg1 GGraph?
---@param arg2 string
---@param arg3 function?
---@param arg4 function?
---@return VideoImage?
function VideoImage.CreateImage(arg1, arg2, arg3, arg4) end

