/*
 * Exposes knot references and the spline container to Lua; scripts can build and compare
 * references, while the container itself adds a spline count.
 */
#include "Platform/Spline/SplineLua.h"

#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Spline/SplineContainer.h"
#include "Platform/Spline/SplineKnotIndex.h"
#include "Platform/Spline/SplineTexts.h"

namespace spline {

void BindSpline(lua::Environment& environment) {
    lua_State* L = environment.State();
    using K = SplineKnotIndex;
    // The constructor without arguments gives (-1, -1), for which IsValid returns false.
    lua::Class<K>(L, texts::kKnotIndexClass, lua::Semantics::Value)
        .Constructor<>()
        .Constructor<std::int32_t, std::int32_t>()
        .Doc("", {"spline", "knot"})
        .Field("Spline", &K::Spline)
        .Field("Knot", &K::Knot)
        .Method("IsValid", [](const K& index) { return index.IsValid(); })
        .Method("Equals", [](const K& index, const K& other) { return index == other; })
        .Doc("", {"other"});
    lua::Class<SplineContainer, engine::Component>(L, texts::kSplineContainerClass)
        .Property("Count", [](const SplineContainer& container) {
            // Narrowed to the 32-bit type that a reference's Spline index uses; usable indices run
            // from 0 to Count - 1.
            return static_cast<std::int32_t>(container.Splines().size());
        });
}

} // namespace spline
