#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace java {

enum class FailureKind { ClassNotFound, NoSuchField, NullField, NoSuchMethod, Raised };

std::string_view FailureKindName(FailureKind kind);

// A failure on the Java side, carried to the native caller with the Java message.
class JavaException : public std::runtime_error {
public:
    JavaException(FailureKind kind, std::string javaMessage);

    FailureKind Kind() const { return kind; }
    const std::string& JavaMessage() const { return javaMessage; }

private:
    FailureKind kind;
    std::string javaMessage;
};

} // namespace java
