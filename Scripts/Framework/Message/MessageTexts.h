#pragma once

#include <string_view>

// Fixed texts of the message bus.
namespace message_texts {

inline constexpr std::string_view kHelperObjectName = "MessengerHelper";
// Placeholders: message name, type of the listeners already there, type of the new listener.
inline constexpr std::string_view kListenerMismatch =
    "Attempting to add listener with inconsistent signature for event type {0}. Current listeners have type "
    "{1} "
    "and listener being added has type {2}";
// Placeholder: message name.
inline constexpr std::string_view kBroadcastFailed =
    "Broadcasting message \"{0}\" but listeners have a different "
    "signature than the broadcaster, or a listener failed.";
// Placeholder: message name.
inline constexpr std::string_view kUnregisteredName =
    "LuaMessenger: no listener type is registered for message {0}";
// Placeholders: error message, description.
inline constexpr std::string_view kConversionError = "LuaMessenger.CastType failed: {0} ({1})";
// Placeholders: target type, value type.
inline constexpr std::string_view kConversionDescription = "to {0} from {1}";
// Placeholders: error message, argument description.
inline constexpr std::string_view kCallError = "LuaMessenger.Broadcast failed: {0}; arguments: {1}";
// Each argument followed by its type name.
inline constexpr std::string_view kArguments1 = "{0} ({1})";
inline constexpr std::string_view kArguments2 = "{0} ({1}), {2} ({3})";
inline constexpr std::string_view kArguments3 = "{0} ({1}), {2} ({3}), {4} ({5})";
inline constexpr std::string_view kDuplicateKey = "An item with the same key has already been added: {0}";
inline constexpr std::string_view kMissingKey = "The given key was not present in the type map: {0}";

// Reasons of a failed conversion.
inline constexpr std::string_view kNotANumber = "input string was not in a correct format";
inline constexpr std::string_view kOutOfRange = "value was either too large or too small for the target type";
inline constexpr std::string_view kInvalidCast = "invalid cast";
inline constexpr std::string_view kMissingValue = "a missing value cannot be converted to a value type";

// Text forms of converted values: C locale, lower-case booleans.
inline constexpr std::string_view kTrue = "true";
inline constexpr std::string_view kFalse = "false";

// Value type names in argument descriptions (a missing value has none).
inline constexpr std::string_view kIntegerType = "integer";
inline constexpr std::string_view kFloatType = "float";
inline constexpr std::string_view kNoType = "";

inline constexpr std::string_view kTestMessage = "TestMsg";

} // namespace message_texts
