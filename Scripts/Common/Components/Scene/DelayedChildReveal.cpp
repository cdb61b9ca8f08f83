/*
 * Enabling deactivates the direct children and starts a routine that waits delayTime seconds
 * before activating them again.
 */
#include "Scripts/Common/Components/Scene/DelayedChildReveal.h"

#include "Platform/Engine/Transform.h"

// Each enabling begins a full new wait, because OnDisable has stopped any routine still pending
// from the one before.
void DelayedChildReveal::OnEnable() {
    StartRoutine(ShowChildrenRoutine());
    SetChildrenActive(false);
}

void DelayedChildReveal::OnDisable() {
    // Disabling the component alone does not stop its routines; the children stay hidden.
    StopAllRoutines();
}

engine::Routine DelayedChildReveal::ShowChildrenRoutine() {
    co_await engine::Seconds(delayTime);
    SetChildrenActive(true);
}

void DelayedChildReveal::SetChildrenActive(bool active) {
    engine::Transform& transform = GetTransform();
    for (size_t i = 0; i < transform.GetChildCount(); ++i)
        transform.GetChild(i)->GetSceneObject().SetActive(active);
}
