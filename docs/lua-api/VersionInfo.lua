---@meta
-- Generated from the native registrations; do not edit.

---@class VersionInfo
---@field bundleId string Default: "".
---@field version string Default: "".
---@field res string Default: "".
---@field latestRes string Default: "".
---@field appUrl string Default: "".
---@field rv string Default: "".
---@field server integer Default: 0.
---@field loginType integer Default: 0.
---@field sr integer Default: 0.
---@field gf integer Default: 0.
---@field videoBlackList string Default: "".
local VersionInfo = {}
Native.VersionInfo = VersionInfo

