#pragma once

#include "Platform/Engine/Component.h"

// Keeps the bus's helper object across scene loads and empties the bus after each one.
class MessengerHelper : public engine::Component {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int sceneLoadedHook = 0;
};
