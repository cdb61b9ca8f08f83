-- Waits measured in game time or by a condition, on top of the per-frame jobs.
local Frame = require("Common.Frame")

local Timer = {}

-- Runs `action` once `seconds` of game time have passed.
function Timer.After(seconds, action)
    local left = seconds
    Frame.Add(function(deltaTime)
        left = left - deltaTime
        if left > 0 then
            return false
        end
        action()
        return true
    end)
end

-- Runs `action` in the first frame in which `condition` holds.
function Timer.Until(condition, action)
    Frame.Add(function()
        if not condition() then
            return false
        end
        action()
        return true
    end)
end

return Timer
