/*
 * Passes the object's transform on, so its descendants get the layer too.
 */
#include "Scripts/LuaHost/Extensions/SceneObjectExtension.h"

#include "Scripts/LuaHost/Extensions/TransformExtension.h"

void SceneObjectExtension::SetLayer(engine::SceneObject& object, int layer) {
    TransformExtension::SetLayer(object.GetTransform(), layer);
}
