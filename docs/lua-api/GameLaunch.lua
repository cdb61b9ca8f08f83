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
---@field ServerURLs ServerURL[]?
---@field NeedCheckResUpdate boolean True in the host play mode: only then do the scripts run the content update.
local GameLaunch = {}
Native.GameLaunch = GameLaunch

--- Restarts the scripts on the current content one frame later (after UpdateComplete).
function GameLaunch:RestartGame() end

--- Shows or hides the login visuals and the login video.
---@param show boolean
function GameLaunch:ShowLoginVideo(show) end

