/*
 * Sends bridge calls through Invoke, while the typed wrappers pick the result kind and unwrap the
 * value.
 */
#include "Scripts/Common/SDK/NativeBridgeCall.h"

#include "Platform/Java/Handles.h"
#include "Platform/Java/NativeBridgeNames.h"

#include <utility>

java::Result NativeBridgeCall::Invoke(std::string_view method, java::Args args, java::ResultKind result) {
    // Declared in this order so that the object is released before its class.
    java::Class bridgeClass(java::bridge::kClassName);
    java::Object bridge = bridgeClass.GetStatic(java::bridge::kInstanceField);
    // The return value is built before the locals are destroyed, so both handles are still open
    // during the call.
    return bridge.Call(method, std::move(args), result);
}

void NativeBridgeCall::Void(std::string_view method, java::Args args) {
    Invoke(method, std::move(args), java::ResultKind::Void);
}

java::JString NativeBridgeCall::String(std::string_view method, java::Args args) {
    // The kind requested and the accessor used must agree, here and in the other wrappers; a new
    // wrapper has to change both together.
    return Invoke(method, std::move(args), java::ResultKind::String).AsString();
}

int32_t NativeBridgeCall::Int(std::string_view method, java::Args args) {
    return Invoke(method, std::move(args), java::ResultKind::Int).AsInt();
}

bool NativeBridgeCall::Bool(std::string_view method, java::Args args) {
    return Invoke(method, std::move(args), java::ResultKind::Bool).AsBool();
}

int64_t NativeBridgeCall::Long(std::string_view method, java::Args args) {
    return Invoke(method, std::move(args), java::ResultKind::Long).AsLong();
}
