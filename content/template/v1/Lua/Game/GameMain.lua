-- The game's entry scripts: bring the content up to date, then play.
local Log = require("Common.Log")
local ContentUpdate = require("Game.ContentUpdate")
local Version = require("Game.Version")

GameMain = {}

-- Saved files belong in the persistent data folder, never in the working folder.
local saveFile = Native.Application.persistentDataPath .. "/template-runs.txt"

function GameMain.Start()
    Log.Info("version " .. Version.number .. " started (resource version "
        .. Native.GameUtility.GetResVersion() .. ")")
    ContentUpdate.Run(GameMain.Play)
end

function GameMain.Play()
    local runs = tonumber(Native.GameUtility.SafeReadAllText(saveFile) or "0") + 1
    Native.GameUtility.SafeWriteAllText(saveFile, tostring(runs))
    Log.Info(Version.greeting .. " (run " .. runs .. ")")
    Native.Application.Quit(0)
end

function GameMain.Stop()
    Log.Info("version " .. Version.number .. " stopped")
end

function GameMain.OnBackKey()
end

function GameMain.OnApplicationPause(paused)
end

function GameMain.OnApplicationQuit()
    Log.Info("version " .. Version.number .. " quits")
end

return GameMain
