/*
 * Adds Speed times the frame time to z; at 3 units per second a 0.5 second frame adds 1.5.
 */
#include "Scripts/Test/TestMove.h"

#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

void TestMove::Update() {
    engine::Transform& transform = GetTransform();
    glm::vec3 position = transform.GetLocalPosition();
    position.z += Speed * engine::Time::GetDeltaTime();
    transform.SetLocalPosition(position);
}
