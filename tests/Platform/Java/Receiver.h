/*
 * Provides a scene component that records incoming messages as "method:text" in order of arrival,
 * and a helper that creates a named object with one listening.
 */
#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"

#include <string>
#include <vector>

namespace java::testing {

// A scene component that keeps every text sent to the methods it registered.
class Receiver : public engine::Component {
public:
    void Listen(const std::string& method) {
        RegisterMessage(method, [this, method](const engine::MessageArg& arg) {
            received.push_back(method + ":" + arg.GetText());
        });
    }

    std::vector<std::string> received;
};

// The component stays with its scene object; callers just borrow the pointer and must not use it
// after that object is gone.
inline Receiver* MakeReceiver(const std::string& objectName, const std::vector<std::string>& methods) {
    auto* receiver = engine::SceneObject::Create(objectName)->AddComponent<Receiver>();
    for (const auto& method : methods)
        receiver->Listen(method);
    return receiver;
}

} // namespace java::testing
