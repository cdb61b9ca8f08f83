-- The day's story after the treasury: steps that run one after the other, each handing over to the next
-- when it is done. A step that fails ends the run with status 1.
local Run = require("Common.Run")

local Story = {}

-- steps: functions step(done, fail); `finale` is the line that ends the run.
function Story.Play(steps, finale)
    local index = 0
    local function Fail(text)
        Run.End(1, text)
    end
    local function Next()
        index = index + 1
        local step = steps[index]
        if step == nil then
            Run.End(0, finale)
            return
        end
        step(Next, Fail)
    end
    Next()
end

return Story
