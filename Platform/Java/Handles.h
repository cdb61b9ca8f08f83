#pragma once

#include "Platform/Java/ScriptedObject.h"
#include "Platform/Java/Value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace java {

// A reference to a Java object; released when it goes out of scope. Move-only.
class Object {
public:
    Object(Object&& other) noexcept;
    Object& operator=(Object&& other) noexcept;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    // Calls a method by name with these arguments, asking for this result kind. Every call is
    // logged. Throws JavaException when no method matches or the method raises.
    Result Call(std::string_view method, Args args, ResultKind result);
    void CallVoid(std::string_view method, Args args = {});
    JString CallString(std::string_view method, Args args = {});
    int32_t CallInt(std::string_view method, Args args = {});
    bool CallBool(std::string_view method, Args args = {});
    int64_t CallLong(std::string_view method, Args args = {});
    // A method's object answer as a handle of its own; a null answer fails as a null field.
    Object CallObject(std::string_view method, Args args = {});
    // Reads an object field. Throws JavaException (NoSuchField, NullField).
    Object GetObject(std::string_view field) const;
    // This object as an argument of a call.
    Arg AsArg() const;

    // A new object of the class, as `new className()` makes it. Throws JavaException (ClassNotFound).
    static Object New(std::string_view className);

private:
    friend class Class;
    Object(std::shared_ptr<ScriptedObject> target, std::string className, std::string field);
    void Release() noexcept;

    std::shared_ptr<ScriptedObject> target;
    std::string className;
    std::string field;
};

// A reference to a Java class found by name; released when it goes out of scope. Move-only.
// Declare the class handle before the object handles taken from it, so that the objects are
// released first.
class Class {
public:
    // Throws JavaException (ClassNotFound) when no class has this name.
    explicit Class(std::string_view name);
    Class(Class&& other) noexcept;
    Class& operator=(Class&& other) noexcept;
    Class(const Class&) = delete;
    Class& operator=(const Class&) = delete;
    ~Class();

    const std::string& Name() const { return name; }
    // Reads a static object field. Throws JavaException (NoSuchField, NullField).
    Object GetStatic(std::string_view field) const;

private:
    void Release() noexcept;

    std::string name;
    bool open = false;
};

} // namespace java
