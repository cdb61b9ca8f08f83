#pragma once

// Template registrations (with their fields) of the scene-configured animation helpers; the
// state behaviour registers with the animator's behaviour types.
void RegisterAnimationOffset();
void RegisterChangeRandomAnimation();
void RegisterSyncAnimator();
void RegisterAnimEventListener();
