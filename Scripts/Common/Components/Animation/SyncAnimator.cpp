/*
 * Compares state hashes on each Update; the hash is remembered only after Play, so a missing
 * animator merely postpones the copy.
 */
#include "Scripts/Common/Components/Animation/SyncAnimator.h"

void SyncAnimator::Update() {
    if (!SourceAnimator || !TargetAnimator) {
        return;
    }
    animation::AnimatorStateInfo state = SourceAnimator->GetCurrentAnimatorStateInfo(0);
    if (state.fullPathHash == lastState) {
        return;
    }
    TargetAnimator->Play(state.fullPathHash, 0, state.normalizedTime);
    lastState = state.fullPathHash;
}
