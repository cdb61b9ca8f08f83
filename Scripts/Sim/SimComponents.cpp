/*
 * Registers SimDoor with its one template field, IgnoreForceOpen, and SimDoorManager without
 * fields, under the names in sim_texts.
 */
#include "Scripts/Sim/SimComponents.h"

#include "Platform/Engine/ComponentType.h"
#include "Scripts/Sim/SimDoorManager.h"
#include "Scripts/Sim/SimTexts.h"

void RegisterSimComponents() {
    engine::ComponentType<SimDoor>(sim_texts::kComponentDoor)
        .Field(sim_texts::kFieldIgnoreForceOpen, &SimDoor::IgnoreForceOpen);
    engine::ComponentRegistry::Register<SimDoorManager>(sim_texts::kComponentDoorManager);
}
