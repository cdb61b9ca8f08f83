---@meta
-- Generated from the native registrations; do not edit.

---@class VideoPlayer : Component
---@field url string
---@field isLooping boolean
---@field isPlaying boolean
local VideoPlayer = {}
Native.VideoPlayer = VideoPlayer

function VideoPlayer:Play() end

function VideoPlayer:Stop() end

