---@meta
-- Generated from the native registrations; do not edit.

---@class UpdateProgressInfo
---@field sizeToDownload integer
---@field sizeDownloaded integer
---@field numFilesToDownload integer
---@field numFilesDownloaded integer
---@field progress number
---@field speed number
local UpdateProgressInfo = {}
Native.UpdateProgressInfo = UpdateProgressInfo

