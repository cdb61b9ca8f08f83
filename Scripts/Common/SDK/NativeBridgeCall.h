#pragma once

#include "Platform/Java/Value.h"

#include <cstdint>
#include <string_view>

// One call of a NativeBridge method: open the bridge class, read its static NativeBridge object,
// call, release the object and then the class, on every path. Nothing is cached between calls;
// Java failures reach the caller as java::JavaException once both handles are released.
class NativeBridgeCall {
public:
    static java::Result Invoke(std::string_view method, java::Args args, java::ResultKind result);

    static void Void(std::string_view method, java::Args args = {});
    static java::JString String(std::string_view method, java::Args args = {});
    static int32_t Int(std::string_view method, java::Args args = {});
    static bool Bool(std::string_view method, java::Args args = {});
    static int64_t Long(std::string_view method, java::Args args = {});
};
