-- The main module: the per-frame functions the host calls and the dispatcher of the SDK's answers.
local Frame = require("Common.Frame")
local Log = require("Common.Log")

function Update(deltaTime, unscaledDeltaTime)
    Frame.Update(deltaTime, unscaledDeltaTime)
end

function LateUpdate()
end

function FixedUpdate(fixedDeltaTime)
end

SdkManager = {}

function SdkManager.SdkEventDispatcher(eventName, payload)
    Log.Info("SDK event " .. eventName)
end
