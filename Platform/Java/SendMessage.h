#pragma once

#include <string>

namespace java {

// The Java side's way back into the client: any thread may call it. The message is delivered on
// the main thread at the start of the next frame to the active scene object of that name, to
// the component method registered under methodName, with text as its one argument. With no such
// object the message is lost without a trace; a handler's failure is logged.
void SendMessage(std::string objectName, std::string methodName, std::string text);

} // namespace java
