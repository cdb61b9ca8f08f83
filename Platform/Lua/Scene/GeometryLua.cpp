/*
 * Gives scripts the ray, bounds and rectangle types by describing each engine class to a class
 * builder, as a chain of constructors, properties, fields and methods. BindGeometry takes the
 * state from the environment and runs the three registrations on it. All three use value semantics
 * and name no base class.
 */
#include "Platform/Engine/Bounds.h"
#include "Platform/Engine/Ray.h"
#include "Platform/Engine/Rect.h"
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "Platform/Lua/Scene/SceneTexts.h"

#include <optional>

namespace lua {
namespace {
void BindRay(lua_State* L) {
    using R = engine::Ray;
    // The getters are lambdas with a deduced return type, which is a plain value even if the
    // engine getter returns a reference, so each hands over its own copy of the vector.
    Class<R>(L, scene_texts::kRay, Semantics::Value)
        .Constructor<>()
        .Constructor<glm::vec3, glm::vec3>()
        .Property(
            "origin", [](const R& ray) { return ray.GetOrigin(); },
            [](R& ray, const glm::vec3& value) { ray.SetOrigin(value); })
        .Property(
            "direction", [](const R& ray) { return ray.GetDirection(); },
            [](R& ray, const glm::vec3& value) { ray.SetDirection(value); })
        .Method("GetPoint", &R::GetPoint);
}

void BindBounds(lua_State* L) {
    using B = engine::Bounds;
    // The casts pick one C++ overload of Encapsulate for each registration, as the bare member
    // name would be ambiguous. min and max get no setter, unlike center, extents and size.
    Class<B>(L, scene_texts::kBounds, Semantics::Value)
        .Constructor<>()
        .Constructor<glm::vec3, glm::vec3>()
        .Property(
            "center", [](const B& box) { return box.GetCenter(); },
            [](B& box, const glm::vec3& value) { box.SetCenter(value); })
        .Property(
            "extents", [](const B& box) { return box.GetExtents(); },
            [](B& box, const glm::vec3& value) { box.SetExtents(value); })
        .Property("size", &B::GetSize, &B::SetSize)
        .Property("min", &B::GetMin)
        .Property("max", &B::GetMax)
        .Method("SetMinMax", &B::SetMinMax)
        .Method("Encapsulate", static_cast<void (B::*)(const glm::vec3&)>(&B::Encapsulate))
        .Method("Encapsulate", static_cast<void (B::*)(const B&)>(&B::Encapsulate))
        .Method("Expand", &B::Expand)
        .Method("Contains", &B::Contains)
        .Method("Intersects", &B::Intersects)
        // The entry distance, or nil when the ray misses.
        .Method("IntersectRay", [](const B& box, const engine::Ray& ray) -> std::optional<float> {
            // The boolean, not the distance, decides between a number and nil, so a hit at
            // distance 0 returns 0 and stays distinct from a miss.
            float distance = 0.0f;
            return box.IntersectRay(ray, distance) ? std::optional<float>(distance) : std::nullopt;
        });
}

void BindRect(lua_State* L) {
    using R = engine::Rect;
    // The four members are bound directly as fields. The properties from xMin to position have a
    // getter and no setter, so they cannot be assigned through this binding.
    Class<R>(L, scene_texts::kRect, Semantics::Value)
        .Constructor<>()
        .Constructor<float, float, float, float>()
        .Static("MinMaxRect", &R::MinMaxRect)
        .Field("x", &R::x)
        .Field("y", &R::y)
        .Field("width", &R::width)
        .Field("height", &R::height)
        .Property("xMin", &R::GetXMin)
        .Property("xMax", &R::GetXMax)
        .Property("yMin", &R::GetYMin)
        .Property("yMax", &R::GetYMax)
        .Property("min", &R::GetMin)
        .Property("max", &R::GetMax)
        .Property("center", &R::GetCenter)
        .Property("size", &R::GetSize)
        .Property("position", &R::GetPosition)
        .Method("Contains", &R::Contains)
        .Method("Overlaps", &R::Overlaps);
}
} // namespace

void BindGeometry(Environment& environment) {
    lua_State* L = environment.State();
    BindRay(L);
    BindBounds(L);
    BindRect(L);
}

} // namespace lua
