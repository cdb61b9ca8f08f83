/*
 * Turns argument and result values into readable text and JNI-style signatures, and supplies the
 * neutral result of each kind. The functions switch on the kind first and then read only the
 * matching accessor, because std::get throws on any other alternative. Signature feeds the
 * NoSuchMethod message in ScriptedObject::Invoke, which also takes its starting answer from
 * Result::Default.
 */
#include "Platform/Java/Value.h"

#include "Platform/Java/JavaTexts.h"
#include "Platform/Java/ScriptedObject.h"

#include <ostream>

namespace java {
namespace {
// A null reference prints as null without quotes, which keeps it apart from the text "null".
// Quotes inside the text are not escaped, so the form is for reading, not for parsing back.
std::string Quote(const JString& text) {
    return text ? "\"" + *text + "\"" : "null";
}

std::string DescribeObject(const std::shared_ptr<ScriptedObject>& object) {
    return object ? "<" + object->ClassName() + ">" : "null";
}

std::string_view ArgSignature(ArgKind kind) {
    switch (kind) {
    case ArgKind::String:
        return texts::kSigString;
    case ArgKind::Int:
        return texts::kSigInt;
    case ArgKind::Long:
        return texts::kSigLong;
    case ArgKind::StringArray:
        return texts::kSigStringArray;
    case ArgKind::Object:
        return texts::kSigObject;
    }
    // Reached only by a value outside the enum. With no default label in the switch, compilers can
    // warn when a new kind has no case.
    return texts::kSigString;
}

// Int and Long use different texts here than as arguments, so the two signature functions are not
// interchangeable. String and Object share theirs.
std::string_view ResultSignature(ResultKind kind) {
    switch (kind) {
    case ResultKind::Void:
        return texts::kSigVoid;
    case ResultKind::String:
        return texts::kSigString;
    case ResultKind::Int:
        return texts::kSigIntResult;
    case ResultKind::Bool:
        return texts::kSigBoolResult;
    case ResultKind::Long:
        return texts::kSigLongResult;
    case ResultKind::Object:
        return texts::kSigObject;
    }
    return texts::kSigVoid;
}
} // namespace

// These names are for messages; a value outside the enum gives "?" instead of failing.
std::string_view ArgKindName(ArgKind kind) {
    switch (kind) {
    case ArgKind::String:
        return "string";
    case ArgKind::Int:
        return "int";
    case ArgKind::Long:
        return "long";
    case ArgKind::StringArray:
        return "string[]";
    case ArgKind::Object:
        return "object";
    }
    return "?";
}

std::string_view ResultKindName(ResultKind kind) {
    switch (kind) {
    case ResultKind::Void:
        return "void";
    case ResultKind::String:
        return "string";
    case ResultKind::Int:
        return "int";
    case ResultKind::Bool:
        return "bool";
    case ResultKind::Long:
        return "long";
    case ResultKind::Object:
        return "object";
    }
    return "?";
}

Result Result::Default(ResultKind kind) {
    switch (kind) {
    case ResultKind::Void:
        return Void();
    case ResultKind::String:
        // The neutral string is the null reference, not empty text, and the two compare as
        // different.
        return String(std::nullopt);
    case ResultKind::Int:
        return Int(0);
    case ResultKind::Bool:
        return Bool(false);
    case ResultKind::Long:
        return Long(0);
    case ResultKind::Object:
        return Object(nullptr);
    }
    return Void();
}

std::string Describe(const Arg& arg) {
    switch (arg.Kind()) {
    case ArgKind::String:
        return Quote(arg.AsString());
    case ArgKind::Int:
        return std::to_string(arg.AsInt());
    case ArgKind::Long:
        // The suffix separates the kinds: a Long 5 prints as 5L and an Int 5 as 5.
        return std::to_string(arg.AsLong()) + "L";
    case ArgKind::StringArray: {
        std::string text = "[";
        // The text holds just "[" before the first item, so size 1 means no separator yet. The
        // items a and b give ["a", "b"], and an empty array gives [].
        for (const auto& item : arg.AsStringArray())
            text += (text.size() > 1 ? ", \"" : "\"") + item + "\"";
        return text + "]";
    }
    case ArgKind::Object:
        return DescribeObject(arg.AsObject());
    }
    return {};
}

std::string Describe(const Result& result) {
    switch (result.Kind()) {
    case ResultKind::Void:
        return "void";
    case ResultKind::String:
        return Quote(result.AsString());
    case ResultKind::Int:
        return std::to_string(result.AsInt());
    case ResultKind::Bool:
        return result.AsBool() ? "true" : "false";
    case ResultKind::Long:
        return std::to_string(result.AsLong()) + "L";
    case ResultKind::Object:
        return DescribeObject(result.AsObject());
    }
    return {};
}

// Parameter texts are joined without a separator, as in JNI, and the result follows the closing
// parenthesis. No parameters give "()" and then the result.
std::string Signature(const std::vector<ArgKind>& params, ResultKind result) {
    std::string text = "(";
    for (auto kind : params)
        text += ArgSignature(kind);
    text += ")";
    text += ResultSignature(result);
    return text;
}

// GoogleTest finds PrintTo by argument-dependent lookup and uses it in failure messages, so both
// overloads must stay in the namespace of Arg and Result.
void PrintTo(const Arg& arg, std::ostream* out) {
    *out << Describe(arg);
}
void PrintTo(const Result& result, std::ostream* out) {
    *out << Describe(result);
}

} // namespace java
