#pragma once

#include "Platform/Engine/AsyncOperation.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Routine.h"

#include <functional>
#include <memory>
#include <variant>

// Lets scripts wait for something the engine can wait for, then run a callback.
class RoutineRunner : public engine::Component {
public:
    // Nothing (one frame), a wait instruction, an asynchronous operation or a nested sequence.
    using Yieldable = std::variant<std::monostate, engine::Wait,
                                   std::shared_ptr<const engine::AsyncOperation>, engine::Routine>;

    // Starts a YieldAndCallbackRoutine on this component; the callback never runs when the
    // component stops its routines first (destroyed or deactivated).
    void YieldAndCallback(Yieldable toYield, std::function<void()> callback);
};
