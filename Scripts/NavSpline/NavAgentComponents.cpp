/*
 * Makes the queue and path types known to the component registry under fixed names, and exposes
 * three queue members as named fields.
 */
#include "Scripts/NavSpline/NavAgentComponents.h"

#include "Platform/Engine/ComponentType.h"
#include "Scripts/NavSpline/NavAgentTexts.h"
#include "Scripts/NavSpline/NavSplinePath.h"
#include "Scripts/NavSpline/NavSplineQueue.h"

void RegisterNavAgentComponents() {
    namespace texts = nav_agent_texts;
    using Q = NavSplineQueue;
    engine::ComponentType<Q>(texts::kComponentQueue)
        .Field(texts::kFieldIntervalSpace, &Q::IntervalSpace)
        .Field(texts::kFieldIntervalFloatingRate, &Q::IntervalFloatingRate)
        .Field(texts::kFieldMoveSpeed, &Q::MoveSpeed);
    // The path is registered by name alone, with no fields added here.
    engine::ComponentRegistry::Register<NavSplinePath>(texts::kComponentPath);
}
