#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"

#include <string>
#include <unordered_map>
#include <vector>

class GPUSkinningPlayerComponent;

// Chains clips: when a Once clip ends, cross-fades to the clip configured after it.
class GPUSkinningAnimationConnection : public engine::Component {
public:
    struct Connection {
        std::string FromAnimName;
        std::string ToAnimName;
        float TransitionDuration = 0.0f;
    };

    std::vector<Connection> AnimationConnections;

    void HandleAnimEnd(const std::string& name);

protected:
    void Start() override;

private:
    engine::Ref<GPUSkinningPlayerComponent> playerComponent;
    std::unordered_map<std::string, Connection> connectionsByName;
};
