/*
 * Keeps the wording shared by the Java side in one place. Format texts are filled by position, so
 * a change must keep the number and order of placeholders in step with the callers.
 */
#pragma once

#include <string_view>

// Fixed texts of the Java stand-in: exception class names, signature letters and log lines.
namespace java::texts {

inline constexpr std::string_view kClassNotFound = "java.lang.ClassNotFoundException";
inline constexpr std::string_view kNoSuchField = "java.lang.NoSuchFieldError";
// Also reported by CallObject when a method answers null, not just for null fields.
inline constexpr std::string_view kNullField = "java.lang.NullPointerException";
inline constexpr std::string_view kNoSuchMethod = "java.lang.NoSuchMethodError";
inline constexpr std::string_view kRaised = "java.lang.RuntimeException";

inline constexpr std::string_view kNullFieldFormat = "static field {}.{} is null";
inline constexpr std::string_view kNoSuchFieldFormat = "no static field {} in class {}";
inline constexpr std::string_view kNoSuchObjectFieldFormat = "no field {} in object of class {}";
inline constexpr std::string_view kNullObjectFieldFormat = "field {} of an object of class {} is null";
// CallObject fills in the method first, then the class.
inline constexpr std::string_view kNullResultFormat = "method {} of class {} returned null";
inline constexpr std::string_view kNoConstructor = "class {} has no constructor";
inline constexpr std::string_view kConstructorName = "<init>";
// The first two placeholders touch, so their values are joined without a space.
inline constexpr std::string_view kNoSuchMethodFormat = "no method {}{} in class {}";
inline constexpr std::string_view kMovedHandle = "use of a released Java handle";
inline constexpr std::string_view kWrongResultKind = "Java method {} answered {} where {} was declared";

// JVM type descriptors: L and a semicolon enclose a class name, a leading bracket marks an array,
// and single letters are primitives. Integers appear both boxed, as here for Integer, and as the
// primitive I.
inline constexpr std::string_view kSigString = "Ljava/lang/String;";
inline constexpr std::string_view kSigInt = "Ljava/lang/Integer;";
inline constexpr std::string_view kSigLong = "Ljava/lang/Long;";
inline constexpr std::string_view kSigStringArray = "[Ljava/lang/String;";
inline constexpr std::string_view kSigObject = "Ljava/lang/Object;";
inline constexpr std::string_view kSigVoid = "V";
inline constexpr std::string_view kSigIntResult = "I";
inline constexpr std::string_view kSigBoolResult = "Z";
inline constexpr std::string_view kSigLongResult = "J";

// Ends in a space because the method name is appended directly.
inline constexpr std::string_view kUnknownBridgeMethod = "NativeBridge has no method ";
inline constexpr std::string_view kWrongAnswerKind = "answer of the wrong kind for ";

inline constexpr std::string_view kCallbackFailedFormat = "native callback {}.{} failed: {}";
inline constexpr std::string_view kCallbackFailed = "native callback {}.{} failed";

} // namespace java::texts
