-- A GPU-skinned figure: its baked animation is loaded from the content, it waves once and then walks.
local Content = require("Common.Content")
local Log = require("Common.Log")

local Figures = {}

local walkerLocation = "Walker"
local waveClip = "wave"
local walkClip = "walk"

-- Makes a GPU-skinned figure object at a point; returns it and its player.
function Figures.Make(name, anim, x, z)
    local object = Native.SceneObject.Create(name)
    object.transform:SetPosition(x, 0, z)
    local component = object:AddComponent(Native.typeof(Native.GPUSkinningPlayerComponent))
    component:Init(anim)
    return object, component.Player
end

-- Loads the walker's baked animation and hands it to `use`, or fails.
function Figures.LoadWalker(use, fail)
    Content.Load(walkerLocation, use, fail)
end

function Figures.Run(done, fail)
    Figures.LoadWalker(function(anim)
        local _, player = Figures.Make("Figure 1", anim, 13, 9)
        player.onAnimEnd = function(name)
            if name ~= waveClip then
                return
            end
            Log.Info(string.format("figure 1 (GPU-skinned) waved: clip %s of %d frames ended after %g s", name,
                player.TotalFrame, player.TotalTime))
            player:Play(walkClip)
            Log.Info(string.format("figure 1 walks: clip %s loops over %d frames", player.PlayingClipName,
                player.TotalFrame))
            done()
        end
        player:Play(waveClip)
        Log.Info("figure 1 spawned with the baked animation " .. walkerLocation .. ", playing " .. player.PlayingClipName)
    end, fail)
end

return Figures
