/*
 * Ties a scene-loaded hook to the component's life: Awake adds the hook that cleans the message
 * bus, and OnDestroy removes it by its stored number.
 */
#include "Scripts/Framework/Message/MessengerHelper.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"
#include "Scripts/Framework/Message/Messenger.h"

void MessengerHelper::Awake() {
    GetSceneObject().SetPersistent(true);
    sceneLoadedHook = engine::World::AddSceneLoaded([](const std::string&) { Messenger::Cleanup(); });
}

void MessengerHelper::OnDestroy() {
    engine::World::RemoveSceneLoaded(sceneLoadedHook);
}
