---@meta
-- Generated from the native registrations; do not edit.

---@class CheckPoint
---@field LaunchApp integer
---@field SDKInitStart integer
---@field SDKInitSucc integer
---@field CheckUpdateStart integer
---@field UpdateAppPrompt integer
---@field UpdateAppCancel integer
---@field UpdateAppAccept integer
---@field CheckUpdateRes integer
---@field UpdateResPrompt integer
---@field UpdateResCancel integer
---@field UpdateResAccept integer
---@field UpdateResDirect integer
---@field DownloadResDone integer
---@field UnzipResStart integer
---@field UnzipResDone integer
---@field CheckResDone integer
---@field CheckUpdateEnd integer
---@field SDKInitTimeoutPrompt integer
---@field SDKLoginStart integer
---@field SDKLoginSuccess integer
---@field LoginAccountSvrStart integer
---@field LoginAccountSvrSucc integer
---@field RoleCreate integer
---@field LoginLoginSvrStart integer
---@field LoginLoginSvrSucc integer
---@field LoginGameSvrStart integer
---@field LoginGameSvrSucc integer
---@field EnterGame integer
local CheckPoint = {}
Native.CheckPoint = CheckPoint

