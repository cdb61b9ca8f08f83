#pragma once

// Registers SceneUIUpdater for object templates and scenes (it has no fields).
void RegisterSceneUIComponentTypes();
