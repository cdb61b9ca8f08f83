/*
 * Finds the scene object by name and passes it the text as a message, answering false if there is
 * no such object.
 */
#include "Platform/Java/MessageDelivery.h"

#include "Platform/Engine/SceneObject.h"

namespace java {

bool DeliverMessage(const std::string& objectName, const std::string& methodName, const std::string& text) {
    engine::SceneObject* target = engine::SceneObject::Find(objectName);
    if (!target)
        return false;
    return target->SendMessage(methodName, engine::MessageArg(text));
}

} // namespace java
