/*
 * Registers four glm types as script classes with value semantics. Each class gets a constructor
 * without arguments, one that takes a float per component, and its components as writable fields
 * bound by member pointer.
 */
#include "Platform/Lua/ValueTypes.h"

#include "Platform/Lua/Class.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace lua {

void RegisterValueTypes(lua_State* L) {
    Class<glm::vec2>(L, "Vector2", Semantics::Value)
        .Constructor<>()
        .Constructor<float, float>()
        .Field("x", &glm::vec2::x)
        .Field("y", &glm::vec2::y);
    Class<glm::vec3>(L, "Vector3", Semantics::Value)
        .Constructor<>()
        .Constructor<float, float, float>()
        .Field("x", &glm::vec3::x)
        .Field("y", &glm::vec3::y)
        .Field("z", &glm::vec3::z);
    // The r, g, b and a properties name the same storage as x, y, z and w, because glm overlays
    // them in a union. Setting r to 0.5 therefore also makes x read 0.5.
    Class<glm::vec4>(L, "Vector4", Semantics::Value)
        .Constructor<>()
        .Constructor<float, float, float, float>()
        .Field("x", &glm::vec4::x)
        .Field("y", &glm::vec4::y)
        .Field("z", &glm::vec4::z)
        .Field("w", &glm::vec4::w)
        .Property(
            "r", [](const glm::vec4& v) { return v.r; }, [](glm::vec4& v, float r) { v.r = r; })
        .Property(
            "g", [](const glm::vec4& v) { return v.g; }, [](glm::vec4& v, float g) { v.g = g; })
        .Property(
            "b", [](const glm::vec4& v) { return v.b; }, [](glm::vec4& v, float b) { v.b = b; })
        .Property(
            "a", [](const glm::vec4& v) { return v.a; }, [](glm::vec4& v, float a) { v.a = a; });
    // With glm's default settings the four-float constructor of glm::quat takes w first, which
    // differs from the order of the fields below.
    Class<glm::quat>(L, "Quaternion", Semantics::Value)
        .Constructor<>()
        .Constructor<float, float, float, float>()
        .Field("x", &glm::quat::x)
        .Field("y", &glm::quat::y)
        .Field("z", &glm::quat::z)
        .Field("w", &glm::quat::w);
}

} // namespace lua
