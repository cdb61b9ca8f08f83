/*
 * Registers ray, plane, rectangle and bounds as script value types on one Lua state, with one
 * builder chain per engine class. Queries that return a boolean in C++ and write a distance
 * through a reference are bound with an Out parameter, so a script leaves that argument out and
 * gets the distance as an extra result.
 */
#include "Platform/Engine/Bounds.h"
#include "Platform/Engine/Plane.h"
#include "Platform/Engine/Ray.h"
#include "Platform/Engine/Rect.h"
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "Platform/Lua/Scene/SceneTexts.h"

#include <optional>

namespace lua {

void BindMath(Environment& environment) {
    lua_State* L = environment.State();
    using R = engine::Ray;
    Class<R>(L, scene_texts::kRay, Semantics::Value)
        .Constructor<>()
        .Constructor<glm::vec3, glm::vec3>()
        .Property("origin", &R::GetOrigin, &R::SetOrigin)
        .Property("direction", &R::GetDirection, &R::SetDirection)
        .Method("GetPoint", &R::GetPoint);

    using P = engine::Plane;
    // Two constructors take two arguments and differ only in the second, a number or a vector, so
    // its type has to tell them apart. The other two are settled by their count, 0 or 3.
    Class<P>(L, scene_texts::kPlane, Semantics::Value)
        .Constructor<>()
        .Constructor<glm::vec3, float>()
        .Constructor<glm::vec3, glm::vec3>()
        .Constructor<glm::vec3, glm::vec3, glm::vec3>()
        .Property("normal", &P::GetNormal)
        .Property("distance", &P::GetDistance)
        .Method("GetDistanceToPoint", &P::GetDistanceToPoint)
        .Method("GetSide", &P::GetSide)
        .Method("ClosestPointOnPlane", &P::ClosestPointOnPlane)
        .Method("Raycast", [](const P& plane, const R& ray, Out<float>& enter) {
            // Out<float> consumes no Lua argument: plane:Raycast(ray) passes 2, self and the ray,
            // and gets 2 results, the boolean and then enter.
            return plane.Raycast(ray, enter.value);
        });

    using T = engine::Rect;
    // The constructors take 0, 4 or 2 arguments, so the count alone is enough to choose one.
    Class<T>(L, scene_texts::kRect, Semantics::Value)
        .Constructor<>()
        .Constructor<float, float, float, float>()
        .Constructor<glm::vec2, glm::vec2>()
        .Static("MinMaxRect", &T::MinMaxRect)
        .Field("x", &T::x)
        .Field("y", &T::y)
        .Field("width", &T::width)
        .Field("height", &T::height)
        .Property("xMin", &T::GetXMin)
        .Property("xMax", &T::GetXMax)
        .Property("yMin", &T::GetYMin)
        .Property("yMax", &T::GetYMax)
        .Property("min", &T::GetMin)
        .Property("max", &T::GetMax)
        .Property("position", &T::GetPosition)
        .Property("size", &T::GetSize)
        .Property("center", &T::GetCenter)
        .Method("Contains", &T::Contains)
        .Method("Overlaps", &T::Overlaps);

    using B = engine::Bounds;
    // Both Encapsulate overloads take 2 Lua arguments, self included, so arity cannot separate
    // them and Score decides by the argument's type. On a tie the earlier one in the set stays,
    // since only a greater score replaces it.
    Class<B>(L, scene_texts::kBounds, Semantics::Value)
        .Constructor<>()
        .Constructor<glm::vec3, glm::vec3>()
        .Property("center", &B::GetCenter, &B::SetCenter)
        .Property("extents", &B::GetExtents, &B::SetExtents)
        .Property("size", &B::GetSize, &B::SetSize)
        .Property("min", &B::GetMin)
        .Property("max", &B::GetMax)
        .Method("SetMinMax", &B::SetMinMax)
        .Method("Encapsulate", [](B& bounds, const glm::vec3& point) { bounds.Encapsulate(point); })
        .Method("Encapsulate", [](B& bounds, const B& other) { bounds.Encapsulate(other); })
        .Method("Expand", &B::Expand)
        .Method("Contains", &B::Contains)
        .Method("Intersects", &B::Intersects)
        .Method("IntersectRay", [](const B& bounds, const R& ray, Out<float>& distance) {
            // The distance is returned on a miss too, as 0 if the engine call leaves it untouched,
            // so scripts must test the boolean first.
            return bounds.IntersectRay(ray, distance.value);
        });
}

} // namespace lua
