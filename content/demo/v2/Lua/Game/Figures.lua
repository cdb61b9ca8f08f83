-- A GPU-skinned figure: its baked animation is loaded from the content, it waves once and then walks.
-- It stays in the scene for the steps after this one (Figures.First).
local Content = require("Common.Content")
local Log = require("Common.Log")

local Figures = {}

local walkerLocation = "Walker"
local waveClip = "wave"
local walkClip = "walk"

local first

-- Makes a GPU-skinned figure object at a point; returns it and its skinning component.
function Figures.Make(name, anim, x, z)
    local object = Native.SceneObject.Create(name)
    object.transform:SetPosition(x, 0, z)
    local component = object:AddComponent(Native.typeof(Native.GPUSkinningPlayerComponent))
    component:Init(anim)
    return object, component
end

-- The first figure's object and skinning component, once it has been spawned.
function Figures.First()
    return first
end

function Figures.Run(done, fail)
    Content.Load(walkerLocation, function(anim, handle)
        local object, component = Figures.Make("figure 1", anim, 13, 9)
        -- The baked animation stays loaded while the figure plays it.
        first = {object = object, component = component, handle = handle}
        local player = component.Player
        player.onAnimEnd = function(name)
            if name ~= waveClip then
                return
            end
            Log.Info(string.format("figure 1 (GPU-skinned) waved: clip %s of %d frames ended after %g s", name,
                player.TotalFrame, player.TotalTime))
            player:Play(walkClip)
            Log.Info(string.format("figure 1 walks: clip %s loops over %d frames", player.PlayingClipName,
                player.TotalFrame))
            player.onAnimEnd = nil
            done()
        end
        player:Play(waveClip)
        Log.Info("figure 1 spawned with the baked animation " .. walkerLocation .. ", playing " .. player.PlayingClipName)
    end, fail)
end

return Figures
