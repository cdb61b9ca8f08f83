/*
 * Builds the exception for Java failures: what() joins the Java class name and the message, while
 * both parts stay readable separately.
 */
#include "Platform/Java/JavaException.h"

#include "Platform/Java/JavaTexts.h"

namespace java {

std::string_view FailureKindName(FailureKind kind) {
    switch (kind) {
    case FailureKind::ClassNotFound:
        return texts::kClassNotFound;
    case FailureKind::NoSuchField:
        return texts::kNoSuchField;
    case FailureKind::NullField:
        return texts::kNullField;
    case FailureKind::NoSuchMethod:
        return texts::kNoSuchMethod;
    case FailureKind::Raised:
        return texts::kRaised;
    }
    return texts::kRaised;
}

// The base class is initialised first, so the message is still whole there; the move into the
// member comes after.
JavaException::JavaException(FailureKind kind, std::string javaMessage)
    : std::runtime_error(std::string(FailureKindName(kind)) + ": " + javaMessage), kind(kind),
      javaMessage(std::move(javaMessage)) {}

} // namespace java
