-- The game's entry scripts, version 1: bring the content up to date, then play.
local Log = require("Common.Log")
local Run = require("Common.Run")
local Updater = require("Game.Updater")
local Balance = require("Config.Balance")

GameMain = {}

function GameMain.Start()
    Log.Info("game scripts of version 1 started (resource version " .. Native.GameUtility.GetResVersion()
        .. ", balance table " .. Balance.version .. ")")
    Updater.Run(GameMain.Play)
end

function GameMain.Play()
    Run.End(0, "version 1 has nothing to play yet: the run ends")
end

function GameMain.Stop()
    Log.Info("game scripts of version 1 stopped")
end

function GameMain.OnBackKey()
end

function GameMain.OnApplicationPause(paused)
end

function GameMain.OnApplicationQuit()
end

return GameMain
