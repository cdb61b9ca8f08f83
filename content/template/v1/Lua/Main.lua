-- The main module, loaded first. The host calls the three per-frame globals (each one may be left
-- out) and hands the publisher SDK's events to SdkManager.SdkEventDispatcher.
function Update(deltaTime, unscaledDeltaTime)
end

function LateUpdate()
end

function FixedUpdate(fixedDeltaTime)
end

SdkManager = {}

function SdkManager.SdkEventDispatcher(eventName, payload)
end
