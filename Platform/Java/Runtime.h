#pragma once

#include "Platform/Java/ScriptedObject.h"
#include "Platform/Java/Value.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace java {

// One call that reached the Java side (found or not), in call order.
struct CallRecord {
    std::string className; // the class whose static field gave the object
    std::string field;     // that static field
    std::string method;
    Args args;
    ResultKind resultKind;

    bool operator==(const CallRecord&) const = default;
};

enum class HandleEvent { ClassOpened, ObjectOpened, ObjectReleased, ClassReleased };

struct HandleRecord {
    HandleEvent event;
    std::string name; // class name, or class.field for an object

    bool operator==(const HandleRecord&) const = default;
};

// The process's Java side: classes by name with static object fields, and what was done to it.
// Thread-safe; the client calls it from the main thread.
class Runtime {
public:
    static void DefineClass(std::string name);
    static void RemoveClass(std::string_view name);
    // The class must be defined; a null object makes reading the field fail as a null field.
    static void SetStaticField(std::string_view className, std::string field,
                               std::shared_ptr<ScriptedObject> object);
    static void RemoveStaticField(std::string_view className, std::string_view field);
    // What `new className()` makes; the class must be defined.
    using Constructor = std::function<std::shared_ptr<ScriptedObject>()>;
    static void DefineConstructor(std::string_view className, Constructor constructor);

    // Handles alive now (classes and objects); 0 when every caller released what it opened.
    static int LiveHandles();
    static std::vector<CallRecord> Calls();
    static std::vector<HandleRecord> HandleEvents();
    static void ClearLog();
    // Forgets every class and the log; the live-handle count stays with the handles.
    static void Reset();

private:
    friend class Class;
    friend class Object;
    static bool HasClass(std::string_view name);
    // Throws JavaException (ClassNotFound) without the class or its constructor.
    static std::shared_ptr<ScriptedObject> Construct(std::string_view className);
    static std::shared_ptr<ScriptedObject> ReadStaticField(std::string_view className,
                                                           std::string_view field);
    static void Record(CallRecord call);
    static void Opened(HandleEvent event, const std::string& name);
    static void Released(HandleEvent event, const std::string& name);
};

} // namespace java
