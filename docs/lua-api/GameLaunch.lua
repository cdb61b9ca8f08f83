---@meta
-- Generated from the native registrations; do not edit.

---@class GameLaunch
---@field Instance GameLaunch?
---@field LoginUI boolean
---@field RechargeMode integer
---@field GMMode integer
---@field Reporter boolean
---@field Debug boolean
---@field AccountHistory boolean
---@field InnerBtn boolean
---@field ServerURLs any?
---@field NeedCheckResUpdate boolean
local GameLaunch = {}
Native.GameLaunch = GameLaunch

function GameLaunch:RestartGame() end

---@param arg1 boolean
function GameLaunch:ShowLoginVideo(arg1) end

