#pragma once

#include "Platform/Java/JavaException.h"
#include "Platform/Java/Value.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace java {

// An object on the Java side whose methods tests declare: a name, parameter kinds and a result
// kind, answered by a handler. Overloads differ in their kinds, as in Java.
class ScriptedObject {
public:
    using Handler = std::function<Result(const Args& args)>;

    explicit ScriptedObject(std::string className);

    const std::string& ClassName() const { return className; }

    // Declares (or replaces) the method with this exact signature.
    void Define(std::string name, std::vector<ArgKind> params, ResultKind result, Handler handler);
    // Every later call of the method (any overload) raises this failure instead of answering.
    void SetFailure(std::string_view method, JavaException failure);
    void ClearFailure(std::string_view method);

    // Finds the method whose name, argument kinds and result kind all match, else NoSuchMethod.
    // A handler's own exception that is not a JavaException becomes a Raised failure.
    Result Invoke(std::string_view method, const Args& args, ResultKind result);

    // Object fields; a null value makes reading the field fail as a null field.
    void SetField(std::string name, std::shared_ptr<ScriptedObject> value);
    // Throws JavaException (NoSuchField, NullField).
    std::shared_ptr<ScriptedObject> GetField(std::string_view name);

private:
    struct Method {
        std::string name;
        std::vector<ArgKind> params;
        ResultKind result;
        Handler handler;
    };

    std::string className;
    std::mutex lock;
    std::vector<Method> methods;
    std::map<std::string, JavaException, std::less<>> failures;
    std::map<std::string, std::shared_ptr<ScriptedObject>, std::less<>> fields;
};

} // namespace java
