#include "Scripts/Common/Components/Render/LockRenderQueue.h"

#include "Scripts/Common/Components/Render/SharedMaterial.h"

void LockRenderQueue::Start() {
    material = FirstSharedMaterial(*this);
    if (!material)
        return;
    savedQueue = material->GetRawRenderQueue();
    // The first enabling came before the material was known: apply the queue now.
    if (IsActiveAndEnabled())
        material->SetRenderQueue(renderQueue);
}

void LockRenderQueue::OnEnable() {
    if (material)
        material->SetRenderQueue(renderQueue);
}

void LockRenderQueue::OnDisable() {
    if (material)
        material->SetRenderQueue(savedQueue);
}
