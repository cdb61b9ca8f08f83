-- Assets of the content, loaded through the asset system.
local Timer = require("Common.Timer")

local Content = {}

-- Runs `action` once the load of `handle` is done, whether it succeeded or not.
function Content.WhenDone(handle, action)
    Timer.Until(function() return handle.IsDone end, action)
end

-- Loads the asset at `location` and hands it to `use` once loaded, or tells `fail` why it did not load.
function Content.Load(location, use, fail)
    local handle = Native.AssetSystem.LoadAssetAsync(location)
    Content.WhenDone(handle, function()
        local asset = handle.AssetObject
        if asset == nil then
            fail("the asset " .. location .. " did not load: " .. handle.LastError)
            return
        end
        use(asset, handle)
    end)
end

-- Loads the object template at `location` and hands a new copy of it to `use`.
function Content.Instantiate(location, use, fail)
    Content.Load(location, function(template, handle)
        local object = template:Instantiate()
        handle:Release()
        if object == nil then
            fail("the template " .. location .. " could not be instantiated")
            return
        end
        use(object)
    end, fail)
end

return Content
