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

-- Runs `action` in the first frame in which `condition` holds; with a limit, runs `late` instead once that
-- many seconds of game time have passed without it.
function Timer.Until(condition, action, limit, late)
    local waited = 0
    Frame.Add(function(deltaTime)
        if condition() then
            action()
            return true
        end
        waited = waited + deltaTime
        if limit ~= nil and waited >= limit then
            late()
            return true
        end
        return false
    end)
end

return Timer
