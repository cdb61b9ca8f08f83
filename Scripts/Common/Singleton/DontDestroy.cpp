/*
 * Marks its scene object persistent as soon as the component wakes.
 */
#include "Scripts/Common/Singleton/DontDestroy.h"

#include "Platform/Engine/SceneObject.h"

void DontDestroy::Awake() {
    GetSceneObject().SetPersistent(true);
}
