#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace java {

class ScriptedObject;

// The kinds of object an argument crosses as: a string (or null), a boxed Integer, a boxed Long,
// a String[], another Java object.
enum class ArgKind { String, Int, Long, StringArray, Object };

// The result a caller asks for; the Java method must be declared with the same one.
enum class ResultKind { Void, String, Int, Bool, Long, Object };

std::string_view ArgKindName(ArgKind kind);
std::string_view ResultKindName(ResultKind kind);

// A Java string reference: none is null.
using JString = std::optional<std::string>;

class Arg {
public:
    static Arg String(JString value) { return Arg(Value(std::in_place_index<0>, std::move(value))); }
    static Arg Null() { return String(std::nullopt); }
    static Arg Int(int32_t value) { return Arg(Value(std::in_place_index<1>, value)); }
    static Arg Long(int64_t value) { return Arg(Value(std::in_place_index<2>, value)); }
    static Arg StringArray(std::vector<std::string> value) {
        return Arg(Value(std::in_place_index<3>, std::move(value)));
    }
    static Arg Object(std::shared_ptr<ScriptedObject> value) {
        return Arg(Value(std::in_place_index<4>, std::move(value)));
    }

    ArgKind Kind() const { return static_cast<ArgKind>(value.index()); }
    const JString& AsString() const { return std::get<0>(value); }
    int32_t AsInt() const { return std::get<1>(value); }
    int64_t AsLong() const { return std::get<2>(value); }
    const std::vector<std::string>& AsStringArray() const { return std::get<3>(value); }
    const std::shared_ptr<ScriptedObject>& AsObject() const { return std::get<4>(value); }

    bool operator==(const Arg&) const = default;

private:
    using Value =
        std::variant<JString, int32_t, int64_t, std::vector<std::string>, std::shared_ptr<ScriptedObject>>;
    explicit Arg(Value value) : value(std::move(value)) {}
    Value value;
};

using Args = std::vector<Arg>;

class Result {
public:
    static Result Void() { return Result(Value(std::in_place_index<0>)); }
    static Result String(JString value) { return Result(Value(std::in_place_index<1>, std::move(value))); }
    static Result Int(int32_t value) { return Result(Value(std::in_place_index<2>, value)); }
    static Result Bool(bool value) { return Result(Value(std::in_place_index<3>, value)); }
    static Result Long(int64_t value) { return Result(Value(std::in_place_index<4>, value)); }
    // None is a null reference.
    static Result Object(std::shared_ptr<ScriptedObject> value) {
        return Result(Value(std::in_place_index<5>, std::move(value)));
    }
    // The neutral answer of a kind: nothing, null, 0, false, 0, null.
    static Result Default(ResultKind kind);

    ResultKind Kind() const { return static_cast<ResultKind>(value.index()); }
    const JString& AsString() const { return std::get<1>(value); }
    int32_t AsInt() const { return std::get<2>(value); }
    bool AsBool() const { return std::get<3>(value); }
    int64_t AsLong() const { return std::get<4>(value); }
    const std::shared_ptr<ScriptedObject>& AsObject() const { return std::get<5>(value); }

    bool operator==(const Result&) const = default;

private:
    using Value =
        std::variant<std::monostate, JString, int32_t, bool, int64_t, std::shared_ptr<ScriptedObject>>;
    explicit Result(Value value) : value(std::move(value)) {}
    Value value;
};

// Readable forms for logs and test failure messages.
std::string Describe(const Arg& arg);
std::string Describe(const Result& result);
// A JNI-style signature, e.g. (Ljava/lang/String;Ljava/lang/Integer;)V.
std::string Signature(const std::vector<ArgKind>& params, ResultKind result);

void PrintTo(const Arg& arg, std::ostream* out);
void PrintTo(const Result& result, std::ostream* out);

} // namespace java
