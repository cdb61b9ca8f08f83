---@meta
-- Generated from the native registrations; do not edit.

---@class VersionInfo
---@field bundleId string
---@field version string
---@field res string
---@field latestRes string
---@field appUrl string
---@field rv string
---@field server integer
---@field loginType integer
---@field sr integer
---@field gf integer
---@field videoBlackList string
local VersionInfo = {}
Native.VersionInfo = VersionInfo

