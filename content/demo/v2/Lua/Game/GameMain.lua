-- The game's entry scripts, version 2: bring the content up to date, then play a short day: messages on
-- the message bus and a sound through the sound manager in town, then the world map under the scene
-- camera with the territories of two guilds, a GPU-skinned figure, three figures walking through the town,
-- a cut-scene at the market, and the end of the run.
local Cutscene = require("Game.Cutscene")
local Economy = require("Game.Economy")
local Figures = require("Game.Figures")
local Log = require("Common.Log")
local MapTour = require("Game.MapTour")
local Run = require("Common.Run")
local Story = require("Game.Story")
local Territories = require("Game.Territories")
local Town = require("Game.Town")
local Updater = require("Game.Updater")
local Balance = require("Config.Balance")

GameMain = {}

local clickSound = "Click"

function GameMain.Start()
    Log.Info("game scripts of version 2 started (resource version " .. Native.GameUtility.GetResVersion()
        .. ", balance table " .. Balance.version .. ")")
    Updater.Run(GameMain.Play)
end

function GameMain.Play()
    Economy.Open(Balance.startGold)
    Economy.RunDay(Balance.castleTax, Balance.mineRate)
    Economy.Close()

    local param = Native.PlaySoundParam()
    param.id = 1
    param.name = clickSound
    param.volume = 1
    param.pitch = 1
    param.isSync = true
    param.onMusicComplete = function()
        Log.Info("the sound " .. clickSound .. " finished; the treasury closes with " .. Economy.Gold() .. " gold")
        Story.Play({MapTour.Run, Territories.Run, Figures.Run, Town.Run, Cutscene.Run}, "the day is over")
    end
    local instance = Native.SoundManager.Instance():PlaySound(param)
    if instance <= 0 then
        Run.End(1, "the sound " .. clickSound .. " could not be played")
        return
    end
    Log.Info("playing the sound " .. clickSound .. " (instance " .. instance .. ")")
end

function GameMain.Stop()
    Economy.Close()
    Log.Info("game scripts of version 2 stopped")
end

function GameMain.OnBackKey()
end

function GameMain.OnApplicationPause(paused)
end

function GameMain.OnApplicationQuit()
end

return GameMain
