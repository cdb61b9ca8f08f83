/*
 * Wraps scripted Java objects and classes in move-only handles and reports their opening and
 * release to Runtime. The typed calls go through Object::Call, which records the call, invokes the
 * target and hands back a result to convert. An object handle is open while its target is set, a
 * class handle while its flag is; a move passes that state on without an event, so one opening is
 * matched by one release.
 */
#include "Platform/Java/Handles.h"

#include "Platform/Java/JavaTexts.h"
#include "Platform/Java/Runtime.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace java {

Object::Object(std::shared_ptr<ScriptedObject> target, std::string className, std::string field)
    : target(std::move(target)), className(std::move(className)), field(std::move(field)) {
    // The members are read through this, because the parameters of the same names have been moved
    // from.
    Runtime::Opened(HandleEvent::ObjectOpened, this->className + "." + this->field);
}

Object::Object(Object&& other) noexcept
    : target(std::move(other.target)), className(std::move(other.className)), field(std::move(other.field)) {
    other.target.reset();
}

Object& Object::operator=(Object&& other) noexcept {
    if (this != &other) {
        // Must come first: the release event needs the old className and field, which are
        // overwritten below.
        Release();
        target = std::move(other.target);
        other.target.reset();
        className = std::move(other.className);
        field = std::move(other.field);
    }
    return *this;
}

Object::~Object() {
    Release();
}

void Object::Release() noexcept {
    if (!target)
        return;
    target.reset();
    Runtime::Released(HandleEvent::ObjectReleased, className + "." + field);
}

Result Object::Call(std::string_view method, Args args, ResultKind result) {
    if (!target)
        throw std::logic_error(std::string(texts::kMovedHandle));
    // Recorded before the call, so a call that throws is in the record too. args is needed again
    // by Invoke and must not be moved here.
    Runtime::Record({className, field, std::string(method), args, result});
    return target->Invoke(method, args, result);
}

void Object::CallVoid(std::string_view method, Args args) {
    Call(method, std::move(args), ResultKind::Void);
}

JString Object::CallString(std::string_view method, Args args) {
    return Call(method, std::move(args), ResultKind::String).AsString();
}

int32_t Object::CallInt(std::string_view method, Args args) {
    return Call(method, std::move(args), ResultKind::Int).AsInt();
}

bool Object::CallBool(std::string_view method, Args args) {
    return Call(method, std::move(args), ResultKind::Bool).AsBool();
}

int64_t Object::CallLong(std::string_view method, Args args) {
    return Call(method, std::move(args), ResultKind::Long).AsLong();
}

Object Object::CallObject(std::string_view method, Args args) {
    std::shared_ptr<ScriptedObject> answer = Call(method, std::move(args), ResultKind::Object).AsObject();
    if (!answer)
        throw JavaException(FailureKind::NullField, fmt::format(texts::kNullResultFormat, method, className));
    // The class name is read before answer is moved away. The new handle carries the answer's own
    // class and, in place of a field, the method that returned it.
    std::string answerClass = answer->ClassName();
    return Object(std::move(answer), std::move(answerClass), std::string(method));
}

Object Object::GetObject(std::string_view name) const {
    if (!target)
        throw std::logic_error(std::string(texts::kMovedHandle));
    std::shared_ptr<ScriptedObject> value = target->GetField(name);
    std::string valueClass = value->ClassName();
    return Object(std::move(value), std::move(valueClass), std::string(name));
}

Arg Object::AsArg() const {
    if (!target)
        throw std::logic_error(std::string(texts::kMovedHandle));
    return Arg::Object(target);
}

Object Object::New(std::string_view className) {
    return Object(Runtime::Construct(className), std::string(className),
                  std::string(texts::kConstructorName));
}

Class::Class(std::string_view name) : name(name) {
    // A throw from the constructor means the destructor does not run, so a class that is not found
    // causes neither an opened nor a released event.
    if (!Runtime::HasClass(name))
        throw JavaException(FailureKind::ClassNotFound, this->name);
    open = true;
    Runtime::Opened(HandleEvent::ClassOpened, this->name);
}

// Moving a bool only copies it; exchange also clears the source, which would otherwise report a
// second release.
Class::Class(Class&& other) noexcept : name(std::move(other.name)), open(std::exchange(other.open, false)) {}

Class& Class::operator=(Class&& other) noexcept {
    if (this != &other) {
        Release();
        name = std::move(other.name);
        open = std::exchange(other.open, false);
    }
    return *this;
}

Class::~Class() {
    Release();
}

void Class::Release() noexcept {
    if (!open)
        return;
    open = false;
    Runtime::Released(HandleEvent::ClassReleased, name);
}

Object Class::GetStatic(std::string_view field) const {
    if (!open)
        throw std::logic_error(std::string(texts::kMovedHandle));
    // Labelled with the class that holds the field, unlike GetObject, which uses the class of the
    // value itself.
    return Object(Runtime::ReadStaticField(name, field), name, std::string(field));
}

} // namespace java
