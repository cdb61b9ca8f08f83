#pragma once

#include <string>

namespace java {

// Hands one Java message to the scene: the active object named objectName, its components'
// method methodName. Returns false when nothing received it. Main thread only.
bool DeliverMessage(const std::string& objectName, const std::string& methodName, const std::string& text);

} // namespace java
