-- The cut-scene step: the market scene plays on its timeline with its own camera and overlay. Its Lua-event
-- track tells the story's beats, a dialog bubble over the merchant asks the scripts for its text, and a time
-- jump passes over the haggling. When it ends, the map camera comes back and the step is done.
local Content = require("Common.Content")
local Frame = require("Common.Frame")
local Log = require("Common.Log")

local Cutscene = {}

local packageName = "Plot"
local cutsceneLocation = "MarketCutscene"
local assetManagerName = "UIAssetManager"
local endEvent = "PlotEnd"
local dialogEvent = "PlayDialog"
local skipEvent = "ShowSkip"
local dialogContainer = "dialogContainer"
local bubbleText = "txtContent"
local dialogs = {market_greeting = "Fresh bread, three coins a loaf!"}

-- The dialog bubbles of the cut-scenes take their texts from here, by text id.
PlotHelper = PlotHelper or {}
function PlotHelper.GetDialogText(tid)
    return dialogs[tid] or tid
end

local function MainCameraName()
    local camera = Native.Camera.main
    return camera and camera.sceneObject.name or "none"
end

-- The text of the first bubble the overlay shows, or nil.
local function BubbleText(plot)
    local container = plot:GetUIPlotView():GetChild(dialogContainer)
    if container == nil or container.numChildren == 0 then
        return nil
    end
    return container:GetChildAt(0):GetChild(bubbleText).text
end

local function Play(cut, finish)
    local plot = cut:GetComponent(Native.typeof(Native.Plot))
    local listener = cut:GetComponent(Native.typeof(Native.AnimEventListener))
    local heard = 0
    listener.AnimEvent = function(name)
        if name == endEvent then
            Log.Info(string.format("the cut-scene ended after %d events", heard))
            -- Leave the listener's call before the cut-scene goes.
            Frame.After(1, function()
                cut.active = false
                finish()
            end)
            return
        end
        heard = heard + 1
        if name == dialogEvent then
            Log.Info(string.format("the merchant's bubble says: %s", BubbleText(plot) or "nothing"))
        elseif name == skipEvent then
            -- The cut-scene hides the map camera while it plays with its own.
            Log.Info(string.format("cut-scene event %s (main camera while it plays: %s)", name, MainCameraName()))
        else
            Log.Info("cut-scene event " .. name)
        end
    end
    listener.AnimEventP2 = function(name, param)
        heard = heard + 1
        Log.Info(string.format("cut-scene event %s (%s)", name, param))
    end
    cut.active = true
    Log.Info("the market cut-scene starts")
end

function Cutscene.Run(done, fail)
    local entity = Native.SceneObject.Find(assetManagerName):GetComponent(Native.typeof(Native.UIAssetManagerEntity))
    entity:AddPackageAsync(packageName, function(loaded)
        if not loaded then
            fail("the UI package " .. packageName .. " did not load")
            return
        end
        Content.Instantiate(cutsceneLocation, function(cut)
            Play(cut, function()
                Log.Info("the cut-scene is over; the main camera is " .. MainCameraName())
                entity:RemovePackage(packageName)
                done()
            end)
        end, fail)
    end)
end

return Cutscene
