-- Work that waits for later frames: each job runs every frame until it returns true.
local Frame = {}

local jobs = {}

function Frame.Add(job)
    jobs[#jobs + 1] = job
end

-- Runs `action` after `count` frames.
function Frame.After(count, action)
    local left = count
    Frame.Add(function()
        left = left - 1
        if left > 0 then
            return false
        end
        action()
        return true
    end)
end

function Frame.Update(deltaTime, unscaledDeltaTime)
    local running = jobs
    jobs = {}
    for _, job in ipairs(running) do
        if not job(deltaTime, unscaledDeltaTime) then
            jobs[#jobs + 1] = job
        end
    end
end

return Frame
