/*
 * Runs the scene registrations on one environment, value types first and base classes ahead of the
 * classes that derive from them.
 */
#include "Platform/Lua/Scene/SceneLua.h"

#include "Platform/Lua/Environment.h"
#include "Platform/Lua/ValueTypes.h"

namespace lua {

void BindScene(Environment& environment) {
    RegisterValueTypes(environment.State());
    BindGeometry(environment);
    BindLayerMask(environment);
    BindEngineObject(environment);
    BindSceneObject(environment);
    BindComponent(environment);
    BindTransform(environment);
    BindRectTransform(environment);
    BindTime(environment);
}

} // namespace lua
