/*
 * Keeps the simulated Java side of the process in one static State, guarded by one mutex. A class
 * must be defined before it can take a static field or a constructor; lookups then hand out shared
 * objects or throw a JavaException that names what was absent. Calls and handle events are
 * appended to two logs, which readers get as copies, so they can walk them while other threads go
 * on recording.
 */
#include "Platform/Java/Runtime.h"

#include "Platform/Java/JavaTexts.h"

#include <fmt/format.h>
#include <map>
#include <mutex>

namespace java {
namespace {
struct ClassEntry {
    std::map<std::string, std::shared_ptr<ScriptedObject>, std::less<>> staticFields;
    Runtime::Constructor constructor;
};

// The calls and the handle events are ordered only within their own list; nothing here tells
// whether a call came before or after a given handle event.
struct State {
    std::mutex lock;
    std::map<std::string, ClassEntry, std::less<>> classes;
    std::vector<CallRecord> calls;
    std::vector<HandleRecord> handleEvents;
    int liveHandles = 0;
};

// Built on first use, which C++ makes thread-safe. It takes no lock itself, so callers lock before
// they touch the members.
State& Vm() {
    static State state;
    return state;
}

// The caller holds the lock.
ClassEntry& DefinedClass(std::string_view className) {
    // The reference returned below points into the map and is valid only until the class is
    // erased, hence the need to stay under the lock while using it.
    auto found = Vm().classes.find(className);
    if (found == Vm().classes.end())
        throw JavaException(FailureKind::ClassNotFound, std::string(className));
    return found->second;
}
} // namespace

void Runtime::DefineClass(std::string name) {
    std::lock_guard guard(Vm().lock);
    // Defining a class again keeps its existing fields and constructor, since try_emplace leaves a
    // present entry alone.
    Vm().classes.try_emplace(std::move(name));
}

void Runtime::RemoveClass(std::string_view name) {
    std::lock_guard guard(Vm().lock);
    auto found = Vm().classes.find(name);
    if (found != Vm().classes.end())
        Vm().classes.erase(found);
}

void Runtime::SetStaticField(std::string_view className, std::string field,
                             std::shared_ptr<ScriptedObject> object) {
    std::lock_guard guard(Vm().lock);
    DefinedClass(className).staticFields.insert_or_assign(std::move(field), std::move(object));
}

void Runtime::RemoveStaticField(std::string_view className, std::string_view field) {
    std::lock_guard guard(Vm().lock);
    auto found = Vm().classes.find(className);
    // An unknown class is ignored here, while SetStaticField throws, so cleanup may run after
    // RemoveClass or Reset.
    if (found == Vm().classes.end())
        return;
    auto entry = found->second.staticFields.find(field);
    if (entry != found->second.staticFields.end())
        found->second.staticFields.erase(entry);
}

void Runtime::DefineConstructor(std::string_view className, Constructor constructor) {
    std::lock_guard guard(Vm().lock);
    DefinedClass(className).constructor = std::move(constructor);
}

std::shared_ptr<ScriptedObject> Runtime::Construct(std::string_view className) {
    Constructor constructor;
    {
        std::lock_guard guard(Vm().lock);
        // Copied under the lock and run after it is released: a constructor that calls back into
        // Runtime would otherwise lock the same non-recursive mutex twice.
        constructor = DefinedClass(className).constructor;
    }
    // No constructor and a constructor that returns null end in the same ClassNotFound failure.
    std::shared_ptr<ScriptedObject> made = constructor ? constructor() : nullptr;
    if (!made)
        throw JavaException(FailureKind::ClassNotFound, fmt::format(texts::kNoConstructor, className));
    return made;
}

int Runtime::LiveHandles() {
    std::lock_guard guard(Vm().lock);
    return Vm().liveHandles;
}

std::vector<CallRecord> Runtime::Calls() {
    std::lock_guard guard(Vm().lock);
    return Vm().calls;
}

std::vector<HandleRecord> Runtime::HandleEvents() {
    std::lock_guard guard(Vm().lock);
    return Vm().handleEvents;
}

void Runtime::ClearLog() {
    std::lock_guard guard(Vm().lock);
    Vm().calls.clear();
    Vm().handleEvents.clear();
}

// liveHandles is left alone because open handles still count down later: with two open, zeroing it
// here would end at -2 after their release.
void Runtime::Reset() {
    std::lock_guard guard(Vm().lock);
    Vm().classes.clear();
    Vm().calls.clear();
    Vm().handleEvents.clear();
}

bool Runtime::HasClass(std::string_view name) {
    std::lock_guard guard(Vm().lock);
    return Vm().classes.contains(name);
}

std::shared_ptr<ScriptedObject> Runtime::ReadStaticField(std::string_view className, std::string_view field) {
    std::lock_guard guard(Vm().lock);
    const auto& fields = DefinedClass(className).staticFields;
    auto entry = fields.find(field);
    if (entry == fields.end())
        throw JavaException(FailureKind::NoSuchField,
                            fmt::format(texts::kNoSuchFieldFormat, field, className));
    if (!entry->second)
        throw JavaException(FailureKind::NullField, fmt::format(texts::kNullFieldFormat, className, field));
    // The caller gets shared ownership, so the object outlives a later removal of the field or
    // class.
    return entry->second;
}

void Runtime::Record(CallRecord call) {
    std::lock_guard guard(Vm().lock);
    Vm().calls.push_back(std::move(call));
}

void Runtime::Opened(HandleEvent event, const std::string& name) {
    std::lock_guard guard(Vm().lock);
    ++Vm().liveHandles;
    Vm().handleEvents.push_back({event, name});
}

void Runtime::Released(HandleEvent event, const std::string& name) {
    std::lock_guard guard(Vm().lock);
    --Vm().liveHandles;
    Vm().handleEvents.push_back({event, name});
}

} // namespace java
