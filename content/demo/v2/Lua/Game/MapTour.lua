-- The world map step: loads the demo map, puts a scene camera over it, zooms out and focuses on the
-- fort's cell, and tells what the camera and the map see on the way.
local Content = require("Common.Content")
local Log = require("Common.Log")
local Timer = require("Common.Timer")

local MapTour = {}

local mapLocation = "DemoMap"
local cameraLocation = "MapCamera"
local focusCell = {x = 12, z = 7}
local overviewSize = 50
local focusSize = 10
local moveSeconds = 1
local settleSeconds = 0.25
local easeQuadOut = 5

local function CellUnderScreenCentre(camera, controller)
    local ground = controller:ScreenPosToWorldPos(Native.Vector2(camera.pixelWidth / 2, camera.pixelHeight / 2))
    return math.floor(ground.x), math.floor(ground.z)
end

-- Shows the map under the camera, zooms out over its centre, then focuses on the fort's cell.
local function Tour(manager, width, cameraObject, done)
    local camera = cameraObject:GetComponent(Native.typeof(Native.Camera))
    local controller = cameraObject:GetComponent(Native.typeof(Native.CameraController))
    controller.LimitArea = Native.Vector4(0, 0, width, width)
    manager.OnGroundLayerChange = function(index)
        Log.Info(string.format("the map shows ground layer %d", index))
    end
    manager:ShowMap(true, false)

    local centre = Native.Vector3(width / 2, 0, width / 2)
    controller:LookAtAndZoom(centre, overviewSize, moveSeconds, easeQuadOut, function()
        local target = controller.TargetPos
        Log.Info(string.format("camera over the map centre (%g, %g), zoomed out to size %g", target.x, target.z,
            controller.OrthographicSize))
        local point = Native.Vector3(focusCell.x + 0.5, 0, focusCell.z + 0.5)
        controller:FocusOn(point, 0.5, focusSize, moveSeconds, true)
        Timer.After(moveSeconds + settleSeconds, function()
            local x, z = CellUnderScreenCentre(camera, controller)
            Log.Info(string.format("camera focused on cell (%d,%d)", x, z))
            Log.Info(string.format("cell (%d,%d) lies under a block: %s", x, z,
                manager:IsBlock(x, z, 1) and "yes" or "no"))
            done()
        end)
    end)
end

function MapTour.Run(done, fail)
    local manager = Native.WorldMapManager.Instance()
    local handle = manager:LoadMapData(mapLocation)
    Content.WhenDone(handle, function()
        local data = manager.MapData
        if data == nil then
            fail("the world map " .. mapLocation .. " did not load: " .. handle.LastError)
            return
        end
        local width = data.MapWidth
        Log.Info(string.format("world map %s loaded: %d x %d cells, %d blocks in %d block layers", mapLocation,
            width, width, data.BlockCount, data.BlockLayerCount))
        Content.Instantiate(cameraLocation, function(cameraObject)
            Tour(manager, width, cameraObject, done)
        end, fail)
    end)
end

return MapTour
